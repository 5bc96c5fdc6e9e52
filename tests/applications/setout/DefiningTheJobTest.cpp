/*
 * Checks how a setting-out job is defined: which fields each type shows, where their values come
 * from, and what outlasts a job, a cancelled panel, a failed store or a restart. The tests enter
 * values by field number, run the job from a given aim and then read the fields again. The types
 * share fields, so a value entered under one type can turn up under another, and several tests
 * depend on that.
 */
#include "applications/resources/Text.h"
#include "platform/base/PersistentStore.h"
#include "platform/instrument/MeasConfig.h"
#include "tests/applications/setout/SetoutTest.h"

namespace QDX::Testing
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DefiningTheJob : public SetoutTest
{
protected:
    void SetUp() override { begin(); }

    // The ids in the order of the rows on the screen; a row without an id counts as 0.
    std::vector<int> fieldIds()
    {
        std::vector<int> ids;
        for (const GUI::ScreenState::Row& row : screenState().rows)
            ids.push_back(row.fieldId.value_or(0));
        return ids;
    }

    // The three coordinates of a point have consecutive ids, so the first point of a line starts
    // at field 5 and the second at field 8.
    Lines fields(int firstId) { return {field(firstId), field(firstId + 1), field(firstId + 2)}; }

    /// With the focus on a field of the point.
    void takeControlPoint(int number)
    {
        // The list counts from 0, so point 22 is chosen with "set 1 21".
        play("key F5", "select Control job", "key Enter", "set 1 " + std::to_string(number - 1), "key F1");
    }

    /// Leaves for the main menu, which stores nothing, and comes back to the job.
    void reenter() { play("key Esc", "key Esc", "choose 2", "choose 3"); }

    static inline const Lines kCp22{"2684550.290", "1171699.445", "621.429"};
    static inline const Lines kCp24{"2684573.521", "1171712.636", "622.938"};
};

TEST_F(DefiningTheJob, AsksForWhatEachTypeNeeds)
{
    // The place in this list is the number set in field 1 for the type.
    const std::vector<std::vector<int>> expected{{1, 2, 3, 15, 16}, {1, 2, 7, 15, 18},
                                                 {1, 2, 4, 15, 17}, {1, 4, 3, 17, 16},
                                                 {1, 5, 6},         {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    play("set 2 1318");
    // Runs from type 5 down to type 0. Types 5, 4 and 3 do not show the stationing, so finding
    // 1318 at the end proves that it was kept while hidden.
    for (std::size_t type = expected.size(); type-- > 0;)
    {
        play("set 1 " + std::to_string(type));
        EXPECT_EQ(fieldIds(), expected[type]);
    }
    EXPECT_EQ(field(2), "1318.000");
}

TEST_F(DefiningTheJob, RefusesAStationingOffTheAxis)
{
    for (const char* stationing : {"set 2 999", "set 2 1000", "set 2 2000"})
        play(stationing, "key F1", "expect Message 6849", "key F1", "expect Setting-out job");
    // Type 3 has no stationing field, so the refused 2000 still standing there does not hold the
    // job back.
    play("set 1 3", "key F1", "expect Not measured yet");
}

TEST_F(DefiningTheJob, TakesBothPointsOfALineFromAJobAndKeepsThem)
{
    // F5 is offered only on a point of type 5. Type 4 shows field 5 as well but offers nothing
    // there, and type 5 offers nothing until the focus moves down to the point.
    play("set 1 4", "key Down");
    EXPECT_THAT(caption(GUI::Key::F5), IsEmpty());
    play("set 1 5");
    EXPECT_THAT(caption(GUI::Key::F5), IsEmpty());

    play("key Down");
    takeControlPoint(22);
    // From field 5 past 6 and 7 to field 8, where the second point begins.
    play("key Down", "key Down", "key Down");
    takeControlPoint(24);
    reenter();
    EXPECT_EQ(fields(5), kCp22);
    EXPECT_EQ(fields(8), kCp24);

    startJob({"set 11 -3", "set 12 1", "set 13 -0.5"});
    runFrom(kFace);
    play("key F5", "wait", "expect Within tolerance", "key Esc");
    EXPECT_EQ(fields(5), kCp22);
    // F5 went one step along the line: -3 + -0.5 = -3.5. The points that define the line stay as
    // they were.
    EXPECT_EQ(field(11), "-3.500");
}

TEST_F(DefiningTheJob, KeepsThePointWhenNoneIsChosen)
{
    play("set 1 5", "set 5 12", "key F3", "key Esc");
    // Backs out first from the list of points and then from the choice of the job; the 12 typed
    // before must survive both.
    play("key F5", "select Control job", "key F1", "expect CP01", "key Esc", "expect Choose a job", "key Esc");
    EXPECT_EQ(field(5), "12.000");

    play("key F5", "select Control job", "key F1");
    // Set once the points are listed, so that the read that fails is the one for the chosen point.
    // The failure raises an assertion, which the test has to take.
    job(ABL::Job::Control).FailNext(ODM::DbFault::Read);
    play("key F1");
    EXPECT_THAT(takeAssertions(), ElementsAre("false"));
    EXPECT_EQ(field(5), "12.000");
}

TEST_F(DefiningTheJob, GoesOnWhereTheLastJobEndedAlsoAfterARestart)
{
    playAll(kWallPoint);
    startJob({"set 15 2"}, {"set 7 8"});
    runFrom(kRightWall);
    play("key F5", "wait", "key Esc");
    reenter();
    // The wall point lies at 1318, and one step of 2 leads to 1320. The job defined next starts
    // there, so its first step reaches 1322, which is also what the restart must bring back.
    EXPECT_EQ(field(2), "1320.000");

    // A step finds the wall without aiming by hand.
    play("key F1", "key F5", "wait");
    expectSpotAt(1322.0, 1.0);

    restart();
    play("choose 2", "choose 3");
    EXPECT_THAT((Lines{field(2), field(3), field(15)}), ElementsAre("1322.000", "1.000", "2.000"));
    play("key F3");
    // The 8 is the value from the second list given to startJob, which goes to the settings behind
    // F3.
    EXPECT_THAT((Lines{field(4), field(5), field(7)}), ElementsAre("0.010", "10", "8"));
}

TEST_F(DefiningTheJob, KeepsTheDesignOfOtherTypesAfterAJobByHeightOrOnALine)
{
    playAll(kWallPoint);
    // It aims with the vertical offset of the rock it meets, which designs nothing.
    startJob({"set 1 1", "set 2 1316", "set 7 623"});
    runFrom(kRightWall);
    play("expect Within tolerance", "key Esc", "set 1 3");
    // Kept to compare with after the job on the line, which must not write its own offsets here.
    const Lines offsets{field(4), field(3)};
    EXPECT_EQ(offsets[1], "1.000");

    // Its stationing and offsets are those of the line.
    startJob({"set 1 5", "set 5 2684573", "set 6 1171713", "set 7 624", "set 8 2684576", "set 9 1171715", "set 10 624",
              "set 11 0.5", "set 12 1"});
    runFrom(kFace);
    play("expect Within tolerance", "key Esc", "set 1 3");
    EXPECT_EQ((Lines{field(4), field(3)}), offsets);
    play("set 1 0");
    // 1316 is the stationing of the job by height; the job on the line ran in between and left it
    // alone.
    EXPECT_THAT((Lines{field(2), field(3)}), ElementsAre("1316.000", "1.000"));
    play("key F1", "expect Not measured yet");
}

TEST_F(DefiningTheJob, KeepsTheLineAndTheDesignHeightAfterAJobAlongTheAxis)
{
    // Point 1 starts the line and, by its height, is the design height of a job by height.
    playAll({"set 1 5", "set 5 2684573", "set 6 1171713", "set 7 623.5", "set 8 2684576", "set 9 1171715"});
    startJob(kWallPoint);
    runFrom(kRightWall);
    play("expect Within tolerance", "key Esc", "set 1 5");
    EXPECT_THAT(fields(5), ElementsAre("2684573.000", "1171713.000", "623.500"));
    play("set 1 1");
    EXPECT_EQ(field(7), "623.500");

    // A job by height takes its own height along its series.
    startJob({"set 2 1316", "set 7 623", "set 15 0", "set 18 -0.5"});
    runFrom(kRightWall);
    play("expect Within tolerance", "key F5", "wait", "expect Within tolerance", "key Esc");
    // One step of the series: 623 + -0.5 = 622.5, at the same stationing because field 15 is 0.
    EXPECT_EQ(field(7), "622.500");
}

TEST_F(DefiningTheJob, SetsOutWhatWasEnteredThoughItCouldNotBeStored)
{
    startJob(kWallPoint);
    play("key Esc", "set 1 2", "set 2 1325", "set 4 -1.5");
    // A folder in the way of the new file, while the old one can still be read.
    std::filesystem::create_directory(Common::PersistentStoreC(QDXApplications::kApplicationId).GetFile().string() +
                                      ".new");
    play("key F1");
    runFrom(kRoof);
    // Both values differ from those of the job run before, so a job read back from the old file
    // would not pass.
    EXPECT_NEAR(spotOnAxis().stationing, 1325.0, kTolerance);
    EXPECT_NEAR(spotOnAxis().horizontalOffset, -1.5, kTolerance);
}

TEST_F(DefiningTheJob, ChangesItsSettingsOnlyWhenConfirmed)
{
    play("key F3", "expect Settings: Stationing - Vert. offset", "set 1 0", "set 3 1.5", "set 1 1", "key F1");
    play("key F3", "set 4 0.5", "set 1 0", "set 3 2", "key Esc", "key F3");
    // The first round was confirmed with F1 and holds. The second was left with Esc, so neither
    // its 0.5 nor its choice of a reflector remains.
    EXPECT_THAT((Lines{field(1), field(2), field(4)}), ElementsAre("Reflectorless", "---", "0.020"));

    // The height of the pole outlasts work on the bare rock.
    play("key F1");
    restart();
    play("choose 2", "choose 3", "key F3", "key F1", "key F3", "set 1 0");
    // 1.5 was confirmed and 2 was not. The field shows only with a reflector, hence the "set 1 0"
    // before it is read.
    EXPECT_EQ(field(3), "1.500");
}

TEST_F(DefiningTheJob, HoldsBackANegativeToleranceAsItDoesWhatIsNotANumber)
{
    play("key F3", "key Down", "key -", "key 5", "key F1", "expect The value must be above 0",
         "expect Tolerance: -5 m (editing)");
    // The refused entry is still being edited, so Esc drops only the entry, and F1 then confirms
    // the settings with the old tolerance.
    play("key Esc", "key F1", "key F3");
    EXPECT_EQ(field(4), "0.020");
}

TEST_F(DefiningTheJob, FollowsTheReflectorChosenOnTheInstrument)
{
    // Reads the configuration anew at each call, so that the checks see what the instrument is set
    // to and not what the panel says.
    const auto edmType = []
    {
        TPI::MeasConfigC config;
        config.Get();
        return config.GetEdmType();
    };
    play("key F3", "set 1 0", "key F3", "select Dudoz Mini", "key F1");
    EXPECT_THAT(field(2), HasSubstr("Mini"));
    EXPECT_EQ(edmType(), TPI::EdmType::Prism);

    // Reflectorless stands in the same list as the reflectors, and choosing it there also switches
    // the target in field 1.
    play("key F3", "select Reflectorless", "key F1");
    EXPECT_EQ(field(1), "Reflectorless");
    EXPECT_EQ(edmType(), TPI::EdmType::Reflectorless);
}

} // namespace
} // namespace QDX::Testing
