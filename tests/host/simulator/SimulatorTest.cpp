/*
 * Drives a simulated instrument against small built-up sites and checks the distances, errors and
 * circle readings it returns. The helpers place a wall or a prism around an instrument at the
 * origin, and the matchers look into the variant that a measurement gives back. A typical test
 * sets the site, turns, measures and then reads the circles, because aiming at a prism moves them
 * too. The rest compare the rock search with a plain loop over triangles, check the spread of
 * seeded noise and hand damaged files to the site reader. Angles are in gon, so 100 is a right
 * angle.
 */
#include "platform/instrument/SurveyMath.h"
#include "tests/support/TrueSights.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace QDX::Testing
{
namespace
{

using Host::Simulator;
using TPI::EdmType;
using TPI::MeasError;
using namespace testing;

// An error in place of a distance fails the match with a readable message, where std::get would
// throw.
auto IsDistance(double metres, double tolerance = 1e-9)
{
    return VariantWith<double>(DoubleNear(metres, tolerance));
}

auto Fails(MeasError error)
{
    return VariantWith<MeasError>(error);
}

/// A wall 2 m square across the north, made of two triangles that meet on the line of sight.
Host::RockSurface wallAt(double north)
{
    // The two corners are joined by the diagonal through (0, north, 0), so a level sight north
    // from the origin strikes the edge both triangles share. A search that left out edges would
    // see through the wall there.
    const SDI::CoordinateC lowLeft(-1, north, -1);
    const SDI::CoordinateC highRight(1, north, 1);
    return Host::RockSurface({{lowLeft, highRight, {1, north, -1}}, {lowLeft, {-1, north, 1}, highRight}});
}

// The azimuth runs clockwise from north, hence sine for east and cosine for north. For 399 gon and
// 20 m that gives about 0.31 m west and 20.00 m north, level with the instrument.
Host::Prism prismAt(const char* id, double azimuthGon, double distance)
{
    return {id, {distance * std::sin(gon(azimuthGon)), distance * std::cos(gon(azimuthGon)), 0.0}};
}

TEST(Simulator, GivesTheTrueScanWithinHalfAMillimetre)
{
    Simulator simulator(quietTunnel());
    const std::vector<TrueSight> sights = trueSights();
    // Pins the number of sights, since an empty list would leave worst at 0 and pass.
    ASSERT_EQ(sights.size(), 61U);
    double worst = 0.0;
    for (const TrueSight& sight : sights)
    {
        simulator.TurnTo(sight.reading);
        worst = std::max(
            worst, std::abs(std::get<double>(simulator.MeasureDistance(EdmType::Reflectorless)) - sight.distance));
    }
    // Puts the worst error into the test report in whole micrometres; the limit below, 0.0005 m,
    // would be 500.
    RecordProperty("WorstMicrometres", static_cast<int>(worst * 1e6));
    EXPECT_LT(worst, 0.0005);
}

TEST(Simulator, MeasuresToTheNearestRockOrSaysWhyNot)
{
    // An empty site has no rock, and the simulator starts out level and facing north, so the walls
    // below are hit without a turn.
    Simulator simulator({});
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Reflectorless), Fails(MeasError::NoTarget));
    simulator.site().rock = wallAt(0.49);
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Reflectorless), Fails(MeasError::TooShort));
    simulator.site().rock = wallAt(3.0);
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Reflectorless), IsDistance(3.0));
    // In face II the telescope is tipped over: 200 gon on the horizontal circle with 300 on the
    // vertical one looks north again, at the same wall.
    simulator.TurnTo({gon(200), gon(300)});
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Reflectorless), IsDistance(3.0)) << "in face II";
    // With 100 gon on the vertical circle the same horizontal reading looks south. The wall is
    // then at minus 3 m along the ray and must not count as a hit.
    simulator.TurnTo({gon(200), gon(100)});
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Reflectorless), Fails(MeasError::NoTarget)) << "behind";
}

// Puts each triangle into a surface of its own as well, so that the minimum over these singles is
// the answer the surface holding all 200 has to give.
TEST(RockSurface, FindsWhatTryingEveryTriangleFinds)
{
    // A fixed seed repeats the same triangles and rays in each run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    const auto within = [&](double reach) { return std::uniform_real_distribution(-reach, reach)(random); };
    std::vector<Host::RockSurface::Triangle> triangles(200);
    std::vector<Host::RockSurface> singles;
    for (auto& triangle : triangles)
    {
        // Corners lie up to 4 m from a centre within 10 m of the origin on each axis, which
        // spreads the triangles around the ray's start instead of to one side of it.
        const SDI::CoordinateC at(within(10), within(10), within(10));
        for (SDI::CoordinateC& corner : triangle)
            corner = {at.GetEast() + within(4), at.GetNorth() + within(4), at.GetHeight() + within(4)};
        singles.emplace_back(std::vector{triangle});
    }

    const Host::RockSurface rock(triangles);
    for (int ray = 0; ray < 300; ++ray)
    {
        // One ray in ten has azimuth exactly 0 and so no east component, and ray 0 points straight
        // up as well. Random angles would hardly ever produce such zero components.
        const double azimuth = ray % 10 == 0 ? 0.0 : within(gon(200));
        const double zenithAngle = ray == 0 ? 0.0 : within(gon(200));
        // Infinity stands for a miss on both sides, so a ray that hits nothing compares equal too.
        double nearest = INFINITY;
        for (const Host::RockSurface& single : singles)
            nearest = std::min(nearest, single.distanceAlong({}, azimuth, zenithAngle).value_or(INFINITY));
        // Compared without tolerance: the same triangle met by the same ray must give the same
        // number, however the search got to it.
        EXPECT_EQ(rock.distanceAlong({}, azimuth, zenithAngle).value_or(INFINITY), nearest);
    }
}

// Nearness is the angle off the line of sight, not the distance. From 0 gon, "nearest" is 1.0 gon
// off at 20 m and beats "far off", 1.4 gon off at 10 m, while "hidden" is dead ahead but behind
// the wall at 30 m.
TEST(Simulator, LocksOntoTheVisiblePrismNearestToTheLineOfSight)
{
    Simulator simulator({});
    simulator.site().rock = wallAt(30.0);
    simulator.site().prisms = {prismAt("hidden", 0.0, 40), prismAt("far off", 1.4, 10), prismAt("nearest", 399.0, 20)};
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Prism), IsDistance(20));
    EXPECT_NEAR(simulator.GetReading().hz, gon(399), 1e-12);

    // Face II with 202.8 gon looks along azimuth 2.8. "far off" is 1.4 gon away and "nearest" 3.8,
    // so the 10 m prism wins, and the circles stop at 201.4 and 300 without changing face.
    simulator.TurnTo({gon(202.8), gon(300)});
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Prism), IsDistance(10));
    EXPECT_THAT(simulator.GetReading(), FieldsAre(DoubleNear(gon(201.4), 1e-12), DoubleEq(gon(300))));

    // From 3.0 gon the closest visible prism is 1.6 gon away, which is already too far, whereas
    // 1.4 was accepted above. A failed measurement must leave the reading untouched.
    simulator.TurnTo({gon(3.0), gon(100)});
    EXPECT_THAT(simulator.MeasureDistance(EdmType::Prism), Fails(MeasError::NoTarget));
    EXPECT_EQ(simulator.GetReading().hz, gon(3.0));
}

TEST(Simulator, SearchesClockwiseAndKeepsTheFace)
{
    Simulator simulator({});
    simulator.TurnToNextPrism();
    EXPECT_EQ(simulator.GetReading().hz, 0.0) << "nothing to find";

    // The prisms are listed out of search order. From 0 the search passes "too near", just 0.05
    // gon ahead, and "hidden", which the wall covers, and stops at 120. It goes on to 300 and
    // finds 0.05 last, after crossing zero.
    simulator.site().rock = wallAt(5.0);
    simulator.site().prisms = {prismAt("c", 300, 9), prismAt("too near", 0.05, 4), prismAt("hidden", 5, 9),
                               prismAt("b", 120, 9)};
    for (const double azimuth : {120.0, 300.0, 0.05})
    {
        simulator.TurnToNextPrism();
        EXPECT_NEAR(simulator.GetReading().hz, gon(azimuth), 1e-12);
    }
    // Reading 250 in face II looks along azimuth 50, so the next prism clockwise is at 120, which
    // reads 320 in this face. The vertical circle goes from 290 to 300, level for face II.
    simulator.TurnTo({gon(250), gon(290)});
    simulator.TurnToNextPrism();
    EXPECT_THAT(simulator.GetReading(), FieldsAre(DoubleNear(gon(320), 1e-12), DoubleEq(gon(300))));
}

TEST(Simulator, SeesEveryPrismOfTheSampleSites)
{
    for (const char* name : {"sites/tunnel", "sites/shaft"})
    {
        Simulator simulator(Host::readSite(exampleFile(name)));
        for (const Host::Prism& prism : simulator.site().prisms)
        {
            TPI::MeasDataC truth;
            // The true distance comes straight from the coordinates, independently of the
            // simulator's own geometry.
            Math::PolarFromPoints(truth, SDI::PointC(simulator.site().position), SDI::PointC(prism.coordinate));
            simulator.TurnTo(simulator.readingTo(prism.id).value());
            EXPECT_THAT(simulator.MeasureDistance(EdmType::Prism), IsDistance(truth.GetSlopeDistance(), 0.002))
                << prism.id;
        }
        EXPECT_FALSE(simulator.readingTo("nowhere"));
    }
}

// Measures one wall 1000 times for each seed. The same seed must repeat the series to the last
// bit, and another seed must change it.
TEST(Simulator, NoiseHasItsDeviationAndFollowsItsSeed)
{
    const auto series = [](std::uint64_t seed)
    {
        Host::Site site;
        site.rock = wallAt(3.0);
        site.noise = {gon(0.0003), 0.0005, seed};
        Simulator simulator(site);
        std::vector<double> errors(1000);
        for (double& error : errors)
            error = std::get<double>(simulator.MeasureDistance(EdmType::Reflectorless)) - 3.0;
        // Measuring rock without a turn must not move the circles, not even by noise.
        EXPECT_EQ(simulator.GetReading().hz, 0.0);
        return errors;
    };
    const std::vector<double> errors = series(1);
    EXPECT_EQ(errors, series(1));
    EXPECT_NE(errors, series(2));
    // The root mean square is taken about zero, not about the mean, so a constant offset would
    // show as well. With 1000 values it scatters by about 0.00001 m, well inside the 0.00005
    // allowed.
    EXPECT_NEAR(std::sqrt(std::inner_product(errors.begin(), errors.end(), errors.begin(), 0.0) / 1000), 0.0005,
                0.00005);
}

// Turns back and forth 2000 times for each combination of moving axes. A moved axis must scatter
// around its target by the aiming deviation, and one sent to where it already stands must not
// change at all.
TEST(Simulator, TurnsEachAxisItMovesWithinItsAimingAndReadsWhereItStopped)
{
    constexpr double kAiming = gon(0.01);
    constexpr int kTurns = 2000;
    const struct
    {
        const char* what;
        TPI::CircleReading to;
        bool movesHz;
        bool movesV;
    } turns[] = {
        {"both axes", {gon(10), gon(110)}, true, true},
        {"Hz alone", {gon(10), gon(100)}, true, false},
        {"V alone", {gon(0), gon(110)}, false, true},
        {"neither", {gon(0), gon(100)}, false, false},
    };
    for (const auto& [what, to, movesHz, movesV] : turns)
    {
        Host::Site site;
        // The wall is 2 m wide, enough for the largest turn: 10 gon off on both axes meets it 0.48
        // m sideways and 0.48 m down, at 3 / 0.9877 / 0.9877 = 3.075 m.
        site.rock = wallAt(3.0);
        site.noise.aiming = kAiming;
        site.noise.seed = 7;
        Simulator simulator(site);
        const TPI::CircleReading home{0.0, gon(100)};
        simulator.TurnTo(home);
        // Read back after the turn rather than taken from home, because the checks in the loop
        // compare an unmoved axis with it bit for bit.
        const TPI::CircleReading stays = simulator.GetReading();
        double hzSquares = 0.0;
        double vSquares = 0.0;
        for (int turn = 0; turn < kTurns; ++turn)
        {
            // Back to where the axis reads first, so that an axis that is not to move is sent where it stands.
            simulator.TurnTo(
                {movesHz ? home.hz : simulator.GetReading().hz, movesV ? home.v : simulator.GetReading().v});
            simulator.TurnTo({movesHz ? to.hz : simulator.GetReading().hz, movesV ? to.v : simulator.GetReading().v});
            const TPI::CircleReading reading = simulator.GetReading();
            // The horizontal reading may fall just short of a full circle when the target is 0;
            // the remainder turns such a difference into a small negative one. The vertical
            // targets are far from that jump and need no folding.
            hzSquares += std::pow(std::remainder(reading.hz - to.hz, 2 * std::numbers::pi), 2);
            vSquares += std::pow(reading.v - to.v, 2);
            // The beam leaves along the reading: the wall lies 3 m north.
            ASSERT_THAT(simulator.MeasureDistance(EdmType::Reflectorless),
                        IsDistance(3.0 / std::sin(reading.v) / std::cos(reading.hz)))
                << what;
            ASSERT_TRUE(movesHz || reading.hz == stays.hz) << what;
            ASSERT_TRUE(movesV || reading.v == stays.v) << what;
        }
        // Over 2000 turns the estimate scatters by about 0.00016 gon, so the tolerance of 0.001
        // gon leaves ample room. An unmoved axis is expected at 0.
        EXPECT_NEAR(std::sqrt(hzSquares / kTurns), movesHz ? kAiming : 0.0, kAiming / 10) << what;
        EXPECT_NEAR(std::sqrt(vSquares / kTurns), movesV ? kAiming : 0.0, kAiming / 10) << what;
    }
}

TEST(Simulator, ATurnByHandAndAimingAtAPrismStopWhereTheyWereAsked)
{
    Host::Site site = Host::readSite(exampleFile("sites/tunnel"));
    // Replaces the whole noise read from the file, so fields not named here take their defaults.
    site.noise = {.seed = 3, .aiming = gon(0.01)};
    Simulator simulator(site);
    const TPI::CircleReading asked{gon(123.4567), gon(98.7654)};
    // Inside byHand the turn ends on the requested angles, although the site has an aiming
    // deviation.
    simulator.byHand([&] { simulator.TurnTo(asked); });
    EXPECT_THAT(simulator.GetReading(), FieldsAre(DoubleEq(asked.hz), DoubleEq(asked.v)));

    const Host::Prism& prism = site.prisms.front();
    // This turn may miss the prism slightly. The measurement then aims at it, and the reading has
    // to agree with readingTo far more closely than the 0.01 gon of aiming would allow.
    simulator.TurnTo(simulator.readingTo(prism.id).value());
    ASSERT_THAT(simulator.MeasureDistance(EdmType::Prism), VariantWith<double>(testing::_));
    EXPECT_THAT(simulator.GetReading(), FieldsAre(DoubleNear(simulator.readingTo(prism.id)->hz, 1e-12),
                                                  DoubleNear(simulator.readingTo(prism.id)->v, 1e-12)));
}

TEST(Site, ADamagedFileIsNamedInOneLine)
{
    const std::string json = readFile(exampleFile("sites/shaft/site.json"));
    // Changes the first occurrence in a copy of the sample. If the text is no longer there, find
    // gives npos and replace throws, so a changed sample cannot turn a case into an undamaged one.
    const auto changed = [&](const std::string& from, const std::string& to)
    { return std::string(json).replace(json.find(from), from.size(), to); };
    const std::string vertices = "v 0 0 0 # portal\nv +1 0 0\r\nv 0 1e0 0\n";
    // Also valid: material lines, a normal after the face, and corner -1, which counts back from
    // the newest vertex and so means the third.
    const std::string surface = "mtllib rock.mtl\n" + vertices + "usemtl rock face\nf 1//1 2//1 -1//1\nvn 0 0 1\n";

    struct Damage
    {
        const char* file;
        // Without content the file is removed and stays away.
        std::optional<std::string> content;
        const char* reason;
    };
    const Damage damages[] = {{"site.json", std::nullopt, "cannot be opened"},
                              {"site.json", json.substr(0, 100), "not JSON"},
                              {"site.json", "[]", "\"instrument\" is missing"},
                              {"site.json", changed("719.0", "\"high\""), "\"height\""},
                              {"site.json", changed("719.0", "1e999"), "overflow"},
                              {"site.json", changed("0.0005", "-1"), "\"distance\" is negative"},
                              {"site.json", changed("\"aiming\": 0.0003", "\"aiming\": -1"), "\"aiming\" is negative"},
                              {"site.json", changed("\"SP1\"", "1"), "\"id\""},
                              {"surface.obj", std::nullopt, "cannot be opened"},
                              {"surface.obj", "no mesh at all", "no triangles"},
                              {"surface.obj", vertices + "f 1 2 4\n", "vertex"},
                              {"surface.obj", vertices + "f 1 2 -9\n", "vertex"},
                              {"surface.obj", vertices + "f 1 2 x\n", "line 4"},
                              {"surface.obj", vertices + "f 1 2 3x\n", "line 4"},
                              {"surface.obj", "v 1 north 3\n" + surface, "line 1"},
                              {"surface.obj", "v 1 2,5 3\n" + surface, "line 1"},
                              {"surface.obj", "v 1 nan 3\n" + surface, "line 1"},
                              {"surface.obj", "\nv 1 2\n" + surface, "line 2"},
                              {"surface.obj", surface + "f 1 2", "face"},
                              {"surface.obj", surface + "f 1 2 3 9\n", "vertex"}};
    for (const Damage& damage : damages)
    {
        const TemporaryFolder site;
        writeFile(site.path() / "site.json", json);
        writeFile(site.path() / "surface.obj", surface);
        // The undamaged pair must load first, so that the error further down can be put down to
        // the damage.
        ASSERT_NO_THROW(Host::readSite(site.path()));

        const std::filesystem::path file = site.path() / damage.file;
        std::filesystem::remove(file);
        if (damage.content)
            writeFile(file, *damage.content);
        EXPECT_THAT([&] { Host::readSite(site.path()); },
                    ThrowsMessage<Host::SiteError>(
                        AllOf(StartsWith(file.string() + ": "), HasSubstr(damage.reason), Not(HasSubstr("\n")))));
    }
}

} // namespace
} // namespace QDX::Testing
