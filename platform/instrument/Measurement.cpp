/*
 * Carries a measurement part's requests to the one TotalStation and brings the outcome back to the
 * part's own callbacks. The station tells requests apart by their owner pointer. Recording is a
 * separate path: Store takes the snapshot, MeasResultsC writes it, and StoreDone clears it
 * together with the point id.
 */
#include "platform/instrument/Measurement.h"

#include "platform/base/Trace.h"
#include "platform/database/DatabaseManager.h"
#include "platform/gui/Controller.h"
#include "platform/instrument/MeasErrorHandler.h"
#include "platform/instrument/TotalStation.h"

namespace TBL
{

using TPI::TotalStation;

MeasurementC::~MeasurementC()
{
    // The request's callback holds this pointer, so a pending request must not outlive the part.
    Cancel();
}

std::unique_ptr<GUI::ControllerC> MeasurementC::CreateMeasStartController()
{
    return std::make_unique<GUI::ControllerC>();
}

void MeasurementC::Init()
{
    TotalStation::Instance().ForgetDistance();
}

void MeasurementC::StartRequest(const MeasCommandC& command, double hz, double v)
{
    m_task.m_command = command;
    // The code of an earlier failure must not be read as that of this request.
    m_task.m_code = 0;

    const bool turn = command.HasAction(MeasAction::PositionFaceOne) || command.HasAction(MeasAction::PositionFaceTwo);
    const bool measure = command.HasAction(MeasAction::Distance);
    Utilities::TracePrintf("Request: turn %d Hz %.6f V %.6f measure %d flag %d options %d %d value %d", turn, hz, v,
                           measure, command.GetFlag(), command.GetTargetOption(), command.GetDistanceOption(),
                           m_task.GetValue());
    // Both position actions lead to the same turn, and the angles are left out without one.
    // PositionFaceOne with V 4.0 still means face II, as 4.0 is above pi.
    TotalStation::Instance().Start(
        {.owner = this,
         .turnTo = turn ? std::optional(TPI::MeasDataC(hz, v)) : std::nullopt,
         .measure = measure,
         .done = [this](const TotalStation::Outcome& outcome) { Complete(outcome.completion, outcome.error); }});
}

bool MeasurementC::IsRequestPending() const
{
    return TotalStation::Instance().IsBusyFor(this);
}

void MeasurementC::StopAll()
{
    TotalStation::Instance().StopRequestOf(this);
}

void MeasurementC::Cancel()
{
    TotalStation::CancelRequestOf(this);
}

bool MeasurementC::Store()
{
    // An empty result also replaces an earlier snapshot, so a failed Store leaves no old point to
    // be written.
    m_results.m_snapshot = TotalStation::Instance().GetTargetPoint();
    return m_results.m_snapshot.has_value();
}

bool MeasurementC::IsPointIdEmpty() const
{
    return !m_surveyModel || m_surveyModel->GetPointId().IsEmpty();
}

void MeasurementC::StoreDone()
{
    m_results.m_snapshot.reset();
    if (m_surveyModel)
        m_surveyModel->SetPointId({});
}

ODM::DbApplicationRefC MeasurementC::CreateApplicationRef(const StringC& name, int kind, int applicationId,
                                                          unsigned version)
{
    try
    {
        ODM::DbTransactionC transaction;
        transaction.Begin();
        const ODM::DbApplicationC run = ABL::RequireCurrentJob().CreateApplication(name, kind, applicationId, version);
        transaction.Commit();
        return run;
    }
    catch (const ODM::DbErrorC& error)
    {
        Utilities::TracePrintf("The run of %s was not stored: %s", name, error.what());
        return {};
    }
}

void MeasurementC::AcknowledgeResult(std::uint16_t code)
{
    Utilities::TracePrintf("Result taken up with code %d", code);
}

void MeasurementC::Complete(Completion completion, std::optional<TPI::MeasError> error)
{
    // Taken before the callbacks run: if the count goes from 7 to 8 during them, a new request has
    // begun and the display refresh is skipped.
    const unsigned requestsBefore = TotalStation::Instance().GetRequestCount();
    if (error)
    {
        m_task.m_code = static_cast<std::uint16_t>(*error);
        Utilities::TracePrintf("Distance failed with error %d", *error);
        // Reported before OnRequestDone, so the error has been told and its code is readable when
        // the part hears of the failure.
        MeasErrorHandlerC::Report(*error);
    }
    OnRequestDone(completion);
    if (TotalStation::Instance().GetRequestCount() == requestsBefore)
        onMeasurementResult();
}

} // namespace TBL
