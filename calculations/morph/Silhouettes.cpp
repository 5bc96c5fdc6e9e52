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
    std::vector<MorphVertex> vertices;
    vertices.reserve(side.profile.count());
    for (int i = side.base.begin; i < side.base.begin + side.profile.count(); ++i)
    {
        const bool isOnWalk = i < side.base.end;
        if (!isOnWalk || !side.isInsideNiche(i))
            vertices.push_back({side.profile.point(i), side.nicheBefore(i) ? 0.0 : side.profile.radiusAhead(i)});
        if (isOnWalk)
            side.info(i + 1).silhouetteSegment = static_cast<int>(vertices.size()) - 1;
    }

    // Should an opening be too narrow to keep its two vertices apart, the numbers of the segments would not hold.
    const int count = static_cast<int>(vertices.size());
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
