/*
 * Settles the pole and the offset between the two profiles by trial. Each candidate shift gets a
 * pole that must suit both outlines, and the first to pass moves the end profile. Bottoms have to
 * be found beforehand: their boxes give a shift, and both must then lie beneath the pole.
 */
#include "calculations/morph/ShiftStage.h"

#include "calculations/morph/BottomStage.h"
#include "calculations/morph/Rays.h"

namespace QDX::Calculations::Morph
{

namespace
{

bool suitsAsPole(const MorphSide& side, const Point2D& pole, bool withBottom)
{
    const auto hit = findRayHit(rayFrom(pole, kDownwards), side.profile);
    // The nearest outline below must be crossed outwards; from a point outside, the ray would
    // enter first or miss.
    return hit && hit->leaves && (!withBottom || liesBeneath(side.profile, side.bottom, pole));
}

/// The end profile has not been moved yet, so its pole still lies the shift away.
bool testPole(const MorphState& state, const Point2D& pole, const Point2D& shift)
{
    return suitsAsPole(state.sides[kStart], pole, state.bottomFound) &&
           suitsAsPole(state.sides[kEnd], pole + shift, state.bottomFound);
}

void applyShift(MorphState& state, const Point2D& shift)
{
    state.shift = shift;
    state.sides[kEnd].profile.shiftBy(shift * -1);
}

bool tryShift(MorphState& state, const Point2D& pole, const Point2D& shift)
{
    state.pole = pole;
    if (!testPole(state, pole, shift))
        return false;

    applyShift(state, shift);
    return true;
}

} // namespace

bool findShift(MorphState& state)
{
    const MorphSide& start = state.sides[kStart];
    const MorphSide& end = state.sides[kEnd];
    const Point2D startCentroid = start.profile.centroid();
    const Point2D endCentroid = end.profile.centroid();

    // The centroid of the smaller profile is the likelier to lie inside both. Rounding must not decide between equals.
    const bool startIsSmaller = start.profile.area() < end.profile.area() - kEps;
    // In the start profile's coordinates: an end centroid at (5, 3) with a shift of (2, 1) gives
    // the pole (3, 2).
    const auto poleFor = [&](const Point2D& shift) { return startIsSmaller ? startCentroid : endCentroid - shift; };

    if (state.settings.allows(kAlignBottoms) && state.bottomFound)
    {
        const Point2D shift = end.bottom.box.middle() - start.bottom.box.middle();
        if (tryShift(state, poleFor(shift), shift))
            return true;
    }
    // Once shifted, both centroids coincide, so the start one serves whichever profile is smaller.
    if (state.settings.allows(kAlignCentroids) && tryShift(state, startCentroid, endCentroid - startCentroid))
        return true;
    // An allowed shift whose pole failed also ends here, with the end profile still unmoved.
    return tryShift(state, poleFor({}), {}) || state.fail(MorphResult::ShiftNotFound);
}

} // namespace QDX::Calculations::Morph
