#pragma once

#include "calculations/morph/MorphProfile.h"

#include <optional>

namespace QDX::Calculations::Morph
{

struct RayHit
{
    Point2D point;
    double distance = 0.0;
    bool leaves = false; ///< the ray passes from inside an anticlockwise outline to outside it
    int segment = 0;     ///< set by findRayHit
};

enum class Hits
{
    Any,
    Leaving
};

/// The nearest hit of that kind.
std::optional<RayHit> rayHitsSegment(const Line& ray, const MorphSegment& segment, Hits wanted = Hits::Any);

/// The nearest hit on the outline, or on its stretch between two vertices.
std::optional<RayHit> findRayHit(const Line& ray, const MorphProfile& profile);
std::optional<RayHit> findRayHit(const Line& ray, const MorphProfile& profile, int firstVertex, int lastVertex);

} // namespace QDX::Calculations::Morph
