#pragma once

#include "calculations/geometry/ENHPoint.h"

#include <string>

namespace QDX::Calculations
{

/// A fix point in grid coordinates, or a target in local coordinates around the instrument.
struct IdentifiedPoint
{
    std::wstring id;
    ENHPoint point;
};

} // namespace QDX::Calculations
