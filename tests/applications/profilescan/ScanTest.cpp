/*
 * Supplies the profile scan tests with reference geometry, access to the stored points and
 * records, and a check for repeated scans. Expected points come from the simulated site, measured
 * ones from the database, and both become ScanPoint so that they can be compared directly. Angles
 * between points are taken at the true station and given in gon.
 */
#include "tests/applications/profilescan/ScanTest.h"

#include "platform/base/Angles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace QDX::Testing
{

double ScanPoint::distanceTo(const ScanPoint& other) const
{
    return std::hypot(east - other.east, north - other.north, height - other.height);
}

double ScanPoint::stationing() const
{
    return inPlumbSection({east, north, height}).stationing;
}

double ScanPoint::tiltedStationing() const
{
    // Foot of the perpendicular on the sloping axis: a point h above it lies h * g / (1 + g²)
    // farther along. With a slope of 0.02 and h = 5 m that is 0.1 / 1.0004, just under 0.1 m.
    const double aboveAxis = inPlumbSection({east, north, height}).verticalOffset;
    return stationing() + aboveAxis * kTunnelGradient / (1.0 + kTunnelGradient * kTunnelGradient);
}

std::ostream& operator<<(std::ostream& out, const ScanPoint& point)
{
    return out << StringC::Format("%s (%.4f, %.4f, %.4f)", point.id, point.east, point.north, point.height);
}

double angleApart(const ScanPoint& one, const ScanPoint& other, const ScanPoint& station)
{
    const std::array<double, 3> a{one.east - station.east, one.north - station.north, one.height - station.height};
    const std::array<double, 3> b{other.east - station.east, other.north - station.north,
                                  other.height - station.height};
    // Sine and cosine together keep the small angles exact.
    const double across = std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    const double along = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return GeoMath::ConvertAngleToGon(std::atan2(across, along));
}

double narrowestAngle(const std::vector<ScanPoint>& points, const ScanPoint& station)
{
    // Larger than any angle angleApart() can return. With fewer than two points there is no pair
    // and 400 is the result.
    double narrowest = 400.0;
    for (std::size_t one = 0; one < points.size(); ++one)
        for (std::size_t other = one + 1; other < points.size(); ++other)
            narrowest = std::min(narrowest, angleApart(points[one], points[other], station));
    return narrowest;
}

void ScanTest::waitForPoints(std::size_t count)
{
    // Stops as well when the instrument falls idle, so a scan that ends early fails below instead
    // of looping for ever.
    while (storedPoints().size() < count && instrument().IsBusy())
        play("wait 100");
    // The count has to match exactly, so points arriving together in one 100 ms step can overshoot
    // it. A failed assertion leaves only this function; the calling test runs on.
    ASSERT_EQ(storedPoints().size(), count) << screen();
}

ScanTest::Points ScanTest::storedPoints(const std::string& prefix)
{
    Points points;
    // Relies on the first four columns being id, east, north and height. The prefix is matched
    // with GLOB, which distinguishes upper and lower case.
    for (const auto& row : query("SELECT * FROM points WHERE id GLOB '" + prefix + "*'"))
        points.push_back({row[0], std::stod(row[1]), std::stod(row[2]), std::stod(row[3])});
    return points;
}

std::vector<std::string> ScanTest::storedIds()
{
    std::vector<std::string> ids;
    for (const ScanPoint& point : storedPoints())
        ids.push_back(point.id);
    return ids;
}

std::string ScanTest::record(const std::string& pointId, const std::string& name, const std::string& key)
{
    // The name is matched as a prefix but the key in full.
    const Table values = query("SELECT value FROM records WHERE point_id = '" + pointId + "' AND name GLOB '" + name +
                               "*' AND key = '" + key + "'");
    EXPECT_LE(values.size(), 1U) << pointId << " has " << name << " more than once";
    // A missing record and an empty value look the same to the caller.
    return values.empty() ? "" : values[0][0];
}

ScanTest::Points ScanTest::trueScan()
{
    Points points;
    for (const TruePoint& point : truePoints())
        points.push_back({"", point.grid.east, point.grid.north, point.grid.height});
    return points;
}

ScanPoint ScanTest::trueStation()
{
    const SDI::CoordinateC& telescope = site().position;
    return {"station", telescope.GetEast(), telescope.GetNorth(), telescope.GetHeight()};
}

double ScanTest::missOfRock(const ScanPoint& point)
{
    const ScanPoint station = trueStation();
    const double distance = point.distanceTo(station);
    // East comes first so that the angle runs clockwise from north: a point due east of the
    // station gives a quarter turn.
    const double azimuth = std::atan2(point.east - station.east, point.north - station.north);
    const double zenithAngle = std::acos((point.height - station.height) / distance);
    // The miss is measured along the line of sight, so on a wall struck at a slant it exceeds the
    // distance square to the rock. The point must not coincide with the station, or the zenith
    // angle is undefined.
    return std::abs(site().rock.distanceAlong(site().position, azimuth, zenithAngle).value() - distance);
}

// What counts as lacking is derived from a full scan on an empty panel: its points that are at
// least held away from every point of the first scan. With held = 1 gon and a first point at 10,
// sights at 9.5 and 10 drop out and 12 remains.
void ScanTest::expectOnlyWhatTheProfileLacked(const Points& onAnEmptyPanel, const Points& first, const Points& all,
                                              double held, const std::string& what)
{
    // gon: the same direction measured twice, with the noise of the angles and the aim of a real instrument.
    constexpr double kSameDirection = 0.005;
    // Needs all to begin with the points of first, in the same number; the rest are those added by
    // the second scan.
    const Points again(all.begin() + static_cast<std::ptrdiff_t>(first.size()), all.end());
    Points lacking;
    std::ranges::copy_if(onAnEmptyPanel, std::back_inserter(lacking),
                         [&](const ScanPoint& point)
                         {
                             return std::ranges::none_of(first, [&](const ScanPoint& stored)
                                                         { return angleApart(point, stored, trueStation()) < held; });
                         });
    EXPECT_THAT(again, testing::SizeIs(lacking.size())) << what;
    // With unequal numbers the size check has already failed, and a pairwise comparison would add
    // nothing.
    if (again.size() == lacking.size())
    {
        EXPECT_THAT(again, testing::Pointwise(IsSightedWithin(trueStation(), kSameDirection), lacking)) << what;
    }
    // Also catches new points that crowd each other, not just those too near the first scan.
    EXPECT_GE(narrowestAngle(all, trueStation()), held) << what;
}

} // namespace QDX::Testing
