#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace QDXApplications
{

/// Lines of sight, looked up by their direction in space.
///
/// Each sight has a reach: no direction farther from it than that is ever looked for. It is filed in a tree of boxes as
/// the box of its reach around its unit vector, and a look-up asks the tree for the boxes that hold the direction. A
/// line of sight as a vector knows no plane, no pole and no zero of the circle, so a vertical, tilted or horizontal
/// profile, one through the zenith or one across north is looked up alike. A look-up goes down the few levels of the
/// tree, a level more for every ten times or so as many sights and four among 30,000, so that among 30,000 sights it
/// costs less than twice what it costs among 300; beyond that it grows with the sights whose reach holds the direction,
/// as the same direction stored many times over, each of which it passes over in turn. Angles are in radians.
class SightlineIndex
{
public:
    /// A line of sight as a unit vector, whichever face and turn of the circles it is read in: at the zenith every Hz
    /// is the same direction, and a zenith angle beyond the half circle looks back over the top.
    using Sightline = std::array<double, 3>;

    static Sightline sightline(double hz, double v);
    /// The angle in space between two sights; not a number where either is none.
    static double angleBetween(const Sightline& one, const Sightline& other);

    SightlineIndex();
    SightlineIndex(const SightlineIndex&) = delete;
    SightlineIndex& operator=(const SightlineIndex&) = delete;
    ~SightlineIndex();

    void clear();
    int count() const { return static_cast<int>(m_sights.size()); }
    /// Appends a sight at the index count().
    void add(double hz, double v, double reach);
    /// Files the sight at this index again as it points and reaches now. An index outside changes nothing.
    void refile(int index, double hz, double v, double reach);

    /// The lowest index whose sight is nearer to the direction than `within(index)`, as a plain pass over every sight
    /// in order would find it, provided that `within` never gives more than the sight's reach. `within` is asked only
    /// of sights that may lie so near. A sight that points nowhere is near no direction, nor is a direction that
    /// points nowhere near any sight.
    template <class Within>
    std::optional<int> firstWithin(double hz, double v, const Within& within) const
    {
        return firstWithin(sightline(hz, v), {&within, [](const void* rule, int index) -> double {
                                                  return (*static_cast<const Within*>(rule))(index);
                                              }});
    }

private:
    /// The caller's `within`, called through a plain pointer so that the tree stays out of this header.
    struct WithinRule
    {
        const void* rule = nullptr;
        double (*call)(const void* rule, int index) = nullptr;
    };
    struct Tree;

    struct Filed
    {
        Sightline line{};
        /// Half the edge of its box, in the components of the unit vector.
        double halfEdge = 0.0;
        /// False for a sight that points nowhere, which the tree does not hold.
        bool inTree = false;
    };

    std::optional<int> firstWithin(const Sightline& sight, WithinRule within) const;
    void file(int index, double hz, double v, double reach);
    void unfile(int index);

    std::vector<Filed> m_sights;
    std::unique_ptr<Tree> m_tree;
};

} // namespace QDXApplications
