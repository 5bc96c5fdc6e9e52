/*
 * Makes setups fail, through moved prisms, missing control points, failed distances, or a job or
 * instrument that refuses the station, and checks what the surveyor is told and what is left
 * behind. Faults are injected just before the key that meets them, and their optional count says
 * how many calls still succeed first. Where the job itself fails, the assertions it raises are
 * expected and taken by the test. Most tests close with leaveAndExpectNothingChanged, while some
 * go on to a good station to show that the failure can be recovered from.
 */
#include "platform/base/DateTime.h"
#include "tests/applications/setup/SetupTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace QDX::Testing
{
namespace
{

using SetupFailure = SetupTest;

TEST_F(SetupFailure, AMovedPrismIsRejectedWithItsDeviations)
{
    movePrism("CP23", 0.0, 0.04);
    begin();
    measure(kFourPrisms);
    play("key F1", "expect No station found within the tolerances", "key F5", "expect height: 0.015 m", "key F1");
    // The page offers nothing on F6 when there is no station.
    EXPECT_THAT(caption(GUI::Key::F6), IsEmpty());
    play("key F1");

    leaveAndExpectNothingChanged();
    EXPECT_THAT(storedPoints(), IsEmpty());
    EXPECT_THAT(log(), HasSubstr("Pos stdv"));
}

TEST_F(SetupFailure, AStationFarAwayFromItsPrismsShowsHowLittleItIsKnown)
{
    // Four prisms within 1.4 m of each other, 16 m straight ahead: a slight turn of their cluster moves the station.
    Host::Site& cavern = site();
    cavern.rock = {};
    cavern.prisms.clear();
    std::vector<std::string> ids;
    for (const auto& [across, ahead, up] :
         {std::tuple{-0.5, 16.0, 1.0}, {0.4, 16.2, 0.3}, {-0.2, 16.8, 1.3}, {0.5, 15.7, 1.2}})
    {
        // Ahead runs along the azimuth and across at right angles to its right. With an azimuth of
        // 0, the first prism lies 16 m north and 0.5 m west of the instrument.
        const double azimuth = cavern.orientation;
        ids.push_back("Cluster " + std::to_string(ids.size() + 1));
        cavern.prisms.push_back({StringC(ids.back()),
                                 {cavern.position.GetEast() + ahead * std::sin(azimuth) + across * std::cos(azimuth),
                                  cavern.position.GetNorth() + ahead * std::cos(azimuth) - across * std::sin(azimuth),
                                  cavern.position.GetHeight() + up}});
    }
    // The control points equal the prisms, so it is not a moved prism that spoils the result but
    // the weak geometry.
    cavern.controlPoints = cavern.prisms;

    begin("set 6 0.001");
    measure(ids);
    play("key F1", "expect No station found within the tolerances", "key F5");
    double east = 0.0;
    double north = 0.0;
    // Both numbers must be read, hence 2. If the label is missing from the screen, substr throws
    // and the test fails as well.
    ASSERT_EQ(std::sscanf(screen().substr(screen().find("Std. deviation east")).c_str(),
                          "Std. deviation east: %lf m Std. deviation north: %lf", &east, &north),
              2)
        << screen();
    // The tolerance of 0.001 applies to east and north together: 0.0008 m in both gives 0.0011 m,
    // which is too much.
    EXPECT_GT(std::hypot(east, north), 0.001);
    play("key F1", "key F1");
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, EachToleranceAloneRejects)
{
    movePrism("CP23", 0.02, 0.0);
    struct Case
    {
        const char* position;
        const char* orientation;
        const char* page;
    };
    // The first case passes with both tolerances wide. The others narrow one of them, so each
    // rejection is due to that tolerance alone.
    for (const Case& tolerance : {Case{"0.01", "0.1", "Check the position"}, Case{"0.002", "0.1", "No station"},
                                  Case{"0.01", "0.005", "No station"}})
    {
        begin(std::string("set 6 ") + tolerance.position, std::string("set 7 ") + tolerance.orientation);
        measure(kFourPrisms);
        play("key F1", std::string("expect ") + tolerance.page, "key Esc", "key Esc");
    }
}

TEST_F(SetupFailure, TargetsThatMatchNoControlPointsShowNoEarlierDeviations)
{
    movePrism("CP23", 0.0, 0.04);
    movePrism("CP26", -0.5, -0.5);
    begin();
    measure(kFourPrisms);
    play("key F1", "key F1", "choose 2");

    // CP26 stands half a metre off in place of CP23, so the targets as a whole fit nothing. The
    // deviations must read 0.000 and not what the first calculation left.
    measure({"CP21", "CP22", "CP24", "CP26"});
    play("key F1", "expect No station found", "key F5", "expect match no control points", "expect height: 0.000 m");
    play("key F1", "key F1");
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, TooFewControlPointsAreAnnouncedAndGiveNoStation)
{
    // Keeps the last three control points, although four targets are measured below.
    site().controlPoints.erase(site().controlPoints.begin(), site().controlPoints.end() - 3);
    play("choose 3", "expect Message 6858: The control job holds too few points", "key F1", "choose 2");
    measure(kFourPrisms);
    play("key F1", "expect No station found", "key F1");
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, MoreThan500ControlPointsAreAnnounced)
{
    // The limit itself is still accepted: 500 points bring no message, 501 do. The list is kept
    // between the rounds, so the second adds a single point.
    for (const int count : {500, 501})
    {
        switchOff();
        std::filesystem::remove_all(state());
        for (auto& points = site().controlPoints; std::ssize(points) < count;)
            points.push_back({StringC::Format("Far %d", points.size()), {}});
        play("choose 3");
        EXPECT_EQ(screen().find("more than 500") != std::string::npos, count > 500) << screen();
    }
}

TEST_F(SetupFailure, AnUnreadableControlJobIsReported)
{
    job(ABL::Job::Control).FailNext(ODM::DbFault::Read);
    play("choose 3", "expect The control job cannot be read", "key F1", "expect 0 control points read");
    // One failed read raises two assertions.
    EXPECT_THAT(takeAssertions(), ElementsAre("false", "false"));
}

TEST_F(SetupFailure, ASearchThatFindsTooFewPrismsSaysSo)
{
    site().prisms.resize(3);
    begin(kAutomatic);
    play("key F1", "wait", "expect Message 6863: Not enough targets found!", "key F1");
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, ATargetMeasuredTwiceIsRefusedEvenInTheOtherFace)
{
    begin();
    measure({"CP22", "CP23"});
    // Turns to the second face, where CP22 gives other circle readings but is still the same
    // target. The count has to stay at 2.
    play("aim 0 300");
    measure({"CP22"});
    play("expect Message 6863: This target has already been measured", "key F1", "expect 2 / 4", "key Esc");
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, AFailedDistanceStoresNothing)
{
    begin();
    // The second target is a bare direction, 20 gon from the zenith, where no distance can be
    // measured.
    measure({"CP22", "0 20"});
    play("expect Message 6863: The target could not be measured", "key F1", "expect 1 / 4",
         "expect Measurement failed");
    play("key Esc");
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, TheLaserComesBackForAimingAgain)
{
    begin();
    measure({"0 20"});
    play("expect could not be measured", "key F1");
    EXPECT_TRUE(instrument().IsLaserPointerActive());

    play("aim CP22", "key F1");
    // The laser goes off while a prism is measured, and Esc has to bring it back.
    EXPECT_FALSE(instrument().IsLaserPointerActive());
    play("key Esc");
    EXPECT_TRUE(instrument().IsLaserPointerActive());
}

TEST_F(SetupFailure, AFailedSecondFaceDropsTheFirst)
{
    begin(kTwoFaces);
    // Lets one distance through, so the first face succeeds and the second fails.
    simulator().failNextDistance(TPI::MeasError::NoTarget, 1);
    measure({"CP21"});
    play("expect could not be measured", "key F1", "expect 0 / 4");

    // These four do not include CP21, so its name in the log would come from the half-finished
    // measurement.
    measure(kFourPrisms);
    calculateAndSet();
    EXPECT_THAT(log(), Not(HasSubstr("-> CP21")));
}

TEST_F(SetupFailure, TwoFacesOnDifferentTargetsAreAFailedMeasurement)
{
    begin(kTwoFaces);
    play("aim CP24", "key F1");
    while (instrument().GetMeasData().GetFace() == SDI::Face::One)
        play("wait 10");

    // A gon to the side: near enough for the instrument to find it.
    SDI::CoordinateC& prism = simulator().site().prisms.at(3).coordinate;
    // Index 3 must be the prism aimed at, CP24. It moves once the first face is done, so the two
    // faces see different places.
    prism.SetNorth(prism.GetNorth() + 0.1);
    play("wait", "expect could not be measured", "key F1", "expect 0 / 4");
    // The distance is valid, so the failure comes from the faces disagreeing and not from a
    // missing distance.
    EXPECT_TRUE(instrument().GetMeasData().IsValid(SDI::ValidDistance));
}

TEST_F(SetupFailure, TheSearchGoesOnAfterAFailedDistance)
{
    begin(kAutomatic);
    // Two distances succeed and the third fails, which leaves five of the six prisms.
    simulator().failNextDistance(TPI::MeasError::NoTarget, 2);
    play("key F1", "wait", "expect could not be measured", "key F1", "wait", "expect 5 / 5");
    calculateAndSet();
    expectTrueStation();
}

TEST_F(SetupFailure, AStationThatTheJobDoesNotTakeIsNotSet)
{
    begin();
    measure(kFourPrisms);
    calculateAndVerify();
    job().FailNext(ODM::DbFault::Commit);
    play("key F1", "expect Position not set!");

    EXPECT_THAT(takeAssertions(), ElementsAre("false", "false"));
    EXPECT_THAT(storedPoints(), IsEmpty());
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, AnInstrumentThatRefusesTheStationSaysSo)
{
    begin();
    measure(kFourPrisms);
    calculateAndVerify();
    blockStationStore();
    play("key F1", "expect Message 6802: Setting position failed. Instrument is not positioned!", "key F1",
         "expect Position not set!");

    // The job had taken the point before the instrument refused, so it must have been removed
    // again.
    EXPECT_THAT(storedPoints(), IsEmpty());
    EXPECT_THAT(log(), Not(HasSubstr("Backsight set")));
    leaveAndExpectNothingChanged();
}

TEST_F(SetupFailure, AStationPointThatTheJobCannotGiveUpAgainIsNamed)
{
    begin();
    measure(kFourPrisms);
    calculateAndVerify();
    blockStationStore();
    // The station point is stored; taking it out again fails.
    job().FailNext(ODM::DbFault::Commit, 1);
    play("key F1", "expect Message 6802: Setting position failed. Instrument is not positioned!", "key F1");

    const Table points = storedPoints();
    ASSERT_EQ(points.size(), 1U);
    // This second message follows once the first is confirmed, and gives the id of the point left
    // in the job.
    play("expect Message 6802: The job keeps station point " + points[0][0] +
             ", but the instrument is not positioned on it!",
         "key F1", "expect Position not set!");
    EXPECT_THAT(takeAssertions(), ElementsAre("false"));
    EXPECT_THAT(log(), Not(HasSubstr("Backsight set")));
    leaveAndExpectNothingChanged();
}

// Where the job cannot say whether it holds an id, that id may name another station already.
TEST_F(SetupFailure, AJobThatCannotBeSearchedForAFreeIdTakesNoStation)
{
    const GeoMath::DateTime moment = GeoMath::ComposeDateTime(2026, 12, 29, 10, 0, 0);
    // The moment and the two seconds after it are held: the search reads each of them, and then the free one.
    const std::vector<StringC> held{"20261229100000", "20261229100001", "20261229100002"};

    begin();
    holdPoints(held);
    // Runs up to and including the number of held ids, because the read of the free second can
    // fail too.
    for (int failing = 0; failing <= std::ssize(held); ++failing)
    {
        SCOPED_TRACE("the search fails at second " + std::to_string(failing));
        measure(kFourPrisms);
        calculateAndVerify();
        const GuiPlus::VirtualCalendarC calendar(moment);
        // With failing at 2, the reads for 10:00:00 and 10:00:01 succeed and the one for 10:00:02
        // fails.
        job().FailNext(ODM::DbFault::Read, failing);
        play("key F1", "expect Position not set!");

        EXPECT_THAT(takeAssertions(), ElementsAre("false", "false"));
        EXPECT_EQ(storedPoints().size(), held.size());
        // The instrument still has the default coordinate, so no station has reached it.
        EXPECT_TRUE(TBL::SurveyModelC().GetStation().GetCoordinate() == SDI::CoordinateC());
        play("wait", "expect [1] Settings", "choose 2");
    }
    EXPECT_THAT(log(), Not(HasSubstr("Backsight set")));

    // Once the job can be read again, the station gets the first free second.
    measure(kFourPrisms);
    calculateAndVerify();
    // The calendar of each round ended with it, so the moment has to be set again.
    const GuiPlus::VirtualCalendarC calendar(moment);
    play("key F1", "expect Station and orientation are set");
    EXPECT_EQ(storedPoints().back()[0], "20261229100003");
}

} // namespace
} // namespace QDX::Testing
