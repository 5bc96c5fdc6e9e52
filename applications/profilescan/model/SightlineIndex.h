#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace QDXApplications
{

/// Lines of sight, looked up by their direction in space in the same few steps however many there are.
///
/// Each sight has a reach: no direction farther from it than that is ever looked for. It is filed in one of a set of
/// grids of cubes, one grid for each power of two, in the finest whose cubes are more than twice as wide as its reach;
/// a look-up then visits only the eight cubes nearest the direction in each grid that holds any sight. A line of sight
/// as a vector knows no plane, no pole and no zero of the circle, so a vertical, tilted or horizontal profile, one
/// through the zenith or one across north spreads over the cubes alike. Only the same direction stored many times over
/// fills one cube, and is passed over sight by sight. Angles are in radians.
class SightlineIndex
{
public:
    /// A line of sight as a unit vector, whichever face and turn of the circles it is read in: at the zenith every Hz
    /// is the same direction, and a zenith angle beyond the half circle looks back over the top.
    using Sightline = std::array<double, 3>;

    static Sightline sightline(double hz, double v);
    /// The angle in space between two sights; not a number where either is none.
    static double angleBetween(const Sightline& one, const Sightline& other);

    void clear();
    int count() const { return static_cast<int>(m_sights.size()); }
    /// Appends a sight at the index count().
    void add(double hz, double v, double reach);
    /// Files the sight at this index again as it points and reaches now. An index outside changes nothing.
    void refile(int index, double hz, double v, double reach);

    /// The lowest index whose sight is nearer to the direction than `within(index)`, as a plain pass over every sight
    /// in order would find it, provided that `within` never gives more than the sight's reach. `within` is asked only
    /// of sights that may lie so near.
    template <class Within>
    std::optional<int> firstWithin(double hz, double v, Within within) const
    {
        const Sightline sight = sightline(hz, v);
        std::optional<int> first;
        visitNear(sight,
                  [&](int index)
                  {
                      if ((!first || index < *first) && angleBetween(sight, m_sights[index].line) < within(index))
                          first = index;
                  });
        return first;
    }

private:
    static constexpr int kNone = -1;
    static constexpr int kGrids = 33;
    /// The cubes of a grid have the edge 2^(grid + kFinestEdge): from some 1e-9 radians to twice the width of the
    /// sphere, beyond which a reach takes in every sight.
    static constexpr int kFinestEdge = -30;

    struct Cube
    {
        int grid = 0;
        int x = 0;
        int y = 0;
        int z = 0;

        bool operator==(const Cube&) const = default;
    };
    /// Of the open table of cubes that hold sights; a cube without one is not in it.
    struct Slot
    {
        Cube cube;
        int first = kNone;
    };
    /// Where a sight is filed: in a cube, among those whose reach no grid holds, or nowhere when it points nowhere.
    enum class Place
    {
        Cube,
        Everywhere,
        Nowhere,
    };
    struct Filed
    {
        Sightline line{};
        Place place = Place::Nowhere;
        Cube cube;
        /// The next sight in the same cube.
        int next = kNone;
    };

    static bool pointsSomewhere(const Sightline& line);
    /// Where the search for the cube's slot begins.
    static std::size_t homeOf(const Cube& cube);
    static double edgeOf(int grid);
    static int cubeAlong(double component, int grid);
    /// The two cubes along one axis that hold every sight within half an edge of the component.
    static std::array<int, 2> cubesAround(double component, int grid);

    void file(int index, double hz, double v, double reach);
    void unfile(int index);
    /// The slot of the cube, or the empty one where it would go.
    std::size_t slotOf(const Cube& cube) const;
    void growTable();

    /// The index of every sight whose reach may hold this direction, and maybe some more.
    template <class Visit>
    void visitNear(const Sightline& sight, Visit visit) const
    {
        for (int index : m_everywhere)
            visit(index);
        if (!pointsSomewhere(sight))
            return;
        for (int grid = 0; grid < kGrids; ++grid)
        {
            if (m_filedInGrid[grid] == 0)
                continue;
            const std::array<int, 2> xs = cubesAround(sight[0], grid);
            const std::array<int, 2> ys = cubesAround(sight[1], grid);
            const std::array<int, 2> zs = cubesAround(sight[2], grid);
            for (int x : xs)
                for (int y : ys)
                    for (int z : zs)
                        for (int index = m_slots[slotOf({grid, x, y, z})].first; index != kNone;
                             index = m_sights[index].next)
                            visit(index);
        }
    }

    std::vector<Filed> m_sights;
    /// A power of two long, never more than half full, so that the search for a cube ends soon at an empty slot.
    std::vector<Slot> m_slots;
    int m_cubes = 0;
    std::array<int, kGrids> m_filedInGrid{};
    std::vector<int> m_everywhere;
};

} // namespace QDXApplications
