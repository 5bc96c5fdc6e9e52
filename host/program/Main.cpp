/*
 * Turns the command line into one run of the host and its outcome into an exit status. main fills
 * Options and hands them to run, which loads the site, the script if there is one, and the
 * plug-in, then builds a console for the host. The run is led by the script or by hand. Either way
 * it yields the text of a failure or nothing, while a refusal before the run travels to main as an
 * exception.
 */
#include "host/Player.h"
#include "host/window/OffscreenConsole.h"
#include "host/window/Toolkit.h"
#include "host/window/Window.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace QDX::Host;

namespace
{

// A CommandError gives 1 even when the script is refused before the host exists. Other standard
// exceptions that reach main give 2, even out of a running host.
enum ExitStatus
{
    Success = 0,
    RunFailed = 1,
    CannotStart = 2
};

struct Options
{
    std::string site;
    std::string state;
    std::optional<std::string> script;
    bool headless = false;
};

ExitStatus fail(ExitStatus status, const std::string& reason)
{
    std::cerr << "qdx-host: " << reason << '\n';
    return status;
}

// Handed to the Toolkit to call. _Exit runs no destructors or exit handlers; the message still
// gets out because cerr does not hold back its output.
[[noreturn]] void leaveWithoutDisplay()
{
    std::_Exit(fail(CannotStart, "cannot open the display; --headless needs none"));
}

Script readScript(const std::string& file)
{
    // On Linux a directory can be opened as a stream and fails only when read, hence the separate
    // test. The error code keeps that test from throwing.
    std::error_code ignored;
    const std::ifstream in(file, std::ios::binary);
    if (!in || fs::is_directory(file, ignored))
        throw std::runtime_error(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(file, text.str());
}

fs::path plugInFile()
{
    // The link leads to the running program wherever it was called from: /opt/x/bin/qdx-host looks
    // in /opt/x/lib.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / QDX_PLUG_IN_NAME;
}

/// The surveyor works on after a fault; the exit status still tells of it.
std::optional<std::string> workByHand(Host& host, Console& console)
{
    // exchange returns the old value, so the first call starts the host and the later ones pass
    // its time.
    bool started = false;
    host.run(console, [&] { std::exchange(started, true) ? host.passTime() : host.start(); });
    const std::vector<std::string> faults = host.takeFaults();
    return faults.empty() ? std::nullopt : std::optional(faults.front());
}

std::optional<std::string> run(const Options& options)
{
    // All that can be refused comes before the host, which is the first to touch the state.
    Site site = readSite(options.site);
    const std::optional<Script> script = options.script ? std::optional(readScript(*options.script)) : std::nullopt;
    const PlugIn plugIn(plugInFile());
    std::optional<Toolkit> desktop;
    if (!options.headless)
        desktop.emplace(leaveWithoutDisplay);

    Host host(std::move(site), {fs::path(options.site) / "usb", options.state}, plugIn);
    // Locals are destroyed in reverse: the console goes before the host that a Window refers to,
    // and the host before the desktop and the plug-in.
    std::unique_ptr<Console> console;
    if (desktop)
        console = std::make_unique<Window>(host);
    else
        console = std::make_unique<OffscreenConsole>();
    return script ? playScript(*script, host, *console, std::cout) : workByHand(host, *console);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    const CLI::Validator notEmpty([](const std::string& value) { return value.empty() ? "is empty" : ""; }, "");
    CLI::App commandLine("Runs the tunnel applications on a simulated total station.", "qdx-host");
    commandLine.add_option("--site", options.site, "The world outside the instrument; only read")
        ->type_name("DIR")
        ->check(notEmpty)
        ->required();
    commandLine.add_option("--state", options.state, "The instrument's internal memory; made when missing")
        ->type_name("DIR")
        ->check(notEmpty)
        ->required();
    commandLine.add_option("--script", options.script, "Commands to play, one a line")
        ->type_name("FILE")
        ->check(notEmpty);
    commandLine.add_flag("--headless", options.headless, "No window, and a virtual clock");

    // CLI11 reports a request for help as an exception too. It must be caught before
    // std::exception, its base, or asking for help would end with status 2, as a wrong option
    // does.
    try
    {
        commandLine.parse(argc, argv);
        const std::optional<std::string> failure = run(options);
        return failure ? fail(RunFailed, *failure) : Success;
    }
    catch (const CLI::Success& help)
    {
        return commandLine.exit(help);
    }
    catch (const CommandError& error)
    {
        return fail(RunFailed, error.what());
    }
    catch (const std::exception& error)
    {
        return fail(CannotStart, error.what());
    }
}
