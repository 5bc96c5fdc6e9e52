/*
 * Checks the angles a profile scan visits, from the first sight to the end angle, and how a scan
 * is resumed or begun anew. Most tests build a setup in gon, place the telescope with
 * setCurrentAngle, startAt or goOnFrom, and let scan step to the end with a distance for the
 * current angle. The expected angles are written out, or come from an unbroken scan or a fresh
 * stepper given the same settings. The last test turns the angles into directions in a tilted
 * plane instead.
 */
#include "applications/profilescan/measuring/CStepper.h"

#include "calculations/geometry/Utilities.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace QDXApplications
{

namespace
{

using GeoMath::ConvertAngleToGon;
using GeoMath::ConvertAngleToRadians;
using testing::DoubleNear;
using testing::Pointwise;

constexpr double kRounding = 1e-9;
// Ends the walk of a stepper that would not stop, so that a fault shows as a wrong list and not as
// a hanging test.
constexpr std::size_t kEndless = 5000;

// Takes gon, while the setup holds radians. The step mode keeps its default, so tests that step by
// distance pass a step of 0 and set stepMode afterwards.
CTalVeroProfileSetupUser setupOf(double start, double end, double step, StepDirection direction)
{
    CTalVeroProfileSetupUser setup;
    setup.startAngle = ConvertAngleToRadians(start);
    setup.endAngle = ConvertAngleToRadians(end);
    setup.angleStep = ConvertAngleToRadians(step);
    setup.direction = direction;
    return setup;
}

/// The angles of a whole scan, in gon.
std::vector<double> scan(
    CStepper stepper, const std::function<double(double)>& distanceAt = [](double) { return 5.0; })
{
    // The stepper is a copy, so the caller's own does not move and can be measured beforehand. The
    // angle is noted before the step, which puts the starting angle in the list; a step that
    // returns false adds nothing, so the end angle is not noted twice.
    std::vector<double> angles;
    do
        angles.push_back(ConvertAngleToGon(stepper.currentAngle()));
    while (stepper.step(distanceAt(stepper.currentAngle())) && angles.size() < kEndless);
    return angles;
}

TEST(Stepper, MeasuresTheEndAngleOnce)
{
    EXPECT_EQ(scan({{}, false, true}).size(), 61U);

    for (const auto direction : {StepDirection::Increasing, StepDirection::Decreasing})
        for (const double step : {0.4, 1.0, 5.0, 12.5, 40.0})
            for (int start = 0; start <= 400; start += 5)
            {
                // A closed circle lists its start angle again as its end: a step of 12.5 gives 32
                // steps and 33 angles. The quotient is rounded because 0.4 has no exact binary
                // form.
                const auto fullCircle = scan({setupOf(start, start, step, direction), false, false});
                ASSERT_EQ(fullCircle.size(), std::lround(400 / step) + 1) << start << " by " << step;
            }
}

TEST(Stepper, JumpsTheBlindZoneInTheSenseOfTheScan)
{
    // The next step from 160 would be 165, inside the zone, so the scan jumps to 238 and counts on
    // from there: 243, then the end at 245 instead of 248. Downwards it enters at 235 and leaves
    // at 162.
    EXPECT_THAT(scan({setupOf(150, 245, 5, StepDirection::Increasing), false, true}),
                Pointwise(DoubleNear(kRounding), {150., 155., 160., 238., 243., 245.}));
    EXPECT_THAT(scan({setupOf(245, 155, 5, StepDirection::Decreasing), false, true}),
                Pointwise(DoubleNear(kRounding), {245., 240., 162., 157., 155.}));

    // A negative step reverses the direction, so this decreasing setup climbs from 155 and jumps
    // the zone upwards. With stopAtEnd off the end angle does not bound the list, hence the
    // comparison of just the first four angles.
    auto backwards = setupOf(155, 0, -5, StepDirection::Decreasing);
    backwards.stopAtEnd = false;
    const auto angles = scan({backwards, false, true});
    EXPECT_THAT(std::vector(angles.begin(), angles.begin() + 4),
                Pointwise(DoubleNear(kRounding), {155., 160., 238., 243.}));
}

TEST(Stepper, StartsWhereTheTelescopeStands)
{
    const struct
    {
        double telescope;
        std::vector<double> angles;
    } cases[] = {{385, {385, 395, 5, 15, 20}}, {5, {5, 15, 20}}};

    for (const auto& [telescope, angles] : cases)
    {
        // The grid is counted from the telescope and not from the start angle: from 385 by 10 it
        // runs 395, 5, 15 and then ends at 20 instead of 25.
        CStepper stepper(setupOf(390, 20, 10, StepDirection::Increasing), false, true);
        stepper.setCurrentAngle(ConvertAngleToRadians(telescope));
        EXPECT_THAT(scan(stepper), Pointwise(DoubleNear(kRounding), angles));
    }
}

TEST(Stepper, FromATelescopeTurnedByHandGoesOnlyAsFarAsTheEnd)
{
    // Each list holds the telescope's angle and the end alone. From 369 a full step of 40 would
    // reach 409, past the end at 375, so the step is cut to 6. Both angles are compared as plain
    // numbers, so the end has to come out as 0 and not as 400.
    const struct
    {
        CTalVeroProfileSetupUser setup;
        double telescope;
        std::vector<double> angles;
    } cases[] = {
        // Outside the range, reading past the start: straight to the end.
        {setupOf(0, 15, 1, StepDirection::Increasing), 221, {221, 15}},
        {setupOf(100, 115, 1, StepDirection::Increasing), 321, {321, 115}},
        // Within a step of the end of a range that nearly closes the circle, or closes it.
        {setupOf(0, 375, 40, StepDirection::Increasing), 369, {369, 375}},
        {setupOf(0, 0, 100, StepDirection::Increasing), 399, {399, 0}},
        {setupOf(400, 25, 40, StepDirection::Decreasing), 31, {31, 25}},
        // Inside a range across the zero: never past the end.
        {setupOf(350, 50, 10, StepDirection::Increasing), 45, {45, 50}},
    };

    for (const auto& [setup, telescope, angles] : cases)
    {
        CStepper stepper(setup, false, false);
        stepper.setCurrentAngle(ConvertAngleToRadians(telescope));
        EXPECT_THAT(scan(stepper), Pointwise(DoubleNear(kRounding), angles)) << "from " << telescope;
    }
}

TEST(Stepper, ClosesAFullCircleThatWasStoppedBeforeItsLastPoint)
{
    CStepper stepper(setupOf(0, 0, 200, StepDirection::Increasing), false, false);
    stepper.step(5.0);
    stepper.step(5.0);
    // Start and end of a full circle are the same angle, so the reading cannot tell a finished
    // circle from a new one. Two steps of 200 have brought the scan onto its last point, and
    // setting the angle it already has must not lose that; the next step then reports the end.
    stepper.setCurrentAngle(stepper.currentAngle());
    EXPECT_FALSE(stepper.step(5.0));

    // That end has now been reported, so the same call at the same angle begins a new circle.
    stepper.setCurrentAngle(stepper.currentAngle());
    EXPECT_THAT(scan(stepper), Pointwise(DoubleNear(kRounding), {0., 200., 0.})) << "started anew";
}

// Compares a stepper that has already worked with a new one, for the same settings and telescope
// angle. Whatever the used one remembers of its first scan must not show in the second, which is
// why it is stopped at different stages before reinit and startAt.
TEST(Stepper, StartsAScanAgainAsANewStepperWouldWhateverItSteppedBefore)
{
    struct Range
    {
        const char* what;
        CTalVeroProfileSetupUser setup;
        bool skipsBlindZone;
    };
    auto byDistance = setupOf(150, 250, 0, StepDirection::Decreasing);
    byDistance.stepMode = StepMode::Distance;
    const Range ranges[] = {
        {"through the zenith", setupOf(150, 250, 5, StepDirection::Decreasing), true},
        {"across the zero", setupOf(350, 50, 5, StepDirection::Increasing), false},
        {"through the blind zone", setupOf(150, 250, 5, StepDirection::Increasing), true},
        {"a full circle", setupOf(100, 100, 5, StepDirection::Increasing), false},
        {"by distance", byDistance, true},
    };
    struct Before
    {
        const char* what;
        /// The part of the first scan's steps that were made.
        double part;
    };
    // Nothing, stopped halfway or on the way to the end point, and finished.
    const Before histories[] = {
        {"nothing", 0.0}, {"half a scan", 0.5}, {"all but the end point", 1.0}, {"a whole scan", 2.0}};
    // Finer, the same, coarser, and one that does not divide the first.
    const double steps[] = {2.5, 5.0, 10.0, 2.0};
    // Distance to a level surface 4 above or below the station. The cosine is held at 0.1 or more,
    // so near the horizontal the distance stays at 40 instead of growing without bound.
    const auto wall = [](double angle) { return 4.0 / std::max(std::abs(std::cos(angle)), 0.1); };

    for (const auto& [range, first, skipsBlindZone] : ranges)
        for (const double step : steps)
        {
            // The factor is relative to 5, the angle step of the first setups: 2.5 halves the
            // step. By distance it scales the default spacing by the same ratio.
            auto again = first;
            (first.stepMode == StepMode::Distance ? again.distanceStep : again.angleStep) *= step / 5.0;
            // Makes "before the start" the same expression for both directions: for a decreasing
            // scan from 150, start - sense * 0.3 is 150.3.
            const double sense = first.direction == StepDirection::Increasing ? 1.0 : -1.0;
            const double start = ConvertAngleToGon(first.startAngle);
            const double end = ConvertAngleToGon(first.endAngle);
            // Before the start, in the sense of the scan; within the range; and a hair past the end.
            for (const double telescope :
                 {start - sense * 0.01, start - sense * 0.05, start - sense * 0.3, start - sense * step / 2,
                  start - sense * step, start - sense * 2 * step, start + sense * 52.3, end + sense * 0.01})
                for (const auto& [before, part] : histories)
                {
                    CStepper used(first, false, skipsBlindZone);
                    // Scanning a copy tells how many steps lead to the end: 61 angles mean 60
                    // steps, so a part of 0.5 makes 30. A part of 1 makes the steps that move but
                    // not the one that reports the end; a part of 2 runs until step returns false.
                    const auto made = static_cast<std::size_t>(part * static_cast<double>(scan(used, wall).size() - 1));
                    for (std::size_t count = 0; count < made && used.step(wall(used.currentAngle()));)
                        ++count;
                    // New settings come first and the telescope's angle after them. The call does
                    // not name the blind zone, so the comparison relies on the used stepper
                    // keeping the choice from its constructor.
                    used.reinit(again, false);
                    used.startAt(ConvertAngleToRadians(telescope));

                    CStepper fresh(again, false, skipsBlindZone);
                    fresh.startAt(ConvertAngleToRadians(telescope));
                    EXPECT_THAT(scan(used, wall), Pointwise(DoubleNear(kRounding), scan(fresh, wall)))
                        << range << ", every " << step << " from " << telescope << " after " << before;
                }
        }
}

TEST(Stepper, StoppedAnywhereAndStartedWhereItStoodGoesOnAsIfItHadNotStopped)
{
    auto byDistance = setupOf(150, 250, 0, StepDirection::Decreasing);
    byDistance.stepMode = StepMode::Distance;
    byDistance.distanceStep = 0.25;
    const struct
    {
        const char* what;
        CTalVeroProfileSetupUser setup;
    } ranges[] = {
        {"through the zenith", setupOf(150, 250, 5, StepDirection::Decreasing)},
        {"across the zero", setupOf(350, 50, 10, StepDirection::Increasing)},
        {"a full circle", setupOf(100, 100, 40, StepDirection::Increasing)},
        {"by distance", byDistance},
    };
    const auto wall = [](double angle) { return 4.0 / std::max(std::abs(std::cos(angle)), 0.1); };

    // gon: where the motors stopped, off the angle sent by nothing, by what they stray, and by more, either way.
    const double misses[] = {0.0, 0.0003, -0.0003, 0.001, -0.001, 0.004, -0.004};

    for (const auto& [range, setup] : ranges)
    {
        // The reference for the stops below: the same scan, walked once without a break.
        const std::vector<double> whole = scan({setup, false, true}, wall);
        // A stop before each step, the one onto the end point too.
        for (std::size_t stop = 0; stop + 1 < whole.size(); ++stop)
            for (const double miss : misses)
            {
                CStepper stopped(setup, false, true);
                for (std::size_t count = 0; count < stop; ++count)
                    stopped.step(wall(stopped.currentAngle()));
                // False means that the scan goes on and has not begun anew. The small miss must
                // then vanish: a scan by 5 from 150, stopped at 140 and read as 140.004, goes on
                // with 140 and 135.
                EXPECT_FALSE(stopped.startAt(stopped.currentAngle() + ConvertAngleToRadians(miss)));
                // Takes the points before the stop. The point at the stop is left to the second
                // scan, which notes its starting angle first.
                std::vector<double> angles(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(stop));
                const std::vector<double> rest = scan(stopped, wall);
                angles.insert(angles.end(), rest.begin(), rest.end());
                EXPECT_THAT(angles, Pointwise(DoubleNear(kRounding), whole))
                    << range << ", stopped at point " << stop << ", read " << miss << " gon off";
            }
    }
}

TEST(Stepper, GoesOnFromTheSightsItSentTheTelescopeToAsFromWhereItSentIt)
{
    auto setup = setupOf(150, 250, 0, StepDirection::Decreasing);
    setup.stepMode = StepMode::Distance;
    setup.distanceStep = 0.25;
    const auto wall = [](double angle) { return 4.0 / std::max(std::abs(std::cos(angle)), 0.1); };
    const std::vector<double> whole = scan({setup, false, true}, wall);
    // A short list would leave the loops below with next to nothing to compare.
    ASSERT_GT(whole.size(), 10U);

    for (const double miss : {0.0003, -0.001, 0.004})
        for (std::size_t stop = 0; stop + 1 < whole.size(); ++stop)
        {
            CStepper stopped(setup, false, true);
            for (std::size_t count = 0; count < stop; ++count)
                stopped.step(wall(stopped.currentAngle()));
            // The stored sights read a little off the angles sent.
            const auto read = [&](std::size_t point) { return ConvertAngleToRadians(whole[point] + miss); };
            // Stays empty at the first point, which has no sight before it. Elsewhere the angle
            // carries the miss, while the distance is the one belonging to the angle that was
            // sent.
            std::optional<CStepper::Sight> before;
            if (stop > 0)
                before = CStepper::Sight{read(stop - 1), wall(ConvertAngleToRadians(whole[stop - 1]))};
            stopped.goOnFrom(read(stop), before);
            std::vector<double> angles(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(stop));
            const std::vector<double> rest = scan(stopped, wall);
            angles.insert(angles.end(), rest.begin(), rest.end());
            EXPECT_THAT(angles, Pointwise(DoubleNear(kRounding), whole))
                << "from point " << stop << ", read " << miss << " gon off";
        }
}

// A grid begun a hair off the start also arrives a hair off the end. From 150.0013 down by 2.5,
// the 120th step reaches 250.0013, and going on to 250 would give two points 0.0013 apart. The
// scan must still finish exactly on the end, with neighbours at least a tenth of a step apart,
// here 0.25.
TEST(Stepper, AScanStartedAHairOffItsGridLandsOnItsEndWithoutAPointBesideIt)
{
    const struct
    {
        const char* what;
        double start;
        double end;
        StepDirection direction;
        bool skipsBlindZone;
    } ranges[] = {
        {"through the zenith", 150, 250, StepDirection::Decreasing, true},
        {"across the zero", 350, 50, StepDirection::Increasing, false},
        {"through the blind zone", 150, 245, StepDirection::Increasing, true},
    };
    for (const auto& [what, start, end, direction, skipsBlindZone] : ranges)
        for (const double step : {2.0, 2.5, 5.0, 0.4})
            // gon before the start in the sense of the scan, and after it: less than a tenth of the step, and more.
            for (const double before : {0.0013, 0.01, -0.0013, -0.01, 0.03, -0.03, 0.05, -0.05})
            {
                const double sense = direction == StepDirection::Increasing ? 1.0 : -1.0;
                CStepper stepper(setupOf(start, end, step, direction), false, skipsBlindZone);
                // A negative value of before puts the telescope after the start, already inside
                // the range.
                stepper.startAt(ConvertAngleToRadians(start - sense * before));
                const std::vector<double> angles = scan(stepper);
                ASSERT_GT(angles.size(), 2U);
                // The remainder compares angles round the circle, so 0 and 400 count as the same
                // end.
                EXPECT_NEAR(std::remainder(angles.back() - end, 400.0), 0.0, kRounding) << what;
                double narrowest = 400.0;
                // Wraps the difference too: from 399 to 1 is 2 gon and not 398.
                for (std::size_t point = 1; point < angles.size(); ++point)
                    narrowest = std::min(narrowest, std::abs(std::remainder(angles[point] - angles[point - 1], 400.0)));
                EXPECT_GE(narrowest, step / 10) << what << ", every " << step << " from " << before << " gon before";
            }
}

TEST(Stepper, NewSettingsThatTakeAnotherWayForgetTheOldOne)
{
    const auto byDistance = [](double spacing)
    {
        auto setup = setupOf(150, 250, 0, StepDirection::Decreasing);
        setup.stepMode = StepMode::Distance;
        setup.distanceStep = spacing;
        return setup;
    };
    const auto reversed = [](CTalVeroProfileSetupUser setup)
    {
        setup.direction = StepDirection::Increasing;
        return setup;
    };
    // The counts are chosen with the setups: ten steps of 40 bring a full circle onto its end
    // angle, and ten steps of 5 bring the scan from 150 down to 100, which lies before the new
    // start at 90.
    const struct
    {
        const char* what;
        CTalVeroProfileSetupUser first;
        std::size_t steps;
        CTalVeroProfileSetupUser then;
    } cases[] = {
        {"a finer step, on the way to the end point of a full circle", setupOf(0, 0, 40, StepDirection::Increasing), 10,
         setupOf(0, 0, 20, StepDirection::Increasing)},
        {"another full circle, from there", setupOf(0, 0, 40, StepDirection::Increasing), 10,
         setupOf(100, 100, 40, StepDirection::Increasing)},
        {"a range that starts beyond the telescope", setupOf(150, 250, 5, StepDirection::Decreasing), 10,
         setupOf(90, 250, 5, StepDirection::Decreasing)},
        {"a wider spacing", byDistance(0.25), 10, byDistance(0.5)},
        {"the other way round", byDistance(0.25), 10, reversed(byDistance(0.25))},
    };
    const auto wall = [](double angle) { return 4.0 / std::max(std::abs(std::cos(angle)), 0.1); };
    for (const auto& [what, first, steps, then] : cases)
    {
        CStepper used(first, false, false);
        for (std::size_t count = 0; count < steps; ++count)
            used.step(wall(used.currentAngle()));
        used.reinit(then, false);
        // True means that the scan begins anew, the opposite of a resumed one. The telescope has
        // not moved since the last step, so the new settings alone must bring this about.
        EXPECT_TRUE(used.startAt(used.currentAngle())) << what;

        CStepper fresh(then, false, false);
        fresh.startAt(used.currentAngle());
        EXPECT_THAT(scan(used, wall), Pointwise(DoubleNear(kRounding), scan(fresh, wall))) << what;
    }
}

TEST(Stepper, StepsByTenthsOnRequest)
{
    CStepper stepper({}, false, true);
    // The requests share one stepper, so their order counts. Three tenths of the 5 gon step are
    // 1.5, a request for 10 leaves that as it was, and 0 brings back the whole step.
    for (const auto& [tenths, step] : {std::pair(3U, 1.5), {10U, 1.5}, {0U, 5.0}})
    {
        stepper.setStepFraction(tenths);
        EXPECT_NEAR(ConvertAngleToGon(stepper.currentStep()), step, kRounding);
    }
}

TEST(Stepper, KeepsTheSpacingOnAFlatWallWhetherItNearsOrRecedes)
{
    constexpr double kWall = 4.0;
    auto setup = setupOf(40, 160, 0, StepDirection::Increasing);
    setup.stepMode = StepMode::Distance;
    // The wall is upright at a level distance of 4, so the slope distance at the angle v from the
    // zenith is 4 / sin(v).
    const auto angles = scan({setup, false, true}, [](double v) { return kWall / std::sin(v); });

    // Height on the wall above the station, which falls as the angle grows; two neighbours must
    // differ by the chosen spacing.
    const auto height = [&](std::size_t point) { return kWall / std::tan(ConvertAngleToRadians(angles[point])); };
    ASSERT_GT(angles.size(), 20U);
    // Leaves out the first and the last interval: the first step has a single distance to go by,
    // and the last may be cut short at the end angle.
    for (std::size_t point = 2; point + 1 < angles.size(); ++point)
        EXPECT_NEAR(height(point - 1) - height(point), setup.distanceStep, kRounding);

    // The spacing is now far longer than the distance of 5, and the scan must still come to an
    // end.
    setup.distanceStep = 100.0;
    EXPECT_LT(scan({setup, false, true}).size(), kEndless);
}

TEST(Stepper, KeepsATiltedProfileAtRightAnglesToTheAxisFromEitherFace)
{
    using QDX::Calculations::Utilities;
    constexpr double kAzimuth = 5.9;
    CTalVeroProfileSetupUser setup;
    setup.tilt = 0.05;
    for (const bool faceTwo : {false, true})
    {
        // The telescope at the right wall, and turned over to it: in face II the plane's angles run the other way.
        CStepper stepper(setup, true, true);
        // The right wall is 100 gon from the axis. Turned over, the horizontal circle reads 200
        // gon further for the same sight, hence 300.
        stepper.setBaseHz(kAzimuth + ConvertAngleToRadians(faceTwo ? 300 : 100), faceTwo);
        const double toTheRight = faceTwo ? -1.0 : 1.0;
        do
        {
            // Has to follow every step, since tiltedHz and tiltedV are read below as the direction
            // for the current angle.
            stepper.calcTiltedDirection();
            // With a length of 1 the offsets from the axis are plain sine and cosine of the angle.
            const auto beam = Utilities::convertToLocalCoordinates({stepper.tiltedHz(), stepper.tiltedV(), 1.0});
            const auto onAxis =
                Utilities::rotateENHdiffToAxisDirectionComponentsWithoutTransSlope(beam, kAzimuth, setup.tilt);
            const double angle = stepper.currentAngle();
            // No component along the axis means that the beam lies in the plane at right angles to
            // it.
            EXPECT_NEAR(onAxis.stationing, 0.0, kRounding) << faceTwo << " " << angle;
            EXPECT_NEAR(onAxis.horizontalOffset, toTheRight * std::sin(angle), kRounding) << faceTwo << " " << angle;
            EXPECT_NEAR(onAxis.verticalOffset, std::cos(angle), kRounding) << faceTwo << " " << angle;
            // And back again, as a stored sight is found in the plane.
            EXPECT_NEAR(
                std::remainder(stepper.angleInTiltedPlane(stepper.tiltedHz(), stepper.tiltedV()) - angle, 2 * M_PI),
                0.0, kRounding)
                << faceTwo << " " << angle;
        } while (stepper.step(5.0));
    }
}

} // namespace

} // namespace QDXApplications
