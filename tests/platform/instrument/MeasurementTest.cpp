/*
 * Tests measuring from request to stored point, against a simulated instrument and a real job
 * database. A Measurer starts requests and notes what it is told; the results arrive only while
 * wait() runs the loop. Several tests set a station, aim at a known prism and compare the computed
 * point with the true one, and others inject faults into the instrument, the database or the
 * settings. The last ones start the applications that position the telescope, choose a reflector
 * and set up a station, and check what their observers are told.
 */
#include "platform/instrument/Measurement.h"

#include "platform/base/Loop.h"
#include "platform/base/StatusLine.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/CommandRegistry.h"
#include "platform/gui/Screen.h"
#include "platform/instrument/InstrumentCommands.h"
#include "platform/instrument/MeasConfig.h"
#include "platform/instrument/MeasErrorHandler.h"
#include "platform/instrument/PositTelescopeController.h"
#include "platform/instrument/SetStation.h"
#include "tests/support/JobQuery.h"
#include "tests/support/SimulatedInstrument.h"

#include <gmock/gmock.h>

#include <cmath>

namespace QDX::Testing
{
namespace
{

using GUI::Key;
using GUI::ScreenC;
using TBL::MeasAction;
using namespace std::chrono_literals;
using namespace testing;

/// Notes what the platform tells a measuring controller.
class Measurer : public TBL::MeasurementC, public TBL::MeasErrorHandlerC
{
public:
    // The measurer owns this model, and the fixture keeps a reference to it.
    Measurer() { SetSurveyModel(std::make_unique<TBL::SurveyModelC>()); }

    // Takes angles in gon and hands them on in radians.
    void request(std::initializer_list<MeasAction> actions, double hzGon = 0.0, double vGon = 0.0)
    {
        TBL::MeasCommandC command;
        for (const MeasAction action : actions)
            command.AddAction(action);
        StartRequest(command, gon(hzGon), gon(vGon));
    }

    std::vector<std::string> events;
    std::function<void()> onceWhenDone;

private:
    void OnRequestDone(TBL::Completion completion) override
    {
        // The request must already be over when this is called, so that a handler can start the
        // next one from here.
        EXPECT_FALSE(IsRequestPending());
        events.push_back("done " + std::to_string(static_cast<int>(completion)));
        if (onceWhenDone)
            std::exchange(onceWhenDone, {})();
    }

    void onMeasurementResult() override { events.emplace_back("refresh"); }

    bool onMeasError(TPI::MeasError error) override
    {
        events.push_back("error " + std::to_string(static_cast<int>(error)));
        // Reports the error as handled, which keeps it off the status line.
        return true;
    }
};

MATCHER_P(IsAt, truth, "")
{
    const SDI::CoordinateC at = arg.GetCoordinate();
    // The distance in space must stay below a millionth of the coordinate unit.
    return std::hypot(at.GetEast() - truth.GetEast(), at.GetNorth() - truth.GetNorth(),
                      at.GetHeight() - truth.GetHeight()) < 1e-6;
}

class Instrument : public Test, public SimulatedInstrument
{
protected:
    // The status line is shared by the whole program and would still show the text of an earlier
    // test.
    Instrument() { HALTools::StatusLineC::Instance().Show({}); }
    // Closes the applications while the measurer and the observer still exist, since members are
    // destroyed after this body.
    ~Instrument() override { GUI::AppManagerC::Instance().CloseAll(); }

    /// What the measurer is told in that time.
    std::vector<std::string> wait(std::chrono::milliseconds time = 2s)
    {
        // Runs the loop for that time. Events noted before the call are returned as well, since
        // the record is emptied only here.
        HALTools::LoopC::Instance().RunFor(time);
        return std::exchange(measurer.events, {});
    }

    void measurePrism()
    {
        // Aims by hand first, because a distance needs a target in sight. A failed ASSERT leaves
        // just this helper, and the test goes on.
        ASSERT_TRUE(instrument->TurnByHand(simulator.readingTo(prism.id).value()));
        measurer.request({MeasAction::Distance});
        ASSERT_THAT(wait(), Contains("done 0"));
    }

    bool setTrueStation()
    {
        ODM::DbTransactionC transaction;
        transaction.Begin();
        TBL::SetStationC setup;
        setup.SetStationPoint(currentJob().CreateTechnicalPoint("S", SDI::PointC(simulator.site().position)));
        // The point is committed before Execute(), which has to find it in the job.
        transaction.Commit();
        // The azimuth of the present sight is the circle reading plus the orientation, so the
        // station comes out right wherever the telescope points.
        setup.SetBacksightAzimuth(simulator.site().orientation + simulator.GetReading().hz);
        return setup.Execute();
    }

    bool record(const char* id)
    {
        // Follows the order the platform asks for: clear the old result, take the snapshot, set
        // the id, then write. Without a valid distance the snapshot fails and nothing is written.
        measurer.GetMeasResults().Reset();
        if (!measurer.Store())
            return false;
        model.SetPointId(id);
        return measurer.GetMeasResults().Store();
    }

    void start(int application)
    {
        ASSERT_TRUE(ABL::CommandRegistryC::Instance().ExecuteCommand(application));
        // One observer is attached to each application started in a test, so their results collect
        // in notified in order.
        observer.Attach(GUI::AppManagerC::Instance().GetApplication(application)->GetSubject());
    }

    bool hasDistance() const { return model.GetMeasData().IsValid(SDI::ValidDistance); }
    static std::string status() { return HALTools::StatusLineC::Instance().GetText().ToStdString(); }
    std::vector<std::string> query(const char* sql) { return queryJob(jobs.GetFile(ABL::Job::Current), sql); }

    Measurer measurer;
    // Refers into the measurer and so has to be declared after it.
    TBL::SurveyModelC& model = *measurer.GetSurveyModel();
    const Host::Prism prism = simulator.site().prisms.at(2);
    std::vector<int> notified;
    // Declared after notified, so that it is destroyed before the vector its callback fills.
    OBS::ObserverC observer{[this](int, int value) { notified.push_back(value); }};
};

TEST_F(Instrument, TurnsAtOnceAndCompletesOnceAFewTenthsLater)
{
    measurer.request({MeasAction::PositionFaceTwo}, -10, 290);
    // The model shows the target before the loop has run, with -10 brought into the circle as 390.
    EXPECT_DOUBLE_EQ(model.GetMeasData().GetHz(), gon(390));
    EXPECT_EQ(model.GetMeasData().GetFace(), SDI::Face::Two);
    // The instrument refuses to be turned while the request is pending.
    EXPECT_FALSE(instrument->TurnByHand(0, 0));
    EXPECT_THAT(wait(50ms), IsEmpty());
    EXPECT_THAT(wait(650ms), ElementsAre("done 0", "refresh"));
    // Two more seconds bring no second completion.
    EXPECT_THAT(wait(), IsEmpty());
    EXPECT_EQ(model.GetMeasData().GetValidity(), SDI::ValidHz | SDI::ValidV);

    measurer.request({MeasAction::PositionFaceOne}, NAN, 100);
    EXPECT_THAT(wait(), ElementsAre("done 1", "refresh"));
    // A direction that is not a number fails the request and leaves the earlier angle in place.
    EXPECT_DOUBLE_EQ(model.GetMeasData().GetV(), gon(290));
}

TEST_F(Instrument, RefreshesOnlyAfterTheLastOfAChainOfRequests)
{
    measurer.onceWhenDone = [this] { measurer.request({MeasAction::PositionFaceOne}, 20, 100); };
    measurer.request({MeasAction::PositionFaceOne}, 10, 100);
    // The first completion starts the second request, so the refresh is held back until that one
    // is done too.
    EXPECT_THAT(wait(), ElementsAre("done 0", "done 0", "refresh"));
}

TEST_F(Instrument, ARequestCanBeReplacedStoppedOrCancelled)
{
    const auto fail = [this] { measurer.request({MeasAction::Distance}); };
    const auto succeed = [this] { measurer.request({MeasAction::PositionFaceOne}, 10, 100); };

    fail();
    succeed();
    // A replaced request ends silently; only its successor reports.
    EXPECT_THAT(wait(), ElementsAre("done 0", "refresh"));

    fail();
    measurer.StopAll();
    EXPECT_THAT(measurer.events, IsEmpty());
    // StopAll() does not call back at once. The notice with 2 comes from the loop, even in a wait
    // of no length.
    EXPECT_THAT(wait(0ms), ElementsAre("done 2", "refresh"));

    fail();
    measurer.StopAll();
    succeed();
    // A new request started before that notice is delivered replaces it.
    EXPECT_THAT(wait(), ElementsAre("done 0", "refresh"));

    // With nothing pending there is nothing to report, and Cancel() below ends a request without a
    // notice.
    measurer.StopAll();
    EXPECT_THAT(wait(), IsEmpty());
    fail();
    measurer.Cancel();
    EXPECT_THAT(wait(), IsEmpty());
}

TEST_F(Instrument, ARequestBelongsToThePartThatMadeIt)
{
    // The temporary is destroyed at the end of this statement and takes its request with it.
    Measurer().request({MeasAction::Distance});
    EXPECT_FALSE(instrument->IsBusy());

    measurer.request({MeasAction::PositionFaceOne}, 10, 100);
    // Another measurer's StopAll() leaves this request running.
    Measurer().StopAll();
    EXPECT_THAT(wait(), ElementsAre("done 0", "refresh"));
}

TEST_F(Instrument, AFailedDistanceGoesToTheHandlerOrElseToTheStatusLine)
{
    measurer.Register();
    // The 1 lets one distance succeed, so measurePrism() works and the request after it fails.
    simulator.failNextDistance(TPI::MeasError::WeakSignal, 1);
    measurePrism();
    measurer.request({MeasAction::Distance});
    EXPECT_THAT(wait(), ElementsAre("error 16", "done 1", "refresh"));
    // The earlier good distance is gone too; a failed request does not leave the old one behind.
    EXPECT_FALSE(hasDistance());
    EXPECT_EQ(status(), "");

    measurer.Unregister();
    // Turns to 10 gon from the zenith, where nothing reflects. With no handler registered, the
    // text goes to the status line.
    measurer.request({MeasAction::PositionFaceOne, MeasAction::Distance}, 0, 10);
    EXPECT_THAT(wait(), ElementsAre("done 1", "refresh"));
    EXPECT_EQ(measurer.GetTask().GetCode(), 15);
    EXPECT_THAT(status(), HasSubstr("no target"));
}

TEST_F(Instrument, ADistanceOutlastsItsStoreButNoChangeOfSightOrStation)
{
    // Each entry makes the measured distance obsolete: a new request, a turn, a reset of the
    // measurer, another station and a target search.
    const std::function<void()> changes[] = {
        [this] { measurer.request({MeasAction::Distance}); }, [this] { instrument->TurnByHand(1, 1); },
        [this] { measurer.Init(); }, [this] { setTrueStation(); },
        [] { ABL::CommandRegistryC::Instance().ExecuteCommand(ABL::kTargetSearchCommand); }};
    for (const auto& change : changes)
    {
        measurePrism();
        ASSERT_TRUE(record("P"));
        measurer.StoreDone();
        EXPECT_TRUE(hasDistance());
        change();
        EXPECT_FALSE(hasDistance());
        // With the distance gone, the snapshot is refused, so an old distance cannot be stored
        // under a new sight.
        EXPECT_FALSE(record("Q"));
        // Lets a request that the change has started run out before the next round.
        wait();
    }
}

TEST_F(Instrument, MeasuresFromTheStationAsSetAlsoAfterARestart)
{
    measurePrism();
    EXPECT_NEAR(model.GetTargetPoint().GetCoordinate().GetHeight(), 1.4068, 1e-6) << "from the origin";

    ASSERT_TRUE(setTrueStation());
    // Builds the instrument anew on the same simulator, so the station found afterwards must have
    // been saved.
    instrument.emplace(simulator);
    EXPECT_THAT(model.GetStation(), IsAt(simulator.site().position));
    // One starting position for each face; the computed point has to be the same.
    for (const double v : {100.0, 300.0})
    {
        instrument->TurnByHand(0, gon(v));
        measurePrism();
        EXPECT_THAT(model.GetTargetPoint(), IsAt(prism.coordinate)) << v;
    }

    TPI::MeasConfigC config;
    config.SetReflectorHeight(1.5F, TPI::HeightUnit::Metre);
    ASSERT_TRUE(config.Activate());
    measurePrism();
    // The reflector stands above the point, so its height of 1.5 is taken off.
    EXPECT_NEAR(model.GetTargetPoint().GetCoordinate().GetHeight(), prism.coordinate.GetHeight() - 1.5, 1e-6);

    for (double hz = 0.0; hz < 400.0; hz += 5.0)
    {
        instrument->TurnByHand(gon(hz), 1);
        // Compared without tolerance: an angle must come back exactly as set, in 80 steps round
        // the circle.
        ASSERT_EQ(model.GetMeasData().GetHz(), gon(hz));
    }
}

TEST_F(Instrument, StaysAsItWasWhenTheStationCannotBeSet)
{
    // No station point has been given, so there is nothing to set.
    EXPECT_FALSE(TBL::SetStationC().Execute());
    currentJob().FailNext(ODM::DbFault::Read);
    EXPECT_FALSE(setTrueStation());
    // A plain file takes the place where the settings are kept, so the station cannot be saved and
    // must not take effect.
    writeFile(state.path() / "settings", "in the way");
    EXPECT_FALSE(setTrueStation());
    EXPECT_THAT(model.GetStation(), IsAt(SDI::CoordinateC()));
    // The attempts must not alter the circle reading either.
    EXPECT_EQ(model.GetMeasData().GetHz(), 0.0);
}

TEST_F(Instrument, StoresTheSnapshotUnderTheIdThatIsSetAfterIt)
{
    setTrueStation();
    measurePrism();
    ABL::MeasResultsC& results = measurer.GetMeasResults();
    results.SetApplication(Measurer::CreateApplicationRef("Scan", 2, 15000, 0x7000D));
    ASSERT_TRUE(measurer.Store());
    EXPECT_FALSE(results.Store()) << "no id yet";
    // The turn drops the live distance, yet the point stored next is still the prism, since it
    // comes from the snapshot.
    instrument->TurnByHand(1, 1);
    model.SetPointId("P1");
    ASSERT_TRUE(results.Store());
    EXPECT_THAT(results.GetTechnicalPoint().Get().value().GetPosition(), IsAt(prism.coordinate));
    measurer.StoreDone();
    EXPECT_FALSE(results.Store()) << "not twice";

    measurePrism();
    ASSERT_TRUE(record("P2"));
    EXPECT_THAT(query("SELECT id FROM points"), ElementsAre("S", "P1", "P2"));
    // count() leaves out nulls. S has no application, while P1 and P2 have one, so the Reset() in
    // record() keeps the reference set above.
    EXPECT_THAT(query("SELECT count(application) FROM technical_points"), ElementsAre("2"));
}

TEST_F(Instrument, TellsTheSurveyorOfAPointThatWasNotStored)
{
    measurePrism();
    // The fault strikes at the commit, after the point has been written, so the empty query below
    // shows that the whole transaction was undone.
    currentJob().FailNext(ODM::DbFault::Commit);
    EXPECT_FALSE(record("P1"));
    EXPECT_THAT(status(), HasSubstr("P1 NOT stored"));
    EXPECT_TRUE(measurer.GetMeasResults().GetTechnicalPoint().IsNull());
    EXPECT_THAT(query("SELECT id FROM points"), IsEmpty());

    currentJob().FailNext(ODM::DbFault::Write);
    EXPECT_TRUE(Measurer::CreateApplicationRef("Scan", 2, 15000, 0).IsNull());
}

TEST_F(Instrument, RefusesWhatItsModelCannotDo)
{
    simulator.info().measuresReflectorless = false;
    simulator.info().edmModes.erase(TPI::EdmMode::Tracking);
    TPI::MeasConfigC config;
    EXPECT_FALSE(config.SetEdmMode(TPI::EdmMode::Tracking));
    config.SetEdmType(TPI::EdmType::Reflectorless);
    // The type is accepted while the configuration is being put together and refused on
    // activation. Get() then returns the defaults, so nothing of the refused one took effect.
    EXPECT_FALSE(config.Activate());
    ASSERT_TRUE(config.Get());
    EXPECT_EQ(config, TPI::MeasConfigC());
}

TEST_F(Instrument, ThePositionerNotifiesOnceEndsAndRunsAgain)
{
    constexpr int kPositioner = 2;
    auto application = std::make_unique<GUI::ApplicationC>();
    auto& parent = application->AddController(1, std::make_unique<GUI::ControllerC>());
    auto& positioner = parent.AddController(kPositioner, std::make_unique<TBL::PositTelescopeControllerC>());
    GUI::AppManagerC::Instance().RunApplication(std::move(application));
    observer.Attach(positioner.GetSubject());

    for (const double hz : {1.0, 2.0})
    {
        notified.clear();
        // These angles are radians, unlike those of request().
        positioner.SetTargetAngles(hz, 1.5);
        parent.SetActiveController(kPositioner);
        // The notification is not sent from within the activation but later by the loop. The
        // second round shows that the same positioner, with the observer still attached, can run
        // again.
        EXPECT_THAT(notified, IsEmpty());
        EXPECT_THAT(wait(), IsEmpty()) << "the measurer hears nothing";
        EXPECT_THAT(notified, ElementsAre(0));
        EXPECT_FALSE(positioner.IsActive());
        EXPECT_EQ(model.GetMeasData().GetHz(), hz);
    }

    parent.SetActiveController(kPositioner);
    // Closing in mid-movement must release the instrument as well.
    GUI::AppManagerC::Instance().CloseAll();
    EXPECT_FALSE(instrument->IsBusy());
}

TEST_F(Instrument, TheReflectorListChangesTheConfigurationUnlessLeftWithEsc)
{
    const auto choose = [this](int row, Key key)
    {
        start(ABL::kReflectorApplication);
        ScreenC::SelectListRow(row);
        ScreenC::PressKey(key);
        TPI::MeasConfigC config;
        config.Get();
        return std::pair(config.GetReflectorName(), config.GetEdmType());
    };
    EXPECT_THAT(choose(4, Key::F1), Pair("Reflectorless", TPI::EdmType::Reflectorless));
    EXPECT_THAT(choose(1, Key::Esc), Pair("Reflectorless", TPI::EdmType::Reflectorless));
    EXPECT_THAT(choose(1, Key::Enter), Pair("Dudoz Mini Prism", TPI::EdmType::Prism));
    // Leaving with Esc notifies too, although it changes nothing.
    EXPECT_THAT(notified, SizeIs(3));
}

TEST_F(Instrument, AKnownStationIsSetInEitherFaceAndNotifiedWithOne)
{
    start(ABL::kStationSetupApplication);
    ScreenC::EnterValue(1, "5");
    ScreenC::PressKey(Key::Esc);
    EXPECT_THAT(model.GetStation(), IsAt(SDI::CoordinateC()));

    // Both pairs point the same way: the second face adds 200 gon to the direction and reads 400
    // minus 100 for the vertical angle. The same azimuth therefore has to give the same station.
    for (const auto& [hz, v] : {std::pair(0.0, 100.0), std::pair(200.0, 300.0)})
    {
        start(ABL::kStationSetupApplication);
        instrument->TurnByHand(TPI::CircleReading{gon(hz), gon(v)});
        int field = 0;
        for (const char* value : {"2684566.8616", "1171713.4756", "621.7279", "137.25"})
            ASSERT_TRUE(ScreenC::EnterValue(++field, value));
        ScreenC::PressKey(Key::F1);
        measurePrism();
        EXPECT_THAT(model.GetTargetPoint(), IsAt(prism.coordinate));
    }

    start(ABL::kStationSetupApplication);
    // The telescope is turned away before F1, so the orientation must not come from the new
    // reading combined with the old azimuth.
    instrument->TurnByHand(1, 1);
    ScreenC::PressKey(Key::F1);
    measurePrism();
    EXPECT_THAT(model.GetTargetPoint(), IsAt(prism.coordinate)) << "untouched fields change nothing";
    // Esc gives 2 and each of the three F1 gives 1.
    EXPECT_THAT(notified, ElementsAre(2, 1, 1, 1));
}

} // namespace
} // namespace QDX::Testing
