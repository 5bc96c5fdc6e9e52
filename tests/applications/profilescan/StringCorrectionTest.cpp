#include "applications/profilescan/panel/StringCorrection.h"

#include "calculations/geometry/Point2D.h"
#include "tests/applications/framework/MainModelTest.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace QDXApplications
{

namespace
{

using QDX::Calculations::AxisPoint;
using QDX::Calculations::Point2D;

/// Where the sample tunnel's excavation has its standard profile.
constexpr double kStationing = 1322.0;
constexpr double kCorrection = 0.3;

Point2D unit(const Point2D& vector)
{
    return vector / vector.length();
}

/// One element of the standard excavation profile, drawn clockwise: the rock lies to its left.
struct Element
{
    Point2D start;
    Point2D end;
    double radius = 0.0; ///< 0 for a straight line; an arc bulges outwards.

    Point2D centre() const
    {
        const Point2D chord = end - start;
        const double apart = std::sqrt(radius * radius - chord.length() * chord.length() / 4.0);
        return (start + end) / 2.0 + unit({chord.y, -chord.x}) * apart;
    }

    Point2D outwardsAt(const Point2D& point) const
    {
        const Point2D chord = end - start;
        return radius == 0.0 ? unit({-chord.y, chord.x}) : unit(point - centre());
    }

    Point2D middle() const
    {
        const Point2D halfway = (start + end) / 2.0;
        return radius == 0.0 ? halfway : centre() + unit(halfway - centre()) * radius;
    }
};

/// Worked out from the project's figures alone: the left wall, three arcs of the roof, the right wall and the floor.
const std::vector<Element>& standardProfile()
{
    static const std::vector<Element> elements{
        {{-5.0, -1.6}, {-5.0, 1.6}},    {{-5.0, 1.6}, {-3.1, 5.15}, 3.9}, {{-3.1, 5.15}, {3.1, 5.15}, 6.9},
        {{3.1, 5.15}, {5.0, 1.6}, 3.9}, {{5.0, 1.6}, {5.0, -1.6}},        {{5.0, -1.6}, {-5.0, -1.6}},
    };
    return elements;
}

/// A reflector so far from its nearest design point, along that unit vector; and the correction behind it.
struct Case
{
    std::string where;
    Point2D nearest;
    Point2D outwards;
    double distance = 0.0;
    double correction = 0.0;

    Point2D reflector() const { return nearest + outwards * distance; }
    /// The correction farther out along the same line, whichever side of the design the reflector is on.
    Point2D rock() const { return nearest + outwards * (distance + correction); }
};

std::ostream& operator<<(std::ostream& out, const Case& tried)
{
    return out << tried.where << " by " << tried.distance << " with " << tried.correction;
}

/// Outside, inside and on each element at its middle; off each corner and its bisector, on the side where the corner is
/// the nearest design point; each with and without a correction.
std::vector<Case> cases()
{
    const std::vector<Element>& elements = standardProfile();
    std::vector<Case> found;
    for (const double correction : {0.0, kCorrection})
        for (std::size_t i = 0; i < elements.size(); ++i)
        {
            const Element& element = elements[i];
            const std::string name = "element " + std::to_string(i + 1);
            const Point2D middle = element.middle();
            for (const double distance : {0.2, -0.2, 0.0})
                found.push_back({name, middle, element.outwardsAt(middle), distance, correction});

            // A point off the corner, in any way between the normals of the two elements that meet there, has the
            // corner as nearest design point: outside where the profile turns clockwise, as it goes, and inside where
            // it turns back, as it does from a wall into the roof. Far enough inside that the rock stays inside too.
            const Element& next = elements[(i + 1) % elements.size()];
            const Point2D before = element.outwardsAt(element.end);
            const Point2D after = next.outwardsAt(next.start);
            const bool turnsClockwise = before.x * after.y - before.y * after.x < 0.0;
            found.push_back({"corner after " + name, element.end, unit(before * 3.0 + after),
                             turnsClockwise ? 0.2 : -0.4, correction});
        }
    return found;
}

class StringCorrection : public MainModelTest
{
protected:
    std::optional<AxisPoint> rockBehind(const Point2D& reflector, double correction)
    {
        CTunnelPoint point;
        point.setAxisPoint({kStationing, reflector.x, reflector.y});
        return pointOnRock(*m_model, point, correction);
    }
};

TEST_F(StringCorrection, PutsTheRockTheCorrectionFartherFromTheNearestDesignPoint)
{
    loadTunnel();
    constexpr double kExactly = 1e-9;
    for (const Case& tried : cases())
    {
        SCOPED_TRACE(testing::PrintToString(tried));
        const auto rock = rockBehind(tried.reflector(), tried.correction);
        ASSERT_TRUE(rock.has_value());
        EXPECT_EQ(rock->stationing, kStationing);
        EXPECT_NEAR(rock->horizontalOffset, tried.rock().x, kExactly);
        EXPECT_NEAR(rock->verticalOffset, tried.rock().y, kExactly);
    }
}

} // namespace
} // namespace QDXApplications
