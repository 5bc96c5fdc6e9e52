#include "tests/applications/profilescan/ScanTest.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace QDX::Testing
{
namespace
{

using testing::Pointwise;

using ProfileScan = ScanTest;

/// Where a scan is started again, and how.
struct Plane
{
    const char* name;
    const char* scanType;
    const char* stage;
    /// For a vertical profile, the Hz that the telescope is turned to; its face decides which way round the profile
    /// runs in space.
    const char* hz;
};

void PrintTo(const Plane& plane, std::ostream* out)
{
    *out << plane.name;
}

/// The profile that each scan starts again over: 150 to 250 gon, decreasing, which for a vertical profile runs
/// through the zenith, and for a horizontal one across north.
constexpr double kStart = 150.0;
constexpr double kEnd = 250.0;
constexpr double kFirstStep = 5.0;

class StartingAgain : public ScanTest, public testing::WithParamInterface<Plane>
{
protected:
    /// The panel of a new position, with the profile's range and this step.
    void openPanel(double step)
    {
        play("choose 3", "wait", "key F3", "set 1 0", "set 2 " + std::to_string(step), "set 4 1", "set 5 1",
             "set 6 " + std::to_string(kStart), "set 7 " + std::to_string(kEnd), "key F1", "wait");
        ++m_position;
    }
    /// Turns the telescope by hand to this angle of the scan, and starts.
    void startFrom(double angle)
    {
        const Plane& plane = GetParam();
        play(std::string(plane.scanType) == kHorizontalScan
                 ? StringC::Format("aim %.4f 100", angle).ToStdString()
                 : StringC::Format("aim %s %.4f", plane.hz, angle).ToStdString(),
             "key F1", "wait");
    }
    Points ofThisPosition() { return storedPoints("KRB_" + std::to_string(m_position) + "_"); }

    int m_position = 0;
};

// The scan goes down from its start, so "before the start" is above it.
TEST_P(StartingAgain, GoesWhereTheSameScanGoesOnAnEmptyPanelAndMeasuresOnlyWhatTheProfileLacks)
{
    struct Aim
    {
        const char* what;
        /// gon before the start, in the sense of the scan, as a function of the step.
        double before;
        double steps;
    };
    const std::vector<Aim> aims{{"a hair before the start", 0.01, 0}, {"0.05 gon before the start", 0.05, 0},
                                {"0.3 gon before the start", 0.3, 0}, {"half a step before the start", 0.0, 0.5},
                                {"a step before the start", 0.0, 1},  {"two steps before the start", 0.0, 2},
                                {"within the range", -52.3, 0},       {"a hair past the end", kEnd - kStart - 0.01, 0}};
    // Finer, the same, coarser, and one that does not divide the first.
    const std::vector<double> steps{2.5, kFirstStep, 10.0, 2.0};

    setUpStation();
    loadProjectForScanning();
    configure(GetParam().scanType);
    chooseStage(GetParam().stage);
    for (const double step : steps)
        for (const Aim& aim : aims)
        {
            const std::string what = StringC::Format("%s, every %.1f gon", aim.what, step).ToStdString();
            const double from = kStart + aim.before + aim.steps * step;

            openPanel(step);
            startFrom(from);
            const Points onAnEmptyPanel = ofThisPosition();
            play("key Esc");

            openPanel(kFirstStep);
            play("key F1", "wait");
            const Points first = ofThisPosition();
            ASSERT_THAT(first, testing::Not(testing::IsEmpty())) << what;
            play("key F3", "set 2 " + std::to_string(step), "key F1", "wait");
            startFrom(from);
            const Points all = ofThisPosition();
            play("key Esc");

            // A sight is held by a stored one nearer than a tenth of the finer of their steps.
            expectOnlyWhatTheProfileLacked(onAnEmptyPanel, first, all, std::min(step, kFirstStep) / 10, what);
        }
}

TEST_F(ProfileScan, AScanStoppedOrPausedAnywhereGoesOnAsIfItHadNot)
{
    struct Step
    {
        const char* what;
        std::vector<std::string> settings;
        /// Metres. Each distance step is reckoned from the distances measured before it, so their noise carries on.
        double sameAs;
    };
    const std::vector<Step> steps{{"every 5 gon", {"set 1 0"}, 0.005},
                                  {"every 0.25 m", {"set 1 1", "set 3 0.25"}, 0.01}};
    struct Break
    {
        const char* what;
        const char* key;
        std::size_t after;
    };
    const std::vector<Break> breaks{{"stopped", "key F1", 1},  {"paused", "key F2", 1},   {"stopped", "key F1", 10},
                                    {"paused", "key F2", 10},  {"stopped", "key F1", 25}, {"paused", "key F2", 25},
                                    {"stopped", "key F1", 40}, {"paused", "key F2", 40},  {"stopped", "key F1", 59}};

    setUpStation();
    loadProjectForScanning();
    int position = 0;
    const auto scanWith = [&](const Step& step, const Break* interruption)
    {
        play("choose 3", "wait", "key F3");
        for (const std::string& setting : step.settings)
            play(setting);
        play("key F1", "wait", "key F1");
        const std::string prefix = "KRB_" + std::to_string(++position) + "_";
        if (interruption)
        {
            while (storedPoints(prefix).size() < interruption->after && instrument().IsBusy())
                play("wait 100");
            play(interruption->key, "wait", "key F1");
        }
        play("wait");
        const Points points = storedPoints(prefix);
        play("key Esc");
        return points;
    };
    // The telescope reads where its motors stopped, a little off the angle sent, and the scan goes on from there.
    for (const Step& step : steps)
    {
        const Points whole = scanWith(step, nullptr);
        double worst = 0.0;
        for (const Break& interruption : breaks)
        {
            const Points again = scanWith(step, &interruption);
            EXPECT_THAT(again, Pointwise(IsWithin(step.sameAs), whole))
                << step.what << ", " << interruption.what << " after " << interruption.after;
            for (std::size_t index = 0; index < std::min(again.size(), whole.size()); ++index)
                worst = std::max(worst, again[index].distanceTo(whole[index]));
        }
        RecordProperty(step.what, static_cast<int>(worst * 1e6));
    }
}

INSTANTIATE_TEST_SUITE_P(ProfileScan, StartingAgain,
                         testing::Values(Plane{"Vertical", "set 2 0", "Excavation", "168.1891"},
                                         Plane{"Tilted", "set 2 0", "Inner lining", "168.1891"},
                                         Plane{"Horizontal", "set 2 1", "Excavation", ""},
                                         Plane{"OtherFace", "set 2 0", "Excavation", "368.1891"}),
                         [](const testing::TestParamInfo<Plane>& plane) { return std::string(plane.param.name); });

} // namespace
} // namespace QDX::Testing
