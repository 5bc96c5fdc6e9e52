#pragma once

#include "calculations/geometry/ENHPoint.h"
#include "data/Export.h"
#include "data/job/LastResult.h"
#include "data/job/RecordEnums.h"
#include "platform/base/StringC.h"
#include "platform/database/DbRef.h"

#include <map>
#include <optional>

namespace ABL_Base
{
class SysInfoC;
}

namespace ODM
{
class DbDatabaseC;
}

namespace QDXApplicationsData
{

/// Writes and finds the records of profile scanning and of the station setup. JobDbAccess and the plug-in's access
/// derive from it, and differ in their trace name, their measuring methods and what they call the setup-point store.
///
/// Each operation is a transaction of its own on the current job. Nothing throws: an error of the job is traced as
/// "Database Error: %s" and reported as the assertion "false", nothing of the operation is stored, and its answer is
/// false. Without a job the answer is false too, but nothing is reported.
class QDX_DATA_EXPORT JobDbAccessBase
{
public:
    /// The id under which a job knows the runs of profile scanning.
    static constexpr int kApplicationId = 15000;

    virtual ~JobDbAccessBase() = default;

    /// The run that owns what is stored from now on. It may be empty, as it is at first.
    void setApplicationInstance(const ODM::DbApplicationRefC& application) { m_applicationInstance = application; }

    /// An empty `point` is the assertion report "!ref.IsNull()".
    bool storeTalveroMeasPointAttributes(const ODM::DbTechnicalPointRefC& point, int measNumber, int pointNumber,
                                         const StringC& comment, bool isSingle, TCorrection::Type correctionType,
                                         double correctionValue);

    /// Also makes `posNumber` the job's highest position number, even if that was higher.
    bool storePosInfoAttributes(const ODM::DbTechnicalPointRefC& point, int posNumber, TPosMethod::Type posMethod,
                                const StringC& comment, TMeasMethod::Type measMethod, const StringC& surveyor,
                                bool isPattern);

    bool storePosXYAttributes(const ODM::DbTechnicalPointRefC& point, int posNumber, bool isTwoAxis,
                              TSightDir::Type sightDirection, double stationing, double x1, double y1, double slope1,
                              double x2, double y2, double slope2, double baseHz, double longitudinalSlope);

    /// Only `measNumber` and `comment` are stored.
    bool storeMeasInfoAttributes(const ODM::DbTechnicalPointRefC& point, int measInfoNumber, int measNumber,
                                 const StringC& comment, int posNumber);

    /// Rewrites the comment of the position information stored last, or else of the measurement information. True
    /// also when there is none yet.
    bool updateComment(bool positionInfo, const StringC& comment);

    /// 0 when there is none; after an error, the highest found until then. The job is searched only the first time,
    /// and keeps the number from then on.
    int findHighestPosNumber();

    /// Adds the control and reference points of the control job; of two with one id, the later counts. What was read
    /// before an error stays in the map.
    bool readAllPointsFromControlJob(std::map<StringC, QDX::Calculations::ENHPoint>& points);

    /// The newest point with that id. Empty when there is none, and after an error, which is reported but not traced.
    ODM::DbTechnicalPointRefC findTechnicalPointForSimplifiedSetup(const StringC& pointId);

    /// Whether the current job holds a point of any kind under that id. None after an error, since the id may then
    /// name a point already, and without a job.
    std::optional<bool> holdsPoint(const StringC& pointId);

    /// Takes a point without records out of the current job again, as if it had never been stored. After an error it
    /// stays, and the answer is false.
    bool removeTechnicalPoint(const ODM::DbTechnicalPointRefC& point);

protected:
    /// The trace names an operation as `traceName` + "::findHighestPosNumber()". The text must outlive the object.
    explicit JobDbAccessBase(const char* traceName);

    /// The code text that storePosInfoAttributes stores.
    virtual StringC measMethodString(TMeasMethod::Type method) const = 0;

    /// Stores a reference point, with class code 25 if it is a station (`isSetup`), else 50. Derived classes may make
    /// it public as it is.
    bool storeRefPointForSimplifiedSetup(double east, double north, double height, const StringC& pointId,
                                         bool isSetup);

private:
    ODM::DbResultC createResult(ODM::DbDatabaseC& job, const ODM::DbTechnicalPointRefC& point, const char* name) const;
    void traceOperation(const char* text) const;

    const char* m_traceName;
    ODM::DbApplicationRefC m_applicationInstance;
    LastResult m_lastPosInfo;
    LastResult m_lastMeasInfo;
    ODM::DbResultRefC m_lastPointResult;
    const ABL_Base::SysInfoC* m_pSysInfo;
};

} // namespace QDXApplicationsData
