/*
 * Edits how the parallel profiles of a scan are spread along the tunnel: by offsets from the
 * station, by stationings or from a list. The model keeps the range as offsets whatever the mode;
 * stationings are a second view, converted on showing and storing. A change of mode or of the gap
 * setting stores the fields and refreshes them, because the arrangement and Refresh read the model
 * and not the controls. F1 stores first, then checks the stored setup, and closes the dialog only
 * if no check objects.
 */
#include "applications/profilescan/dialogs/CTalVeroDlgParallelSetup.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/HeadingShape.h"
#include "applications/profilescan/measuring/CParallelHelper.h"
#include "applications/profilescan/model/Rounding.h"
#include "applications/profilescan/model/SmallestStep.h"

#include <algorithm>
#include <cmath>

namespace QDXApplications
{

namespace
{

namespace Field
{
enum : int
{
    Station = 1,
    Mode,
    RelativeBegin,
    RelativeEnd,
    AbsoluteBegin,
    AbsoluteEnd,
    Interval,
    Tolerance,
    UseMeasCache,
    BridgeGap,
    GapSpacing
};
} // namespace Field

/// Metres. Further away the beam only grazes the rock.
constexpr double kReach = 50.0;

} // namespace

// Needs a project, since isTiltedTube throws without one. Whether the tube is tilted is settled
// here once for the life of the dialog.
CTalVeroDlgParallelSetup::CTalVeroDlgParallelSetup(CMainModel* model, ScanType scanType)
    : CDialogBaseStandard(model, Text::ParallelSetupTitle),
      m_scanType(scanType),
      m_tiltedTube(isTiltedTube(*getProjectHelper()))
{
    createControls();
}

void CTalVeroDlgParallelSetup::createControls()
{
    const CLabelProvider& labels = *getLabelProvider();
    // A horizontal scan in a tube offers offsets alone; in a shaft it offers stationings too. The
    // list also requires that the heading is no shaft, so a vertical scan in a tube has all three
    // modes.
    const bool byStationing = !isTubeScan1();
    const bool byList = byStationing && !isShaftHeading(*getProjectHelper());

    m_station = createReadOnlyDistanceControl(*this, labels.currentStationingLabel(), Field::Station);
    m_mode = createComboboxControl(*this, Text::ParallelMode, Field::Mode,
                                   {{ParallelMode::Relative, Text::Relative},
                                    {ParallelMode::Absolute, Text::Absolute, byStationing},
                                    {ParallelMode::StationingList, Text::StationingList, byList}});
    m_relativeBegin = createDistanceControl(*this, "Begin rel.", Field::RelativeBegin);
    m_relativeEnd = createDistanceControl(*this, "End rel.", Field::RelativeEnd);
    m_absoluteBegin = createDistanceControl(*this, labels.rangeBeginLabel(byStationing), Field::AbsoluteBegin);
    m_absoluteEnd = createDistanceControl(*this, labels.rangeEndLabel(byStationing), Field::AbsoluteEnd);
    m_interval = createDistanceControl(*this, labels.rangeIntervalLabel(byStationing), Field::Interval);
    m_tolerance = createToleranceControl(*this, Text::Tolerance, Field::Tolerance);
    m_useMeasCache = createBooleanControl(*this, Text::UseMeasCache, Field::UseMeasCache);
    m_bridgeGap = createBooleanControl(*this, Text::BridgeGap, Field::BridgeGap);
    m_gapSpacing = createDistanceControl(*this, Text::GapSpacing, Field::GapSpacing);
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

// Works from the mode in the model, so a new choice in the combobox must be stored before this
// runs. The interval goes with the two range modes only, since a list brings its own positions.
void CTalVeroDlgParallelSetup::updateControls()
{
    const bool relative = setup().mode == ParallelMode::Relative;
    const bool absolute = setup().mode == ParallelMode::Absolute;
    const bool hasGap = m_scanType != ScanType::Horizontal;
    arrangeControls({m_station,
                     m_mode,
                     {m_relativeBegin, relative},
                     {m_relativeEnd, relative},
                     {m_absoluteBegin, absolute},
                     {m_absoluteEnd, absolute},
                     {m_interval, relative || absolute},
                     m_tolerance,
                     m_useMeasCache,
                     {m_bridgeGap, hasGap},
                     {m_gapSpacing, hasGap}});
    m_mode->update();
}

void CTalVeroDlgParallelSetup::OnActivate()
{
    updateControls();
    m_mode->attachChangeObserver(m_modeObserver);
    m_bridgeGap->attachChangeObserver(m_bridgeGapObserver);
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgParallelSetup::OnDeactivate()
{
    m_modeObserver.Detach();
    m_bridgeGapObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

void CTalVeroDlgParallelSetup::Refresh()
{
    const CTalVeroParallelSetupUser& parallels = setup();
    m_station->setValue(toShown(stationStationing()));
    m_mode->setValue(parallels.mode);
    showRange();
    m_interval->setValue(parallels.interval);
    m_interval->setApplies(parallels.mode != ParallelMode::StationingList);
    m_tolerance->setValue(parallels.tolerance);
    m_useMeasCache->setValue(parallels.useMeasCache);
    m_bridgeGap->setValue(parallels.bridgeGap);
    m_gapSpacing->setValue(parallels.gapSpacing);
    m_gapSpacing->setApplies(parallels.bridgeGap);
    CDialogBaseStandard::Refresh();
}

void CTalVeroDlgParallelSetup::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    CTalVeroParallelSetupUser& parallels = setup();
    parallels.mode = m_mode->value<ParallelMode>();
    // The mode decides which pair of fields is read. For the list neither is, and the earlier
    // offsets stay.
    storeRange(parallels.mode);
    parallels.interval = m_interval->value();
    parallels.tolerance = m_tolerance->value();
    parallels.useMeasCache = m_useMeasCache->value();
    parallels.bridgeGap = m_bridgeGap->value();
    parallels.gapSpacing = m_gapSpacing->value();
}

void CTalVeroDlgParallelSetup::storeRange(ParallelMode mode)
{
    if (mode == ParallelMode::Relative)
    {
        setup().begin = m_relativeBegin->value();
        setup().end = m_relativeEnd->value();
    }
    else if (mode == ParallelMode::Absolute)
    {
        // Turns a stationing into an offset, in internal values: with the station at 120, an entry
        // of 110 becomes 10, and showRange gives 120 - 10 = 110 again.
        setup().begin = stationStationing() - fromShown(*m_absoluteBegin);
        setup().end = stationStationing() - fromShown(*m_absoluteEnd);
    }
}

void CTalVeroDlgParallelSetup::showRange()
{
    const CTalVeroParallelSetupUser& parallels = setup();
    m_relativeBegin->setValue(parallels.begin);
    m_relativeEnd->setValue(parallels.end);
    // A positive offset lies behind the instrument, at a smaller stationing.
    m_absoluteBegin->setValue(toShown(stationStationing() - parallels.begin));
    m_absoluteEnd->setValue(toShown(stationStationing() - parallels.end));
}

void CTalVeroDlgParallelSetup::onParallelModeChanged(int event)
{
    if (event != GUI::Event::ValueChanged)
        return;

    // The range that has just been typed carries over into the fields of the new mode, on the same side of the
    // station. The list has no fields of its own for it.
    storeRange(setup().mode);
    // Must come before StoreValues, which already reads the fields of the new mode. Going from
    // relative to absolute with an offset of 5 and the station at 100, the absolute field is first
    // set to 95 and then read back as 100 - 95 = 5; otherwise its old content would replace the
    // offset.
    showRange();
    StoreValues();
    updateControls();
    Refresh();
}

void CTalVeroDlgParallelSetup::onBridgeGapChanged(int event)
{
    if (event != GUI::Event::ValueChanged)
        return;
    // Refresh overwrites the fields from the model, so without storing first, other input not yet
    // stored would be lost.
    StoreValues();
    Refresh();
}

void CTalVeroDlgParallelSetup::OnF1()
{
    // The checks read the model, so the input is stored even when one of them keeps the dialog
    // open.
    StoreValues();
    const CTalVeroParallelSetupUser& parallels = setup();
    // Only the first failing check reports. The reach goes by size: an offset of -50 still passes
    // and -50.5 does not. The interval may be negative too, whereas the gap spacing is compared
    // with its sign and must be positive.
    if (parallels.isAbsoluteMode() && !isRangeOnAxis())
        showInformation(Message::OffAxis, Text::ParallelsOffAxis);
    else if (parallels.mode == ParallelMode::StationingList && !hasListedParallel())
        showError(Message::StationingListEmpty, Text::StationingListEmpty);
    else if (std::max(std::abs(parallels.begin), std::abs(parallels.end)) > kReach)
        showInformation(Message::ParallelsTooFar, Text::ParallelsTooFar);
    else if (m_interval->isShown() && std::abs(parallels.interval) < SmallestStep::kDistance)
        showError(Message::StepIsZero, Text::IntervalIsZero);
    else if (m_gapSpacing->isShown() && parallels.bridgeGap && parallels.gapSpacing < SmallestStep::kDistance)
        showError(Message::StepIsZero, Text::GapSpacingNotPositive);
    else
        Close(GUI::Result::Confirm);
}

bool CTalVeroDlgParallelSetup::isRangeOnAxis() const
{
    const auto axis = getProjectHelper()->currentAxis();
    // Begin may be the greater of the two. Offsets 30 and -20 at station 100 cover the stationings
    // 70 to 120, so the greatest offset is held against the start of the axis and the least
    // against its end.
    const auto [leastOffset, greatestOffset] = std::minmax(setup().begin, setup().end);
    // A stationing typed on the very end of the axis comes back from its offset a hair beyond it.
    return stationStationing() - greatestOffset >= axis->definedRangeStart() - kRounding &&
           stationStationing() - leastOffset <= axis->definedRangeEnd() + kRounding;
}

bool CTalVeroDlgParallelSetup::hasListedParallel() const
{
    const CParallelHelper::BaseProfile profile{.stationing = stationStationing(),
                                               .horizontal = m_scanType == ScanType::Horizontal,
                                               .tilted = m_tiltedTube,
                                               .tilt = getTalVeroModel()->getProfileTilt(m_scanType)};
    // The helper lives for this call only; the result of its init is all that is used.
    return CParallelHelper(getMainModel()).init(setup(), profile, /*absolute=*/true);
}

CTalVeroParallelSetupUser& CTalVeroDlgParallelSetup::setup() const
{
    return getTalVeroModel()->parallelSetup(m_scanType);
}

bool CTalVeroDlgParallelSetup::isTubeScan1() const
{
    return m_scanType == ScanType::Horizontal && !isShaftHeading(*getProjectHelper());
}

double CTalVeroDlgParallelSetup::stationStationing() const
{
    // The station's tunnel point must be present, because it is dereferenced directly.
    return getMainModel()->getStationTunnelPoint()->stationing();
}

double CTalVeroDlgParallelSetup::toShown(double stationing) const
{
    // For stationings only; offsets are shown as they are. Differences are formed from internal
    // values, so this conversion comes after the subtraction and fromShown before it.
    return getProjectHelper()->tunnelmeterHelper().displayStngValue(stationing);
}

double CTalVeroDlgParallelSetup::fromShown(const DistanceControl& field) const
{
    return getProjectHelper()->tunnelmeterHelper().internalStngValue(field.value());
}

} // namespace QDXApplications
