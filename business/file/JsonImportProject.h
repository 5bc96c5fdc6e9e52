#pragma once

#include "business/Export.h"
#include "business/model/Project.h"

#include <memory>
#include <string>

namespace QDXApplicationsBusiness
{

/// Reads the JSON project file.
class QDX_BUSINESS_EXPORT JsonImportProject
{
public:
    virtual ~JsonImportProject() = default;

    /// The whole project, or an empty pointer with the reason in the trace. The path must name its folder.
    ///
    /// Besides a damaged file it refuses one that could only give wrong answers: with an alignment element or a
    /// profile arc that cannot be drawn, or without a stage to work in.
    std::shared_ptr<Project> readProject(const std::wstring& path) const;
};

} // namespace QDXApplicationsBusiness
