#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Into how many points an arc of that length is divided, both ends included.
int arcStepCount(const MorphSettings& settings, double circumference, double length);

/// Equal steps of about the angular step, as many on one side as on the other.
struct AngularSteps
{
    int count;
    PerSide<double> begin;
    PerSide<double> step;

    double angleAt(double position, int side) const { return begin[side] + position * step[side]; }
};

/// At least one step. No end angle may be less than its begin angle.
AngularSteps angularStepCount(const MorphSettings& settings, const PerSide<double>& begin, const PerSide<double>& end);

} // namespace QDX::Calculations::Morph
