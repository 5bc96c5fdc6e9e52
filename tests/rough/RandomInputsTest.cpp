/*
 * Lets a Monkey loose on the simulated instrument, shift by shift, and checks that nothing breaks.
 * Each shift empties the state, plays random lines while a Replay records them, finds its way
 * home, checks the job and switches off. Faults are looked for after each accepted line,
 * assertions and exceptions at each switching off. The counts by place are gathered over all
 * shifts in the one fixture object, which is why the shifts are a loop within a single test.
 */
#include "host/ScreenText.h"
#include "host/Script.h"
#include "host/window/OffscreenConsole.h"
#include "tests/rough/Monkey.h"
#include "tests/rough/Replay.h"
#include "tests/rough/RoughTest.h"
#include "tests/rough/RunLength.h"
#include "tests/rough/Watchdog.h"

#include <iostream>

namespace fs = std::filesystem;

namespace QDX::Testing
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

// Refused lines do not count, so a shift plays more lines than this.
constexpr int kInputsPerShift = 1000;
/// Eight in a row cover both sites, with and without a station and a project.
constexpr int kShortFormShifts = 8;
/// So many titles, tabs and boxes are reached by any eight shifts, and every dialog by fifty.
constexpr std::size_t kPlacesOfShortForm = 45;
constexpr int kShiftsToReachAll = 50;

// clang-format off
constexpr std::array kDialogs{
    "Home", "Information", "Known Station", "Reflectors", "Projects", "Project files", "Construction stages",
    "Design profiles", "Station setup settings", "Station setup: measuring", "Station setup: searching",
    "Profile scanning settings", "Vertical profile settings", "Horizontal profile settings", "String settings",
    "Vertical profile / Map", "Horizontal profile / Map", "String / Map", "Single point", "Remark", "Parallel profiles",
    "Parallel vertical profiles", "Parallel horizontal profiles", "Re-evaluation", "Recalculating", "Stage: ",
    "Setting-out settings", "Setting-out job", "Settings: ", "Choose a job", "Choose a point",
    "Stationing - Vert. offset /", "Stationing - Horiz. offset /", "Stationing - Height /",
    "Vert. offset - Horiz. offset /", "East - North /", "Line through two points /"};
// clang-format on

/// Each shift begins on an empty instrument, and depends on its seed alone.
class RandomInputs : public RoughTest
{
protected:
    // The bits of the seed choose the conditions: bit 0 the site, bit 1 leaves out the station,
    // bit 2 the project, and bit 3 brings both back. Seed 5 is the shaft with a station but no
    // project, seed 6 the tunnel with neither, and seeds 8 to 15 have both.
    void workShift(int seed)
    {
        const std::string siteName = seed & 1 ? "shaft" : "tunnel";
        useSite(siteName);
        // What an earlier shift stored would make this one depend on more than its seed, and the
        // replay starts from an empty folder too.
        fs::remove_all(state());
        m_replay.emplace(fs::path(QDX_REPLAY_FOLDER) / ("shift-" + std::to_string(seed) + ".sh"),
                         exampleFile("sites") / siteName);
        // Flushed, so that the number is seen even if the shift crashes.
        std::cout << "Shift " << seed << std::endl;

        Monkey monkey(seed, site());
        // Without either there is less to reach, so every other eight shifts have both.
        if (!(seed & 2) || seed & 8)
            monkey.send(stationErrand());
        if (!(seed & 4) || seed & 8)
            monkey.send(projectErrand());
        // These dice are apart from the monkey's, so pictures and battery changes use up none of
        // its draws.
        unleash(monkey, Dice(seed));

        if (!HasFailure())
            expectWayOut();
        if (!HasFailure())
            expectSoundJob();
        // Done after a failure as well, so that the shift always ends switched off; what it finds
        // still decides whether the script is kept.
        switchOffSoundly();
        if (HasFailure())
            std::cout << "To see it again: sh " << m_replay->file() << '\n' << readFile(m_replay->file());
        else
            fs::remove(m_replay->file());
    }

    void report() const
    {
        std::cout << m_inputs << " inputs\n";
        for (const auto& [place, inputs] : m_inputsByPlace)
            std::cout << inputs << "\ton " << place << '\n';
    }

    void expectReached(const std::string& place) const
    {
        EXPECT_THAT(m_inputsByPlace, Contains(Key(HasSubstr(place))));
    }

    std::map<std::string, int> m_inputsByPlace;

private:
    void unleash(Monkey& monkey, Dice dice)
    {
        constexpr int kInputsPerBattery = 400;
        constexpr int kInputsPerPicture = 50;

        m_replay->switchOn();
        for (const int end = m_inputs + kInputsPerShift; m_inputs < end && !HasFailure();)
        {
            // A new one for each round, so the limit holds for a single input with its picture and
            // switching off, not for the shift.
            const Watchdog watchdog;
            // Taken before the input, which is thus counted for the screen it was given on and not
            // for the one it led to.
            const GUI::ScreenState screen = screenState();
            if (dice.oneIn(kInputsPerPicture))
                paint(screen);
            if (give(monkey.next(screen, instrument().IsBusy())))
                count(screen);
            if (dice.oneIn(kInputsPerBattery))
            {
                switchOffSoundly();
                m_replay->switchOn();
            }
        }
    }

    /// False for a line that the screen refuses.
    bool give(const std::string& line)
    {
        m_replay->add(line);
        try
        {
            // Only a CommandError means a refusal. Any other exception leaves the shift and fails
            // the test.
            play(line);
        }
        catch (const Host::CommandError&)
        {
            m_replay->markRefused();
            return false;
        }
        EXPECT_THAT(host().takeFaults(), IsEmpty()) << screen();
        return true;
    }

    void paint(const GUI::ScreenState& screen)
    {
        // The picture is thrown away; what matters is that the screen gets drawn. The replay draws
        // it at the same point.
        m_replay->add("screenshot /dev/null");
        m_camera.saveScreenshot(screen, "/dev/null");
    }

    void count(const GUI::ScreenState& screen)
    {
        ++m_inputs;
        const StringC tab = screen.tabs.empty() ? StringC() : " / " + screen.tabs[screen.activeTab];
        // A message hides the screen below it and counts by its number. Otherwise the active tab
        // is added to the title, as in "String / Map".
        ++m_inputsByPlace[(screen.message ? StringC::Format("Message %d", screen.message->number) : screen.title + tab)
                              .ToStdString()];
    }

    void expectWayOut()
    {
        constexpr int kDeepestScreen = 20;
        const Watchdog watchdog;
        // The limit ends the loop if some screen cannot be left; refused keys count towards it.
        for (int keys = 0; keys < kDeepestScreen && screenState().title != "Home"; ++keys)
            give(Monkey::wayOut(screenState()));
        // Gives whatever still runs time to end before the checks for rest.
        give("wait 5000");
        ASSERT_EQ(screenState().title, "Home") << screen();

        EXPECT_FALSE(instrument().IsLaserPointerActive());
        EXPECT_FALSE(instrument().IsBusy());
        EXPECT_FALSE(HALTools::LoopC::Instance().GetNextDueTime());
    }

    void switchOffSoundly()
    {
        // Comes first, so that the checks also cover what the switching off itself sets off.
        switchOff();
        EXPECT_THAT(takeAssertions(), IsEmpty());
        EXPECT_THAT(takeExceptions(), IsEmpty());
    }

    Host::OffscreenConsole m_camera;
    std::optional<Replay> m_replay;
    int m_inputs = 0;
};

TEST_F(RandomInputs, BreakNothing)
{
    std::cout << "A shift that crashes or hangs leaves its script in " QDX_REPLAY_FOLDER "\n";
    const int first = fromEnvironment("QDX_FIRST_SHIFT", 0);
    const int shifts = fromEnvironment("QDX_SHIFTS", kShortFormShifts);
    // One shift can be repeated alone: with QDX_FIRST_SHIFT=13 and QDX_SHIFTS=1 only seed 13 runs,
    // and neither check of the places reached applies.
    for (int seed = first; seed < first + shifts; ++seed)
    {
        workShift(seed);
        if (HasFailure())
            return;
    }

    // A monkey that has lost its way to the dialogs would break nothing either.
    report();
    EXPECT_TRUE(shifts < kShortFormShifts || m_inputsByPlace.size() >= kPlacesOfShortForm);
    if (shifts >= kShiftsToReachAll)
        for (const char* dialog : kDialogs)
            expectReached(dialog);
}

} // namespace
} // namespace QDX::Testing
