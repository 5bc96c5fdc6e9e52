/*
 * Declares the dialog in which a combobox picks the job type and distance controls take the design
 * values and intervals. Changes of the combobox reach the dialog through an observer, while the
 * focused control tells whether a key press concerns one of the two points. The public result
 * codes tell the caller which way the dialog was left.
 */
#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"
#include "calculations/geometry/ENHPoint.h"

namespace QDXApplications
{

/// Where the surveyor chooses a job type and enters its design values. It works on the model's job data itself, and
/// is confirmed only with a stationing that the axis has.
class CSetoutDlgJobInit : public CDialogBaseStandard
{
public:
    static constexpr int kResultConfigure = 1014;
    static constexpr int kResultChoosePoint1 = 1021;
    static constexpr int kResultChoosePoint2 = 1022;

    explicit CSetoutDlgJobInit(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    using Distance = std::shared_ptr<DistanceControl>;

    struct PointFields
    {
        // Can be const although it fills the fields: the constness covers the three pointers, not
        // the controls they point to.
        void setValue(const QDX::Calculations::ENHPoint& point) const;
        QDX::Calculations::ENHPoint value() const;

        Distance east;
        Distance north;
        Distance height;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFocusCtrl(int ctrlId) override;
    void OnF1() override;
    // Closes with a result code of its own, by which the caller can tell this exit from the
    // others.
    void OnF3() override { storeAndClose(kResultConfigure); }
    void OnF5() override;

    void createControls();
    void updateControls();
    void updateCaptions();
    void showFieldsOfJobType();
    void setFunctionKeys();
    void onJobTypeChanged(int event);
    bool checkDesign() const;

    bool isPoint1Field() const;
    bool isPoint2Field() const;
    bool isPointField() const { return isPoint1Field() || isPoint2Field(); }

    std::shared_ptr<ComboboxControl> m_jobType;
    Distance m_stationing;
    Distance m_axisOffset1;
    Distance m_axisOffset2;
    PointFields m_point1;
    PointFields m_point2;
    Distance m_lineOffset1;
    Distance m_lineOffset2;
    Distance m_stationingInterval;
    Distance m_axisOffset1Interval;
    Distance m_axisOffset2Interval;
    Distance m_heightInterval;
    Distance m_lineInterval1;
    Distance m_lineInterval2;

    // The lambda holds this dialog's address and passes on the event alone; the second argument is
    // dropped.
    OBS::ObserverC m_jobTypeObserver{[this](int event, int) { onJobTypeChanged(event); }};
    int m_currentField;
};

} // namespace QDXApplications
