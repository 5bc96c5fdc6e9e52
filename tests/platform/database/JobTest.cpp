/*
 * Tests the job databases, which are SQLite files in a temporary folder, through their object
 * interface and also by querying the files directly. Points are created inside transactions that
 * may be nested, and a separate query sees them once the outermost one has been committed.
 * Injected faults, a file size limit and a killed process check that a failure loses nothing
 * committed and stores nothing by halves. The last test takes the path of a user from the list of
 * jobs to a chosen point.
 */
#include "platform/database/DatabaseDynList.h"
#include "platform/database/PointSelectionCtrl.h"
#include "tests/support/Files.h"
#include "tests/support/JobQuery.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

namespace QDX::Testing
{
namespace
{

using ABL::Job;
using ODM::DbErrorC;
using ODM::DbFault;
using namespace testing;

// Opens on construction; without a Commit, leaving the scope abandons its changes.
struct Transaction : ODM::DbTransactionC
{
    Transaction() { Begin(); }
};

/// No file can grow beyond that size while it lives.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Lowers just the soft limit. The hard limit stays, because an ordinary process could not
        // raise it again in the destructor.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default this signal ends the process; ignored, the write fails with an error that
        // SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class Jobs : public Test
{
protected:
    Jobs() { open(); }

    void open()
    {
        // Calling this again closes the old manager before a new one opens the same folder, which
        // is like restarting the program.
        manager.emplace(folder.path(), std::vector<ODM::ControlPoint>{{"CP1", {1, 2, 3}}, {"CP2", {4, 5, 6}}});
    }
    ODM::DbDatabaseC& job(Job which = Job::Current) { return *manager->GetDatabase(which); }

    // Needs an open transaction, otherwise it throws.
    ODM::DbTechnicalPointRefC add(const StringC& id, Job which = Job::Current)
    {
        return job(which).CreateTechnicalPoint(id, SDI::PointC({1.5, 2.5, 3.5}));
    }

    // Uses a transaction of its own, which becomes an inner one if the caller already has one
    // open.
    ODM::DbTechnicalPointRefC store(const StringC& id)
    {
        Transaction transaction;
        const ODM::DbTechnicalPointRefC point = add(id);
        transaction.Commit();
        return point;
    }

    std::vector<std::string> ids(Job which = Job::Current)
    {
        // Reads the file from outside the manager, so uncommitted points do not appear.
        return queryJob(manager->GetFile(which), "SELECT id FROM points");
    }

    TemporaryFolder folder;
    std::optional<ABL::DatabaseManagerC> manager;
};

TEST_F(Jobs, TheControlJobIsFilledAtTheFirstStartOnly)
{
    store("P1");
    // The second start brings the same control points along, but they must not be added twice.
    open();
    EXPECT_THAT(queryJob(folder.path() / "control.sqlite", "SELECT id, east, north, height FROM points"),
                ElementsAre("CP1|1.0|2.0|3.0", "CP2|4.0|5.0|6.0"));
    EXPECT_THAT(queryJob(folder.path() / "current.sqlite", "SELECT * FROM points"), ElementsAre("P1|1.5|2.5|3.5"));
}

TEST_F(Jobs, ATransactionCoversEachJobItTouches)
{
    // The first round ends without a commit and must leave no trace in either job; the second must
    // reach both.
    for (const bool commit : {false, true})
    {
        Transaction transaction;
        add(commit ? "kept" : "abandoned");
        add(commit ? "kept" : "abandoned", Job::Control);
        if (commit)
            transaction.Commit();
    }
    EXPECT_THAT(ids(), ElementsAre("kept"));
    EXPECT_THAT(ids(Job::Control), ElementsAre("CP1", "CP2", "kept"));
    EXPECT_THROW(add("outside"), DbErrorC);
}

TEST_F(Jobs, AnInnerTransactionFailsAloneAndIsStoredWithTheOuter)
{
    Transaction outer;
    store("first");
    // The fault strikes inside the next store, which must undo that one point and leave "first"
    // and the outer transaction usable.
    job().FailNext(DbFault::Write, 2);
    EXPECT_THROW(store("failed"), DbErrorC);
    store("second");
    EXPECT_THAT(ids(), IsEmpty());
    outer.Commit();
    EXPECT_THAT(ids(), ElementsAre("first", "second"));
}

TEST_F(Jobs, AReferenceToAnAbandonedPointNeverReachesALaterOne)
{
    Transaction transaction;
    const ODM::DbTechnicalPointRefC lost = add("lost");
    job().FailNext(DbFault::Commit);
    EXPECT_THROW(transaction.Commit(), DbErrorC);

    // SQLite may hand out the row number of an insert that was rolled back again, so a reference
    // that relied on the number alone would now find "kept".
    const ODM::DbTechnicalPointRefC kept = store("kept");
    EXPECT_FALSE(lost.Get());
    EXPECT_EQ(kept.Get().value().GetPoint().Get().value().GetId(), "kept");
    EXPECT_THAT(ids(), ElementsAre("kept"));

    const Transaction later;
    EXPECT_THROW(job().CreateResult().SetTechnicalPoint(lost), DbErrorC);
}

TEST_F(Jobs, ADeletedPointTakesItsIdAlongUnlessAnotherHasIt)
{
    const ODM::DbTechnicalPointRefC kept = store("kept");
    const ODM::DbTechnicalPointRefC deleted = store("deleted");
    const ODM::DbTechnicalPointRefC recorded = store("recorded");

    Transaction transaction;
    ODM::DbTechnicalPointC again = job().CreateTechnicalPoint();
    // Two points now share the id "kept". Deleting this one must leave the id in place for the
    // other, while the id of "deleted" has no other user and goes.
    again.SetPoint(kept.Get().value().GetPoint());
    job().CreateResult().SetTechnicalPoint(recorded);
    deleted.Get().value().Delete();
    again.Delete();
    // A result still refers to this point, so it cannot be deleted. The refusal does not spoil the
    // transaction, which commits below.
    EXPECT_THROW(recorded.Get().value().Delete(), DbErrorC);
    transaction.Commit();

    EXPECT_FALSE(deleted.Get());
    EXPECT_THAT(ids(), ElementsAre("kept", "recorded"));
    EXPECT_THAT(queryJob(manager->GetFile(Job::Current), "SELECT name FROM point_ids"),
                ElementsAre("kept", "recorded"));
}

TEST_F(Jobs, ASearchYieldsTheNewestPointFirstWhateverItsIdHolds)
{
    // The quote and the SQL in the id must be taken as plain text, both when storing and when
    // searching.
    const StringC id = "Süd'); DROP TABLE point_ids; --";
    const ODM::DbTechnicalPointRefC older = store(id);
    const ODM::DbTechnicalPointRefC newer = store(id);
    store("other");

    auto hits = ODM::DbTechnicalPointFinderC(job()).Search(id);
    // The last expected element is a null reference: after the two hits the list is at its end,
    // and "other" is not among them.
    for (const ODM::DbTechnicalPointRefC& expected : {newer, older, {}})
    {
        EXPECT_EQ(hits.GetElement(), expected);
        hits.Next();
    }
}

TEST_F(Jobs, PositionsAndFieldsComeBackExactly)
{
    SDI::PointC position = SDI::PointC::Reference({2684566.8616000001, 1171713.4756, -0.1});
    position.SetPropertyB(7);
    position.SetPropertyC(8);
    position.SetFlag(9);
    position.GetQualityRecord().SetValues(0.1, 0.2);
    position.GetQualityRecord().SetCovariance({1, 2, 3, 4, 5, 6});
    position.GetQualityRecord().SetKind(4);

    Transaction transaction;
    EXPECT_EQ(job().CreateTechnicalPoint("P", position).GetPosition(), position);
    // A coordinate that is not a number is refused.
    EXPECT_THROW(job().CreateTechnicalPoint("P", SDI::PointC({0, NAN, 0})), DbErrorC);

    using Value = ODM::DbVariantC;
    ODM::DbResultC result = job().CreateResult();
    // Each value must keep its type as well as its content: the text "007" may not come back as
    // the number 7. They all go under one key, so each also replaces the one before.
    for (const Value& value :
         {Value(short{-2}), Value(70000), Value(0.1), Value(StringC("007")), Value(StringC("ü")), Value(true), Value()})
    {
        result.SetValue("key", value);
        // Starts with a value that is not in the list, so a read that filled in nothing would be
        // noticed.
        Value read(-1);
        EXPECT_TRUE(result.GetValue("key", read));
        EXPECT_EQ(read, value);
    }
    // A result cannot refer to a point of another job.
    EXPECT_THROW(result.SetTechnicalPoint(add("elsewhere", Job::Control)), DbErrorC);
}

TEST_F(Jobs, AFullDiskLosesNothingThatWasStoredAndPassesWhenThereIsRoom)
{
    store("before");
    {
        // The limit is the present size of the write-ahead log, so the log cannot grow.
        const FullDisk full(std::filesystem::file_size(folder.path() / "current.sqlite-wal"));
        EXPECT_THROW(store("refused"), DbErrorC);

        // More than SQLite holds in memory, so that the disk fails in the middle and takes the outer level with it.
        Transaction outer;
        // Succeeds, because an inner level is not written to disk yet.
        store("undone");
        EXPECT_THROW(store(std::wstring(3'000'000, L'x')), DbErrorC);
        // The failure has ended the whole SQLite transaction. A further store would otherwise be
        // committed by itself, so everything up to the outer commit must throw.
        EXPECT_THROW(store("must not slip in alone"), DbErrorC);
        EXPECT_THROW(outer.Flush(), DbErrorC);
        EXPECT_THROW(outer.Commit(), DbErrorC);
    }
    store("after");
    EXPECT_THAT(ids(), ElementsAre("before", "after"));
}

TEST_F(Jobs, AKillLeavesWhatWasCommittedAndNothingElse)
{
    // The death test forks, and an open SQLite connection must not be carried into the child
    // process.
    manager.reset();
    const auto die = [this]
    {
        open();
        store("committed");
        const Transaction transaction;
        // Committed on the inner level alone; the outer transaction is still open when the process
        // dies, so this point must be gone.
        store("half done");
        kill(getpid(), SIGKILL);
    };
    EXPECT_EXIT(die(), KilledBySignal(SIGKILL), "");
    open();
    EXPECT_THAT(ids(), ElementsAre("committed"));
    EXPECT_THAT(queryJob(manager->GetFile(Job::Current), "PRAGMA integrity_check"), ElementsAre("ok"));
}

TEST_F(Jobs, AJobThatCannotBeOpenedIsLeftAloneAndTriedAgain)
{
    const std::filesystem::path file = manager->GetFile(Job::Current);
    const std::string damage(4096, 'x');
    manager.reset();
    writeFile(file, damage);
    // Opening must neither throw nor replace the unreadable file, and the control job must remain
    // usable.
    open();

    ABL::AppDataManagerC access;
    EXPECT_EQ(access.GetDatabase(Job::Current), nullptr);
    EXPECT_FALSE(access.CheckDatabase());
    EXPECT_EQ(readFile(file), damage);
    EXPECT_NE(access.GetDatabase(Job::Control), nullptr);

    std::filesystem::remove(file);
    // The manager tries again on request, so the job becomes available without a restart.
    EXPECT_NE(access.GetDatabase(Job::Current), nullptr);
}

TEST_F(Jobs, TheListsLeadToAPointOfTheChosenJob)
{
    ABL::DatabaseDynListC list(ABL::GetDatabaseManager());
    ABL::DataManagementPointCtrlC chooser;
    // Carries the selected job over to the point chooser; both must be refreshed for a change to
    // show.
    const auto offerPoints = [&]
    {
        list.Update();
        chooser.SetDatabase(list.GetEntryDatabase(list.GetSelection()));
        chooser.Refresh();
    };

    offerPoints();
    EXPECT_TRUE(chooser.GetSelectedPoint().IsNull()) << "the current job is empty";

    list.SetSelectedRow(1);
    offerPoints();
    EXPECT_THAT(chooser.GetListInput().GetItems(), ElementsAre(Pair(0, "CP1"), Pair(1, "CP2")));
    // The value is the position in the list, so 1 is CP2 with the coordinates 4, 5, 6.
    chooser.GetListInput().SetValue(1);
    EXPECT_EQ(chooser.GetSelectedPoint().Get().value().GetPosition().GetCoordinate(), SDI::CoordinateC(4, 5, 6));

    // When reading fails, the chooser must offer no point instead of keeping the one selected
    // before.
    job(Job::Control).FailNext(DbFault::Read);
    offerPoints();
    EXPECT_TRUE(chooser.GetSelectedPoint().IsNull());
}

} // namespace
} // namespace QDX::Testing
