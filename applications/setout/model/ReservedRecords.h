#pragma once

#include "applications/framework/geometry/CTunnelPoint.h"

#include <array>

namespace QDXApplications
{

// Nothing sets out by these records. They hold their places in the stored settings, and whatever was stored in them.

struct CSetoutMeasValues
{
    void fields(CPI::RecordC record);

    std::array<double, 3> values{};
};

struct CSetoutControlPoint
{
    void fields(CPI::RecordC record);

    short valueA = 0;
    bool flagA = false;
    short valueB = 0;
    short valueC = 1;
    StringC name;
    bool flagB = false;
    double toleranceA = 0.01;
    double toleranceB = 0.05;
    double valueD = 0.0;
    QDX::Calculations::ENHPoint pointA;
    QDX::Calculations::ENHPoint pointB;
    CSetoutMeasValues measuredValuesA;
    CSetoutMeasValues measuredValuesB;
};

/// The guide laser.
struct CSetoutRichtLaser
{
    void fields(CPI::RecordC record);

    short valueA = 0;
    short valueB = 0;
    bool flag = false;
    QDX::Calculations::ENHPoint pointA;
    QDX::Calculations::ENHPoint pointB;

    // Not stored.
    CTunnelPoint tunnelPoint;
    QDX::Calculations::ENHPoint point;
    bool pointFlag = false;
};

struct CSetoutTaskSelectionData
{
    void fields(CPI::RecordC record);

    std::array<int, 3> selection{-1, -1, -1};
    double value = 0.0;
    int numberA = 0;
    int numberB = -1;
};

/// Not stored.
struct CSetoutVolatile
{
    bool flagA = true;
    bool flagB = true;
};

} // namespace QDXApplications
