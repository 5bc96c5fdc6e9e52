#pragma once

#include "platform/base/DateTime.h"
#include "platform/database/DbRef.h"
#include "platform/database/Point.h"

namespace TBL
{
class MeasurementC;
}

namespace ABL
{

/// Takes one measured point into the current job:
///
///     results.Reset();
///     if (!MeasurementC::Store()) return false;      // takes the snapshot
///     GetSurveyModel()->SetPointId(id);
///     results.SetTime(GuiPlus::GetCurrentDateTime());
///     if (!results.Store()) return false;            // writes the point
///     ... records on results.GetTechnicalPoint() ...
///     StoreDone();
///
/// An ODM::DbTransactionC round the point and its records stores them as one, and is quicker. The point is then safe,
/// and may be confirmed to the surveyor, only once that transaction's Commit has returned.
class QDX_PLATFORM_EXPORT MeasResultsC
{
public:
    explicit MeasResultsC(const TBL::MeasurementC& measurement) : m_measurement(measurement) {}

    /// Forgets the snapshot and the stored point. The mode flags and the application stay for the points to come.
    void Reset();
    void SetModeFlags(unsigned flags) { m_modeFlags = flags; }
    void SetApplication(const ODM::DbApplicationRefC& application) { m_application = application; }
    void SetTime(GeoMath::DateTime time) { m_time = time; }

    /// Writes the snapshot under the survey model's point id. False without either, and when the job fails; that is
    /// traced and told in the status line. It does not throw.
    bool Store();
    /// The point that Store wrote; empty before.
    ODM::DbTechnicalPointRefC GetTechnicalPoint() const { return m_technicalPoint; }

private:
    friend class TBL::MeasurementC;

    ODM::DbTechnicalPointRefC Write(const StringC& id, const SDI::PointC& position) const;

    const TBL::MeasurementC& m_measurement;
    std::optional<SDI::PointC> m_snapshot;
    ODM::DbTechnicalPointRefC m_technicalPoint;
    ODM::DbApplicationRefC m_application;
    unsigned m_modeFlags = 0;
    GeoMath::DateTime m_time{};
};

} // namespace ABL
