#pragma once

#include "business/Export.h"
#include "business/model/Project.h"

#include <memory>
#include <string>

namespace QDXApplicationsBusiness
{

/// Writes the JSON project file.
class QDX_BUSINESS_EXPORT JsonExportProject
{
public:
    virtual ~JsonExportProject() = default;

    /// False on any failure, with the reason in the trace; an earlier file of that name then stays whole.
    bool writeProject(const std::wstring& path, const std::shared_ptr<Project>& project) const;
};

} // namespace QDXApplicationsBusiness
