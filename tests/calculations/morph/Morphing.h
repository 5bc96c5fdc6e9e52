/*
 * Connects the drawn outlines of the tests with the types of the morph engine. Outlines go in
 * through chainOf and morphed, and both outlines and morphed profiles come back out through
 * gaugeOf, so they can be measured alike.
 */
#pragma once

#include "calculations/morph/MorphEngine.h"
#include "calculations/morph/ThProfileVertexAdapter.h"
#include "tests/calculations/morph/Gauge.h"
#include "tests/support/Outline.h"

#include <array>
#include <string_view>

namespace QDX::Testing
{

/// The profiles that are star-shaped come first.
inline constexpr std::array<std::string_view, 14> kMorphProfiles{
    "circle2",   "circle4",          "horseshoe", "horseshoe_arcwalls", "horseshoe_multifloor", "threecentre_invert",
    "rectangle", "pentagon",         "layby",     "niche_right",        "niche_left",           "drainage_step",
    "walkways",  "niche_floor_level"};
// Counts from the front of the list above, so a star-shaped profile has to be inserted among the
// first names and this number raised with it.
inline constexpr std::size_t kStarShapedProfiles = 9;

inline Outline morphProfile(std::string_view name)
{
    return Outline::named("morph_profiles.json", name);
}

inline Calculations::Morph::ThProfileVertexAdapter chainOf(const Outline& outline)
{
    return Calculations::Morph::ThProfileVertexAdapter(outline.definition());
}

/// An engine that has morphed from stationing 0 to 1, with every stage and shift.
inline Calculations::Morph::MorphEngine
morphed(const Outline& start, const Outline& end,
        Calculations::Morph::PolylineMode mode = Calculations::Morph::PolylineMode::Vertices)
{
    Calculations::Morph::MorphEngine engine;
    engine.configure(Calculations::Morph::kAllStages, Calculations::Morph::kAllShifts, mode);
    // The status is dropped, so a failed morph shows only in morphMessage() or in a missing
    // profile.
    engine.morph(0, 1, chainOf(start), chainOf(end));
    return engine;
}

inline Gauge gaugeOf(const Outline& outline)
{
    // The gauge keeps pieces and points of its own, so the definition need not outlive this call.
    return Gauge(*outline.definition());
}

inline Gauge gaugeOf(const Calculations::Morph::MorphProfile& profile)
{
    // Goes by way of an outline, so that a morphed profile and the outline it is compared with are
    // measured by the same path.
    Outline outline;
    for (const auto& segment : profile.segments())
        outline.segments.push_back({segment.start(), segment.end(), segment.radius()});
    return gaugeOf(outline);
}

} // namespace QDX::Testing
