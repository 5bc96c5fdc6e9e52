/*
 * Checks two stores of a profile scan: the cache of measured directions, which can fill a gap in
 * the floor with computed ones, and the point cache, which is sorted and trimmed after a copy has
 * been filed. Both tests look at what repeated or later calls leave behind, so the order of the
 * calls is what they test.
 */
#include "applications/framework/geometry/Polar.h"
#include "applications/profilescan/model/CMeasCache.h"
#include "applications/profilescan/model/CProfileCache.h"
#include "platform/base/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QDXApplications
{

namespace
{

using QDX::Calculations::ENHPoint;

TEST(MeasCache, BridgesTheFloorOnceHoweverOftenItIsAsked)
{
    const ENHPoint station(2684500, 1171700, 620);
    constexpr double kFloor = 1.0;
    CMeasCache cache;
    // At this distance 150 and 250 gon meet the floor 1 to either side of the station and 1 below
    // it, leaving a gap 2 wide.
    for (const double gon : {100, 150, 50, 300, 250})
    {
        const double v = GeoMath::ConvertAngleToRadians(gon);
        cache.addDirection({.v = v, .hz = 0.0, .slopeDistance = kFloor * std::sqrt(2.0)});
    }
    const int measured = cache.count();

    cache.bridgeGap(0.45, station);
    CPointCacheMeasurement turned = *cache.getDirection(1);
    turned.hz = 1.0;
    cache.setDirection(1, turned);
    // The second call must replace the first four points and not add to them. From -1 by 0.45 they
    // lie at -0.55, -0.1, 0.35 and 0.8; a fifth at 1.25 would pass the far edge.
    cache.bridgeGap(0.45, station);

    ASSERT_EQ(cache.count(), measured + 4);
    for (int step = 1; step <= 4; ++step)
    {
        const CPointCacheMeasurement& direction = *cache.getDirection(measured + step - 1);
        ENHPoint point;
        ASSERT_TRUE(calculatePointFromPolar(point, station, direction.hz, direction.v, direction.slopeDistance));
        EXPECT_LT((point - station - ENHPoint(0, -kFloor + 0.45 * step, -kFloor)).length(), 1e-6);
    }

    // A spacing of zero takes the added directions out again.
    cache.bridgeGap(0.0, station);
    EXPECT_EQ(cache.count(), measured);
}

TEST(PointCache, KeepsItsValidPointsInOrderWithoutTouchingTheFiledCopy)
{
    CPointCache points;
    for (const double derolment : {2.0, 99.0, -1.0})
    {
        points.addPoint({derolment, 0, 0}, 0.0);
        CTunnelPoint& located = *points.getTunnelPoint(points.count() - 1);
        located.setAxisPoint({});
        // The point at 99 gets no profile and so is the one that sortAndTrim drops. East carries
        // the same number, which tells the points apart afterwards.
        if (derolment != 99.0)
            located.setProfile(0.0, derolment);
    }
    CProfileCache profiles;
    // Filed before the sorting, so the filed copy must still hold three points at the end.
    profiles.add(points);

    points.sortAndTrim();

    ASSERT_EQ(points.count(), 2);
    EXPECT_EQ(points.getPoint(0).east, -1.0);
    EXPECT_EQ(points.getPoint(1).east, 2.0);
    EXPECT_EQ(profiles.get(0)->count(), 3);
}

} // namespace

} // namespace QDXApplications
