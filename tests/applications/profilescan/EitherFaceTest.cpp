#include "platform/base/Angles.h"
#include "tests/applications/profilescan/ScanTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace QDX::Testing
{
namespace
{

using testing::Pointwise;

enum class Face
{
    One,
    Two
};

const char* nameOf(Face face)
{
    return face == Face::One ? "face I" : "face II";
}

/// A scan from one face, with the range as set for face I or as that face reads it.
struct Way
{
    Face face;
    bool faceOneRange;
};

std::string nameOf(const Way& way)
{
    return std::string(nameOf(way.face)) + (way.face == Face::Two && way.faceOneRange ? " with the face I range" : "");
}

struct Plane
{
    const char* name;
    const char* scanType;
    const char* stage;
    bool horizontal;
    /// By which the profile plane leans back.
    double gradient;
    /// Metres: where the parallels are set, behind the station or above it.
    double farthestParallel;
};

void PrintTo(const Plane& plane, std::ostream* out)
{
    *out << plane.name;
}

/// The right wall of the sample tunnel, at right angles to the axis, as face I reads it.
constexpr double kRightWall = 168.1891;
/// In face I: for a vertical profile zenith angles, through the zenith; for a horizontal one directions, across north.
constexpr double kStart = 150.0;
constexpr double kEnd = 250.0;
constexpr double kFirstStep = 5.0;
/// The step of a second scan that divides neither the range nor the first step.
constexpr double kSecondStep = 1.3;
/// gon: the same direction measured twice, with the noise of the angles and the aim of a real instrument.
constexpr double kSameDirection = 0.005;

/// Metres: the profile at the right wall's Hz lies in the plane square to the axis at the station, to this.
constexpr double kInThePlane = 0.02;

/// Where the telescope is turned by hand before a scan, in gon before the start in the sense of the scan.
struct Aim
{
    const char* what;
    double beforeStart;
};
/// Past the zenith a face I reading at the right wall's Hz points at the left wall, and reads as face II; the same
/// direction read in the other face is a face I reading at the left wall's Hz.
const std::vector<Aim> kAims{
    {"before the start", 1.0}, {"within the range", -20.0}, {"within the range past the zenith", -230.0}};

/// The surveyor meets the tunnel in either face: every scan keeps to the wall that the telescope points at, and lies
/// where the same scan from the other face lies.
class EitherFace : public ScanTest, public testing::WithParamInterface<Plane>
{
protected:
    /// The panel of a new position, with the range and this step.
    void openPanel(const Way& way, double step, double spacing = 0.0)
    {
        play("choose 3", "wait");
        setUp(way, step, spacing);
        ++m_position;
    }
    /// From the panel; in distance steps of `spacing` metres where one is given.
    void setUp(const Way& way, double step, double spacing = 0.0)
    {
        play("key F3");
        if (spacing > 0.0)
            play("set 1 1", "set 3 " + std::to_string(spacing), "set 5 1");
        else
            play("set 1 0", "set 2 " + std::to_string(step), "set 5 1");
        // A vertical profile's range is read in the face the telescope reads in; a horizontal one always aims in face
        // I.
        const bool mirrored = way.face == Face::Two && !way.faceOneRange && !GetParam().horizontal;
        play(mirrored ? "set 4 0" : "set 4 1", "set 6 " + std::to_string(mirrored ? 400.0 - kStart : kStart),
             "set 7 " + std::to_string(mirrored ? 400.0 - kEnd : kEnd), "key F1", "wait");
    }

    /// The telescope's reading, in gon, of the direction at this angle of the scan in face I.
    std::pair<double, double> reading(Face face, double angle) const
    {
        angle = std::fmod(angle + 400.0, 400.0);
        const double hz = GetParam().horizontal ? angle : kRightWall;
        const double v = GetParam().horizontal ? 100.0 : angle;
        if (face == Face::One)
            return {hz, v};
        return {std::fmod(hz + 200.0, 400.0), 400.0 - v};
    }

    /// Turns the telescope by hand to this angle of the scan, and starts.
    void startFrom(Face face, double angle)
    {
        const auto [hz, v] = reading(face, angle);
        play(StringC::Format("aim %.4f %.4f", hz, v).ToStdString(), "key F1", "wait");
    }

    /// A point on the line of sight of that reading, on a circle oriented by the station setup.
    ScanPoint pointedAt(Face face, double angle)
    {
        const auto [hz, v] = reading(face, angle);
        const double azimuth = GeoMath::ConvertAngleToRadians(hz);
        const double zenithAngle = GeoMath::ConvertAngleToRadians(v);
        const ScanPoint station = trueStation();
        // In face II the line of sight runs opposite to Hz, which the sine of the zenith angle turns round.
        return {"pointed", station.east + std::sin(zenithAngle) * std::sin(azimuth),
                station.north + std::sin(zenithAngle) * std::cos(azimuth), station.height + std::cos(zenithAngle)};
    }

    /// gon: how far the first point of a scan may lie from where the telescope pointed. A tilted plane is laid through
    /// the level line at the telescope's Hz, and the sight leans with it.
    double firstPointOffAim() const
    {
        return GeoMath::ConvertAngleToGon(std::atan(GetParam().gradient)) + kSameDirection;
    }

    /// Metres: how far a point lies behind the profile plane at the station, square to the axis and leaning back with
    /// it; for a horizontal profile, above the instrument.
    double behindTheStation(const ScanPoint& point)
    {
        const ScanPoint station = trueStation();
        if (GetParam().horizontal)
            return point.height - station.height;
        const double azimuth = trueAzimuthAt(kInstrumentStationing);
        const double ahead =
            (point.east - station.east) * std::sin(azimuth) + (point.north - station.north) * std::cos(azimuth);
        const double gradient = GetParam().gradient;
        return -(ahead + gradient * (point.height - station.height)) / std::hypot(1.0, gradient);
    }

    Points ofThisPosition() { return storedPoints("KRB_" + std::to_string(m_position) + "_"); }
    Points parallel(int number)
    {
        return storedPoints("KRB_" + std::to_string(m_position) + "_" + std::to_string(number + 1) + "_");
    }

    int m_position = 0;
};

TEST_P(EitherFace, AScanKeepsToTheWallTheTelescopePointsAtAndLiesWhereItLiesFromTheOtherFace)
{
    const std::vector<Face> faces{Face::One, Face::Two};
    const std::vector<Way> ways{{Face::One, true}, {Face::Two, false}, {Face::Two, true}};
    setUpStation();
    loadProjectForScanning();
    configure(GetParam().scanType);
    chooseStage(GetParam().stage);

    // On an empty panel.
    std::map<std::pair<const Way*, const Aim*>, Points> onAnEmptyPanel;
    for (const Aim& aim : kAims)
        for (const Way& way : ways)
        {
            const std::string what = nameOf(way) + ", " + aim.what;
            const double from = kStart + aim.beforeStart;
            openPanel(way, kSecondStep);
            startFrom(way.face, from);
            const Points points = ofThisPosition();
            play("key Esc");
            ASSERT_THAT(points, testing::Not(testing::IsEmpty())) << what;
            EXPECT_LE(angleApart(points.front(), pointedAt(way.face, from), trueStation()), firstPointOffAim()) << what;
            for (const ScanPoint& point : points)
                EXPECT_NEAR(behindTheStation(point), 0.0, kInThePlane) << what << ": " << point;
            onAnEmptyPanel[{&way, &aim}] = points;
        }
    // The same directions in space, read in the other face.
    for (const Aim& aim : kAims)
    {
        const Points& inFaceOne = onAnEmptyPanel[{&ways[0], &aim}];
        const Points& inFaceTwo = onAnEmptyPanel[{&ways[1], &aim}];
        EXPECT_THAT(inFaceTwo, Pointwise(IsSightedWithin(trueStation(), kSameDirection), inFaceOne)) << aim.what;
    }

    // Started again over a profile scanned in either face.
    for (const Face firstFace : faces)
        for (const Way& second : ways)
            for (const Aim& aim : kAims)
            {
                const std::string what =
                    StringC::Format("first in %s, again in %s from %s", nameOf(firstFace), nameOf(second), aim.what)
                        .ToStdString();
                const double from = kStart + aim.beforeStart;
                openPanel({firstFace, false}, kFirstStep);
                startFrom(firstFace, kStart);
                const Points first = ofThisPosition();
                ASSERT_THAT(first, testing::Not(testing::IsEmpty())) << what;
                setUp(second, kSecondStep);
                startFrom(second.face, from);
                const Points all = ofThisPosition();
                play("key Esc");

                // A sight is held by a stored one nearer than a tenth of the finer of their steps.
                expectOnlyWhatTheProfileLacked(onAnEmptyPanel[{&second, &aim}], first, all,
                                               std::min(kSecondStep, kFirstStep) / 10, what);
            }

    // Parallels behind the profile, or above a horizontal one, of a profile begun at its start or past the zenith.
    for (const Face face : faces)
        for (const Aim& aim : {kAims.front(), kAims.back()})
        {
            const std::string what = std::string(nameOf(face)) + ", begun " + aim.what;
            openPanel({face, false}, 20.0);
            startFrom(face, kStart + aim.beforeStart);
            play("key F4", "set 3 1", "set 4 " + std::to_string(GetParam().farthestParallel), "set 8 0.02", "key F1",
                 "wait", "expect End the scan");
            for (int offset = 1; offset <= static_cast<int>(GetParam().farthestParallel); ++offset)
            {
                const Points points = parallel(offset);
                EXPECT_THAT(points, testing::Not(testing::IsEmpty())) << what << " at " << offset;
                for (const ScanPoint& point : points)
                    EXPECT_NEAR(behindTheStation(point), offset, 0.023) << what << " " << point;
            }
            play("key F1");
        }
}

TEST_P(EitherFace, AScanStoppedOrPausedAnywhereGoesOnAsIfItHadNot)
{
    struct Step
    {
        const char* what;
        double spacing;
        /// gon. Each distance step is reckoned from the distance measured before it, so the noise of the distances
        /// carries on from step to step: farther on, two scans part as two uninterrupted ones do, and may differ by a
        /// point in all. Such a scan is compared only this many points past the stop.
        double sameAs;
        std::optional<std::size_t> pastTheStop;
    };
    const std::vector<Step> steps{{"every 5 gon", 0.0, kSameDirection, std::nullopt}, {"every 0.25 m", 0.25, 0.05, 10}};
    const std::vector<Way> ways{{Face::One, true}, {Face::Two, false}};
    setUpStation();
    loadProjectForScanning();
    configure(GetParam().scanType);
    chooseStage(GetParam().stage);

    // The telescope reads where its motors stopped, a little off the angle sent, and the scan goes on from there.
    for (const Way& way : ways)
        for (const Step& step : steps)
        {
            const auto scan = [&](const char* key, std::size_t after)
            {
                openPanel(way, kFirstStep, step.spacing);
                const auto [hz, v] = reading(way.face, kStart);
                play(StringC::Format("aim %.4f %.4f", hz, v).ToStdString(), "key F1");
                while (key && ofThisPosition().size() < after && instrument().IsBusy())
                    play("wait 100");
                if (key)
                    play(key, "wait", "key F1");
                play("wait");
                const Points points = ofThisPosition();
                play("key Esc");
                return points;
            };
            const Points whole = scan(nullptr, 0);
            ASSERT_THAT(whole, testing::SizeIs(testing::Gt(20U))) << nameOf(way) << ", " << step.what;
            for (const auto& [key, after] : {std::pair{"key F1", 1U}, {"key F2", 7U}, {"key F1", 20U}})
            {
                const std::string what =
                    nameOf(way) + ", " + step.what + ", " + key + " after " + std::to_string(after);
                const Points again = scan(key, after);
                std::size_t compared = std::min(again.size(), whole.size());
                if (step.pastTheStop)
                    compared = std::min(compared, after + *step.pastTheStop);
                EXPECT_THAT(Points(again.begin(), again.begin() + static_cast<std::ptrdiff_t>(compared)),
                            Pointwise(IsSightedWithin(trueStation(), step.sameAs),
                                      Points(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(compared))))
                    << what;
                EXPECT_NEAR(static_cast<double>(again.size()), static_cast<double>(whole.size()),
                            step.spacing > 0.0 ? 1.0 : 0.0)
                    << what;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(ProfileScan, EitherFace,
                         testing::Values(Plane{"Vertical", "set 2 0", "Excavation", false, 0.0, 5.0},
                                         Plane{"Tilted", "set 2 0", "Inner lining", false, kTunnelGradient, 5.0},
                                         Plane{"Horizontal", "set 2 1", "Excavation", true, 0.0, 2.0}),
                         [](const testing::TestParamInfo<Plane>& plane) { return std::string(plane.param.name); });

} // namespace
} // namespace QDX::Testing
