/*
 * Builds the tabbed panel of a scan and keeps its value pages up to date. The pages are created
 * once, in the constructor, from the project and scan type of that moment; the title is worked out
 * again at each activation. The selected tab travels through the model: OnDeactivate stores it and
 * OnActivate brings it back. Digit keys leave the panel as events to whoever observes notifier().
 */
#include "applications/profilescan/panel/CTalVeroDlgMeasPanelBase.h"

#include "applications/profilescan/HeadingShape.h"
#include "applications/profilescan/panel/CTalVeroDlgMeasCalculatedValues.h"
#include "applications/profilescan/panel/CTalVeroDlgMeasMeasuredValues.h"

namespace QDXApplications
{

CTalVeroDlgMeasPanelBase::CTalVeroDlgMeasPanelBase(CMainModel* model, const TBL::SurveyModelC* surveyModel)
    : CDialogBaseTabbed(model)
{
    createPages(surveyModel);
    updateTitle();
}

bool CTalVeroDlgMeasPanelBase::isValuePageOffered() const
{
    if (!getProjectHelper()->projectIsSet())
        return false;
    // Only a scan across the axis can be held against a design profile.
    const bool isShaft = isShaftHeading(*getProjectHelper());
    const ScanType type = getTalVeroModel()->getScanType();
    // A shaft runs vertically, so its cross-section is a horizontal scan; in other headings it is
    // a vertical one. A string scan gets the extra pages in either.
    return type == ScanType::String || type == (isShaft ? ScanType::Horizontal : ScanType::Vertical);
}

void CTalVeroDlgMeasPanelBase::createPages(const TBL::SurveyModelC* surveyModel)
{
    m_measuredValues = &AddPage(std::make_unique<CTalVeroDlgMeasMeasuredValues>(getMainModel(), surveyModel),
                                tokenText(Text::MeasuredTab));
    // On this return m_calculatedValues and m_mapView stay null, which refreshPages and the
    // callers of getMapView have to allow for.
    if (!isValuePageOffered())
        return;
    m_calculatedValues =
        &AddPage(std::make_unique<CTalVeroDlgMeasCalculatedValues>(getMainModel()), tokenText(Text::CalculatedTab));
    m_mapView = &AddCtrlPage(std::make_unique<GSV::GeospatialViewCtrlC>());
}

void CTalVeroDlgMeasPanelBase::updateTitle()
{
    switch (getTalVeroModel()->getScanType())
    {
    case ScanType::Vertical:
        return SetTitle(tokenText(m_parallelMode ? Text::VerticalParallelsTitle : Text::VerticalProfileTitle));
    case ScanType::Horizontal:
        return SetTitle(tokenText(m_parallelMode ? Text::HorizontalParallelsTitle : Text::HorizontalProfileTitle));
    case ScanType::String:
        return SetTitle(tokenText(Text::StringTitle));
    }
}

void CTalVeroDlgMeasPanelBase::OnActivate()
{
    if (isValuePageOffered())
        SetActivePage(getTalVeroModel()->getSelectedMeasTab());
    updateTitle();
    CDialogBaseTabbed::OnActivate();
}

void CTalVeroDlgMeasPanelBase::OnDeactivate()
{
    getTalVeroModel()->setSelectedMeasTab(GetActivePage());
    getMainModel()->writePersistentData();
    CDialogBaseTabbed::OnDeactivate();
}

void CTalVeroDlgMeasPanelBase::Refresh()
{
    refreshPages();
}

void CTalVeroDlgMeasPanelBase::OnPageChanged(int oldPage, int newPage)
{
    refreshPages();
    CDialogBaseTabbed::OnPageChanged(oldPage, newPage);
}

void CTalVeroDlgMeasPanelBase::refreshPages()
{
    // Both value pages are refreshed, whichever is in front; the map is not touched here.
    m_measuredValues->Refresh();
    if (m_calculatedValues)
        m_calculatedValues->Refresh();
}

bool CTalVeroDlgMeasPanelBase::OnKey(Key key)
{
    // The result is true for every key, but only digits are passed on to the observers.
    if (const auto digit = GUI::DigitOf(key))
        notifier().Notify(kEventDigit, *digit);
    return true;
}

} // namespace QDXApplications
