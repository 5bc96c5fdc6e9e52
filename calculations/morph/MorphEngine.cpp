/*
 * Runs the morph in stages over one shared state, then draws outlines from the polylines left
 * there. Both profiles are loaded and their bottoms, shift, base and niches settled before any
 * pairing. Direct pairing is tried before pairing round the pole, and vertices before rays. A
 * pairing counts only once trial outlines between the two profiles prove sound; from then until a
 * reset, profileAt answers for stationings in the range.
 */
#include "calculations/morph/MorphEngine.h"

#include "calculations/morph/AngularLinks.h"
#include "calculations/morph/BaseStage.h"
#include "calculations/morph/BottomPolyline.h"
#include "calculations/morph/BottomStage.h"
#include "calculations/morph/Interpolation.h"
#include "calculations/morph/Loops.h"
#include "calculations/morph/Niches.h"
#include "calculations/morph/Polylines.h"
#include "calculations/morph/ShiftStage.h"
#include "calculations/morph/Shortcuts.h"
#include "calculations/morph/Silhouettes.h"

#include <algorithm>

namespace QDX::Calculations::Morph
{

namespace
{

constexpr double kQuarterWay = 0.25;

bool isLoaded(const MorphSide& side)
{
    return side.profile.count() > 0;
}

} // namespace

void MorphEngine::configure(int stageFlags, int shiftModes, PolylineMode polylineMode)
{
    m_state.settings.stageFlags = stageFlags;
    m_state.settings.shiftModes = shiftModes;
    m_state.settings.polylineMode = polylineMode;
}

MorphStatus MorphEngine::morph(double fromStationing, double toStationing, const IVertexChain& start,
                               const IVertexChain& end, int divisions)
{
    m_profileMessage = kMissingData;
    // A refused call returns before the stationings and m_morphed change, so they still belong to
    // the earlier morph.
    if (std::ranges::any_of(m_state.sides, isLoaded))
    {
        m_state.fail(MorphResult::ResetNeeded);
        return MorphStatus::Failed;
    }

    if (divisions > 0)
        m_state.settings.divisions = divisions;
    m_fromStationing = fromStationing;
    m_toStationing = toStationing;

    m_morphed = runStages(start, end);
    if (!m_morphed)
        return MorphStatus::Failed;

    // Set last, because a pairing that was tried and given up may have reported its failure on the
    // way to success.
    m_state.morphMessage = messageOf(MorphResult::Morphed);
    return MorphStatus::Morphed;
}

bool MorphEngine::runStages(const IVertexChain& start, const IVertexChain& end)
{
    if (!loadProfile(kStart, start) || !loadProfile(kEnd, end))
        return false;
    if (!m_state.settings.halfCirclesAllowed && std::ranges::any_of(m_state.sides, &MorphSide::hasHalfCircle))
        return m_state.fail(MorphResult::HalfCircles);

    // The order matters: the bottom search measures against the boxes, and the base depends on the
    // bottoms and the pole.
    computeBoxes(m_state);
    if (m_state.settings.runs(kBottomStage))
        bottomStage(m_state);

    // Profiles that are built alike morph even without a common pole.
    findShift(m_state);
    if (!findBase(m_state))
        return false;

    if (m_state.settings.runs(kNicheStage))
        nicheStage(m_state);
    return pairDirectly() || pairRoundPole();
}

bool MorphEngine::loadProfile(int side, const IVertexChain& chain)
{
    MorphProfile& profile = m_state.sides[side].profile;
    if (profile.load(chain) != LoadResult::Loaded)
        return m_state.fail(MorphResult::ProfileFailed, side);

    // Read before standardising, so that the flag describes the profile as it was loaded.
    m_state.sides[side].hasHalfCircle = profile.hasHalfCircle();
    profile.standardise();
    if (removeLoops(profile))
        return true;

    // An empty profile counts as not loaded, so profileAt will report missing data.
    profile.clear();
    return m_state.fail(MorphResult::ProfileFailed, side);
}

bool MorphEngine::pairDirectly()
{
    const MorphSettings& settings = m_state.settings;
    // Segments are tried only when the lines do not match, not when matched lines fail their trial
    // outline.
    const bool matched = (settings.runs(kLinesMatchStage) && matchLines(m_state)) ||
                         (settings.runs(kSegmentsMatchStage) && matchSegments(m_state));
    if (matched && testResult({kHalfWay}))
        return true;

    // The pairing round the pole appends to the polylines, so the points of a failed match must go
    // first.
    shortenPolylines(0);
    return false;
}

bool MorphEngine::pairRoundPole()
{
    if (!bottomPolyline(m_state))
        return false;

    mergeAngles(m_state);
    nicheOpenings(m_state);
    markNicheLinks(m_state);
    const bool starShaped = starShapeTest(m_state);

    // Rays give no arcs and cannot see behind an overhang, so they stand in for the vertices only as a last resort.
    const std::size_t bottomPoints = m_state.sides[kStart].polyline.size();
    if (m_state.settings.polylineMode == PolylineMode::Vertices && pairBySteps(PolylineMode::Vertices, starShaped))
        return true;

    // Takes off what the vertices added but keeps the bottom, so the rays begin where the vertices
    // did. One count serves both sides because the bottoms were added in pairs.
    shortenPolylines(bottomPoints);
    return pairBySteps(PolylineMode::Rays, starShaped);
}

bool MorphEngine::pairBySteps(PolylineMode mode, bool starShaped)
{
    if (!silhouettesAndSteps(m_state, mode))
        return false;
    if (!(mode == PolylineMode::Rays ? buildPolylines(m_state) : buildSegments(m_state)))
        return false;

    // An overhang may fold over towards either end of the range and still be sound in the middle.
    return starShaped ? testResult({kHalfWay}) : testResult({kQuarterWay, 1 - kQuarterWay, kHalfWay});
}

bool MorphEngine::testResult(std::initializer_list<double> shares)
{
    // Stops at the first share whose outline is not sound. The outlines land in m_result, which
    // profileAt overwrites later.
    return std::ranges::all_of(shares, [this](double share) { return buildProfileAt(m_state, share, m_result); }) ||
           m_state.fail(MorphResult::TestResultFailed);
}

void MorphEngine::shortenPolylines(std::size_t count)
{
    for (MorphSide& side : m_state.sides)
        side.polyline.resize(count);
}

const MorphProfile* MorphEngine::profileAt(double stationing)
{
    if (!std::ranges::all_of(m_state.sides, isLoaded))
        return refuse(kMissingData);
    if (!m_morphed)
        return refuse(L"Profiles not morphed.");
    // The product is positive only when both ends lie on the same side of the stationing,
    // whichever way the range runs. From 100 to 200, a stationing of 250 gives -50 * -150 and is
    // refused, while 150 gives 50 * -50 and a share of 0.5. The ends give 0 and are allowed.
    if ((m_toStationing - stationing) * (m_fromStationing - stationing) > 0)
        return refuse(L"Stationing out of range.");
    if (!buildProfileAt(m_state, (stationing - m_fromStationing) / (m_toStationing - m_fromStationing), m_result))
        return refuse(L"Morphed profile generation failed.");

    m_profileMessage = L"Profile generated.";
    // Points to a member, so the next call or a reset changes the outline the caller holds.
    return &m_result;
}

const MorphProfile* MorphEngine::refuse(std::wstring_view message)
{
    m_profileMessage = message;
    return nullptr;
}

void MorphEngine::reset()
{
    // Only the shift modes outlive a reset; the stage flags, polyline mode and divisions fall back
    // to their defaults and must be set again.
    const int shiftModes = m_state.settings.shiftModes;
    *this = {};
    m_state.settings.shiftModes = shiftModes;
}

std::wstring_view MorphEngine::messageFor(MorphResult result, bool endSide)
{
    // Asking for a message also stores it as the current morph message.
    return m_state.morphMessage = messageOf(result, endSide);
}

} // namespace QDX::Calculations::Morph
