#pragma once

#include "platform/instrument/Completion.h"
#include "platform/instrument/Instrument.h"
#include "platform/instrument/MeasCommand.h"
#include "platform/instrument/MeasResults.h"
#include "platform/instrument/SurveyModel.h"

#include <memory>

namespace GUI
{
class ControllerC;
}

namespace TBL
{

enum class MeasMode
{
    Standard = 0
};

/// The last request of a measurement part.
class MeasTaskC
{
public:
    /// A setting that goes with each request. It changes nothing in this instrument, and is traced.
    void SetValue(int value) { m_value = value; }
    int GetValue() const { return m_value; }
    const MeasCommandC& GetCommand() const { return m_command; }
    /// The TPI::MeasError that the request failed with, else 0.
    std::uint16_t GetCode() const { return m_code; }

private:
    friend class MeasurementC;

    int m_value = 0;
    MeasCommandC m_command;
    std::uint16_t m_code = 0;
};

/// The part of a controller that turns the telescope, measures and records.
class QDX_PLATFORM_EXPORT MeasurementC
{
public:
    MeasurementC() = default;
    /// Cancels.
    virtual ~MeasurementC();
    MeasurementC(const MeasurementC&) = delete;
    MeasurementC& operator=(const MeasurementC&) = delete;

    void SetSurveyModel(std::unique_ptr<SurveyModelC> model) { m_surveyModel = std::move(model); }
    /// Null until one is set.
    SurveyModelC* GetSurveyModel() const { return m_surveyModel.get(); }
    MeasTaskC& GetTask() { return m_task; }

    /// For GUI::ControllerC::AddGuardController. The instrument is always ready, so it lets its controller pass.
    static std::unique_ptr<GUI::ControllerC> CreateMeasStartController();

    /// Begins afresh: the last distance is no longer valid.
    void Init();
    /// This instrument has one way to measure, so it only asks AcceptsMode.
    bool SetMode(MeasMode mode) const { return AcceptsMode(mode); }

    /// The telescope takes the angles (radians, Hz oriented) at once if the command positions it. OnRequestDone comes
    /// once, later, from the loop. The instrument has one request at a time: one that was pending never completes.
    /// Angles that are not finite make the request fail.
    void StartRequest(const MeasCommandC& command, double hz = 0.0, double v = 0.0);
    /// Whether a request of this part has yet to complete. False inside OnRequestDone.
    bool IsRequestPending() const;
    /// Completes this part's pending request with Completion::Stopped: after the running callback and before any later
    /// key, unless a new request comes first. With none pending it does nothing.
    void StopAll();
    /// Drops this part's pending request without a word.
    void Cancel();

    /// Takes a snapshot of the measured point for GetMeasResults to store. False without a valid distance.
    virtual bool Store();
    ABL::MeasResultsC& GetMeasResults() { return m_results; }
    bool IsPointIdEmpty() const;
    /// Ends a recording, so that its snapshot and its point id cannot serve twice. The distance stays valid.
    void StoreDone();
    /// A new run of an application in the current job. Empty, and traced, when the job fails; it does not throw.
    static ODM::DbApplicationRefC CreateApplicationRef(const StringC& name, int kind, int applicationId,
                                                       unsigned version);

protected:
    /// The completion handler. It may start the next request, or show a message box.
    virtual void OnRequestDone(Completion completion) = 0;
    /// Refreshes the display. Called after an OnRequestDone that started no request.
    virtual void onMeasurementResult() = 0;
    virtual bool AcceptsMode(MeasMode /*mode*/) const { return true; }
    /// Notes in the trace that the application has taken up the result with this MeasTaskC::GetCode.
    static void AcknowledgeResult(std::uint16_t code);

private:
    void Complete(Completion completion, std::optional<TPI::MeasError> error);

    std::unique_ptr<SurveyModelC> m_surveyModel;
    ABL::MeasResultsC m_results{*this};
    MeasTaskC m_task;
};

} // namespace TBL
