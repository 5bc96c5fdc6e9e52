/*
 * Sights known prisms from a known station and checks what the resection works out from them:
 * station, orientation, scale and their deviations. resectionOf pairs fix points in the grid with
 * polar sights through equal ids, calculate runs the fit in plan or in space and gathers its
 * outputs in a Result, and expectStation holds them against the truth. Further tests add noise or
 * move a prism, to see how far the deviations own up to the error that the station really has. The
 * prisms of the sample tunnel come from a file.
 */
#include "calculations/adjustment/Resection.h"

#include "calculations/geometry/Utilities.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

namespace QDX::Calculations
{
namespace
{

using Points = std::vector<ENHPoint>;

const ENHPoint kStation(2'690'000.0, 5'240'000.0, 800.0);
// East, north and height from the instrument. The prisms do not lie on one line, which would leave
// the fit in space undecided.
const Points kPrisms{{-5.0, -20.0, 1.0}, {5.0, -8.0, 2.0}, {-5.0, 13.0, 0.5}, {5.0, 61.0, 4.5}};

// Gathers the success and the six outputs of a calculation in one value that can be compared as a
// whole.
struct Result
{
    // Outputs start at this value, so comparing with a default Result shows whether a failed
    // calculation has written anything.
    static constexpr double kUntouched = -7.0;

    bool succeeded = false;
    ENHPoint station{kUntouched, kUntouched, kUntouched};
    double orientation = kUntouched;
    double scale = kUntouched;
    ENHPoint stationDeviation{kUntouched, kUntouched, kUntouched};
    double orientationDeviation = kUntouched;
    double scaleDeviation = kUntouched;

    // Compares doubles exactly, which suits outputs that must be untouched; one that had become
    // NaN would differ as well.
    bool operator==(const Result&) const = default;
};

// Both methods have the same signature, so a test can run either of them through calculate.
constexpr auto kInPlan = &Resection::calculateResectionHelmert2d;
constexpr auto kInSpace = &Resection::calculateResectionHelmert3d;

Result calculate(const Resection& resection, decltype(kInPlan) method)
{
    Result result;
    result.succeeded = (resection.*method)(result.station, result.orientation, result.scale, result.stationDeviation,
                                           result.orientationDeviation, result.scaleDeviation);
    return result;
}

/// Both lists are seen from the instrument; the fix points are then carried into the grid.
Resection resectionOf(const Points& fixPoints, const Points& targets, double orientation = 0.0, double scale = 1.0)
{
    // Ids are the positions in the lists. The lists may differ in length: what has no partner in
    // the other one is still handed to the resection.
    Resection resection;
    for (std::size_t i = 0; i < fixPoints.size(); ++i)
        resection.addFixPoint(std::to_wstring(i),
                              Utilities::transformLocalToGlobal(fixPoints[i], kStation, orientation, scale));
    for (std::size_t i = 0; i < targets.size(); ++i)
        resection.addMeasurement(std::to_wstring(i), Utilities::convertToPolarMeasurement(targets[i]));
    return resection;
}

void expectStation(const Result& result, double orientation, double scale)
{
    // A failure here ends this helper, not the test that called it.
    ASSERT_TRUE(result.succeeded);
    // About ten times the spacing of doubles near 5'240'000.
    EXPECT_LT((result.station - kStation).length(), 1e-8);
    EXPECT_NEAR(result.orientation, orientation, 1e-10);
    EXPECT_NEAR(result.scale, scale, 1e-10);
}

TEST(Resection, RecoversALevelledInstrumentInEveryQuadrant)
{
    // One value from each quadrant, and pi on the border between two. The orientation has to come
    // back between 0 and 2 pi: 4.0 must not turn up as -2.28.
    for (const auto method : {kInPlan, kInSpace})
        for (const double orientation : {0.5, 2.0, std::numbers::pi, 4.0, 2.0 * std::numbers::pi - 0.1})
        {
            const Result result = calculate(resectionOf(kPrisms, kPrisms, orientation), method);
            expectStation(result, orientation, 1.0);
            // Perfect sights leave no residuals, and so no deviations beyond rounding.
            EXPECT_LT(result.stationDeviation.length() + result.orientationDeviation + result.scaleDeviation, 1e-8);
        }
}

TEST(Resection, RecoversATiltedInstrumentOnlyInSpace)
{
    // Radians: out of level by about 0.6 degrees about one axis, then by about 17 and 11 degrees
    // about both.
    for (const auto& [alpha, beta] : {std::pair(0.01, 0.0), std::pair(-0.3, 0.2)})
    {
        Points tilted;
        // The targets alone are tilted and the fix points keep their places, so the tilt is the
        // instrument's. The fit in plan takes the instrument as level and puts the station more
        // than a centimetre off.
        for (const ENHPoint& prism : kPrisms)
            tilted.push_back(Utilities::rotateAroundEastXaxis(Utilities::rotateAroundNorthYaxis(prism, beta), alpha));
        const Resection resection = resectionOf(kPrisms, tilted, 5.0, 1.0002);
        expectStation(calculate(resection, kInSpace), 5.0, 1.0002);
        EXPECT_GT((calculate(resection, kInPlan).station - kStation).length(), 0.01);
    }
}

TEST(Resection, EstimatesDeviationsFromTheResiduals)
{
    // No similarity takes up this distortion: each prism keeps 3 mm in plan and 4 mm in height, at scale 2.
    const Points cross{{10.0, 0.0, 0.0}, {-10.0, 0.0, 0.0}, {0.0, 10.0, 0.0}, {0.0, -10.0, 0.0}};
    // The changes are 1.5 mm in plan and 2 mm in height before the scale of 2 doubles them. One
    // pair of arms gets longer and higher, the other shorter and lower, so they cancel in the
    // mean.
    const Points distorted{
        {10.0015, 0.0, 0.002}, {-10.0015, 0.0, 0.002}, {0.0, 9.9985, -0.002}, {0.0, -9.9985, -0.002}};
    const Resection resection = resectionOf(distorted, cross, 1.0, 2.0);

    // In space a prism is 5 mm off, from 3 and 4 combined. Twelve coordinates less seven unknowns
    // leave five degrees of freedom, and the root of 4 * 25 / 5 is 4.47 mm. In plan eight
    // coordinates less four unknowns leave four, and the root of 4 * 9 / 4 is the 3 mm given
    // below.
    const double inSpace = 0.005 * std::sqrt(4.0 / 5.0);
    for (const auto& [method, unitDeviation, heightDeviation] :
         {std::tuple(kInPlan, 0.003, 0.004), std::tuple(kInSpace, inSpace, inSpace / 2.0)})
    {
        const Result result = calculate(resection, method);
        expectStation(result, 1.0, 2.0);
        // The station lies at the centre of the four targets, so its deviation is the unit
        // deviation over the root of 4. The fit in plan treats the height apart and reports the
        // full 4 mm by which the prisms miss.
        const ENHPoint expected(unitDeviation / 2.0, unitDeviation / 2.0, heightDeviation);
        EXPECT_LT((result.stationDeviation - expected).length(), 1e-8);
        // The squared distances from the centre sum to 400, whose root is 20. The deviation of the
        // angle is that of the scale divided by the scale itself, which is 2, hence 40.
        EXPECT_NEAR(result.scaleDeviation, unitDeviation / 20.0, 1e-9);
        EXPECT_NEAR(result.orientationDeviation, unitDeviation / 40.0, 1e-9);
    }
}

/// Sights to these prisms with the instrument's noise of 0.3 mgon and 0.5 mm, so many times over.
std::vector<Result> noisySetups(const Points& prisms, int setups)
{
    // In radians, about 4.7e-6. At 16 m this shifts a target sideways by less than 0.1 mm, so
    // there the noise of the distance outweighs it.
    constexpr double kAngleNoise = 0.0003 * std::numbers::pi / 200.0;
    constexpr double kDistanceNoise = 0.0005;
    std::vector<Result> results;
    for (int seed = 1; seed <= setups; ++seed)
    {
        // The number of the setup is its seed, so a setup that fails can be repeated on its own.
        std::mt19937 random(seed);
        const auto noise = [&](double deviation) { return std::normal_distribution(0.0, deviation)(random); };
        // No targets yet: the loop below adds them with their noise, under the ids that
        // resectionOf gave the fix points.
        Resection resection = resectionOf(prisms, {});
        for (std::size_t i = 0; i < prisms.size(); ++i)
        {
            PolarPoint sight = Utilities::convertToPolarMeasurement(prisms[i]);
            sight.horizontalDirection += noise(kAngleNoise);
            sight.zenithAngle += noise(kAngleNoise);
            sight.slopeDistance += noise(kDistanceNoise);
            resection.addMeasurement(std::to_wstring(i), sight);
        }
        results.push_back(calculate(resection, kInPlan));
    }
    return results;
}

// Leaves out the height, which has no part in the misses compared below.
double planLength(const ENHPoint& point)
{
    return std::hypot(point.east, point.north);
}

TEST(Resection, OwnsToAStationFarFromItsTargets)
{
    // Four prisms within 1.4 m of each other, 16 m ahead: a small turn of their cluster moves the station far.
    const Points cluster{{-0.5, 16.0, 1.0}, {0.4, 16.2, 0.3}, {-0.2, 16.8, 1.3}, {0.5, 15.7, 1.2}};
    // The squared distances from the cluster's centre sum to about 1.34, with a root of 1.16 m. An
    // error of 1 mm in the fit thus turns the cluster by 1 mm over 1.16 m, which grows to about 14
    // mm along the 16 m to the station.
    for (const Result& result : noisySetups(cluster, 20))
    {
        ASSERT_TRUE(result.succeeded);
        const double miss = planLength(result.station - kStation);
        // Allows the true miss to reach three times the reported deviation, the usual limit of
        // three standard deviations.
        EXPECT_GE(planLength(result.stationDeviation), miss / 3.0) << "missed by " << miss;
    }
}

TEST(Resection, KeepsTheDeviationOfTargetsAroundTheStation)
{
    // Their centre lies 1.5 m from the instrument: there the station is known as well as the centre of the targets.
    const Points around{{-5.0, -20.0, 1.0}, {5.0, -8.0, 2.0}, {-5.0, 13.0, 0.5}, {5.0, 21.0, 4.5}};
    // The mean of the targets is 0 in east and 1.5 in north, so these are squared distances from
    // their centre. They sum to 1165, with a root of about 34 m.
    double localSquares = 0.0;
    for (const ENHPoint& prism : around)
        localSquares += std::pow(prism.east, 2) + std::pow(prism.north - 1.5, 2);
    for (const Result& result : noisySetups(around, 20))
    {
        ASSERT_TRUE(result.succeeded);
        // Goes back from the deviation of the scale to the unit deviation, of which it is the part
        // over the root of these squares.
        const double unitDeviation = result.scaleDeviation * std::sqrt(localSquares);
        // The turn adds next to nothing: 1.5 m over 34 m is 0.04 of the unit deviation, against
        // 0.5 for the centre of four targets.
        const double ofTheCentre = unitDeviation / std::sqrt(around.size());
        EXPECT_NEAR(result.stationDeviation.east, ofTheCentre, 0.0001);
        EXPECT_NEAR(result.stationDeviation.north, ofTheCentre, 0.0001);
    }
}

/// The prisms of the sample tunnel as seen from its true station.
Points sampleTunnelPrisms()
{
    const nlohmann::json site =
        nlohmann::json::parse(Testing::readFile(Testing::exampleFile("sites/tunnel/site.json")));
    const nlohmann::json& instrument = site["instrument"];
    const ENHPoint station(instrument["east"], instrument["north"], instrument["height"]);
    // The differences keep the directions of the grid, which fits the orientation of 0 that
    // resectionOf assumes by default.
    Points prisms;
    for (const auto& prism : site["prisms"])
        prisms.push_back(ENHPoint(prism["east"], prism["north"], prism["height"]) - station);
    return prisms;
}

/// How far off in plan a station may come out, without noise, and still pass the setup's default tolerances of 10 mm
/// and 0.1 gon, where one of these prisms has moved in plan by any amount and any way.
double farthestPassingStation(const Points& prisms)
{
    constexpr double kTolerance = 0.01;
    const double orientationTolerance = Utilities::gon2rad(0.1);
    // The 72 ways below are steps of 5 degrees, and 30 halvings of 1 m come down to about a
    // nanometre.
    constexpr int kWays = 72;
    constexpr double kFarMove = 1.0;
    constexpr int kHalvings = 30;

    // The fix points stay as they were while the sight goes to the moved prism. The azimuth counts
    // from north towards east, hence the sine for east.
    const auto setUpWith = [&](std::size_t moved, double azimuth, double move)
    {
        Points sighted = prisms;
        sighted[moved] = sighted[moved] + ENHPoint(move * std::sin(azimuth), move * std::cos(azimuth), 0.0);
        return calculate(resectionOf(prisms, sighted), kInPlan);
    };
    // The largest of the three coordinates decides, so a single one above 10 mm fails the setup.
    const auto passes = [&](const Result& result)
    {
        const ENHPoint& deviation = result.stationDeviation;
        return result.succeeded && std::max({deviation.east, deviation.north, deviation.height}) <= kTolerance &&
               result.orientationDeviation <= orientationTolerance;
    };

    double farthest = 0.0;
    for (std::size_t moved = 0; moved < prisms.size(); ++moved)
    {
        for (int way = 0; way < kWays; ++way)
        {
            // Without noise the residuals, and so the deviations, grow in proportion to the move.
            const double azimuth = 2.0 * std::numbers::pi * way / kWays;
            // Bisection between a move that passes and one that fails. It starts with 0 and 1 m,
            // tries 0.5 m and then 0.25 m or 0.75 m. The search means something only if 1 m does
            // fail, so this is checked first.
            double passing = 0.0;
            double failing = kFarMove;
            EXPECT_FALSE(passes(setUpWith(moved, azimuth, failing)));
            for (int halving = 0; halving < kHalvings; ++halving)
            {
                const double move = std::midpoint(passing, failing);
                (passes(setUpWith(moved, azimuth, move)) ? passing : failing) = move;
            }
            // Takes the last move that passed, so the station counted here is one that the
            // tolerances let through.
            farthest = std::max(farthest, planLength(setUpWith(moved, azimuth, passing).station - kStation));
        }
    }
    return farthest;
}

TEST(Resection, PassesAStationInTheSampleTunnelTheFartherOffTheFewerItsTargets)
{
    // Every choice of targets among the six prisms of the sample tunnel. The fit's free scale takes up part of the
    // move, so that the deviations show less of it than the station takes.
    const Points all = sampleTunnelPrisms();
    ASSERT_EQ(all.size(), 6U);
    std::map<std::size_t, double> farthest;
    // The bits of chosen pick the prisms: 13, binary 1101, takes the first, third and fourth. Of
    // the 64 choices 42 have three prisms or more; the fit in plan refuses fewer.
    for (unsigned chosen = 0; chosen < (1U << all.size()); ++chosen)
    {
        Points prisms;
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            if ((chosen & (1U << i)) != 0)
                prisms.push_back(all[i]);
        }
        if (prisms.size() >= 3)
            farthest[prisms.size()] = std::max(farthest[prisms.size()], farthestPassingStation(prisms));
    }
    // Goes to the test report in whole millimetres, rounded down. The bounds below cover three,
    // four and six targets, the report five as well.
    for (const auto& [targets, distance] : farthest)
        RecordProperty("FarthestMillimetresWith" + std::to_string(targets), static_cast<int>(distance * 1000));
    EXPECT_GT(farthest[3], 0.05);
    EXPECT_THAT(farthest[4], testing::AllOf(testing::Gt(0.035), testing::Lt(0.04)));
    EXPECT_THAT(farthest[6], testing::AllOf(testing::Gt(0.015), testing::Lt(0.02)));
}

TEST(Resection, PairsEveryMeasurementWithTheLatestFixPointOfItsId)
{
    // Id 1 belongs to the wrong prism at first, and target 2 has no fix point.
    Resection resection = resectionOf({kPrisms[0], kPrisms[3]}, {kPrisms[0], kPrisms[1], kPrisms[2]}, 1.0);
    // The id ends at the zero, so this is 1 again and replaces the earlier fix point.
    EXPECT_TRUE(
        resection.addFixPointU({'1', 0, 'x'}, Utilities::transformLocalToGlobal(kPrisms[1], kStation, 1.0, 1.0)));
    EXPECT_TRUE(resection.addFixPoint(L"never measured", {}));
    EXPECT_FALSE(resection.addFixPoint(L"", {}));
    EXPECT_FALSE(resection.addMeasurement(L"", {}));
    // By the same rule a zero in front makes the id empty.
    EXPECT_FALSE(resection.addMeasurementU({0, '1'}, {}));
    // Targets 0 and 1 have partners by now, but two pairs are too few.
    EXPECT_FALSE(calculate(resection, kInPlan).succeeded);

    // A second sight under the same id is kept beside the first and makes the third pair.
    EXPECT_TRUE(resection.addMeasurementU({'0'}, Utilities::convertToPolarMeasurement(kPrisms[0])));
    // Fix points of one id replace each other while measurements add up: 0, 1 and the unmeasured
    // one here, against 0, 1, 2 and 0 again below.
    EXPECT_EQ(resection.getNumFixpoints(), 3);
    EXPECT_EQ(resection.getNumFixPointMeasurements(), 4);
    expectStation(calculate(resection, kInPlan), 1.0, 1.0);
    EXPECT_FALSE(calculate(resection, kInSpace).succeeded) << "two fix points leave the roll about their line open";
}

TEST(Resection, FailsWhereTheGeometryDecidesNothing)
{
    const Points three{kPrisms[0], kPrisms[1], kPrisms[2]};
    // Parentheses, not braces: three copies of one point.
    const Points onePlace(3, {3.1, 7.7, 1.0});
    const Points plumbLine{{3.1, 7.7, 1.0}, {3.1, 7.7, 2.0}, {3.1, 7.7, 5.0}};
    // The steps are (1, 20, 1) and twice that, so the points lie exactly on a line. In
    // lineWithNoise the middle one is half a millimetre beside it, which must not pass for a hold
    // on the roll.
    const Points line{{5.0, -20.0, 1.0}, {6.0, 0.0, 2.0}, {8.0, 40.0, 4.0}};
    const Points lineWithNoise{line[0], line[1] + ENHPoint(0.0005, 0.0, 0.0), line[2]};
    // The heights of 1.7e308 and its negative are finite, but the difference between them is more
    // than a double can hold.
    const struct
    {
        const char* name;
        Points fixPoints;
        Points targets;
        bool solvableInPlan = false;
    } cases[] = {
        {"nothing", {}, {}},
        {"two targets", kPrisms, {kPrisms[0], kPrisms[1]}},
        {"targets in one place", three, onePlace},
        {"fix points in one place", onePlace, three},
        {"points above one another", plumbLine, plumbLine},
        {"a fix point without a height",
         {three[0], three[1], {-5.0, 13.0, std::numeric_limits<double>::quiet_NaN()}},
         three},
        {"heights whose residuals overflow", {{-5.0, -20.0, 1.7e308}, {5.0, -8.0, -1.7e308}, three[2]}, three},
        {"targets on a line", lineWithNoise, line, true},
        {"fix points on a line", line, lineWithNoise, true},
        {"targets so mixed up that the adjustment never settles",
         kPrisms,
         {kPrisms[0], kPrisms[2], kPrisms[3], kPrisms[1]},
         true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        const Resection resection = resectionOf(each.fixPoints, each.targets);
        const Result inPlan = calculate(resection, kInPlan);
        // A fit in plan that fails must leave the outputs as they were.
        EXPECT_TRUE(each.solvableInPlan ? inPlan.succeeded : inPlan == Result());
        // The fit in space fails in all of these cases. It leaves the outputs alone but for the
        // scale and its deviation, which come back as 1 and 0.
        EXPECT_EQ(calculate(resection, kInSpace), (Result{.scale = 1.0, .scaleDeviation = 0.0}));
    }
}

TEST(Resection, ACopyOutlivesAReset)
{
    Resection original = resectionOf(kPrisms, kPrisms, 1.0);
    const Resection copied(original);
    Resection assigned;
    assigned = original;
    // From here on the copies depend on fix points and measurements of their own.
    original.reset();
    EXPECT_EQ(original.getNumFixpoints() + original.getNumFixPointMeasurements(), 0);
    expectStation(calculate(copied, kInPlan), 1.0, 1.0);
    expectStation(calculate(assigned, kInPlan), 1.0, 1.0);
}

} // namespace
} // namespace QDX::Calculations
