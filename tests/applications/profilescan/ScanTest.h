#pragma once

#include "tests/fixture/PlugInTest.h"
#include "tests/support/SampleTunnel.h"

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

/// The angle in space between the lines of sight of two points, seen from a station. gon.
double angleApart(const ScanPoint& one, const ScanPoint& other, const ScanPoint& station);
/// The smallest such angle between any two of the points. gon.
double narrowestAngle(const std::vector<ScanPoint>& points, const ScanPoint& station);

/// For Pointwise.
MATCHER_P(IsWithin, metres, "")
{
    const double miss = std::get<0>(arg).distanceTo(std::get<1>(arg));
    *result_listener << miss << " m apart";
    return miss <= metres;
}

/// For Pointwise: the two points lie in the same direction from the station, to so many gon. Far along a wall, where
/// the beam grazes it, the noise of the angles moves a point by more than its millimetres.
MATCHER_P2(IsSightedWithin, station, gon, "")
{
    const double apart = angleApart(std::get<0>(arg), std::get<1>(arg), station);
    *result_listener << apart << " gon apart";
    return apart <= gon;
}

/// Works profile scanning, and reads the job as the office does.
class ScanTest : public PlugInTest
{
protected:
    using Points = std::vector<ScanPoint>;

    static constexpr const char* kHorizontalScan = "set 2 1";
    static constexpr const char* kStringScan = "set 2 2";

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
        loadProjectForScanning();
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
    static Points trueScan();
    ScanPoint trueStation();
    /// How far a point is from the rock as built, along the line of sight.
    double missOfRock(const ScanPoint& point);
    /// A profile that held `first` was scanned again, and now holds `all`: the scan measured what it measures on an
    /// empty panel, less the sights that a stored one holds, nearer than `held` gon; and no point twice.
    void expectOnlyWhatTheProfileLacked(const Points& onAnEmptyPanel, const Points& first, const Points& all,
                                        double held, const std::string& what);
};

} // namespace QDX::Testing
