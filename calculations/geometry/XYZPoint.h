#pragma once

#include "calculations/geometry/PointBase.h"

namespace QDX::Calculations
{

/// A Cartesian point or vector in no particular frame.
class XYZPoint : public PointBase<XYZPoint>
{
public:
    constexpr XYZPoint() = default;
    constexpr XYZPoint(double first, double second, double third) : x(first), y(second), z(third) {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace QDX::Calculations
