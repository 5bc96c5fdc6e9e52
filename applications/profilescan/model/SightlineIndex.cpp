#include "applications/profilescan/model/SightlineIndex.h"

// Boost's geometry reaches its constants through a header that Boost itself has since marked as old; the note on it
// would be the only one in the build.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QDXApplications
{

namespace
{

namespace geometry = boost::geometry;

using Point = geometry::model::point<double, 3, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Box, int>;

/// The chord of an angle within reach is shorter than the reach. The box is a little wider still, for the rounding of
/// the unit vectors and of the angle between them, which comes to some 1e-15 radians.
constexpr double kRelativeRoom = 1e-9;
constexpr double kRoom = 1e-12;
/// A box reaching this far either way from a unit vector holds every other: the sight reaches round the sphere.
constexpr double kAcrossTheSphere = 2.0;
/// The most sights to a node of the tree: a level fewer for more boxes to test on each.
constexpr std::size_t kSightsPerNode = 16;
/// Splits a full node as well as the R* rule does for the boxes of a profile, which lie along a line of the sphere,
/// but files a sight more than ten times as quickly: a parallel files every direction again as it starts.
using Splitting = geometry::index::quadratic<kSightsPerNode>;

Point pointOf(const SightlineIndex::Sightline& line)
{
    return {line[0], line[1], line[2]};
}

Box boxOf(const SightlineIndex::Sightline& line, double halfEdge)
{
    return {{line[0] - halfEdge, line[1] - halfEdge, line[2] - halfEdge},
            {line[0] + halfEdge, line[1] + halfEdge, line[2] + halfEdge}};
}

bool pointsSomewhere(const SightlineIndex::Sightline& line)
{
    return std::ranges::all_of(line, [](double component) { return std::isfinite(component); });
}

} // namespace

struct SightlineIndex::Tree
{
    geometry::index::rtree<Entry, Splitting> entries;
};

SightlineIndex::SightlineIndex() : m_tree(std::make_unique<Tree>()) {}
SightlineIndex::~SightlineIndex() = default;

SightlineIndex::Sightline SightlineIndex::sightline(double hz, double v)
{
    return {std::sin(v) * std::sin(hz), std::sin(v) * std::cos(hz), std::cos(v)};
}

double SightlineIndex::angleBetween(const Sightline& one, const Sightline& other)
{
    // Sine and cosine together keep the small angles that matter here exact.
    const double across = std::hypot(one[1] * other[2] - one[2] * other[1], one[2] * other[0] - one[0] * other[2],
                                     one[0] * other[1] - one[1] * other[0]);
    const double along = one[0] * other[0] + one[1] * other[1] + one[2] * other[2];
    return std::atan2(across, along);
}

void SightlineIndex::clear()
{
    m_sights.clear();
    m_tree->entries.clear();
}

void SightlineIndex::add(double hz, double v, double reach)
{
    m_sights.emplace_back();
    file(count() - 1, hz, v, reach);
}

void SightlineIndex::refile(int index, double hz, double v, double reach)
{
    if (index < 0 || index >= count())
        return;
    unfile(index);
    file(index, hz, v, reach);
}

void SightlineIndex::file(int index, double hz, double v, double reach)
{
    Filed& filed = m_sights[index];
    filed.line = sightline(hz, v);
    // A sight of no direction is never near another, and one that reaches round the sphere, or by no number, is near
    // every other.
    filed.inTree = pointsSomewhere(filed.line);
    filed.halfEdge = reach * (1.0 + kRelativeRoom) + kRoom;
    if (!(filed.halfEdge < kAcrossTheSphere))
        filed.halfEdge = kAcrossTheSphere;
    if (filed.inTree)
        m_tree->entries.insert({boxOf(filed.line, filed.halfEdge), index});
}

void SightlineIndex::unfile(int index)
{
    const Filed& filed = m_sights[index];
    if (filed.inTree)
        m_tree->entries.remove({boxOf(filed.line, filed.halfEdge), index});
}

std::optional<int> SightlineIndex::firstWithin(const Sightline& sight, WithinRule within) const
{
    std::optional<int> first;
    if (!pointsSomewhere(sight))
        return first;
    // The tree hands out the sights whose box holds the direction in no order of their index.
    m_tree->entries.query(geometry::index::intersects(pointOf(sight)),
                          boost::make_function_output_iterator(
                              [&](const Entry& entry)
                              {
                                  const int index = entry.second;
                                  if ((!first || index < *first) &&
                                      angleBetween(sight, m_sights[index].line) < within.call(within.rule, index))
                                      first = index;
                              }));
    return first;
}

} // namespace QDXApplications
