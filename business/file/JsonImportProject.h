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
    /// Besides a damaged file it refuses one that could only give wrong answers: with a profile arc that cannot be
    /// drawn, with a plan that is not one line (see `TubeAxis::firstBreak`), with a gradient that gives no height
    /// (see `TubeAxis::gradientFault`), or without a stage to work in. The plan and the gradient are read in order of
    /// stationing, whatever order the file lists them in, and an element written twice once. Each plan element is read
    /// as what it draws, with a line in the trace where that is not what it is written as: an arc without a radius or
    /// a transition from straight to straight as a straight, a transition between equal radii as an arc, and an
    /// element of no length, or one shorter than a micrometre that could be drawn, as nothing. A joint off by more than
    /// a millimetre but not broken has a line in the trace too. A profile arc without a radius is read as a straight.
    std::shared_ptr<Project> readProject(const std::wstring& path) const;
};

} // namespace QDXApplicationsBusiness
