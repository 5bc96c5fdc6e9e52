#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

class CMeasControllerBase;

/// Measures one point where the telescope is aimed, such as a rock bolt, and takes a text for it. Its controller
/// refreshes it when the distance has come, and stores the point when it closes.
class CTalVeroDlgSinglePoint : public CDialogBaseStandard
{
public:
    CTalVeroDlgSinglePoint(CMainModel* model, CMeasControllerBase& controller);

    /// It stays for the next showing.
    const StringC& text() const { return m_text; }
    /// Whether a distance was asked for since the dialog came up; it may have failed.
    bool isDistanceMeasured() const { return m_distanceMeasured; }
    /// For good: its controller is ending.
    void deactivate();

    /// Does nothing while the text is being typed.
    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnF2() override;

    GUI::NumberValueC& addReading(GUI::InputType type, Text caption);
    void updateMeasuredValues();
    void onTextEvent(int event);

    CMeasControllerBase& m_controller;
    GUI::NumberValueC& m_zenithAngle;
    GUI::NumberValueC& m_direction;
    GUI::NumberValueC& m_slopeDistance;
    std::shared_ptr<TextControl> m_textField;
    OBS::ObserverC m_textObserver{[this](int event, int) { onTextEvent(event); }};

    StringC m_text;
    bool m_active = false;
    bool m_editing = false;
    bool m_distanceMeasured = false;
};

} // namespace QDXApplications
