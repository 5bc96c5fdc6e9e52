#pragma once

#include "tests/fixture/PlugInTest.h"

#include <iosfwd>

namespace QDX::Testing
{

/// A point of the job or of the true scan. Metres.
struct ScanPoint
{
    std::string id;
    double east = 0.0;
    double north = 0.0;
    double height = 0.0;

    double distanceTo(const ScanPoint& other) const;
    /// On the arc of the sample tunnel, worked out from its centre alone.
    double stationing() const;
    /// The same in a section that leans back with the gradient.
    double tiltedStationing() const;
};

std::ostream& operator<<(std::ostream& out, const ScanPoint& point);

/// A line of true_scan.csv, against the excavation. Gon and metres.
struct TruePoint
{
    double hz = 0.0;
    double v = 0.0;
    double distance = 0.0;
    ScanPoint grid;
    double stationing = 0.0;
    double offset1 = 0.0;
    double offset2 = 0.0;
    double profileDistance = 0.0;
};

/// For Pointwise.
MATCHER_P(IsWithin, metres, "")
{
    const double miss = std::get<0>(arg).distanceTo(std::get<1>(arg));
    *result_listener << miss << " m apart";
    return miss <= metres;
}

/// Works profile scanning, and reads the job as the office does.
class ScanTest : public PlugInTest
{
protected:
    using Points = std::vector<ScanPoint>;

    // Where the instrument stands in the sample tunnel.
    static constexpr double kStationing = 1322.0;
    static constexpr double kGradient = 0.03;

    static constexpr const char* kHorizontalScan = "set 2 1";
    static constexpr const char* kStringScan = "set 2 2";

    /// From the main menu to that of profile scanning, with the site's project loaded.
    void loadProject() { play("choose 1", "choose 4", "select kvprx", "key F1", "key F1"); }
    /// From that menu and back to it.
    void chooseStage(const std::string& name)
    {
        play("choose 4", "key F5", "select " + name, "key F1", "key F1", "key F1");
    }
    /// The same.
    template <typename... Settings>
    void configure(const Settings&... settings)
    {
        play("choose 1", settings..., "key F1");
    }

    /// From the main menu to the panel, ready to start, with these changes to the settings.
    template <typename... Settings>
    void begin(const Settings&... settings)
    {
        setUpStation();
        loadProject();
        configure(settings...);
        play("choose 3", "wait");
    }

    /// From the panel: scans the profile at the instrument, with these changes to its settings.
    template <typename... Settings>
    void scanProfile(const Settings&... settings)
    {
        play("key F3", settings..., "key F1", "wait", "key F1", "wait");
    }

    /// Lets a running scan go on until the job holds so many points.
    void waitForPoints(std::size_t count);

    /// Those whose id begins so, in the order in which they were stored.
    Points storedPoints(const std::string& prefix = "KRB_");
    /// Of one profile of the first position.
    Points profile(int number) { return storedPoints("KRB_1_" + std::to_string(number) + "_"); }
    std::vector<std::string> storedIds();
    /// A field of a point's record; empty if there is none. The name may be a beginning.
    std::string record(const std::string& pointId, const std::string& name, const std::string& key);
    /// The default scan of the sample tunnel, as true_scan.csv gives it.
    static std::vector<TruePoint> truePoints();
    static Points trueScan();
    ScanPoint trueStation();
    /// How far a point is from the rock as built, along the line of sight.
    double missOfRock(const ScanPoint& point);
};

} // namespace QDX::Testing
