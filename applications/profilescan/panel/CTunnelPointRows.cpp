/*
 * Fills five read-only rows from a tunnel point. The constructor creates the distance controls
 * without captions and leaves these to updateCaptions, which can be called again when the wording
 * changes; show then writes the values, starting from blank fields each time.
 */
#include "applications/profilescan/panel/CTunnelPointRows.h"

#include "applications/framework/CMainModel.h"
#include "applications/profilescan/panel/StringCorrection.h"

namespace QDXApplications
{

CTunnelPointRows::CTunnelPointRows(GUI::BaseDialogC& dialog, CMainModel& model, const FieldIds& ids)
    : m_model(model),
      m_profileDistance(createReadOnlyDistanceControl(dialog, {}, ids.profileDistance)),
      m_stationing(createReadOnlyDistanceControl(dialog, {}, ids.stationing)),
      m_offset1(createReadOnlyDistanceControl(dialog, {}, ids.offset1)),
      m_offset2(createReadOnlyDistanceControl(dialog, {}, ids.offset2)),
      m_profileName(createTextLine(dialog))
{
    updateCaptions();
    show({});
}

void CTunnelPointRows::updateCaptions()
{
    const CLabelProvider& labels = *m_model.getLabelProvider();
    m_profileDistance->setCaption(labels.profileDistanceLabel());
    m_stationing->setCaption(labels.stationingLabel());
    m_offset1->setCaption(labels.axisOffset1Label());
    m_offset2->setCaption(labels.axisOffset2Label());
}

void CTunnelPointRows::show(const CTunnelPoint& point, double radialCorrection)
{
    // Cleared first, so that the return below or a missing value leaves a blank and not the number
    // of an earlier point.
    for (const auto& field : {m_profileDistance, m_stationing, m_offset1, m_offset2})
        field->clearValue();
    m_profileName->setText(CLabelProvider::captionValueText(Text::DesignProfile, profileNameAt(point)));
    if (!point.isAxisValid())
        return;

    m_profileDistance->setValueIf(point.isProfileValid(), point.profileDistance());
    m_stationing->setValue(m_model.getProjectHelper()->tunnelmeterHelper().displayStngValue(point.stationing()));
    // Without a correction the offsets are those of the point itself. With one, a point that
    // cannot be moved onto the rock leaves both offsets blank, while its stationing still shows.
    if (const auto rock = pointOnRock(m_model, point, radialCorrection))
    {
        m_offset1->setValue(rock->horizontalOffset);
        m_offset2->setValue(rock->verticalOffset);
    }
}

StringC CTunnelPointRows::profileNameAt(const CTunnelPoint& point) const
{
    if (!point.isAxisValid() || !point.isProfileValid())
        return kNoValue;
    const auto stage = m_model.getProjectHelper()->currentConstructionStage();
    // The lookup takes the point's own stationing, not the value that displayStngValue makes for
    // the screen.
    const auto profile = stage->theoreticalProfileAtHeadingStationing(point.stationing());
    return profile ? StringC(profile->name()) : StringC(kNoValue);
}

} // namespace QDXApplications
