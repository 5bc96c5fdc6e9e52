#pragma once

#include "applications/framework/controllers/CControllerBase.h"
#include "platform/base/Timer.h"
#include "platform/instrument/MeasConfig.h"
#include "platform/instrument/Measurement.h"

namespace QDXApplications
{

/// The base of every controller that drives the instrument. It leaves the instrument configured as it found it.
///
/// Angles are radians of any size; V above pi is face II. A request completes later, in onPositioningDone if it only
/// turns and in onDistanceDone if it measures. A new request replaces a pending one.
class CMeasControllerBase : public TBL::MeasurementC, public CControllerBase
{
public:
    explicit CMeasControllerBase(CMainModel* model);

    /// Where the telescope points now, with the last distance while that is valid.
    TPI::MeasDataC currentAngles() const { return GetSurveyModel()->GetMeasData(); }

    void setBothangles(double hz, double v);
    void setHzangle(double hz) { setBothangles(hz, currentAngles().GetV()); }
    void setVangle(double v) { setBothangles(currentAngles().GetHz(), v); }
    void measDistance();
    void positionAndMeasDistance(double hz, double v);
    void positionVangleAndMeasDistance(double v) { positionAndMeasDistance(currentAngles().GetHz(), v); }
    /// The pending request completes as stopped. TBL::MeasurementC::Cancel drops it without a completion.
    void stopAll();

    bool isPositioningPending() const { return m_positioningPending && IsRequestPending(); }
    bool isDistancePending() const { return m_distancePending && IsRequestPending(); }

    /// Only a controller that records points overrides this.
    bool Store() override;

protected:
    /// The whole-number option of the configuration with which every application measures.
    static constexpr int kMeasIntOption = 1;

    /// Reads the settings, backs up the instrument's configuration, takes the station and places it on the axis if
    /// there is a project, calls onStart, and tells in the status line whether the station is on the axis.
    void OnActivate() override;
    /// Cancels a pending request and restores the configuration.
    void OnDeactivate() override;

    virtual void onStart() = 0;
    /// After ABL::RC_OK the main model holds the measured point.
    virtual void onDistanceDone(ABL::ReturnCode code);
    virtual void onPositioningDone(TBL::Completion completion);
    /// The expiry of timer(), while the controller is active.
    virtual void onTimer() {}
    virtual bool targetOption() const = 0;
    virtual bool distanceOptionOff() const = 0;
    /// Every measuring controller overrides this, to refresh its display.
    void onMeasurementResult() override;

    /// Puts the platform's check of the instrument before this controller; a refusal reports `assertion`.
    void addMeasStartGuard(int id, const char* assertion);
    HALTools::TimerC& timer() { return m_timer; }

    // Each of these three changes the instrument's present configuration and activates it.

    /// An EDM mode that the instrument lacks gives way to the nearest one. The reflector height becomes 0.
    void setMeasConfig(TPI::EdmType type, TPI::EdmMode mode, TPI::TargetMode targetMode, bool option, int intOption);
    void setReflectorHeight(double metres);
    void setReflectorName(const StringC& name);
    /// Sends the configuration that was set last to the instrument again.
    void activateMeasConfig();
    void backupMeasConfig();
    void restoreMeasConfig();

private:
    enum class Action
    {
        Positioning,
        Distance,
        PositioningAndDistance
    };

    void OnRequestDone(TBL::Completion completion) override;
    bool AcceptsMode(TBL::MeasMode mode) const override { return mode == TBL::MeasMode::Standard; }

    void request(Action action, double hz = 0.0, double v = 0.0);
    void finishDistance(Text status, ABL::ReturnCode code);
    void takeStation();
    void readMeasConfig();

    HALTools::TimerC m_timer;
    OBS::ObserverC m_timerObserver{[this] { onTimer(); }};
    TPI::MeasConfigC m_CurMeasConfig;
    Action m_action = Action::Positioning;
    bool m_positioningPending = false;
    bool m_distancePending = false;
    bool m_lastDistanceFailed = false;
};

} // namespace QDXApplications
