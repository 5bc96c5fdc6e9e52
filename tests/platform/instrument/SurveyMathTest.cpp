/*
 * Checks polar sights against points, and the mean of sights in two faces, on numbers that can be
 * worked out by hand. Angles are written in gon, 400 to the circle. Both tests of the mean share
 * kTolerances and pick their deviations on either side of it.
 */
#include "platform/instrument/SurveyMath.h"

#include "tests/support/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QDX::Testing
{
namespace
{

using Math::TwoFaceStatus;
using TPI::MeasDataC;

constexpr Math::TwoFaceTolerances kTolerances{gon(0.5), gon(0.5), 0.5};

void expectSight(const MeasDataC& sight, double hzGon, double vGon, double distance)
{
    EXPECT_NEAR(sight.GetHz(), gon(hzGon), 1e-12);
    EXPECT_NEAR(sight.GetV(), gon(vGon), 1e-12);
    EXPECT_NEAR(sight.GetSlopeDistance(), distance, 1e-9);
}

TEST(SurveyMath, PolarValuesRunClockwiseFromNorthAndDownFromTheZenith)
{
    const SDI::PointC station({2684000, 1171000, 600});
    MeasDataC sight;
    // The target lies 3 west and 3 below: 300 gon clockwise from north, 150 from the zenith, the
    // root of 9 + 9 away.
    ASSERT_EQ(Math::PolarFromPoints(sight, station, SDI::PointC({2683997, 1171000, 597})), Math::Status::Ok);
    expectSight(sight, 300, 150, std::sqrt(18.0));
    ASSERT_EQ(Math::PolarFromPoints(sight, station, SDI::PointC({2684000, 1171000, 602})), Math::Status::Ok);
    expectSight(sight, 0, 0, 2);
    EXPECT_EQ(Math::PolarFromPoints(sight, station, station), Math::Status::Failed);

    SDI::PointC target;
    ASSERT_EQ(Math::PointFromPolar(target, station, 3, gon(300), -3), Math::Status::Ok);
    EXPECT_EQ(Math::PointFromPolar(target, station, NAN, 0, 0), Math::Status::Failed);
    // Still the good result, as the call with NAN left the target alone.
    EXPECT_EQ(target.GetCoordinate(), SDI::CoordinateC(2683997, 1171000, 597));
}

TEST(SurveyMath, TwoFacesAverageInEitherOrderAndAcrossTheWrap)
{
    // In the first face the second sight reads 0.003 and 89.998, which with -0.001 and 90.002
    // gives 0.001 and 90. A plain mean of the directions would be 300.001.
    const MeasDataC one(gon(399.999), gon(90.002), 10.001);
    const MeasDataC two(gon(200.003), gon(310.002), 10.003);
    for (const auto& [a, b] : {std::pair(one, two), std::pair(two, one)})
    {
        MeasDataC mean;
        ASSERT_EQ(Math::MeanOfTwoFaces(a, b, mean, kTolerances), TwoFaceStatus::Ok);
        expectSight(mean, 0.001, 90, 10.002);
    }
}

TEST(SurveyMath, TwoSightsThatAreNotOfOneTargetHaveNoMean)
{
    // A perfect partner of (50, 90, 10) is (250, 310, 10). The last three miss it in one value, by
    // 0.6, 0.6 and 1 against tolerances of 0.5.
    const std::pair<MeasDataC, TwoFaceStatus> seconds[] = {
        {{gon(250), gon(310)}, TwoFaceStatus::NoDistance},
        {{gon(50), gon(90), 10}, TwoFaceStatus::SameFace},
        {{gon(250.6), gon(310), 10}, TwoFaceStatus::DifferentTargets},
        {{gon(250), gon(309.4), 10}, TwoFaceStatus::DifferentTargets},
        {{gon(250), gon(310), 11}, TwoFaceStatus::DifferentTargets}};
    for (const auto& [second, status] : seconds)
    {
        MeasDataC mean;
        EXPECT_EQ(Math::MeanOfTwoFaces({gon(50), gon(90), 10}, second, mean, kTolerances), status);
        EXPECT_EQ(mean.GetValidity(), 0U);
    }
}

} // namespace
} // namespace QDX::Testing
