/*
 * Stores positions, profiles and points through JobDbAccess and checks them by reading the job
 * file directly with SQL, so that names, order and text of the fields are fixed and not just a
 * round trip. Most tests share a fixture that opens fresh job databases in a temporary folder.
 * Injected disk faults, abandoned transactions and closed databases show what the access object
 * reports and remembers when storing fails. The last tests cover the text of codes and the reuse
 * of a single variant.
 */
#include "data/job/JobDbAccess.h"

#include "data/job/TalveroApplResMeasInfoAccessor.h"
#include "data/job/TalveroApplResPosInfoAccessor.h"
#include "data/job/TalveroApplResPosXYAccessor.h"
#include "data/job/TalveroJobMaxPosInfoAccessor.h"
#include "data/job/TalveroMeasPointResultsAccessor.h"
#include "data/job/VariantHelper.h"
#include "platform/base/Assertion.h"
#include "platform/base/Trace.h"
#include "platform/database/DatabaseManager.h"
#include "tests/support/Files.h"
#include "tests/support/JobQuery.h"

#include <gmock/gmock.h>

namespace QDXApplicationsData
{
namespace
{

using ABL::Job;
using ODM::DbFault;
using QDX::Calculations::ENHPoint;
using namespace QDX::Testing;
using namespace testing;

// Each test gets its own folder, databases, stored point "P" and access object. Members are built
// in the order of their declaration, which matters here: the databases need the folder, and the
// point needs the databases.
class JobRecords : public Test
{
protected:
    // A test that provokes an assertion must take it from the log itself, as whatever is left
    // there fails the test here.
    ~JobRecords() override { EXPECT_THAT(assertions.TakeExpressions(), IsEmpty()); }

    // Must not be called once a test has reset jobs, as it dereferences both the optional and the
    // database pointer.
    ODM::DbDatabaseC& job(Job which = Job::Current) { return *jobs->GetDatabase(which); }
    std::vector<std::string> query(const std::string& sql) { return queryJob(jobs->GetFile(Job::Current), sql); }

    // Runs the work in a transaction of its own and hands back its result after the commit. The
    // work must return a value; if it throws, the commit is not reached.
    template <typename Work>
    static std::invoke_result_t<Work> committed(const Work& work)
    {
        ODM::DbTransactionC transaction;
        transaction.Begin();
        const auto made = work();
        transaction.Commit();
        return made;
    }

    /// The fields of the records of that name, in their order.
    std::string record(const std::string& name)
    {
        // An aggregate without GROUP BY gives one row even when no record matches, so at(0) finds
        // a row in either case.
        return query("SELECT group_concat(key || '=' || value, ' ') FROM records WHERE point_id = 'P' AND name = '" +
                     name + "'")
            .at(0);
    }

    bool storePosition(int number)
    {
        return access.storePosInfoAttributes(point, number, TPosMethod::OwnSetup, "", TMeasMethod::TiltedProfile,
                                             "Müller", true);
    }

    void beginRunOf(int applicationId)
    {
        access.setApplicationInstance(committed([&] { return job().CreateApplication("run", 2, applicationId, 0); }));
    }

    // Builds the accessor empty and attaches it afterwards; giving the result to the constructor
    // raises an assertion, as the test of the fallbacks shows.
    template <typename Accessor>
    Accessor newRecord()
    {
        Accessor accessor;
        accessor.Attach(job().CreateResult());
        return accessor;
    }

    TemporaryFolder folder;
    HALTools::AssertionLogC assertions;
    // Optional, so that a test can close the databases while the access object lives on.
    std::optional<ABL::DatabaseManagerC> jobs{std::in_place, folder.path(),
                                              std::vector<ODM::ControlPoint>{{"CP1", {1, 2, 3}}}};
    ODM::DbTechnicalPointRefC point = committed([this] { return job().CreateTechnicalPoint("P", {}); });
    JobDbAccess access;
    std::map<StringC, ENHPoint> points;
};

TEST_F(JobRecords, TheOfficeReadsEveryRecordInItsOrder)
{
    ASSERT_TRUE(storePosition(7));
    // The nine different numbers show which argument lands in which field: the eighth becomes
    // BaseHz and the ninth LongSlp, although the record lists LongSlp first.
    ASSERT_TRUE(access.storePosXYAttributes(point, 7, true, TSightDir::Against, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // Of the three numbers only the 3 reaches the record, as MeasNumber. The apostrophe in the
    // comment must survive the way into the database.
    ASSERT_TRUE(access.storeMeasInfoAttributes(point, 98, 3, "it's wet", 99));
    // The measurement number selects the name of the record: 1 gives TALveroPoint_B and 0 gives
    // TALveroPoint_C.
    ASSERT_TRUE(access.storeTalveroMeasPointAttributes(point, 1, 12, "bolt", true, TCorrection::Radial, 0.25));
    ASSERT_TRUE(access.storeTalveroMeasPointAttributes(point, 0, 13, "", false, TCorrection::None, 0));

    EXPECT_EQ(record("TALveroPosInfo"),
              "Comment= PosMethod=Dudoz_Positioning PosNumber=7 MeasMethod=Tilted_Profile IsPattern=1 Surveyor=Müller");
    EXPECT_EQ(record("TALveroPosXYInfo"), "PosNumber=7 Is2Axis=1 SightDirection=Against Stationing=1.0 X1=2.0 Y1=3.0 "
                                          "Slope1=4.0 X2=5.0 Y2=6.0 Slope2=7.0 LongSlp=9.0 BaseHz=8.0");
    EXPECT_EQ(record("TALveroMeasInfo"), "MeasNumber=3 Comment=it's wet");
    EXPECT_EQ(record("TALveroPoint_B"), "Comment=bolt IsSingle=1 MeasNo=1 PointNo=12 CorrType=1 CorrVal=0.25");
    EXPECT_EQ(record("TALveroPoint_C"), "Comment= IsSingle=0 MeasNo=0 PointNo=13 CorrType=2 CorrVal=0.0");
    // Storing the position has also left one attachment, which holds the highest position number.
    EXPECT_THAT(query("SELECT a.name, a.type, r.name FROM attachments a JOIN results r ON r.attachment = a.id"),
                ElementsAre("QDX_MPNI|2|QDXTalveroJobMaxPosInfo"));

    // An empty reference is refused with false and one assertion.
    EXPECT_FALSE(access.storeTalveroMeasPointAttributes({}, 1, 1, "", false, TCorrection::None, 0));
    EXPECT_THAT(assertions.TakeExpressions(), ElementsAre("!ref.IsNull()"));
}

TEST_F(JobRecords, ACommentGoesToTheLastRecordThatWasReallyStored)
{
    // With no record stored yet there is nothing to change, and that still counts as success.
    EXPECT_TRUE(access.updateComment(true, "nowhere"));
    storePosition(1);
    storePosition(2);
    access.storeMeasInfoAttributes(point, 1, 1, "", 2);
    // The failed commit must not leave position 3 as the target of the next comment.
    job().FailNext(DbFault::Commit);
    EXPECT_FALSE(storePosition(3));
    assertions.TakeReports();
    {
        // As when a point and its records are stored as one, and the disk fails at the very end.
        ODM::DbTransactionC abandoned;
        // Both stores succeed inside this transaction, but it ends without a commit and takes
        // their records with it. The comments must then go to position 2 and to the profile stored
        // before.
        abandoned.Begin();
        EXPECT_TRUE(storePosition(4));
        EXPECT_TRUE(access.storeMeasInfoAttributes(point, 1, 1, "", 4));
    }

    EXPECT_TRUE(access.updateComment(true, "position"));
    EXPECT_TRUE(access.updateComment(false, "profile"));
    EXPECT_THAT(query("SELECT name, value FROM records WHERE key = 'Comment'"),
                ElementsAre("TALveroPosInfo|", "TALveroPosInfo|position", "TALveroMeasInfo|profile"));
}

TEST_F(JobRecords, TheHighestPositionNumberIsKeptAndSearchedOnlyWhenLost)
{
    // Shows two sources for the number: a kept one, which follows the last stored position, and a
    // search through the records, used when the kept one is gone.
    EXPECT_EQ(access.findHighestPosNumber(), 0);
    beginRunOf(1);
    // Belongs to a run of another application, so the later search must pass over the 99.
    storePosition(99);
    beginRunOf(JobDbAccess::kApplicationId);
    beginRunOf(JobDbAccess::kApplicationId);
    storePosition(12);
    // The 50 stands in a geometry record and not in a position record, so it counts neither for
    // the kept number nor for the search.
    access.storePosXYAttributes(point, 50, false, TSightDir::With, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    storePosition(7);
    EXPECT_EQ(access.findHighestPosNumber(), 7) << "the store keeps its own number";

    // A deleted attachment and a kept value of -1 both count as lost. The search then gives 12,
    // the larger of 12 and 7 from this application's run.
    for (const char* loss : {"DELETE FROM attachments", "UPDATE fields SET value = -1 WHERE key = 'MaxPosNumber'"})
    {
        query(loss);
        EXPECT_EQ(access.findHighestPosNumber(), 12);
    }

    query("DELETE FROM attachments");
    // The search writes its result back, and here that write fails: the number is still returned,
    // with one assertion.
    job().FailNext(DbFault::Write);
    EXPECT_EQ(access.findHighestPosNumber(), 12) << "what was found before the error";
    EXPECT_THAT(assertions.TakeExpressions(), ElementsAre("false"));

    // This call stores the 12 again. With the PosNumber fields deleted a search would find
    // nothing, so the next 12 can only come from the kept number.
    access.findHighestPosNumber();
    query("DELETE FROM fields WHERE key = 'PosNumber'");
    EXPECT_EQ(access.findHighestPosNumber(), 12);
}

TEST_F(JobRecords, OnlyControlAndReferencePointsAreReadAndTheLaterCounts)
{
    ODM::DbTransactionC transaction;
    transaction.Begin();
    // The fixture has already given the control job a CP1 at 1, 2, 3; this later one must win.
    job(Job::Control).CreateTechnicalPoint("CP1", SDI::PointC::Reference({4, 5, 6}));
    job(Job::Control).CreateTechnicalPoint("measured", SDI::PointC({}, SDI::PointClassC(SDI::PointClass::Measured)));
    // A reference point without a name is left out of the result.
    job(Job::Control).CreateTechnicalPoint().SetPosition(SDI::PointC::Reference({}));
    transaction.Commit();

    // Reading adds to the map and leaves entries of other names in place.
    points["earlier"] = {};
    EXPECT_TRUE(access.readAllPointsFromControlJob(points));
    EXPECT_THAT(points, ElementsAre(Pair("CP1", ENHPoint(4, 5, 6)), Key("earlier")));
}

TEST_F(JobRecords, ASetupPointIsFoundByItsIdNewestFirst)
{
    EXPECT_TRUE(access.findTechnicalPointForSimplifiedSetup("S").IsNull());
    ASSERT_TRUE(access.storeTechnicalPointPointForSimplifiedSetup(1, 2, 3, "S", false));
    ASSERT_TRUE(access.storeTechnicalPointPointForSimplifiedSetup(4, 5, 6, "S", true));
    EXPECT_EQ(access.findTechnicalPointForSimplifiedSetup("S").Get().value().GetPosition().GetCoordinate(),
              SDI::CoordinateC(4, 5, 6));
    // The last argument of the store shows in class_code, where false gives 50 and true gives 25;
    // the other columns read here are equal. The condition on east keeps the list to the two setup
    // points.
    EXPECT_THAT(query("SELECT class_code, state_flags, mode_flags, property_a, property_b, property_c, property_d, "
                      "class_a, class_b, class_c, flag, quality_kind FROM technical_points WHERE east > 0"),
                ElementsAre("50|0|1|15|140|140|10|3|1|2|1|4", "25|0|1|15|140|140|10|3|1|2|1|4"));
}

TEST_F(JobRecords, AnErrorOrAMissingJobIsNeverReportedAsSuccess)
{
    // One operation and the fault that strikes it. A passing count above zero lets that many
    // accesses through first, so that the fault comes in the middle of the work.
    struct Failure
    {
        Job job;
        DbFault fault;
        int passing;
        std::function<bool()> operation;
    };
    const auto storeStation = [this] { return access.storeTechnicalPointPointForSimplifiedSetup(1, 2, 3, "S", true); };
    const Failure failures[] = {
        {Job::Current, DbFault::Write, 12, [this] { return storePosition(5); }},
        {Job::Current, DbFault::Commit, 0, [this] { return access.storeMeasInfoAttributes(point, 1, 1, "", 1); }},
        {Job::Current, DbFault::Commit, 0, storeStation},
        {Job::Control, DbFault::Read, 1, [this] { return access.readAllPointsFromControlJob(points); }},
        {Job::Current, DbFault::Read, 0,
         [this] { return !access.findTechnicalPointForSimplifiedSetup("P").IsNull(); }}};

    {
        // The block ends the trace before its file is read below.
        const Utilities::TraceFileC trace(folder.path() / "trace");
        for (const Failure& failure : failures)
        {
            job(failure.job).FailNext(failure.fault, failure.passing);
            EXPECT_FALSE(failure.operation());
            EXPECT_THAT(assertions.TakeExpressions(), ElementsAre("false"));
        }
    }
    // Only the fixture's point is left: no field and no setup point of a failed store has
    // survived, even where earlier writes had gone through.
    EXPECT_THAT(query("SELECT id FROM points UNION ALL SELECT key FROM fields"), ElementsAre("P"));
    EXPECT_THAT(readFile(folder.path() / "trace"),
                AllOf(HasSubstr("Database Error: simulated disk failure"),
                      HasSubstr("QDXApplications::JobDbHelper::readAllPointsFromControlJob() THE END!!")));

    // The same operations now run without a database. They must return false without an assertion,
    // since the fixture's destructor would find one.
    jobs.reset();
    for (const Failure& failure : failures)
        EXPECT_FALSE(failure.operation());
    EXPECT_EQ(access.findHighestPosNumber(), 0);
}

TEST_F(JobRecords, AnAbsentFieldReadsAsItsFallbackWhichIsNotAlwaysItsDefault)
{
    ODM::DbTransactionC transaction;
    transaction.Begin();
    auto measured = newRecord<CTalveroMeasPointResultsAccessor>();
    auto position = newRecord<CTalveroApplResPosInfoAccessor>();
    auto geometry = newRecord<CTalveroApplResPosXYAccessor>();
    auto profile = newRecord<CTalveroApplResMeasInfoAccessor>();
    auto highest = newRecord<CTalveroJobMaxPosInfoAccessor>();
    // Reads the getters afresh at each call, so the same list serves before and after the defaults
    // are written.
    const auto values = [&]
    {
        return std::tuple(measured.getCorrVal(), measured.getCorrType(), position.getPosMethod(),
                          geometry.getSightDirection(), geometry.getPosNr(), profile.getMeasNumber(),
                          highest.getMaxPosNumber());
    };

    // No field exists yet, so these are the fallbacks. They differ from the defaults below in
    // CorrVal, -1 against 0, and in the two texts, empty against "Unknown".
    EXPECT_THAT(values(), FieldsAre(-1.0, TCorrection::None, "", "", -1, -1, -1));
    measured.initDefaults();
    position.initDefaults();
    geometry.initDefaults();
    profile.initDefaults();
    highest.initDefaults();
    EXPECT_THAT(values(), FieldsAre(0.0, TCorrection::None, "Unknown", "Unknown", -1, -1, -1));

    const ODM::DbResultC result = job().CreateResult();
    const CTalveroApplResMeasInfoAccessor builtAttached(&result);
    EXPECT_THAT(assertions.TakeExpressions(), ElementsAre("false"));
}

TEST(CodeTexts, AValueWithoutANameHasNoText)
{
    EXPECT_EQ(CDbHelper::getPosMethodString(TPosMethod::NoPositioning), "No_Positioning");
    EXPECT_EQ(CDbHelper::getMeasMethodString(TMeasMethod::Surface), "Surface");
    // Codes beyond either end of the named values give an empty text.
    EXPECT_EQ(CDbHelper::getMeasMethodString(TMeasMethod::Type{7}), "");
    EXPECT_EQ(CDbHelper::getMeasMethodString(TMeasMethod::Type{-1}), "");
    EXPECT_EQ(CDbHelper::getSightDirString(TSightDir::Type{2}), "");
}

TEST(VariantHelper, OverwritesItsOneVariant)
{
    CVariantHelper helper;
    // Holds a reference to the helper's one variant, so the second call changes what it shows. The
    // text of eight characters ends at its embedded null, which leaves "cut".
    const ODM::DbVariantC& first = helper.getVariant(short{3});
    helper.getVariant(StringC(std::wstring(L"cut\0here", 8)));
    EXPECT_EQ(first, ODM::DbVariantC(StringC("cut")));
}

} // namespace
} // namespace QDXApplicationsData
