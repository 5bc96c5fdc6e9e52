/*
 * Writes one snapshot point into the current job. MeasurementC fills the snapshot, Store checks
 * it, and Write creates the point with its time, flags and application inside one transaction.
 */
#include "platform/instrument/MeasResults.h"

#include "platform/base/StatusLine.h"
#include "platform/base/Trace.h"
#include "platform/database/DatabaseManager.h"
#include "platform/instrument/Measurement.h"

namespace ABL
{

void MeasResultsC::Reset()
{
    m_snapshot.reset();
    m_technicalPoint = {};
}

bool MeasResultsC::Store()
{
    // IsPointIdEmpty is also true without a survey model, so the pointer used below is not null.
    if (!m_snapshot || m_measurement.IsPointIdEmpty())
        return false;

    const StringC& id = m_measurement.GetSurveyModel()->GetPointId();
    try
    {
        // Assigned only once Write has returned, so a database error leaves the earlier reference
        // as it was.
        m_technicalPoint = Write(id, *m_snapshot);
        return true;
    }
    catch (const ODM::DbErrorC& error)
    {
        const StringC text = StringC::Format("Point %s NOT stored: %s", id, error.what());
        Utilities::TracePrintf("%s", text);
        HALTools::StatusLineC::Instance().Show(text);
        return false;
    }
}

ODM::DbTechnicalPointRefC MeasResultsC::Write(const StringC& id, const SDI::PointC& position) const
{
    ODM::DbTransactionC transaction;
    transaction.Begin();
    ODM::DbTechnicalPointC point = RequireCurrentJob().CreateTechnicalPoint(id, position);
    point.SetTime(m_time);
    point.SetModeFlags(m_modeFlags);
    point.SetApplication(m_application);
    transaction.Commit();
    return point;
}

} // namespace ABL
