#pragma once

#include "tests/fixture/PlugInTest.h"
#include "tests/support/SampleTunnel.h"

namespace QDX::Testing
{

/// Works setting-out in the sample tunnel, and knows where the laser truly marks the rock.
class SetoutTest : public PlugInTest
{
protected:
    using Lines = std::vector<std::string>;

    static constexpr double kTolerance = 0.010;
    // From the station, at stationing 1322.
    static constexpr const char* kRightWall = "aim 168 95";
    static constexpr const char* kRoof = "aim 168 10";
    static constexpr const char* kFace = "aim 71 97";
    /// On the right wall.
    static inline const Lines kWallPoint{"set 1 0", "set 2 1318", "set 3 1.0"};

    /// From the main menu to that of setting-out, with the project loaded.
    void loadProject(const std::string& name = "Tunnel");
    /// The same after a station setup, and on to the definition of a job.
    void begin();
    /// From the definition of a job to measuring it, within kTolerance in at most ten iterations unless the
    /// settings say otherwise.
    void startJob(const Lines& design, const Lines& settings = {});
    void runFrom(const std::string& aim) { play(aim, "key F1", "wait"); }
    void playAll(const Lines& lines);

    /// Where the line of sight meets the rock, whatever the instrument takes its station to be.
    Calculations::ENHPoint spot();
    Calculations::AxisPoint spotOnAxis() { return onCrossSlope(spot()); }
    void expectSpotAt(double stationing, double verticalOffset);

    bool isRunning() { return caption(GUI::Key::F1) == "Stop"; }
    /// Watches the laser for two of its blinks.
    bool isLaserBlinking();
    bool isLaserSteady() { return !isLaserBlinking() && instrument().IsLaserPointerActive(); }

    std::string log() const { return readFile(logFile("setout.log")); }
};

} // namespace QDX::Testing
