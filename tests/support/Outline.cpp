/*
 * Builds outlines from reference JSON or from plain shapes, redraws them, and turns them into
 * profile definitions. Each step works on the same list of segments, in which a radius of zero
 * means a straight and the sign of any other radius gives the turn. The redrawing methods return a
 * new outline and leave their own unchanged.
 */
#include "tests/support/Outline.h"

#include "tests/support/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace QDX::Testing
{

Outline Outline::fromJson(const nlohmann::json& profile)
{
    Outline outline;
    for (const nlohmann::json& element : profile.at("theoreticalprofileelements"))
    {
        const auto number = [&](const char* key) { return element.at(key).get<double>(); };
        outline.segments.push_back({{number("start_horizontal_offset"), number("start_vertical_offset")},
                                    {number("end_horizontal_offset"), number("end_vertical_offset")},
                                    element.at("element_type") == "arc" ? number("end_radius") : 0.0});
    }
    return outline;
}

// Parses the file on each call and takes the first profile that matches.
Outline Outline::named(std::string_view file, std::string_view name)
{
    for (const nlohmann::json& profile : nlohmann::json::parse(readFile(referenceFile(file))))
    {
        if (profile.at("name").get<std::string>() == name)
            return fromJson(profile);
    }
    throw std::runtime_error("no reference profile " + std::string(name));
}

Outline Outline::polygon(const std::vector<Calculations::Point2D>& corners)
{
    Outline outline;
    // The remainder closes the outline: with three corners the last segment runs from corner 2 to
    // corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        outline.segments.push_back({corners[i], corners[(i + 1) % corners.size()]});
    return outline;
}

Outline Outline::circle(double radius)
{
    return {{{{0.0, -radius}, {0.0, radius}, radius}, {{0.0, radius}, {0.0, -radius}, radius}}};
}

Outline Outline::reversed() const
{
    Outline outline;
    // Swapping the ends alone would bend an arc to the other side. With the radius negated too, an
    // arc of 5 from bottom to top becomes one of -5 from top to bottom on the same curve.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment)
        outline.segments.push_back({segment->end, segment->start, -segment->radius});
    return outline;
}

Outline Outline::startingAt(std::size_t segment) const
{
    Outline outline = *this;
    // Segments A, B, C started at 1 become B, C, A. The index must not exceed the number of
    // segments.
    std::rotate(outline.segments.begin(), outline.segments.begin() + segment, outline.segments.end());
    return outline;
}

std::shared_ptr<const Calculations::ThProfileDefinition> Outline::definition() const
{
    auto profile = std::make_shared<Calculations::ThProfileDefinition>();
    for (const auto& [start, end, radius] : segments)
    {
        // The exact comparison also holds for a reversed straight, whose radius is -0.0.
        if (radius == 0.0)
            profile->addSegmentStraight(start.x, start.y, end.x, end.y);
        else
            profile->addSegmentArc(start.x, start.y, end.x, end.y, radius);
    }
    return profile;
}

} // namespace QDX::Testing
