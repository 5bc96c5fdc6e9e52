#pragma once

#include "calculations/morph/MorphLimits.h"

namespace QDX::Calculations::Morph
{

/// Bits that switch stages on.
enum StageFlag
{
    kLinesMatchStage = 1,
    kBottomStage = 2,
    kNicheStage = 4,
    kSegmentsMatchStage = 8,
    kAllStages = 31
};

/// Bits that say how the end profile may be aligned with the start profile.
enum ShiftMode
{
    kNoShift = 0,
    kAlignBottoms = 1,
    kAlignCentroids = 4,
    kAllShifts = 7
};

enum class PolylineMode
{
    Rays = 0,    ///< a polygon with a point at every angular step
    Vertices = 1 ///< a point at every vertex of either profile, and arcs between them
};

struct MorphSettings
{
    static constexpr int kDefaultDivisions = 360;

    int stageFlags = kAllStages;
    int shiftModes = kNoShift;
    PolylineMode polylineMode = PolylineMode::Rays;
    int divisions = kDefaultDivisions;
    bool halfCirclesAllowed = true;

    bool runs(StageFlag stage) const { return (stageFlags & stage) != 0; }
    bool allows(ShiftMode mode) const { return (shiftModes & mode) != 0; }
    double angularStep() const { return kFullTurn / divisions; }
};

} // namespace QDX::Calculations::Morph
