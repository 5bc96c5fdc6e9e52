#include "calculations/morph/LinkRefinement.h"

#include "calculations/morph/AngularLinks.h"
#include "calculations/morph/Niches.h"
#include "calculations/morph/StepCounts.h"

#include <algorithm>

namespace QDX::Calculations::Morph
{

namespace
{

/// The link itself, held for as many steps as the longer of the walls at it takes.
void addWallSteps(MorphState& state, MorphLink link)
{
    const PerSide<int> counts{wallSteps(state.sides[kStart], link[kStart]), wallSteps(state.sides[kEnd], link[kEnd])};
    for (int i = 0; i < std::max({1, counts[kStart], counts[kEnd]}); ++i)
    {
        for (const int s : kSides)
            link[s].nicheStep = std::min(i, counts[s] - 1);
        state.steps.push_back(link);
    }
}

/// The rays between two links.
void addRaySteps(MorphState& state, const MorphLink& from, const MorphLink& to)
{
    const AngularSteps rays =
        angularStepCount(state.settings, {from[kStart].angle, from[kEnd].angle}, {to[kStart].angle, to[kEnd].angle});

    for (int i = 1; i < rays.count; ++i)
        state.steps.push_back({LinkEnd{to[kStart].vertex, false, rays.angleAt(i, kStart)},
                               LinkEnd{to[kEnd].vertex, false, rays.angleAt(i, kEnd)}});
}

/// Gives the vertices inside a niche the angles of their places on the opening.
void measureInterior(MorphSide& side, const Niche& niche, const Point2D& pole)
{
    const MorphSegment opening = openingOf(side, niche);
    const double edgeAngle = side.info(niche.begin).polarAngle;
    side.info(niche.end).openingShare = 1.0;

    for (int i = niche.begin + 1; i < niche.end; ++i)
    {
        const MorphVertexInfo& previous = side.info(i - 1);
        MorphVertexInfo& info = side.info(i);
        info.openingShare = std::max(previous.openingShare, interiorCorner(side, niche, i));
        info.polarAngle = edgeAngle + turnBetween(opening.start() - pole, opening.pointAt(info.openingShare) - pole);
        info.linkAngle = std::clamp(info.polarAngle, previous.linkAngle, side.info(niche.end).linkAngle);
    }
}

} // namespace

// Neither kind of steps takes in the last link: the polylines have begun there.

void refineLinks(MorphState& state)
{
    state.steps.clear();
    for (std::size_t i = 1; i < state.links.size(); ++i)
    {
        addWallSteps(state, state.links[i - 1]);
        addRaySteps(state, state.links[i - 1], state.links[i]);
    }
}

void refineLinksByVertex(MorphState& state)
{
    for (MorphSide& side : state.sides)
        for (const Niche& niche : side.niches)
            measureInterior(side, niche, state.pole);

    state.steps = linkVertices(state, NicheInteriors::Linked);
    state.steps.pop_back();
}

} // namespace QDX::Calculations::Morph
