/*
 * Drives the measuring controller base through a probe that opens up its protected calls and
 * records the completions it is told of. Commands reach the simulated instrument, and playing
 * "wait" lets them finish, so results are compared after a wait. The fixture notes the
 * instrument's settings before the controller is active, to compare them with those it leaves
 * behind.
 */
#include "applications/framework/controllers/CMeasControllerBase.h"
#include "tests/applications/framework/MainModelTest.h"

#include <numbers>

namespace QDXApplications
{

namespace
{

using std::numbers::pi;
using testing::ElementsAre;

// Makes the protected calls public and keeps the completion codes in order of arrival. Its two
// options are fixed, so a change in the command's distance option comes from the base.
class Probe : public CMeasControllerBase
{
public:
    using CMeasControllerBase::CMeasControllerBase;
    using CMeasControllerBase::OnActivate;
    using CMeasControllerBase::OnDeactivate;
    using CMeasControllerBase::setMeasConfig;

    std::vector<ABL::ReturnCode> distances;
    std::vector<TBL::Completion> positionings;

private:
    void onStart() override {}
    void onDistanceDone(ABL::ReturnCode code) override { distances.push_back(code); }
    void onPositioningDone(TBL::Completion completion) override { positionings.push_back(completion); }
    void onMeasurementResult() override {}
    bool targetOption() const override { return true; }
    bool distanceOptionOff() const override { return false; }
};

TPI::MeasConfigC instrumentConfig()
{
    TPI::MeasConfigC config;
    // Replaces the defaults with what is set on the instrument now.
    config.Get();
    return config;
}

class MeasControllerBase : public MainModelTest
{
protected:
    void SetUp() override
    {
        MainModelTest::SetUp();
        // Has to come before activating and setting a mode, or the settings found would already be
        // changed ones.
        m_found = instrumentConfig();
        m_probe.emplace(m_model.get());
        m_probe->OnActivate();
        measureRock(TPI::EdmMode::Standard);
    }

    void TearDown() override
    {
        // The probe was given a plain pointer to the model, so it goes before the model does.
        m_probe.reset();
        MainModelTest::TearDown();
    }

    void measureRock(TPI::EdmMode mode)
    {
        m_probe->setMeasConfig(TPI::EdmType::Reflectorless, mode, TPI::TargetMode::Manual, true, 1);
    }

    const TBL::MeasCommandC& command() { return m_probe->GetTask().GetCommand(); }

    TPI::MeasConfigC m_found;
    std::optional<Probe> m_probe;
};

TEST_F(MeasControllerBase, TurnsToWrappedAnglesInTheirFace)
{
    // Angles are brought into one full turn: -0.5 becomes 2 pi - 0.5, and 2 pi + 0.1 becomes 0.1.
    m_probe->setBothangles(-0.5, 2 * pi + 0.1);
    EXPECT_NEAR(m_probe->currentAngles().GetHz(), 2 * pi - 0.5, 1e-4);
    EXPECT_NEAR(m_probe->currentAngles().GetV(), 0.1, 1e-4);

    // Exactly half a turn still belongs to face one, and anything just above it to face two.
    m_probe->setVangle(pi);
    EXPECT_TRUE(command().HasAction(TBL::MeasAction::PositionFaceOne));
    m_probe->setVangle(pi + 0.01);
    EXPECT_TRUE(command().HasAction(TBL::MeasAction::PositionFaceTwo));

    m_probe->stopAll();
    play("wait");
    // Three turns were asked for, but a single completion arrives, for the stop.
    EXPECT_THAT(m_probe->positionings, ElementsAre(TBL::Completion::Stopped));
}

TEST_F(MeasControllerBase, KeepsAMeasuredPointOnlyWhileTheLastDistanceSucceeded)
{
    m_probe->positionAndMeasDistance(0.0, 0.0);
    EXPECT_TRUE(command().GetDistanceOption());
    play("wait");
    EXPECT_TRUE(m_model->isMeasuredPointValid());
    // With V at 0 the instrument looks straight up, so the whole slope distance turns into height.
    EXPECT_NEAR(m_model->getMeasuredPoint().height, m_probe->currentAngles().GetSlopeDistance(), 1e-3);

    simulator().failNextDistance();
    m_probe->measDistance();
    play("wait");
    // The point of the earlier, successful distance must not stay valid after a failure.
    EXPECT_FALSE(m_model->isMeasuredPointValid());

    m_probe->measDistance();
    // The distance option is off in the measurement after a failed one, and on again after an
    // aborted one.
    EXPECT_FALSE(command().GetDistanceOption());
    m_probe->stopAll();
    play("wait");
    EXPECT_THAT(m_probe->distances, ElementsAre(ABL::RC_OK, ABL::RC_FAILED, ABL::RC_ABORT));

    m_probe->measDistance();
    EXPECT_TRUE(command().GetDistanceOption());
}

TEST_F(MeasControllerBase, TakesTheNearestEdmModeAndLeavesTheInstrumentAsFound)
{
    measureRock(TPI::EdmMode::Tracking);
    EXPECT_EQ(m_probe->GetTask().GetValue(), 2000);

    simulator().info().edmModes.erase(TPI::EdmMode::Tracking);
    measureRock(TPI::EdmMode::Tracking);
    // With Tracking gone the controller falls back to FastTracking, and the task's value changes
    // from 2000 to 0.
    EXPECT_EQ(instrumentConfig().GetEdmMode(), TPI::EdmMode::FastTracking);
    EXPECT_EQ(m_probe->GetTask().GetValue(), 0);

    m_probe->measDistance();
    // Deactivating while a distance is running drops its result: no completion arrives afterwards,
    // and the instrument's settings are the ones found at the start.
    m_probe->OnDeactivate();
    play("wait");
    EXPECT_THAT(m_probe->distances, testing::IsEmpty());
    EXPECT_TRUE(instrumentConfig() == m_found);
}

} // namespace

} // namespace QDXApplications
