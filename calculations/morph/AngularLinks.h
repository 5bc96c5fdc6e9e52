#pragma once

#include "calculations/morph/MorphState.h"

#include <vector>

namespace QDX::Calculations::Morph
{

/// Gives every vertex of the two silhouettes its angle, and links the sides at each of them.
void mergeAngles(MorphState& state);

/// Whether the pole sees all of the side's silhouette, and of both silhouettes.
bool isStarShaped(const MorphSide& side);
bool starShapeTest(const MorphState& state);

enum class NicheInteriors
{
    Skipped,
    Linked
};

/// One link for each vertex of either side in the order of their link angles, from both base begins to both base ends.
std::vector<MorphLink> linkVertices(const MorphState& state, NicheInteriors interiors);

} // namespace QDX::Calculations::Morph
