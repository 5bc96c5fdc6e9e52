#pragma once

#include "platform/base/Angles.h"
#include "platform/database/DbTransaction.h"
#include "platform/instrument/MeasConfig.h"
#include "platform/instrument/SurveyModel.h"
#include "tests/fixture/PlugInTest.h"

#include <cmath>

namespace QDX::Testing
{

/// Works the station setup from the main menu, and compares the instrument with where it truly stands.
class SetupTest : public PlugInTest
{
protected:
    static constexpr const char* kAutomatic = "set 1 1";
    static constexpr const char* kReflectorless = "set 2 1";
    static constexpr const char* kTwoFaces = "set 5 1";
    static inline const std::vector<std::string> kFourPrisms{"CP22", "CP23", "CP24", "CP25"};

    /// From the main menu to the first page, with these changes to the settings.
    template <typename... Settings>
    void begin(const Settings&... settings)
    {
        play("choose 3", "choose 1", settings..., "key F1", "choose 2");
    }

    void measure(const std::vector<std::string>& targets)
    {
        for (const std::string& target : targets)
            play("aim " + target, "key F1", "wait");
    }

    /// From the page that calculates to the one that sets the station.
    void calculateAndVerify() { play("key F1", "expect Check the position", "key F1", "wait", "key F1"); }

    void calculateAndSet()
    {
        calculateAndVerify();
        play("key F1", "expect Station and orientation are set");
    }

    void movePrism(const StringC& id, double east, double up)
    {
        SDI::CoordinateC& prism = std::ranges::find(site().prisms, id, &Host::Prism::id)->coordinate;
        prism = {prism.GetEast() + east, prism.GetNorth(), prism.GetHeight() + up};
    }

    /// The instrument refuses a station that it cannot keep.
    void blockStationStore()
    {
        std::filesystem::create_directories(state() / "settings" / "10070.store" / "in the way");
    }

    double missOf(const SDI::CoordinateC& station)
    {
        const SDI::CoordinateC truth = site().position;
        return std::hypot(station.GetEast() - truth.GetEast(), station.GetNorth() - truth.GetNorth(),
                          station.GetHeight() - truth.GetHeight());
    }

    /// What the instrument adds to its circle, in radians.
    double orientation() { return instrument().GetMeasData().GetHz() - simulator().GetReading().hz; }

    void expectTrueStation()
    {
        const double orientationError = std::remainder(orientation() - site().orientation, Math::kFullCircle);
        EXPECT_NEAR(GeoMath::ConvertAngleToGon(orientationError), 0.0, 0.01);
        EXPECT_LT(missOf(TBL::SurveyModelC().GetStation().GetCoordinate()), 0.002);
    }

    /// From the menu of the station setup: leaves it, and finds the instrument as it was when first switched on.
    void leaveAndExpectNothingChanged()
    {
        play("wait", "expect [1] Settings", "key Esc", "expect [3] Station setup");
        TPI::MeasConfigC config;
        ASSERT_TRUE(config.Get());
        EXPECT_TRUE(config == TPI::MeasConfigC());
        EXPECT_FALSE(instrument().IsLaserPointerActive());
        EXPECT_NEAR(orientation(), 0.0, 1e-12);
        EXPECT_TRUE(TBL::SurveyModelC().GetStation().GetCoordinate() == SDI::CoordinateC());
    }

    /// Points that the job holds already, under these ids, as earlier work would have left them.
    void holdPoints(const std::vector<StringC>& ids)
    {
        run(
            [&]
            {
                ODM::DbTransactionC transaction;
                transaction.Begin();
                for (const StringC& id : ids)
                    job().CreateTechnicalPoint(id, SDI::PointC({1.0, 2.0, 3.0}));
                transaction.Commit();
            });
    }

    Table storedPoints() { return query("SELECT id, east, north, height FROM points"); }
    std::string log() const { return readFile(logFile("setup.log")); }
};

} // namespace QDX::Testing
