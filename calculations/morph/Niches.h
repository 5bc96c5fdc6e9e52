#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Finds the niches and corbels along the walk of each side.
///
/// They do not morph round the pole, from which their walls may be hidden. The silhouette bridges them, and they grow
/// out of it, or fade into it, as offsets from their opening.
void nicheStage(MorphState& state);

/// Measures the walls of every niche.
void nicheOpenings(MorphState& state);

/// Marks the links at which a niche begins or ends.
void markNicheLinks(MorphState& state);

/// The bridge of the silhouette across a niche.
MorphSegment openingOf(const MorphSide& side, const Niche& niche);

/// How many points the wall takes that begins or ends a niche at the link; 0 when none does.
int wallSteps(const MorphSide& side, const LinkEnd& link);

/// The point of that wall at the link's step.
Point2D wallPoint(const MorphSide& side, const LinkEnd& link);

/// The direction into the niche at a share of its opening. It turns from that of the first wall to that of the second,
/// so that all such rays meet where the walls would, and none cross before.
Point2D interiorDirection(const MorphSide& side, const Niche& niche, double openingShare);

/// The share of the opening that stands for a vertex inside the niche: the vertex divides the width between the two
/// walls in the same ratio.
double interiorCorner(const MorphSide& side, const Niche& niche, int vertex);

} // namespace QDX::Calculations::Morph
