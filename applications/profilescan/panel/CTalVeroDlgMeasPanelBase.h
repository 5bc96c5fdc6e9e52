#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "platform/instrument/SurveyModel.h"
#include "platform/map/GeospatialViewCtrl.h"

namespace QDXApplications
{

/// What the surveyor watches during a scan: the measured values and, where the scan type suits the heading, the
/// calculated values and the map. It comes back on the page on which it was left.
class CTalVeroDlgMeasPanelBase : public CDialogBaseTabbed
{
public:
    /// A digit key was pressed; the value is the digit.
    static constexpr int kEventDigit = 5004;

    CTalVeroDlgMeasPanelBase(CMainModel* model, const TBL::SurveyModelC* surveyModel);

    /// Null when the panel has no map.
    GSV::GeospatialViewCtrlC* getMapView() const { return m_mapView; }
    HALTools::SubjectC& notifier() { return GetSubject(); }
    /// Decides the title of the next showing.
    void setParallelMode(bool parallel) { m_parallelMode = parallel; }

    void Refresh() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPageChanged(int oldPage, int newPage) override;
    bool OnKey(Key key) override;

    bool isValuePageOffered() const;
    void createPages(const TBL::SurveyModelC* surveyModel);
    void refreshPages();
    void updateTitle();

    GUI::BaseDialogC* m_measuredValues = nullptr;
    GUI::BaseDialogC* m_calculatedValues = nullptr;
    GSV::GeospatialViewCtrlC* m_mapView = nullptr;
    bool m_parallelMode = false;
};

} // namespace QDXApplications
