#pragma once

#include "calculations/profile/ThProfileDefinition.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace QDX::Testing
{

/// The segments of a theoretical profile, in a form that a test can redraw.
struct Outline
{
    struct Segment
    {
        Calculations::Point2D start;
        Calculations::Point2D end;
        double radius = 0.0;
    };

    /// From an object that has "theoreticalprofileelements".
    static Outline fromJson(const nlohmann::json& profile);

    /// The profile of that name in a reference file, such as "morph_profiles.json". Throws when there is none.
    static Outline named(std::string_view file, std::string_view name);

    /// Straights through the corners and back to the first.
    static Outline polygon(const std::vector<Calculations::Point2D>& corners);

    /// Two clockwise half circles, starting at the bottom.
    static Outline circle(double radius);

    /// The same closed outline drawn the other way round, or starting with another segment.
    Outline reversed() const;
    Outline startingAt(std::size_t segment) const;

    std::shared_ptr<const Calculations::ThProfileDefinition> definition() const;

    std::vector<Segment> segments;
};

} // namespace QDX::Testing
