#include "benchmarks/data/FilledJobs.h"
#include "tests/fixture/MarkedScript.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using QDXApplicationsData::kLargeJob;

namespace QDX::Host
{
namespace
{

constexpr const char* kOpenThePanel = "choose 1\nchoose 3\nwait\nexpect F1 Start\n";
constexpr const char* kScan = "choose 3\nwait\nkey F1\nwait\nexpect 61 points stored\nkey Esc\n";

/// The real plug-in in the sample tunnel, with the station set, the project loaded and so many points in the job.
class Instrument
{
public:
    explicit Instrument(int points)
    {
        fs::create_directory(jobs());
        fs::copy(QDXApplicationsData::FilledJobs(points).path() / "current.sqlite", jobs());
        switchOn();
        play("choose 3\nchoose 1\nset 1 1\nkey F1\nchoose 2\nkey F1\nwait\nkey F1\nkey F1\nwait\nkey F1\nkey F1\nwait\n"
             "key Esc\nchoose 1\nchoose 4\nselect Tunnel\nkey F1\nkey F1\n");
    }

    void switchOn()
    {
        m_host.reset();
        m_host.emplace(m_site, Folders{m_siteFolder / "usb", m_state.path()}, m_plugIn);
    }

    /// Starts the application, and ends it after the script. `onPrint` is called in place of each "print".
    void play(const std::string& script, std::function<void()> onPrint = {})
    {
        playMarked(m_host.value(), m_console, script, std::move(onPrint));
    }

private:
    fs::path jobs() const { return m_state.path() / "jobs"; }

    fs::path m_siteFolder = Testing::exampleFile("sites/tunnel");
    Site m_site = readSite(m_siteFolder);
    Testing::TemporaryFolder m_state;
    PlugIn m_plugIn{QDX_PLUG_IN};
    HeadlessConsole m_console;
    std::optional<Host> m_host;
};

struct Footprint
{
    static constexpr double kKilobyte = 1024.0;

    static double residentKilobytes()
    {
        double size = 0.0;
        double pages = 0.0;
        std::ifstream("/proc/self/statm") >> size >> pages;
        return pages * getpagesize() / kKilobyte;
    }

    double heap = static_cast<double>(mallinfo2().uordblks) / kKilobyte;
    double resident = residentKilobytes();
};

/// From switching on, which opens the jobs, to the measuring panel.
void StartToThePanel(benchmark::State& state)
{
    Instrument instrument(state.range());
    for ([[maybe_unused]] auto iteration : state)
    {
        instrument.switchOn();
        instrument.play(kOpenThePanel);
    }
}
BENCHMARK(StartToThePanel)->Arg(0)->Arg(kLargeJob)->Iterations(200)->Unit(benchmark::kMillisecond);

/// An item is a point: measured, compared with the design, drawn and stored.
void ScanAProfile(benchmark::State& state)
{
    Instrument instrument(state.range());
    for ([[maybe_unused]] auto iteration : state)
        instrument.play(std::string("choose 1\n") + kScan);
    state.SetItemsProcessed(state.iterations() * QDXApplicationsData::kPointsPerProfile);
}
BENCHMARK(ScanAProfile)->Arg(0)->Arg(kLargeJob)->Iterations(20)->Unit(benchmark::kMillisecond);

/// How much the process grows, without leaving the application. In the first hundred SQLite fills its cache of 2 MB.
void HundredScansInARow(benchmark::State& state)
{
    constexpr int kScans = 100;
    std::string scans;
    for (int scan = 0; scan < kScans; ++scan)
        scans += kScan;

    Instrument instrument(state.range());
    std::vector<Footprint> footprints;
    footprints.reserve(3);
    for ([[maybe_unused]] auto iteration : state)
        instrument.play(std::string("choose 1\n") + kScan + "print\n" + scans + "print\n" + scans + "print\n",
                        [&] { footprints.emplace_back(); });
    state.counters["first_100_heap_kB"] = footprints[1].heap - footprints[0].heap;
    state.counters["next_100_heap_kB"] = footprints[2].heap - footprints[1].heap;
    state.counters["next_100_resident_kB"] = footprints[2].resident - footprints[1].resident;
}
BENCHMARK(HundredScansInARow)->Arg(kLargeJob)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace QDX::Host
