#include "applications/profilescan/model/SightlineIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace QDXApplications
{

namespace
{

/// A cube must be more than twice as wide as the chord of any angle within reach, with room for the rounding of the
/// unit vectors and of the angle between them, which comes to some 1e-15 radians.
constexpr double kRelativeRoom = 1e-9;
constexpr double kRoom = 1e-12;

/// Stirs every bit of the key into every bit of the result. The cubes of a profile in a plane through an axis of the
/// grids, as one at Hz 100 gon, lie along a line of them; homes taken from their coordinates as they are would lie in
/// runs, and the runs would merge into long searches.
std::uint64_t stirred(std::uint64_t key)
{
    key = (key ^ (key >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    key = (key ^ (key >> 27U)) * 0x94D049BB133111EBULL;
    return key ^ (key >> 31U);
}

} // namespace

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

bool SightlineIndex::pointsSomewhere(const Sightline& line)
{
    return std::ranges::all_of(line, [](double component) { return std::isfinite(component); });
}

std::size_t SightlineIndex::homeOf(const Cube& cube)
{
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
    std::uint64_t key = static_cast<std::uint64_t>(cube.grid);
    for (const int coordinate : {cube.x, cube.y, cube.z})
        key = stirred(key * kGolden + static_cast<std::uint32_t>(coordinate));
    return static_cast<std::size_t>(key);
}

double SightlineIndex::edgeOf(int grid)
{
    return std::ldexp(1.0, grid + kFinestEdge);
}

int SightlineIndex::cubeAlong(double component, int grid)
{
    // The edge is a power of two, so the division is exact and a cube lies within 2^30 of zero.
    return static_cast<int>(std::floor(component / edgeOf(grid)));
}

std::array<int, 2> SightlineIndex::cubesAround(double component, int grid)
{
    const double along = component / edgeOf(grid);
    const int cube = static_cast<int>(std::floor(along));
    return along - cube < 0.5 ? std::array{cube - 1, cube} : std::array{cube, cube + 1};
}

void SightlineIndex::clear()
{
    m_sights.clear();
    m_slots.clear();
    m_cubes = 0;
    m_filedInGrid.fill(0);
    m_everywhere.clear();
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
    filed.next = kNone;
    // A sight of no direction is never near another, and one that reaches round the sphere is near every other.
    const double width = 2.0 * (reach * (1.0 + kRelativeRoom) + kRoom);
    if (!pointsSomewhere(filed.line))
    {
        filed.place = Place::Nowhere;
        return;
    }
    if (!(width < edgeOf(kGrids - 1)))
    {
        filed.place = Place::Everywhere;
        m_everywhere.push_back(index);
        return;
    }
    int exponent = kFinestEdge;
    if (width > edgeOf(0))
        std::frexp(width, &exponent); // width < 2^exponent
    const int grid = exponent - kFinestEdge;
    filed.place = Place::Cube;
    filed.cube = {grid, cubeAlong(filed.line[0], grid), cubeAlong(filed.line[1], grid), cubeAlong(filed.line[2], grid)};

    if (2 * (m_cubes + 1) > static_cast<int>(m_slots.size()))
        growTable();
    Slot& slot = m_slots[slotOf(filed.cube)];
    if (slot.first == kNone)
    {
        slot.cube = filed.cube;
        ++m_cubes;
    }
    filed.next = slot.first;
    slot.first = index;
    ++m_filedInGrid[grid];
}

void SightlineIndex::unfile(int index)
{
    const Filed& filed = m_sights[index];
    if (filed.place == Place::Everywhere)
        std::erase(m_everywhere, index);
    if (filed.place != Place::Cube)
        return;

    std::size_t hole = slotOf(filed.cube);
    int* link = &m_slots[hole].first;
    while (*link != index)
        link = &m_sights[*link].next;
    *link = filed.next;
    --m_filedInGrid[filed.cube.grid];
    if (m_slots[hole].first != kNone)
        return;

    // The cube is empty now. Those after it that were pushed past it move up, so that no search stops short of them.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].first != kNone; next = (next + 1) & mask)
    {
        const std::size_t home = homeOf(m_slots[next].cube) & mask;
        if (((next - home) & mask) >= ((next - hole) & mask))
        {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Slot{};
    --m_cubes;
}

std::size_t SightlineIndex::slotOf(const Cube& cube) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = homeOf(cube) & mask;; slot = (slot + 1) & mask)
        if (m_slots[slot].first == kNone || m_slots[slot].cube == cube)
            return slot;
}

void SightlineIndex::growTable()
{
    constexpr std::size_t kFirstSlots = 16;
    std::vector<Slot> slots(std::max(kFirstSlots, 2 * m_slots.size()));
    std::swap(slots, m_slots);
    for (const Slot& slot : slots)
        if (slot.first != kNone)
            m_slots[slotOf(slot.cube)] = slot;
}

} // namespace QDXApplications
