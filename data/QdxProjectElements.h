#pragma once

#include <string>

// The elements of the XML form of a project, one member for each attribute. A type is one of the texts of
// QdxProjectConstants.

namespace QDXApplicationsData
{

struct QdxSituationElement
{
    std::wstring type;
    double stationing = 0.0;
    double east = 0.0;
    double north = 0.0;
    double radius = 0.0;
    double parameter = 0.0;
};

struct QdxLongProfElement
{
    std::wstring type;
    double stationing = 0.0;
    double height = 0.0;
    double radius = 0.0;
};

struct QdxTransSlopeElement
{
    double stationing = 0.0;
    double slope = 0.0;
};

struct QdxThProfPoint
{
    std::wstring type;
    double derolment = 0.0;
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
};

struct QdxThSectionElement
{
    double stationing = 0.0;
    std::wstring profileId;
    bool interpolated = false;
};

} // namespace QDXApplicationsData
