/*
 * Runs work on job records inside transactions and turns database errors into return values. A
 * storing operation fetches the job with database(), hands a lambda to transact(), and in it
 * creates a result, attaches an accessor and sets the fields. Look-ups by point id go through
 * searchPoint() instead, which takes the job from the system information. The object carries state
 * between calls: the application instance stamped on new records, and the last results, whose
 * comments updateComment() can rewrite. The highest position number is kept in the job itself, as
 * an attachment.
 */
#include "data/job/JobDbAccessBase.h"

#include "data/job/DbCodes.h"
#include "data/job/DbHelper.h"
#include "data/job/TalveroApplResMeasInfoAccessor.h"
#include "data/job/TalveroApplResPosInfoAccessor.h"
#include "data/job/TalveroApplResPosXYAccessor.h"
#include "data/job/TalveroJobMaxPosInfoAccessor.h"
#include "data/job/TalveroMeasPointResultsAccessor.h"
#include "platform/base/Assertion.h"
#include "platform/base/Trace.h"
#include "platform/database/DatabaseManager.h"
#include "platform/instrument/SysInfo.h"

#include <algorithm>
#include <optional>

namespace QDXApplicationsData
{

using ABL::Job;
using ODM::DbDatabaseC;
using ODM::DbTransactionC;

namespace
{

// Only this number selects the Point_B record name; 0 or 2 both lead to Point_C.
constexpr int kFirstMeasurement = 1;
constexpr int kMaxPosAttachmentType = 2;

// How the office knows a point of the simplified setup.
constexpr int kStationClassCode = 25;
// The isSetup argument decides between this code and the station code.
constexpr int kReferenceClassCode = 50;
constexpr unsigned kSetupStateFlags = 0;
constexpr unsigned kSetupModeFlags = 1;
constexpr int kSetupPropertyBC = 140;
constexpr int kSetupPointFlag = 1;
constexpr int kSetupQualityKind = 4;

// Gives null when the data manager's check fails after the fetch, so callers need to test just the
// pointer.
DbDatabaseC* database(Job job)
{
    ABL::AppDataManagerC dataManager;
    DbDatabaseC* found = dataManager.GetDatabase(job);
    return dataManager.CheckDatabase() ? found : nullptr;
}

/// Does the work in a transaction of its own, and says whether that was committed.
template <typename Work>
bool transact(DbDatabaseC* job, const Work& work)
{
    // A missing job is an ordinary answer here, so it is neither traced nor reported.
    if (!job)
        return false;
    // The work signals failure by throwing DbErrorC. A plain return from it, even an early one,
    // goes on to Flush and Commit.
    try
    {
        // Declared inside the try block, so that after an error the transaction object is
        // destroyed, uncommitted, before the handler traces and reports.
        DbTransactionC transaction;
        transaction.Begin();
        work(*job);
        transaction.Flush();
        transaction.Commit();
        // Reached only after Commit has returned, so true means committed and not merely that the
        // work ran through.
        return true;
    }
    catch (const ODM::DbErrorC& error)
    {
        Utilities::TracePrintf("Database Error: %s", error.what());
        HALTools::ReportAssertion("false");
        return false;
    }
}

// Accessors start out empty, and writing through an empty one throws; this helper joins building
// and attaching so that a caller gets one ready for use.
template <typename Accessor>
Accessor attachedTo(const ODM::DbGenericResultC& result)
{
    Accessor accessor;
    accessor.Attach(result);
    return accessor;
}

// Does nothing when there is no last result. The surrounding transaction then still commits, which
// is why updateComment answers true in that case.
template <typename Accessor>
void setCommentOf(const LastResult& last, const StringC& comment)
{
    if (const auto result = last.get())
        attachedTo<Accessor>(*result).setComment(comment);
}

// An empty optional means that the job has no attachment of this name yet.
std::optional<ODM::DbJobAttachmentC> findMaxPosJobAttachement(DbDatabaseC& job)
{
    return ODM::DbJobAttachmentFinderC(job).Find(DbCodeJobAttachmentMaxPos).Get();
}

// The attachment holds the number in a generic result named after the accessor, so reading and
// writing must both use c_szNAME to meet the same record.
CTalveroJobMaxPosInfoAccessor maxPosInfoOf(ODM::DbJobAttachmentC& attachment)
{
    using Accessor = CTalveroJobMaxPosInfoAccessor;
    return attachedTo<Accessor>(attachment.GetGenericResult(Accessor::c_szNAME));
}

// Leaves `posNumber` untouched when it answers false, so the caller's starting value stays valid
// for the search that follows.
bool findMaxPosNumberAsJobAttachement(DbDatabaseC& job, int& posNumber)
{
    auto attachment = findMaxPosJobAttachement(job);
    // A missing attachment and an attachment without the number field both end up as -1. A kept 0
    // is a real answer and counts as found.
    const int kept = attachment ? maxPosInfoOf(*attachment).getMaxPosNumber() : RecordAccessor::kNoNumber;
    if (kept == RecordAccessor::kNoNumber)
        return false;
    posNumber = kept;
    return true;
}

// Replaces the kept number without comparing: with 7 kept, writing 5 leaves 5.
void writeHighestPosNumberAsJobAttachement(DbDatabaseC& job, int posNumber)
{
    auto attachment = findMaxPosJobAttachement(job);
    if (!attachment)
    {
        // Name and type are set on creation only. Without the name the next look-up would miss
        // this attachment and create another.
        attachment = job.CreateJobAttachment();
        attachment->SetName(DbCodeJobAttachmentMaxPos);
        attachment->SetType(kMaxPosAttachmentType);
    }
    maxPosInfoOf(*attachment).setMaxPosNumber(posNumber);
}

/// Visits the objects that a search found and that exist.
template <typename Object, typename Visit>
void forEach(ODM::DbIteratorC<Object> hits, const Visit& visit)
{
    // Reset puts the iterator at the start before the first test. A hit whose object can no longer
    // be fetched is skipped, so visitors always get an existing object.
    for (hits.Reset(); hits.Not_done(); hits.Next())
        if (const auto object = hits.GetElement().Get())
            visit(*object);
}

/// Raises `highest` as it goes, so that it is of use after an error too.
void searchHighestPosNumber(DbDatabaseC& job, int& highest)
{
    // Declared outside the visitor, so the traced count runs on across the applications instead of
    // starting again for each.
    int resultCount = 0;
    const auto visitResult = [&](const ODM::DbResultC& result)
    {
        Utilities::TracePrintf("Number of pointresults passed %d\n", ++resultCount);
        // The name is tested again on each hit before the accessor reads it. With numbers 3, 7 and
        // 5 `highest` ends at 7; a result without a number reads as -1 and cannot lower a starting
        // value of 0.
        if (result.GetName() == DbCodeResultPosInfo)
            highest = std::max(highest, attachedTo<CTalveroApplResPosInfoAccessor>(result).getPosNumber());
    };

    int applicationCount = 0;
    const auto visitApplication = [&](const ODM::DbApplicationC& application)
    {
        Utilities::TracePrintf("Number of application passed %d\n", ++applicationCount);
        // Applications without results are still counted in the trace, but no result search is
        // started for them.
        if (application.HasResults())
            forEach(application.GetResultFinder().Search(DbCodeResultPosInfo), visitResult);
    };
    // Limits the search to applications of profile scanning; position results under other
    // application ids do not count.
    forEach(ODM::DbApplicationFinderC(job).Search(JobDbAccessBase::kApplicationId), visitApplication);
}

// Skips a technical point whose point cannot be fetched, since the map key comes from it, and any
// class other than control or reference.
void addIfKnown(const ODM::DbTechnicalPointC& technicalPoint, std::map<StringC, QDX::Calculations::ENHPoint>& points)
{
    const auto point = technicalPoint.GetPoint().Get();
    const SDI::PointC position = technicalPoint.GetPosition();
    const SDI::PointClass pointClass = position.GetClassRecord().GetValue();
    if (!point || (pointClass != SDI::PointClass::Control && pointClass != SDI::PointClass::Reference))
        return;

    const SDI::CoordinateC at = position.GetCoordinate();
    // Assigning over an existing key is what makes the later of two points with one id win; a
    // plain insert would keep the earlier one. The order is east, north, height.
    points.insert_or_assign(point->GetId(), QDX::Calculations::ENHPoint(at.GetEast(), at.GetNorth(), at.GetHeight()));
}

// Builds the complete position before the point is created, since CreateTechnicalPoint takes it as
// an argument.
SDI::PointC setupPosition(const SDI::CoordinateC& coordinate)
{
    SDI::PointC position = SDI::PointC::Reference(coordinate);
    position.SetPropertyB(kSetupPropertyBC);
    position.SetPropertyC(kSetupPropertyBC);
    position.SetFlag(kSetupPointFlag);
    position.GetQualityRecord().SetKind(kSetupQualityKind);
    return position;
}

/// What a search does with an error of the job: report it, or trace it first and then report it.
enum class OnError
{
    Report,
    TraceAndReport
};

/// The newest point with that id in the job the instrument works in; an empty reference when there is none. Nothing
/// without a job, and after an error, which is reported as the assertion "false".
std::optional<ODM::DbTechnicalPointRefC> searchPoint(const ABL_Base::SysInfoC& sysInfo, const StringC& pointId,
                                                     OnError onError)
{
    // Nothing is written here, so the transaction scope is begun but not committed, and it ends
    // when the block is left.
    try
    {
        ODM::DbTransactionScopeC reading;
        reading.Begin();
        // Without a job control falls through to the empty return at the end, with no report. With
        // a job the reference is returned even if it is empty, which lets callers tell "no such
        // point" from "could not look".
        if (DbDatabaseC* job = sysInfo.GetJobDatabase())
            return ODM::DbTechnicalPointFinderC(*job).Search(pointId).GetElement();
    }
    catch (const ODM::DbErrorC& error)
    {
        // The trace depends on the caller, the assertion report does not.
        if (onError == OnError::TraceAndReport)
            Utilities::TracePrintf("Database Error: %s", error.what());
        HALTools::ReportAssertion("false");
    }
    return std::nullopt;
}

} // namespace

// Keeps the pointer to the trace name, not a copy of the text.
JobDbAccessBase::JobDbAccessBase(const char* traceName) : m_traceName(traceName), m_pSysInfo(ABL_Base::GetSysInfo())
{
    // The look-ups by id dereference this pointer without testing it again, so it must be set.
    HALTools::Verify(m_pSysInfo, "m_pSysInfo");
}

bool JobDbAccessBase::storeTalveroMeasPointAttributes(const ODM::DbTechnicalPointRefC& point, int measNumber,
                                                      int pointNumber, const StringC& comment, bool isSingle,
                                                      TCorrection::Type correctionType, double correctionValue)
{
    // Tested before a transaction is opened, so an empty reference leaves the job untouched.
    if (!HALTools::Verify(!point.IsNull(), "!ref.IsNull()"))
        return false;

    const auto write = [&](DbDatabaseC& job)
    {
        // The measurement number goes into the record's name as well as into its MeasNumber field
        // below: 1 gives Point_B, 2 gives Point_C.
        const ODM::DbResultC result =
            createResult(job, point, measNumber == kFirstMeasurement ? DbCodeResultPointB : DbCodeResultPointC);
        auto record = attachedTo<CTalveroMeasPointResultsAccessor>(result);
        record.setComment(comment);
        record.setIsSingle(isSingle);
        record.setMeasNumber(measNumber);
        record.setPointNumber(pointNumber);
        record.setCorrType(correctionType);
        record.setCorrVal(correctionValue);
        m_lastPointResult = result;
    };
    return transact(database(Job::Current), write);
}

// Writes the record and the job's highest number in one transaction, so that either both are
// committed or neither is.
bool JobDbAccessBase::storePosInfoAttributes(const ODM::DbTechnicalPointRefC& point, int posNumber,
                                             TPosMethod::Type posMethod, const StringC& comment,
                                             TMeasMethod::Type measMethod, const StringC& surveyor, bool isPattern)
{
    const auto write = [&](DbDatabaseC& job)
    {
        const ODM::DbResultC result = createResult(job, point, DbCodeResultPosInfo);
        auto record = attachedTo<CTalveroApplResPosInfoAccessor>(result);
        record.setComment(comment);
        // The position method is spelled the same way for all derived classes, whereas the
        // measuring method below goes through a virtual call and may differ between them.
        record.setPosMethod(CDbHelper::getPosMethodString(posMethod));
        record.setPosNumber(posNumber);
        record.setMeasMethod(measMethodString(measMethod));
        record.setIsPattern(isPattern);
        record.setSurveyor(surveyor);
        writeHighestPosNumberAsJobAttachement(job, posNumber);
        // This member is not rolled back if the commit fails afterwards. LastResult allows for
        // that by keeping the previous result as well.
        m_lastPosInfo.add(result);
    };
    return transact(database(Job::Current), write);
}

bool JobDbAccessBase::storePosXYAttributes(const ODM::DbTechnicalPointRefC& point, int posNumber, bool isTwoAxis,
                                           TSightDir::Type sightDirection, double stationing, double x1, double y1,
                                           double slope1, double x2, double y2, double slope2, double baseHz,
                                           double longitudinalSlope)
{
    const auto write = [&](DbDatabaseC& job)
    {
        // No reference to this result is kept, because updateComment deals with position and
        // measurement information only.
        auto record = attachedTo<CTalveroApplResPosXYAccessor>(createResult(job, point, DbCodeResultPosXYInfo));
        record.setPosNr(posNumber);
        record.set2Axis(isTwoAxis);
        record.setSightDirection(CDbHelper::getSightDirString(sightDirection));
        record.setStationing(stationing);
        record.setX1(x1);
        record.setY1(y1);
        record.setSlp1(slope1);
        record.setX2(x2);
        record.setY2(y2);
        record.setSlp2(slope2);
        record.setLongSlp(longitudinalSlope);
        record.setBaseHz(baseHz);
    };
    return transact(database(Job::Current), write);
}

bool JobDbAccessBase::storeMeasInfoAttributes(const ODM::DbTechnicalPointRefC& point, int /*measInfoNumber*/,
                                              int measNumber, const StringC& comment, int /*posNumber*/)
{
    const auto write = [&](DbDatabaseC& job)
    {
        const ODM::DbResultC result = createResult(job, point, DbCodeResultMeasInfo);
        auto record = attachedTo<CTalveroApplResMeasInfoAccessor>(result);
        record.setMeasNumber(measNumber);
        record.setComment(comment);
        // Remembered separately from the position information, so storing a profile does not
        // change which position comment updateComment rewrites.
        m_lastMeasInfo.add(result);
    };
    return transact(database(Job::Current), write);
}

bool JobDbAccessBase::updateComment(bool positionInfo, const StringC& comment)
{
    // The job argument is not needed, as the remembered references lead to the results. transact
    // still supplies the transaction in which the comment is written.
    const auto write = [&](DbDatabaseC&)
    {
        if (positionInfo)
            setCommentOf<CTalveroApplResPosInfoAccessor>(m_lastPosInfo, comment);
        else
            setCommentOf<CTalveroApplResMeasInfoAccessor>(m_lastMeasInfo, comment);
    };
    return transact(database(Job::Current), write);
}

int JobDbAccessBase::findHighestPosNumber()
{
    traceOperation("findHighestPosNumber()");
    DbDatabaseC* current = database(Job::Current);
    // Answers before any transaction, so a missing job leaves only the opening trace and no
    // closing one.
    if (!current)
        return 0;

    // Lives outside the transaction, so that what the search has found remains after an error.
    int highest = 0;
    const auto find = [&](DbDatabaseC& job)
    {
        // The early return skips the search and the rewrite, and the transaction commits without a
        // change.
        if (findMaxPosNumberAsJobAttachement(job, highest))
            return;
        searchHighestPosNumber(job, highest);
        // Stores the outcome for later calls: if the search finds 3 and 7, it writes 7, and the
        // next call reads 7 without searching. A job without positions gets 0, which also spares
        // the next search.
        writeHighestPosNumberAsJobAttachement(job, highest);
    };
    // The answer is dropped on purpose, because `highest` is returned whether or not the commit
    // succeeded.
    transact(current, find);
    traceOperation("findHighestPosNumber() THE END!!");
    return highest;
}

// Adds to the map without clearing it, so entries already there remain unless a point with the
// same id replaces them.
bool JobDbAccessBase::readAllPointsFromControlJob(std::map<StringC, QDX::Calculations::ENHPoint>& points)
{
    DbDatabaseC* control = database(Job::Control);
    if (!control)
        return false;

    const auto read = [&](DbDatabaseC& job)
    {
        forEach(ODM::DbTechnicalPointFinderC(job).SelectAll(),
                [&](const ODM::DbTechnicalPointC& point) { addIfKnown(point, points); });
    };
    // The closing trace is written after an error as well; the answer tells the two cases apart.
    const bool wasRead = transact(control, read);
    traceOperation("readAllPointsFromControlJob() THE END!!");
    return wasRead;
}

bool JobDbAccessBase::storeRefPointForSimplifiedSetup(double east, double north, double height, const StringC& pointId,
                                                      bool isSetup)
{
    // Testing the job here skips the closing trace when there is none; transact would answer false
    // for null too.
    DbDatabaseC* current = database(Job::Current);
    if (!current)
        return false;

    const auto write = [&](DbDatabaseC& job)
    {
        // The remaining fields are set on the created point within the same transaction, so no
        // point is committed without its class code, time and application.
        ODM::DbTechnicalPointC point = job.CreateTechnicalPoint(pointId, setupPosition({east, north, height}));
        point.SetClassCode(isSetup ? kStationClassCode : kReferenceClassCode);
        point.SetTime(GuiPlus::GetCurrentDateTime());
        point.SetStateFlags(kSetupStateFlags);
        point.SetModeFlags(kSetupModeFlags);
        point.SetApplication(m_applicationInstance);
    };
    const bool stored = transact(current, write);
    traceOperation("storeRefPointForSimplifiedSetup() THE END!!");
    return stored;
}

// Folds three cases into an empty reference: no such point, no job, and an error. Where the
// difference matters, holdsPoint keeps it.
ODM::DbTechnicalPointRefC JobDbAccessBase::findTechnicalPointForSimplifiedSetup(const StringC& pointId)
{
    return searchPoint(*m_pSysInfo, pointId, OnError::Report).value_or(ODM::DbTechnicalPointRefC());
}

// Gives true for a hit, false for a completed search without one, and nothing when the search
// could not be done. Callers must test the optional itself before its value.
std::optional<bool> JobDbAccessBase::holdsPoint(const StringC& pointId)
{
    const std::optional<ODM::DbTechnicalPointRefC> found = searchPoint(*m_pSysInfo, pointId, OnError::TraceAndReport);
    if (!found)
        return std::nullopt;
    return !found->IsNull();
}

bool JobDbAccessBase::removeTechnicalPoint(const ODM::DbTechnicalPointRefC& point)
{
    const auto remove = [&](DbDatabaseC&)
    {
        // A reference that no longer leads to a point is no error: nothing is deleted, the
        // transaction commits and the answer is true.
        if (std::optional<ODM::DbTechnicalPointC> stored = point.Get())
            stored->Delete();
    };
    return transact(database(Job::Current), remove);
}

// Fills in what the kinds of result have in common; the caller then sets the specific fields
// through an accessor. It must run inside the caller's transaction, as it opens none itself.
ODM::DbResultC JobDbAccessBase::createResult(DbDatabaseC& job, const ODM::DbTechnicalPointRefC& point,
                                             const char* name) const
{
    ODM::DbResultC result = job.CreateResult();
    result.SetTechnicalPoint(point);
    result.SetName(name);
    // Takes the application instance current at this moment; a later setApplicationInstance does
    // not touch results already created.
    result.SetApplication(m_applicationInstance);
    result.SetTime(GuiPlus::GetCurrentDateTime());
    return result;
}

// Joins the trace name and the text with "::", so JobDbAccess yields
// "QDXApplications::JobDbHelper::findHighestPosNumber()".
void JobDbAccessBase::traceOperation(const char* text) const
{
    constexpr const char* kSeparator = "---------------------------------------------\n";
    // The separator is passed as the format string itself, so it must not contain a percent sign.
    Utilities::TracePrintf(kSeparator);
    Utilities::TracePrintf("%s::%s\n", m_traceName, text);
    Utilities::TracePrintf(kSeparator);
}

} // namespace QDXApplicationsData
