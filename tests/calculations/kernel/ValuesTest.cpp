/*
 * Pins how angles, slopes and points store and report their values, including range ends, signs
 * and turning sense.
 */
#include "calculations/kernel/SlopeAngle.h"
#include "tests/calculations/kernel/KernelMatchers.h"

namespace QDX
{
namespace
{

using std::numbers::pi;

TEST(KernelValues, AnglesKeepBothEndsOfTheirRange)
{
    // The range is closed at both ends, so 2 pi stays as given while -2 pi becomes 0.
    const std::pair<double, double> cases[] = {{2 * pi, 2 * pi}, {7, 7 - 2 * pi}, {-1, 2 * pi - 1}, {-2 * pi, 0}};
    for (const auto& [given, stored] : cases)
        EXPECT_DOUBLE_EQ(CAngle(given), stored);
    EXPECT_LE(CAngle(-1e300), 2 * pi);
    EXPECT_DOUBLE_EQ(CAngle(1.5 * pi).inRange(CAngle::Range::MinusPiToPi), -pi / 2);
    EXPECT_DOUBLE_EQ(CAngle(pi).inRange(CAngle::Range::MinusPiToPi), pi);
    EXPECT_DOUBLE_EQ(CAngle(1) - CAngle(2), 2 * pi - 1);
}

TEST(KernelValues, FallingSlopeReadsTheSameHoweverItIsStored)
{
    const CSlopeAngle fromAngle(std::atan(-0.02));
    EXPECT_GT(fromAngle.value(), pi);
    EXPECT_NEAR(fromAngle.percent(), -2, 1e-12);
    EXPECT_NEAR(CSlopeValue(-2).percent(), -2, 1e-12);
    // The sign of the share is ignored: halfway from -2 to 50 is 24.
    EXPECT_NEAR(fromAngle.interpolate(CSlopeValue(50), -0.5).percent(), 24, 1e-12);
}

TEST(KernelValues, AzimuthsRunClockwiseAndRotationsAnticlockwise)
{
    EXPECT_DOUBLE_EQ(CPoint2(-1, 0).azimuth(), 1.5 * pi);
    // A plain atan2(0, -0.0) would return pi.
    EXPECT_EQ(CPoint2(0, -0.0).azimuth(), 0);
    EXPECT_THAT(CPoint2(1, 1).plusRotated({2, 0}, pi / 2), IsNear({1, 3}));
}

} // namespace
} // namespace QDX
