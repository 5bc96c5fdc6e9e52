#include "tests/fixture/MarkedScript.h"
#include "tests/support/Files.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace QDX::Host
{
namespace
{

using Clock = std::chrono::steady_clock;

/// The station set by the automatic search and the sample tunnel's project loaded, from the main menu and back to it.
constexpr const char* kReadyToScan =
    "choose 3\nchoose 1\nset 1 1\nkey F1\nchoose 2\nkey F1\nwait\nkey F1\nkey F1\nwait\n"
    "key F1\nkey F1\nwait\nexpect Station and orientation are set\nkey Esc\n"
    "choose 1\nchoose 4\nselect kvprx\nkey F1\nkey F1\n";

/// On a new panel, 3,001 points every 0.1 gon from 150 to 250 gon through the zenith; then, with the telescope turned
/// back to the start, the same scan again, whose every direction the profile holds. Each "print" marks a moment.
constexpr const char* kScanTwice = "choose 1\nchoose 3\nwait\nkey F3\nset 2 0.1\nkey F1\nwait\n"
                                   "print\nkey F1\nwait\nprint\nexpect 3001 points stored\n"
                                   "aim 168.1891 150\nwait\n"
                                   "print\nkey F1\nwait\nprint\nexpect already holds this direction\n"
                                   "expect 3001 points stored\nkey Esc\n";

/// The real plug-in in the sample tunnel, switched on once.
class Instrument
{
public:
    Instrument()
    {
        play(kReadyToScan, [] {});
    }

    void play(const std::string& script, std::function<void()> onPrint)
    {
        playMarked(m_host, m_console, script, std::move(onPrint));
    }

private:
    std::filesystem::path m_siteFolder = Testing::exampleFile("sites/tunnel");
    Testing::TemporaryFolder m_state;
    HeadlessConsole m_console;
    Host m_host{readSite(m_siteFolder), Folders{m_siteFolder / "usb", m_state.path()}, PlugIn{QDX_PLUG_IN}};
};

/// What the surveyor waits for after F1 when the whole range is stored already, against the first scan of it. The
/// time is that of the re-scan; each run scans a new position.
void ReScanOfAFineProfile(benchmark::State& state)
{
    Instrument instrument;
    double firstScans = 0.0;
    double reScans = 0.0;
    for ([[maybe_unused]] auto iteration : state)
    {
        std::vector<Clock::time_point> moments;
        instrument.play(kScanTwice, [&] { moments.push_back(Clock::now()); });
        const std::chrono::duration<double> firstScan = moments.at(1) - moments.at(0);
        const std::chrono::duration<double> reScan = moments.at(3) - moments.at(2);
        state.SetIterationTime(reScan.count());
        firstScans += firstScan.count();
        reScans += reScan.count();
    }
    constexpr double kMillisecondsPerSecond = 1000.0;
    constexpr double kPercent = 100.0;
    state.counters["first_scan_ms"] = kMillisecondsPerSecond * firstScans / static_cast<double>(state.iterations());
    state.counters["re_scan_percent_of_first"] = kPercent * reScans / firstScans;
}
BENCHMARK(ReScanOfAFineProfile)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QDX::Host
