#include "tests/fixture/HostProgram.h"
#include "tests/rough/ChildProcess.h"
#include "tests/rough/Dice.h"
#include "tests/rough/RoughTest.h"
#include "tests/rough/RunLength.h"

#include <iostream>
#include <thread>

namespace QDX::Testing
{
namespace
{

using testing::AnyOf;
using testing::Eq;

constexpr int kShortFormKills = 8;
constexpr int kPointsPerScan = 13;
constexpr int kLooksPerScan = 40;
/// More than the program can get through before its pipe is full, so that the kill always finds it running.
constexpr int kScansPerRun = 30;

/// Kills qdx-host while it scans a profile and sets up the station, again and again. Each scan has a number, which is
/// saved as the surveyor's name before it, and so tells both which settings have survived and which points are that
/// scan's. Each start of qdx-host sets its clock back behind the setups of the run before.
class Kills : public RoughTest
{
protected:
    void prepare()
    {
        setUpStation();
        play("choose 1", "choose 4", "select Tunnel", "key F1", "key F1", "choose 1", "set 3 0", "key F1");
        play("choose 3", "wait", "key F3", "set 2 25", "key F1", "key Esc");
    }

    void killAScan(Dice& dice)
    {
        constexpr int kLongestDelayMicroseconds = 3000;

        switchOff();
        const std::filesystem::path script = state().parent_path() / "scans";
        writeFile(script, scansFrom(m_scan + 1));
        ChildProcess program({hostProgram(), "--headless", "--site", exampleFile("sites/tunnel"), "--state", state(),
                              "--script", script});

        // The settings are written in few of the moments, which would go untried if all had the same chance.
        const int lastLook = dice.oneIn(3) ? dice.below(3) : dice.below(2 * kLooksPerScan);
        for (int look = 0; look <= lastLook; ++look)
            ASSERT_TRUE(readScreen(program));
        std::this_thread::sleep_for(std::chrono::microseconds(dice.below(kLongestDelayMicroseconds)));
        ASSERT_TRUE(program.kill());
        while (readScreen(program))
        {
        }
    }

    void expectOldOrNewSettings()
    {
        play("choose 1", "expect Heading: Main drive", "choose 1");
        const int saved = std::stoi(field(3));
        EXPECT_THAT(saved, AnyOf(Eq(m_scan), Eq(m_scan + 1)));
        m_scan = saved;
        play("key Esc", "choose 3", "wait", "expect F1 Start", "key F3");
        EXPECT_EQ(number(2), 25.0);
    }

    /// Each point of the job, the stations among them, has an id that no other point has.
    void expectAnIdForEachPoint()
    {
        const Table count = query("SELECT count(*), count(DISTINCT id), count(*) FILTER (WHERE id NOT GLOB 'KRB*') "
                                  "FROM points");
        m_points = std::stoi(count.at(0).at(0));
        m_ids = std::stoi(count.at(0).at(1));
        m_stations = std::stoi(count.at(0).at(2));
        EXPECT_EQ(m_ids, m_points) << m_stations << " stations";
    }

    void expectConfirmedPoints()
    {
        std::map<int, int> stored;
        for (const auto& row :
             query("SELECT value, (SELECT count(*) FROM points WHERE id GLOB rtrim(point_id, '1') || '*') "
                   "FROM records WHERE key = 'Surveyor'"))
            stored[std::stoi(row[0])] = std::stoi(row[1]);
        // A point may be in the job a moment before the screen says so.
        for (const auto& [scan, confirmed] : m_confirmed)
            EXPECT_THAT(stored[scan], AnyOf(Eq(confirmed), Eq(confirmed + 1))) << "scan " << scan;
    }

    /// Points that the screen has shown as stored, by scan.
    std::map<int, int> m_confirmed;
    /// In the job, as last counted.
    int m_points = 0;
    int m_ids = 0;
    int m_stations = 0;

private:
    static std::string scansFrom(int first)
    {
        std::string script = "print\nchoose 1\n";
        for (int scan = first; scan < first + kScansPerRun; ++scan)
        {
            script += "choose 1\nset 3 " + std::to_string(scan) + "\nkey F1\nchoose 1\nprint\nkey Esc\n";
            script += "choose 3\nwait\nprint\nkey F1\n";
            for (int look = 0; look < kLooksPerScan; ++look)
                script += "wait 200\nprint\n";
            script += "expect " + std::to_string(kPointsPerScan) + " points stored\nkey Esc\n";
            // From the main menu, automatic since prepare(); a look just before the station is stored.
            script += "key Esc\nchoose 3\nchoose 2\nkey F1\nwait\nkey F1\nkey F1\nwait\nkey F1\nprint\nkey F1\nwait\n";
            script += "expect Station and orientation are set\nkey Esc\nchoose 1\n";
        }
        return script;
    }

    bool readScreen(ChildProcess& program)
    {
        const std::string surveyor = "Surveyor: ";
        while (const std::optional<std::string> line = program.readLine())
        {
            if (line->empty())
                return true;
            if (const std::size_t place = line->find(surveyor); place != std::string::npos)
                m_scan = std::stoi(line->substr(place + surveyor.size()));
            if (line->ends_with(" points stored") || line->ends_with("1 point stored"))
                m_confirmed[m_scan] = std::stoi(*line);
        }
        return false;
    }

    /// The latest whose settings are known to be saved.
    int m_scan = 0;
};

TEST_F(Kills, LoseNoConfirmedPointAndLeaveTheSettingsWhole)
{
    const int kills = fromEnvironment("QDX_KILLS", kShortFormKills);
    Dice dice(1);
    prepare();
    for (int kill = 1; kill <= kills; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_NO_FATAL_FAILURE(killAScan(dice));
        expectSoundJob();
        expectAnIdForEachPoint();
        expectConfirmedPoints();
        expectOldOrNewSettings();
        ASSERT_FALSE(HasFailure());
    }

    int points = 0;
    int cutShort = 0;
    for (const auto& [scan, confirmed] : m_confirmed)
    {
        points += confirmed;
        cutShort += confirmed < kPointsPerScan;
    }
    std::cout << kills << " kills cut " << cutShort << " scans short; " << points << " points were confirmed\n";
    std::cout << "The job holds " << m_points << " points under " << m_ids << " ids, " << m_stations
              << " of them stations\n";
}

} // namespace
} // namespace QDX::Testing
