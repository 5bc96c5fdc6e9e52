/*
 * Compares conversions in both directions with reference points read from a JSON file. For each
 * design, calculatorFor builds an axis from its horizontal, vertical and cross slope lists and
 * wraps it in a calculator. Every point row is then converted from axis to grid, from grid to
 * axis, and between stationing and tunnel metres. The largest deviation across all designs is
 * recorded with the test result.
 */
#include "calculations/axis/AxisCalculator.h"
#include "calculations/axis/AxisDefinitionFactory.h"
#include "tests/support/AxisMatchers.h"
#include "tests/support/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace QDX::Calculations
{
namespace
{

using nlohmann::json;

// The numbers convert implicitly from JSON, which throws on a wrong type. A missing key is not
// caught by operator[] on a const object, so each element must have the keys read here.
bool addHorizontal(AxisDefinition& axis, const json& element)
{
    const double stationing = element["stationing"];
    const double east = element["starteast"];
    const double north = element["startnorth"];
    const double azimuth = element["startazimuth"];
    if (element["type"] == "Straight")
        return axis.addHoralSegmentStraight(stationing, east, north, azimuth, element["length"]);
    if (element["type"] == "Arc")
        return axis.addHoralSegmentArc(stationing, east, north, azimuth, element["startradius"], element["length"]);
    // Any type other than the two above is taken as a clothoid, the only one with separate start
    // and end radii.
    return axis.addHoralSegmentClothoid(stationing, east, north, azimuth, element["startradius"], element["endradius"],
                                        element["length"]);
}

bool addVertical(AxisDefinition& axis, const json& point)
{
    if (point["type"] == "Kink")
        return axis.addVeralPointKink(point["stationing"], point["height"]);
    if (point["type"] == "Arc")
        return axis.addVeralPointArc(point["stationing"], point["height"], point["radius"]);
    // Likewise, whatever is neither a kink nor an arc is added as a parabola.
    return axis.addVeralPointParabola(point["stationing"], point["height"], point["radius"]);
}

AxisCalculator calculatorFor(const json& design)
{
    // The file gives cross slopes as angles in radians while the axis takes percent: 0.02 becomes
    // 100 * tan(0.02), about 2.0003.
    const auto clockwisePercent = [](double radians) { return 100.0 * std::tan(radians); };
    const std::shared_ptr axis = AxisDefinitionFactory::createHoralVeralAxis();
    // EXPECT reports a refused element and carries on. ASSERT would not compile here, since it
    // needs a function returning void.
    for (const json& element : design["horizontalalignment"])
        EXPECT_TRUE(addHorizontal(*axis, element));
    for (const json& point : design["verticalalignment"])
        EXPECT_TRUE(addVertical(*axis, point));
    for (const json& slope : design["transverseslope"])
        EXPECT_TRUE(axis->addTransSlopeSegmentLinear(slope["startstationing"], slope["endstationing"],
                                                     clockwisePercent(slope["startvalue"]),
                                                     clockwisePercent(slope["endvalue"])));
    return AxisCalculator(axis);
}

TEST(ReferenceAxes, EveryPointConvertsBothWaysWithinAHundredthOfAMillimetre)
{
    const json designs = json::parse(Testing::readFile(Testing::referenceFile("axes.json")));
    // Without this an empty list would pass, as the loops below would check nothing.
    ASSERT_FALSE(designs.empty());
    double worst = 0.0;
    for (const json& design : designs)
    {
        const AxisCalculator calculator = calculatorFor(design);
        for (const json& row : design["points"])
        {
            // Adds the design's name and the whole row to each failure message, which otherwise
            // would not tell which point was meant.
            SCOPED_TRACE(design["name"].dump() + row.dump());
            // A row holds the axis point in 0 to 2, the section flag in 3, the grid point in 4 to
            // 6 and the tunnel metres in 7.
            const AxisPoint onAxis(row[0], row[1], row[2]);
            const bool perpendicular = row[3];
            const ENHPoint inGrid(row[4], row[5], row[6]);
            const double tunnelmeter = row[7];

            ENHPoint foundInGrid;
            EXPECT_TRUE(calculator.axisPointToEnhPoint(onAxis, foundInGrid, perpendicular, true));
            EXPECT_THAT(foundInGrid, IsAtGrid(inGrid));

            AxisPoint foundOnAxis;
            // Starts from the reference point, not from the one just computed, so errors of the
            // two directions cannot cancel out.
            EXPECT_TRUE(calculator.enhPointToAxisPoint(inGrid, foundOnAxis, perpendicular, true));
            EXPECT_THAT(foundOnAxis, IsAt(onAxis));

            double found = 0.0;
            EXPECT_TRUE(calculator.stationingToTunnelmeter(onAxis.stationing, found));
            EXPECT_NEAR(found, tunnelmeter, kHundredthOfMillimetre);
            EXPECT_TRUE(calculator.tunnelmeterToStationing(tunnelmeter, found));
            EXPECT_NEAR(found, onAxis.stationing, kHundredthOfMillimetre);
            // By now found holds the stationing from the second conversion, so the last term
            // compares it with the stationing of the row.
            worst = std::max(
                {worst, (foundInGrid - inGrid).length(), std::abs(foundOnAxis.stationing - onAxis.stationing),
                 std::abs(foundOnAxis.horizontalOffset - onAxis.horizontalOffset),
                 std::abs(foundOnAxis.verticalOffset - onAxis.verticalOffset), std::abs(found - onAxis.stationing)});
        }
    }
    // The property is stored as a whole number, so metres are scaled first: a deviation of
    // 0.000002 is recorded as about 2000.
    RecordProperty("WorstNanometres", static_cast<int>(worst * 1e9));
}

} // namespace
} // namespace QDX::Calculations
