/*
 * Builds and refreshes what the pages of the measuring panel have in common, reading the job
 * without changing it. OnInit makes the two text lines and the prism height; a derived page then
 * adds its own rows, which are collected in m_values. Refresh writes the texts first and then goes
 * through the rows, asking measured or difference for the current value of each coordinate. Both
 * answer with an empty optional while the job can't supply the value, and the row then stays
 * empty.
 */
#include "applications/setout/panel/CSetoutDlgJobBase.h"

#include "applications/setout/measuring/CSOMeasJob.h"

namespace QDXApplications
{

using namespace QDXApplicationsData;

namespace
{

// The pages derived from this class number their own fields from 2, so 1 stays free for the prism
// height.
constexpr int kPrismHeightField = 1;

// Both numbers are formatted as distances without a unit, which gives a text such as "A: 12.500 /
// B: 0.300" for captions A and B if three decimals are in use.
StringC valuePair(const Caption& firstCaption, double first, const Caption& secondCaption, double second)
{
    return StringC::Format("%s: %s / %s: %s", StringC(firstCaption),
                           CLabelProvider::formatDistance(first, /*withUnit=*/false), StringC(secondCaption),
                           CLabelProvider::formatDistance(second, /*withUnit=*/false));
}

// The caller works out value before the call, so the job's getters run even when known is false;
// their result is then dropped.
std::optional<double> valueIf(bool known, double value)
{
    return known ? std::optional(value) : std::nullopt;
}

} // namespace

// Keeps a reference to the job, which must therefore outlive the page.
CSetoutDlgJobBase::CSetoutDlgJobBase(CMainModel* model, const CSOMeasJob& job) : CDialogBaseStandard(model), m_job(job)
{
    HALTools::Verify(job.isInitialized(), "m_job&&m_job->isInitialized()");
}

void CSetoutDlgJobBase::OnInit()
{
    CDialogBaseStandard::OnInit();
    m_designLine = createTextLine(*this);
    m_statusLine = createTextLine(*this);
    m_prismHeight = createReadOnlyDistanceControl(*this, Text::JobPrismHeight, kPrismHeightField);

    const QDXApplicationsBusiness::CSetoutJobConfig& config = m_job.getJobConfig();
    // Decided once, when the page is built. If the control mode or the kind of target changes
    // later, the field stays as it is until the page is built anew.
    if (config.getControlMode() == TControlMode::Manual || config.getMeasKind() != TEdmKind::Prism)
        m_prismHeight->hide();
}

void CSetoutDlgJobBase::addMeasured(Coordinate coordinate, int id)
{
    m_values.push_back(
        {coordinate, /*isDifference=*/false, createReadOnlyDistanceControl(*this, captionOf(coordinate), id)});
}

void CSetoutDlgJobBase::addDifference(Coordinate coordinate, int id)
{
    // The prefix sets a difference apart from the measured value of the same coordinate, since one
    // page can show both kinds.
    const StringC caption = CLabelProvider::captionPrefix() + captionOf(coordinate);
    m_values.push_back({coordinate, /*isDifference=*/true, createReadOnlyDistanceControl(*this, caption, id)});
}

void CSetoutDlgJobBase::Refresh()
{
    CDialogBaseStandard::Refresh();
    refreshTexts();
    refreshValues();
}

void CSetoutDlgJobBase::refreshTexts()
{
    // Before OnInit there are no controls yet. The three are made together, so testing one is
    // enough, and refreshValues needs no test because m_values is still empty then.
    if (!m_designLine)
        return;
    m_designLine->setText(designText());
    m_statusLine->setText(statusText());
    m_prismHeight->setValue(m_job.getPrismHeight());
}

void CSetoutDlgJobBase::refreshValues()
{
    for (const Value& value : m_values)
    {
        const std::optional<double> metres =
            value.isDifference ? difference(value.coordinate) : measured(value.coordinate);
        // The 0.0 only fills the argument when there is no value; the flag before it tells the
        // control so.
        value.control->setValueIf(metres.has_value(), metres.value_or(0.0));
    }
}

// Shows the two design values that the job type holds fast. Stationing and offsets come from the
// point on the axis, east, north and height from the point in the grid, and the line offsets
// straight from the job.
StringC CSetoutDlgJobBase::designText() const
{
    using enum Coordinate;
    const CTunnelPoint& onAxis = m_job.getDesignTunnelPoint();
    const CSOMeasJob::ENHPoint inGrid = m_job.getDesignPoint();
    // Three job types start with the stationing, so only the second value differs between them.
    // The stationing goes through displayStationing, as it does in measured, so that design and
    // measured values can be compared.
    const auto stationingAnd = [&](Coordinate second, double value) {
        return valuePair(captionOf(Stationing), m_job.displayStationing(onAxis.stationing()), captionOf(second), value);
    };

    switch (m_job.getStandaloneJobType())
    {
    case StandaloneJobType::StationingAndOffset2:
        return stationingAnd(AxisOffset2, onAxis.axisOffset2());
    case StandaloneJobType::StationingAndHeight:
        return stationingAnd(Height, inGrid.height);
    case StandaloneJobType::StationingAndOffset1:
        return stationingAnd(AxisOffset1, onAxis.axisOffset1());
    case StandaloneJobType::AxisOffsets:
        return valuePair(captionOf(AxisOffset1), onAxis.axisOffset1(), captionOf(AxisOffset2), onAxis.axisOffset2());
    case StandaloneJobType::EastAndNorth:
        return valuePair(captionOf(East), inGrid.east, captionOf(North), inGrid.north);
    case StandaloneJobType::LineOffsets:
        return valuePair(Text::LineOffset1, m_job.getLineOffset1(), Text::LineOffset2, m_job.getLineOffset2());
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "*HC* Unknown Type";
}

// The order of the tests matters: tolerance means nothing before the first measurement, and a job
// that is out of tolerance gets its verdict only when it can't iterate any more. The second of
// five iterations gives the iteration text followed by "[2/5]"; a finished job that advances by
// itself with three seconds left gives the verdict followed by " - 3s".
StringC CSetoutDlgJobBase::statusText() const
{
    if (!m_job.isMeasured())
        return tokenText(Text::NotMeasuredYet);
    if (!m_job.isInTolerance() && m_job.canIterate())
    {
        return StringC::Format("%s[%d/%d]", tokenText(Text::Iteration), m_job.getIterationCount(),
                               m_job.getJobConfig().getNumberOfIterations());
    }

    const StringC verdict = tokenText(m_job.isInTolerance() ? Text::WithinTolerance : Text::OutOfTolerance);
    return m_job.isAutoAdvance() ? StringC::Format("%s - %ds", verdict, m_job.getWaitCountdown()) : verdict;
}

StringC CSetoutDlgJobBase::captionOf(Coordinate coordinate) const
{
    const CLabelProvider& labels = *getLabelProvider();
    switch (coordinate)
    {
    case Coordinate::Stationing:
        return labels.stationingLabel();
    case Coordinate::AxisOffset1:
        return labels.axisOffset1Label();
    case Coordinate::AxisOffset2:
        return labels.axisOffset2Label();
    case Coordinate::East:
        return CLabelProvider::eastLabel();
    case Coordinate::North:
        return CLabelProvider::northLabel();
    case Coordinate::Height:
        return CLabelProvider::heightLabel();
    }
    return {};
}

// Stationing and offsets need a valid position on the axis, while east, north and height need no
// more than a measurement. A point that can't be related to the axis thus still shows its grid
// values.
std::optional<double> CSetoutDlgJobBase::measured(Coordinate coordinate) const
{
    const CTunnelPoint& onAxis = m_job.getMeasuredTunnelPoint();
    switch (coordinate)
    {
    case Coordinate::Stationing:
        return valueIf(onAxis.isAxisValid(), m_job.displayStationing(onAxis.stationing()));
    case Coordinate::AxisOffset1:
        return valueIf(onAxis.isAxisValid(), onAxis.axisOffset1());
    case Coordinate::AxisOffset2:
        return valueIf(onAxis.isAxisValid(), onAxis.axisOffset2());
    case Coordinate::East:
        return valueIf(m_job.isMeasured(), m_job.getMeasuredPoint().east);
    case Coordinate::North:
        return valueIf(m_job.isMeasured(), m_job.getMeasuredPoint().north);
    case Coordinate::Height:
        return valueIf(m_job.isMeasured(), m_job.getMeasuredPoint().height);
    }
    return std::nullopt;
}

std::optional<double> CSetoutDlgJobBase::difference(Coordinate coordinate) const
{
    const CTunnelPoint& onAxis = m_job.getDifferenceTunnelPoint();
    const bool known = m_job.isDifferenceAxisValid();
    switch (coordinate)
    {
    case Coordinate::Stationing:
        // Shown as it is, without displayStationing, which is applied to absolute stationings
        // only.
        return valueIf(known, onAxis.stationing());
    case Coordinate::AxisOffset1:
        return valueIf(known, onAxis.axisOffset1());
    case Coordinate::AxisOffset2:
        return valueIf(known, onAxis.axisOffset2());
    case Coordinate::East:
        return valueIf(m_job.isMeasured(), m_job.getPointDifference().east);
    case Coordinate::North:
        return valueIf(m_job.isMeasured(), m_job.getPointDifference().north);
    case Coordinate::Height:
        // Unlike east and north, the height difference also waits for a valid difference on the
        // axis.
        return valueIf(known, m_job.getPointDifference().height);
    }
    return std::nullopt;
}

} // namespace QDXApplications
