#include "business/util/TpsMeasConfigBackup.h"

#include "platform/base/Assertion.h"
#include "tests/support/SimulatedInstrument.h"

#include <gmock/gmock.h>

namespace QDXApplicationsBusiness
{
namespace
{

TEST(TpsMeasConfigBackup, LeavesTheInstrumentAsTheSurveyorHadIt)
{
    QDX::Testing::SimulatedInstrument bench;
    TPI::MeasConfigC surveyors;
    surveyors.SetReflectorName("Reflective Tape");
    surveyors.SetReflectorHeight(1.3F, TPI::HeightUnit::Metre);
    surveyors.SetEdmMode(TPI::EdmMode::Fast);
    surveyors.Activate();
    const auto laserOff = TpsMeasConfigBackup::backup();
    bench.instrument->ActivateLaserPointer();
    const auto laserOn = TpsMeasConfigBackup::backup();

    for (const TpsMeasConfigBackup* backup : {laserOff.get(), laserOn.get(), laserOff.get()})
    {
        TPI::MeasConfigC config;
        config.SetEdmType(TPI::EdmType::Reflectorless);
        config.Activate();
        backup->restore();
        config.Get();
        EXPECT_TRUE(config == surveyors);
        EXPECT_EQ(bench.instrument->IsLaserPointerActive(), backup == laserOn.get());
    }
}

TEST(TpsMeasConfigBackup, ReportsAndGoesOnWithoutAnInstrument)
{
    HALTools::AssertionLogC assertions;
    TpsMeasConfigBackup::backup()->restore();
    EXPECT_THAT(assertions.TakeExpressions(),
                testing::ElementsAre("oConfig.Get()", "oConfig.Get()", "oConfig.Activate()"));
}

} // namespace
} // namespace QDXApplicationsBusiness
