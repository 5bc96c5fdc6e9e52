/*
 * Checks which fix point is found for a sighted target when the two lists share nothing but their
 * geometry. determinationOf lays the fix points out in the grid round a known station and gives
 * the targets as polar sights from it. A test then sets tolerances, runs the strict or the robust
 * determination and reads the outcome through matches as one string. The strict run needs a fix
 * point for every target, while the robust one may leave targets without. Look-ups and the
 * question whether the best solution is significantly better answer from a stored solution, so
 * they come after a determination.
 */
#include "calculations/adjustment/PointDetermination.h"

#include "calculations/geometry/Utilities.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace QDX::Calculations
{
namespace
{

using Points = std::vector<ENHPoint>;

// The orientation is in radians, about 115 degrees, so the local axes and those of the grid do not
// agree.
const ENHPoint kStation(2'690'000.0, 5'240'000.0, 800.0);
constexpr double kOrientation = 2.0;
// Seen from the station, as east, north and height. The six distances between the four prisms are
// all different, so one assignment fits better than the others.
const Points kPrisms{{-5.0, -20.0, 1.0}, {5.0, -8.0, 2.0}, {-5.0, 13.0, 0.5}, {5.0, 31.0, 1.5}};
const ENHPoint kStranger(1.0, 70.0, 4.0);

/// Fix points A, B, ... around the station, and targets sighted in the order 8, 9, 10, which is not that of their ids.
PointDetermination determinationOf(const Points& fixPoints, const Points& targets)
{
    PointDetermination determination;
    // Letters follow the place in the list, so a fifth fix point is E. The fix points are carried
    // into the grid while the targets below stay in the instrument's own frame, and the
    // determination has to bridge the two.
    for (std::size_t i = 0; i < fixPoints.size(); ++i)
        determination.addPoint({static_cast<wchar_t>(L'A' + i)},
                               Utilities::transformLocalToGlobal(fixPoints[i], kStation, kOrientation, 1.0));
    // Sorted as text, 10 comes before 8 and 9, so with three targets or more the order of the ids
    // differs from that of sighting.
    for (std::size_t i = 0; i < targets.size(); ++i)
        determination.addMeasurement(std::to_wstring(8 + i), Utilities::convertToPolarMeasurement(targets[i]));
    return determination;
}

/// The fix point of each target in the order of sighting, a dash for none.
std::wstring matches(const PointDetermination& determination)
{
    std::wstring result;
    for (unsigned int i = 0; i < determination.getNumMeasurements(); ++i)
    {
        // Fix points have single letters as ids in the tests that call this, so the string has one
        // character for each target and the position tells which.
        const std::wstring id = determination.getFixPointIdForMeasurementId(std::to_wstring(8 + i));
        result += id.empty() ? L"-" : id;
    }
    return result;
}

// Turns the points about the east axis through the instrument, as if it stood out of level by that
// angle.
Points pitched(Points points, double degrees)
{
    for (ENHPoint& point : points)
        point = Utilities::rotateAroundEastXaxis(point, Utilities::deg2rad(degrees));
    return points;
}

// With an empty first list this is a plain shift of the second, which is how withLookAlike moves
// its copy.
Points joined(Points points, const Points& more, const ENHPoint& shift = {})
{
    for (const ENHPoint& point : more)
        points.push_back(point + shift);
    return points;
}

TEST(PointDetermination, RefusesEmptyAndRepeatedIds)
{
    // One fix point A and one target 8 exist from the start: the inner braces are a single default
    // point, not an empty list.
    PointDetermination determination = determinationOf({{}}, {{}});
    EXPECT_FALSE(determination.addPoint(L"", {}));
    EXPECT_FALSE(determination.addPoint(L"A", kStation));
    // Ids tell upper from lower case, and fix points and targets have separate sets of ids: 8 is
    // already a target here.
    EXPECT_TRUE(determination.addPoint(L"a", kStation));
    EXPECT_TRUE(determination.addPoint(L"8", kStation));
    EXPECT_FALSE(determination.addMeasurement(L"", {}));
    EXPECT_FALSE(determination.addMeasurement(L"8", {}));
    EXPECT_TRUE(determination.addMeasurement(L"9", {}));
    // The refused calls have stored nothing, which leaves A, a and 8 on one side and 8 and 9 on
    // the other.
    EXPECT_EQ(determination.getNumPoints(), 3U);
    EXPECT_EQ(determination.getNumMeasurements(), 2U);
}

TEST(PointDetermination, KeepsItsSettingsSensibleAndResetRestoresThem)
{
    PointDetermination determination = determinationOf(kPrisms, kPrisms);
    const auto set = [&](double distance, double height, double tilt, int count)
    {
        determination.setToleranceDistanceDifference(distance);
        determination.setToleranceHeightDifference(height);
        determination.setToleranceTilt(tilt);
        determination.setMinNumberOfFixPointMeasurementsRequired(count);
    };
    const auto settings = [&]
    {
        return std::tuple(determination.getToleranceDistanceDifference(), determination.getToleranceHeightDifference(),
                          determination.getToleranceTilt(), determination.getMinNumberOfFixPointMeasurementsRequired());
    };

    set(0.1, 0.2, 0.0, 5);
    // Zero is a legal tilt tolerance, unlike the negative values that follow.
    EXPECT_EQ(settings(), std::tuple(0.1, 0.2, 0.0, 5));
    set(-1.0, -1.0, -1.0, 2);
    // A negative tolerance leaves the former one in place, whereas too small a count is raised to
    // 3: the result is neither the 2 asked for nor the 5 from before.
    EXPECT_EQ(settings(), std::tuple(0.1, 0.2, 0.0, 3));
    // A solution has to exist before the reset, or the empty look-up further down would prove
    // nothing.
    ASSERT_TRUE(determination.determineMeasuredPointsStrict());

    determination.reset();
    // These defaults also apply in the tests below that set no tolerance of their own: 0.05 for
    // distances, 0.02 for heights and 80 degrees of tilt.
    EXPECT_EQ(settings(), std::tuple(0.05, 0.02, 80.0, 3));
    EXPECT_EQ(determination.getNumPoints() + determination.getNumMeasurements(), 0U);
    EXPECT_EQ(determination.getFixPointIdForMeasurementId(L"8"), L"");
    EXPECT_FALSE(determination.isBestSolutionSignificantlyBetter());
    EXPECT_FALSE(determination.determineMeasuredPointsStrict());
    EXPECT_FALSE(determination.determineMeasuredPointsRobust());
}

TEST(PointDetermination, IdentifiesOnlyWhatFitsWithinTheTolerances)
{
    // Short names for the fix points that get the ids A to D, so that targets {c, a, d, b} read
    // like the expected CADB. They refer to kPrisms and copy nothing.
    const auto& [a, b, c, d] = std::tie(kPrisms[0], kPrisms[1], kPrisms[2], kPrisms[3]);
    // The two differ by millimetres, which make the spatial fit roll by a right angle.
    const Points wall{{5.0, -20.0, 1.0}, {5.005, -8.0, 1.0}, {5.0, 31.0, 1.0}};
    // The 5 mm of the middle prism lie in its height here instead of its east. Points this close
    // to a line say little about the roll round it, so that roll must not count as tilt: the level
    // case passes with a tolerance of 0.
    const Points wallAsMeasured{{5.0, -20.0, 1.0}, {5.0, -8.0, 1.005}, {5.0, 31.0, 1.0}};
    // Distances and heights keep their default tolerances of 0.05 and 0.02, which the refused
    // cases overstep with 0.06 and 0.1. Where two targets miss away from each other, C and D move
    // by 0.045 each and the distance between them grows by about 0.079. The set is accepted all
    // the same, so the limit does not hold between two targets that both miss.
    const struct
    {
        const char* name;
        Points fixPoints;
        Points targets;
        // In degrees: a pitch of 0.9 passes a tolerance of 1.0 and one of 1.1 does not.
        double tiltTolerance;
        const wchar_t* matches;
    } cases[] = {
        {"any order", kPrisms, {c, a, d, b}, 1.0, L"CADB"},
        {"three of many", joined(kPrisms, {kStranger}), {d, a, b}, 1.0, L"DAB"},
        {"a prism sighted twice", {a, b, c}, {a, b, c, b}, 1.0, L"ABCB"},
        {"two targets", kPrisms, {a, b}, 1.0, L"--"},
        {"two fix points", {a, b}, {a, b, b}, 1.0, L"---"},
        {"a stranger", kPrisms, {a, b, c, kStranger}, 1.0, L"----"},
        {"a height that is off", kPrisms, {a, b, c + ENHPoint(0.0, 0.0, 0.1), d}, 80.0, L"----"},
        {"a distance that is off", kPrisms, {a, b, c + ENHPoint(0.0, 0.06, 0.0), d}, 1.0, L"----"},
        {"two that miss away from each other",
         kPrisms,
         {a, b, c - ENHPoint(0.0, 0.045, 0.0), d + ENHPoint(0.0, 0.045, 0.0)},
         1.0,
         L"ABCD"},
        {"tilt allowed", kPrisms, pitched(kPrisms, 2.0), 80.0, L"ABCD"},
        {"tilt too large", kPrisms, pitched(kPrisms, 2.0), 1.0, L"----"},
        {"one wall, level", wall, wallAsMeasured, 0.0, L"ABC"},
        {"one wall, tilt allowed", wall, pitched(wallAsMeasured, 0.9), 1.0, L"ABC"},
        {"one wall, tilt too large", wall, pitched(wallAsMeasured, 1.1), 1.0, L"---"},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        PointDetermination determination = determinationOf(each.fixPoints, each.targets);
        determination.setToleranceTilt(each.tiltTolerance);
        // The expected strings hold either a letter for every target or nothing but dashes, so the
        // first character already tells whether the strict run succeeds.
        EXPECT_EQ(determination.determineMeasuredPointsStrict(), each.matches[0] != L'-');
        EXPECT_EQ(matches(determination), each.matches);
    }
}

TEST(PointDetermination, TellsWhetherOtherFixPointsSuitNearlyAsWell)
{
    // A quarter turn carries the square onto itself, so several assignments fit equally well and
    // the case names none.
    const Points square{{-5.0, -5.0, 0.0}, {5.0, -5.0, 0.0}, {5.0, 5.0, 0.0}, {-5.0, 5.0, 0.0}};
    // The same prisms far along the tunnel, but for one. It comes first, so that only its score puts it second.
    const auto withLookAlike = [](const ENHPoint& difference)
    {
        // By their place in the list the look-alike gets the letters A to D and the true prisms E
        // to H. EFGH therefore means that the better fit has won over the earlier one.
        Points lookAlike = kPrisms;
        lookAlike[1] += difference;
        return joined(joined({}, lookAlike, {0.0, 500.0, 0.0}), kPrisms);
    };
    // Two fix points 0.9 mm apart count as one place, so swapping them makes no second solution.
    // At 1.1 mm they count as two, and the answer is no longer clear.
    const struct
    {
        const char* name;
        Points fixPoints;
        Points targets;
        bool significant;
        // Null where more than one assignment is right.
        const wchar_t* matches;
    } cases[] = {
        {"one solution", kPrisms, kPrisms, true, L"ABCD"},
        {"a square", square, square, false, nullptr},
        {"a poor look-alike", withLookAlike({0.0, 0.15, 0.0}), kPrisms, true, L"EFGH"},
        {"a close look-alike", withLookAlike({0.0, 0.105, 0.0}), kPrisms, false, L"EFGH"},
        {"as close, but heights weigh double", withLookAlike({0.0, 0.0, 0.17}), kPrisms, true, L"EFGH"},
        {"one prism under two names", joined(kPrisms, {kPrisms[1]}, {0.0009, 0.0, 0.0}), kPrisms, true, L"ABCD"},
        {"two prisms side by side", joined(kPrisms, {kPrisms[1]}, {0.0011, 0.0, 0.0}), kPrisms, false, L"ABCD"},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        PointDetermination determination = determinationOf(each.fixPoints, each.targets);
        // Wide enough for look-alikes that are off by up to 0.17 to stay in the race: the test is
        // about comparing solutions, not about refusing them.
        determination.setToleranceDistanceDifference(0.2);
        determination.setToleranceHeightDifference(0.2);
        ASSERT_TRUE(determination.determineMeasuredPointsStrict());
        EXPECT_EQ(determination.isBestSolutionSignificantlyBetter(), each.significant);
        EXPECT_TRUE(!each.matches || matches(determination) == each.matches);
    }
}

TEST(PointDetermination, ALookUpLeavesTheSolutionAlone)
{
    // E lies exactly where B does, and the last target is no prism, so it takes the robust
    // determination to succeed.
    PointDetermination determination = determinationOf(joined(kPrisms, {kPrisms[1]}), joined(kPrisms, {kStranger}));
    ASSERT_TRUE(determination.determineMeasuredPointsRobust());
    EXPECT_EQ(matches(determination).back(), L'-');
    EXPECT_EQ(determination.getFixPointIdForMeasurementId(L"never measured"), L"");
    // Asked after look-ups of matched, unmatched and unknown ids, so a change made by one of them
    // would show here.
    EXPECT_TRUE(determination.isBestSolutionSignificantlyBetter());
}

TEST(PointDetermination, DropsStrangersDownToTheMinimumCount)
{
    // Three of the five targets are prisms, sighted as 9, 10 and 12; the strangers are 8 and 11.
    PointDetermination determination =
        determinationOf(kPrisms, {kStranger, kPrisms[3], kPrisms[0], -kStranger, kPrisms[1]});
    determination.setMinNumberOfFixPointMeasurementsRequired(4);
    EXPECT_FALSE(determination.determineMeasuredPointsRobust());
    // A failed determination does not use up the object: the same points and measurements serve
    // again under the lower limit.
    determination.setMinNumberOfFixPointMeasurementsRequired(3);
    EXPECT_TRUE(determination.determineMeasuredPointsRobust());
    EXPECT_EQ(matches(determination), L"-DA-B");
}

TEST(PointDetermination, AnswersFromTheEarliestDetermination)
{
    // D is missing at first, so the robust run has to leave the fourth target out.
    PointDetermination determination = determinationOf({kPrisms[0], kPrisms[1], kPrisms[2]}, kPrisms);
    ASSERT_TRUE(determination.determineMeasuredPointsRobust());
    determination.addPoint(L"D", Utilities::transformLocalToGlobal(kPrisms[3], kStation, kOrientation, 1.0));
    ASSERT_TRUE(determination.determineMeasuredPointsStrict());
    // The strict run has found a fix point for all four targets, yet the look-up still answers
    // from the run before it.
    EXPECT_EQ(matches(determination), L"ABC-");
    EXPECT_FALSE(determination.isBestSolutionSignificantlyBetter());
}

TEST(PointDetermination, ACopyLivesOnItsOwn)
{
    PointDetermination original = determinationOf(kPrisms, kPrisms);
    PointDetermination copied(original);
    PointDetermination assigned;
    // The object exists already, so this tests the assignment and not the copy constructor a
    // second time.
    assigned = original;
    // With the original emptied, the other two can succeed only on points and measurements of
    // their own.
    original.reset();
    EXPECT_TRUE(copied.determineMeasuredPointsStrict());
    EXPECT_TRUE(assigned.determineMeasuredPointsStrict());
}

} // namespace
} // namespace QDX::Calculations
