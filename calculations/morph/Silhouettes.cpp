#include "calculations/morph/Silhouettes.h"

#include "calculations/morph/LinkRefinement.h"

#include <utility>
#include <vector>

namespace QDX::Calculations::Morph
{

namespace
{

bool buildSilhouette(MorphSide& side)
{
    // The first vertex comes again at the end, with the radius that closes the outline. A walk that goes beyond it, to
    // a base within a segment, ends on segment 0.
    std::vector<MorphVertex> vertices{{side.profile.point(side.base.begin), 0.0}};
    for (int i = side.base.begin + 1; i <= side.base.begin + side.profile.count(); ++i)
    {
        if (i <= side.base.end)
            side.info(i).silhouetteSegment = static_cast<int>(vertices.size()) - 1;
        if (!side.isInsideNiche(i))
            vertices.push_back({side.profile.point(i), side.nicheBefore(i) ? 0.0 : side.profile.radiusAhead(i)});
    }

    // Should an opening be too narrow to keep its two vertices apart, the numbers of the segments would not hold.
    const int count = static_cast<int>(vertices.size()) - 1;
    return side.silhouette.load(std::move(vertices)) == LoadResult::Loaded && side.silhouette.count() == count;
}

} // namespace

bool silhouettesAndSteps(MorphState& state, PolylineMode mode)
{
    for (const int s : kSides)
        if (!buildSilhouette(state.sides[s]))
            return state.fail(MorphResult::SilhouetteFailed, s);

    if (mode == PolylineMode::Rays)
        refineLinks(state);
    else
        refineLinksByVertex(state);
    return true;
}

} // namespace QDX::Calculations::Morph
