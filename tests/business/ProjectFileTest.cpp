/*
 * Checks which project files load, which are refused and with what trace, and that a project is
 * written back as it was read. The tests edit the sample file as JSON, write it to a temporary
 * file and read that through the fixture. The functions ahead of the fixture vary the horizontal
 * alignment: they cut elements, reword them, insert tiny ones, move them or change their order.
 * Others turn a loaded project into a list of figures in a fixed order, so that two projects can
 * be compared number by number.
 */
#include "business/file/JsonExportProject.h"
#include "business/model/TubeAxis.h"
#include "business/project/ProjectHelper.h"
#include "calculations/axis/AxisDefinitionFactory.h"
#include "gmock/gmock.h"
#include "platform/base/Trace.h"
#include "tests/support/AxisMatchers.h"
#include "tests/support/SampleProjects.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <optional>
#include <tuple>

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDX::Testing;
using nlohmann::json;
using QDX::Calculations::AxisPoint;
using QDX::Calculations::ENHPoint;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;

// JSON pointers into the project file. The later ones build on the earlier ones, and the zeros
// pick the first entry of each list.
const std::string kHeading = "/sites/0/headings/0";
const std::string kPlan = kHeading + "/axis/horizontalalignment";
const std::string kStage = kHeading + "/constructionstages/0";
const std::string kFirstElement = kStage + "/theoreticalprofiles/0/theoreticalprofileelements/0";

/// A value to put at a place in the file.
struct Edit
{
    // A JSON pointer. Where its last key does not exist yet, setting the value adds it.
    std::string place;
    json value;
};

/// The sample tunnel's plan: a straight, a transition into an arc, the arc, a transition out and a straight.
json samplePlan()
{
    return json::parse(readFile(tunnelProjectFile()))[json::json_pointer(kPlan)];
}

// Indices into the sample plan as it stands in the file. Once an element is inserted or cut ahead
// of one of these, the index has to be raised by hand, as in kEntryTransition + 1.
enum PlanElement
{
    kFirstStraight,
    kEntryTransition,
    kArc,
    kExitTransition,
    kLastStraight,
};

/// The part of a straight or an arc from `from` metres along it, `length` long.
json piece(const json& element, double from, double length)
{
    // Works for straights and arcs. A transition may only be asked for at zero metres, where its
    // own start is returned, because its curve is not worked out here.
    const double azimuth = element["startazimuth"];
    double turn = 0.0;
    double chord = from;
    if (element["type"] == "Arc")
    {
        const double radius = element["startradius"];
        // The chord of an arc points along the start azimuth plus half the turn. For 200 m on a
        // radius of 450 the turn is 0.444 rad and the chord is 900 * sin(0.222) = 198.36 m. A
        // left-hand arc has a negative radius, which makes the turn negative and leaves the chord
        // positive.
        turn = from / radius;
        chord = 2.0 * radius * std::sin(turn / 2.0);
    }
    json part = element;
    part["stationing"] = element["stationing"].get<double>() + from;
    part["starteast"] = element["starteast"].get<double>() + chord * std::sin(azimuth + turn / 2.0);
    part["startnorth"] = element["startnorth"].get<double>() + chord * std::cos(azimuth + turn / 2.0);
    part["startazimuth"] = azimuth + turn;
    part["length"] = length;
    return part;
}

/// The plan with one element written in pieces of these lengths, each changed as given.
json cut(json plan, int index, const std::vector<std::pair<double, json>>& pieces)
{
    // Copied before it is erased, since each piece is worked out from the whole element.
    const json element = plan[index];
    plan.erase(index);
    double from = 0.0;
    int at = index;
    for (const auto& [length, change] : pieces)
    {
        json part = piece(element, from, length);
        // A piece given without a change arrives as null, which update would refuse with an
        // exception.
        if (!change.is_null())
            part.update(change);
        plan.insert(plan.begin() + at++, part);
        // The next piece starts where the given length ends. The lengths must therefore add up to
        // the whole element, unless a test wants the gap that is left.
        from += length;
    }
    return plan;
}

// Overwrites only the keys named in a change. An arc turned into a transition thus keeps its two
// equal radii, and a straight turned into an arc keeps its radius of zero.
json changed(json plan, const std::vector<std::pair<int, json>>& changes)
{
    for (const auto& [index, change] : changes)
        plan[index].update(change);
    return plan;
}

const json kAsArc = {{"type", "Arc"}};
const json kAsTransition = {{"type", "Clothoid"}};

/// An element of no length, of the type given, where the axis reaches `stationing` of the element at `index`, moved
/// by `east` and `north`.
json nothingAt(const json& plan, int index, double along, const json& type, double east = 0.0, double north = 0.0)
{
    // The length is zero until the type is merged in: some of the types bring a length of their
    // own, such as 1e-7, which then replaces it. Radii that the type does not name stay those of
    // the element at the index.
    json element = piece(plan[index], along, 0.0);
    element.update(type);
    element["starteast"] = element["starteast"].get<double>() + east;
    element["startnorth"] = element["startnorth"].get<double>() + north;
    return element;
}

// The indices must be in ascending order. Two elements with the same index end up in the order in
// which they are given.
json inserted(json plan, const std::vector<std::pair<int, json>>& elements)
{
    // From the back, so that each index names a place in the plan as it was.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        plan.insert(plan.begin() + element->first, element->second);
    return plan;
}

const json kStraightOfNoLength = {{"type", "Straight"}};
const json kArcOfNoLength = {{"type", "Arc"}, {"startradius", 450.0}, {"endradius", 450.0}};
const json kTransitionOfNoLength = {{"type", "Clothoid"}, {"startradius", 0.0}, {"endradius", 450.0}};

/// An element of no length at the start of the plan, at each of its joints and at its end.
json nothingAtEveryJoint(const json& type)
{
    // Gives six elements for the five of the plan: one at the start of each, and one 360 m along
    // the last straight, which is the end of the axis at 2000.
    const json plan = samplePlan();
    std::vector<std::pair<int, json>> elements;
    for (int index = kFirstStraight; index <= kLastStraight; ++index)
        elements.emplace_back(index, nothingAt(plan, index, 0.0, type));
    elements.emplace_back(kLastStraight + 1, nothingAt(plan, kLastStraight, 360.0, type));
    return inserted(plan, elements);
}

/// A transition between radii of opposite sense, which the axis cannot draw, 0.1 µm long.
const json kCannotBeDrawn = {{"type", "Clothoid"}, {"startradius", 450.0}, {"endradius", -450.0}, {"length", 1e-7}};
// Long enough to be drawn, unlike the one above, but too short to give a direction.
const json kStraightOf0point1Micrometre = {
    {"type", "Straight"}, {"startradius", 0.0}, {"endradius", 0.0}, {"length", 1e-7}};

/// The other words in which design programs write the element.
std::vector<std::pair<std::string, json>> otherWordsFor(const json& element)
{
    if (element["type"] == "Straight")
        return {{"as an arc without a radius", kAsArc}, {"as a transition from straight to straight", kAsTransition}};
    if (element["type"] == "Arc")
        return {{"as a transition of equal radii", kAsTransition}};
    // A transition between different radii has no other wording, so it adds no way of joining.
    return {};
}

/// The sample plan, written in one way at one of its joints.
struct WayToJoin
{
    std::string what;
    json plan;
    /// The element to move off the joint, and the one that then starts off the end of the one before it.
    int moved;
    // An index into the plan of this way, with any inserted element counted. It differs from the
    // moved one when the first element is shifted and the second is the one found off its end.
    int startsOff;
    /// The moved element draws nothing beyond where the axis stands, wherever it is moved: in plan, in stationing or
    /// both. It is passed over.
    std::vector<std::string> passedOverIn = {};
};

/// Every way of writing the elements at the joint ahead of the element at `joint`: as written, either element in
/// other words, across an element of no length, across one that the axis cannot draw, and across a short straight.
std::vector<WayToJoin> waysToJoinAt(const json& plan, int joint)
{
    std::vector<WayToJoin> ways = {{"as written", plan, joint, joint}};
    // Only the first element can be moved without opening a second joint, the one ahead of it.
    if (joint == kFirstStraight + 1)
        ways.push_back({"the first element moved", plan, kFirstStraight, joint});
    // Both neighbours of the joint are tried, because a break must be found whether the element
    // read otherwise ends at the joint or starts there.
    for (const auto& [side, index] : {std::pair{"the one before", joint - 1}, {"the one after", joint}})
    {
        for (const auto& [words, change] : otherWordsFor(plan[index]))
            ways.push_back({std::string(side) + " " + words, changed(plan, {{index, change}}), joint, joint});
    }
    for (const auto& [what, type] : {std::pair{"a straight", kStraightOfNoLength},
                                     {"an arc", kArcOfNoLength},
                                     {"a transition", kTransitionOfNoLength}})
    {
        // The inserted element takes the place at the joint, so the one to move is one further on.
        // It is measured against the element ahead of the inserted one.
        ways.push_back({std::string("across ") + what + " of no length",
                        inserted(plan, {{joint, nothingAt(plan, joint, 0.0, type)}}), joint + 1, joint + 1});
    }
    // Left out, a piece that cannot be drawn is held at the joint it lies at. Too short to have a direction, one that
    // can be drawn is passed over wherever it lies.
    for (const auto& [what, type, passedOverIn] :
         {std::tuple{"one the axis cannot draw", kCannotBeDrawn, std::vector<std::string>{}},
          {"a straight of 0.1 µm", kStraightOf0point1Micrometre, std::vector<std::string>{"in plan", "in stationing"}}})
    {
        const json across = inserted(plan, {{joint, nothingAt(plan, joint, 0.0, type)}});
        ways.push_back({std::string("across ") + what, across, joint + 1, joint + 1});
        // Here the tiny piece is moved and its neighbours stay joined, so a break can only come
        // from the piece.
        ways.push_back({what + std::string(" itself"), across, joint, joint, passedOverIn});
    }
    return ways;
}

json moved(json plan, int index, const char* key, double by)
{
    plan[index][key] = plan[index][key].get<double>() + by;
    return plan;
}

/// The plan turned over about the north line through its start, so that its curve turns to the left.
json turnedOver(json plan)
{
    // Each east is mirrored as twice the start less itself, so the start stays where it is.
    // Azimuths and radii change sign, and the stationings, lengths and norths stay as they are.
    const double east = plan[kFirstStraight]["starteast"];
    for (json& element : plan)
    {
        element["starteast"] = 2.0 * east - element["starteast"].get<double>();
        for (const char* signed_ : {"startazimuth", "startradius", "endradius"})
            element[signed_] = -element[signed_].get<double>();
    }
    return plan;
}

std::string asStraight(const char* stationing)
{
    return std::string("Read the alignment element at stationing ") + stationing + " as a straight";
}

std::string asArc(const char* stationing)
{
    return std::string("Read the alignment element at stationing ") + stationing + " as an arc of radius 450.000";
}

std::string nothing(const char* stationing)
{
    return std::string("Left out the alignment element at stationing ") + stationing + ": it has no length";
}

/// Every straight of every contour in the sample tunnel, written as an arc without a radius.
std::vector<Edit> everyProfileStraightAsAnArc()
{
    // Flattening turns the document into pairs of a JSON pointer and a plain value, so the
    // contours of every stage are found without walking the lists. The radius is left alone, which
    // is what makes the new arcs have none.
    const json values = json::parse(readFile(tunnelProjectFile())).flatten();
    std::vector<Edit> edits;
    for (const auto& member : values.items())
    {
        if (member.key().ends_with("/element_type") && member.value() == "straight")
            edits.push_back({member.key(), "arc"});
    }
    return edits;
}

/// Grid points off the project's axis every 10 m, to find on the axis of another.
std::vector<ENHPoint> pointsAbout(const std::shared_ptr<Project>& project)
{
    ProjectHelper current;
    current.setProject(project);
    std::vector<ENHPoint> points;
    // One hundred points from 1002.5 to 1992.5, 2.5 m left and 1.5 m up. They keep clear of both
    // ends, so that each still has a place square to an axis that differs by millimetres.
    for (double stationing = 1002.5; stationing < 2000.0; stationing += 10.0)
        points.push_back(current.talveroCalculatorHelper().calculateToAbsolute(AxisPoint(stationing, -2.5, 1.5)));
    return points;
}

/// What a surveyor gets from a project in each of its stages: grid points along the whole axis, where points lie
/// against the design profile, and where points about the axis of `plain` lie on this one.
std::vector<double> whatTheSurveyorGets(const std::shared_ptr<Project>& project, const std::shared_ptr<Project>& plain)
{
    // The points come from the plain project for both sides of a comparison. Were each project
    // asked about points of its own axis, a shifted axis would go unnoticed.
    const std::vector<ENHPoint> about = pointsAbout(plain);
    // A half is exact in binary, so the loop meets 2000.0 itself and includes the end of the axis.
    constexpr double kStep = 0.5;
    const std::pair<double, double> offsets[] = {{5.5, 0.5}, {-3.0, 4.0}, {1.0, -1.0}};
    ProjectHelper current;
    current.setProject(project);
    std::vector<double> figures;
    for (const auto& stage : current.constructionStages())
    {
        current.setCurrentConstructionStageById(stage->id());
        const TalveroCalculatorHelper& scan = current.talveroCalculatorHelper();
        for (double stationing = 1000.0; stationing <= 2000.0; stationing += kStep)
        {
            for (const auto& [right, up] : offsets)
            {
                const AxisPoint point(stationing, right, up);
                const ENHPoint grid = scan.calculateToAbsolute(point);
                const ProfileCalculationResults onProfile = scan.calculateToProfile(point);
                // The order of the figures is the contract with the comparison, which sets two
                // lists side by side. Each stage gives 2001 stationings times 3 offsets times 5
                // figures, and 300 more from the points about the axis.
                figures.insert(figures.end(),
                               {grid.east, grid.north, grid.height, onProfile.distance, onProfile.derolment});
            }
        }
        for (const ENHPoint& point : about)
        {
            const AxisPoint onAxis = scan.calculateToAxis(point);
            figures.insert(figures.end(), {onAxis.stationing, onAxis.horizontalOffset, onAxis.verticalOffset});
        }
    }
    return figures;
}

class ProjectFile : public testing::Test
{
protected:
    std::shared_ptr<Project> read(std::string_view bytes)
    {
        // The file is overwritten each time, so a test can read many variants one after the other.
        writeFile(m_file, bytes);
        return readProject(m_file);
    }

    std::shared_ptr<Project> readEdited(const std::filesystem::path& sample, const std::vector<Edit>& edits)
    {
        json document = json::parse(readFile(sample));
        // The edits are applied in order to one document, so a later one sees what an earlier one
        // has put there.
        for (const Edit& edit : edits)
            document[json::json_pointer(edit.place)] = edit.value;
        return read(document.dump());
    }

    /// What the trace says of the sample tunnel so edited where it is refused; none where it loads.
    std::optional<std::string> refusalOf(const std::vector<Edit>& edits)
    {
        const auto traceFile = m_folder.path() / "trace";
        std::shared_ptr<Project> project;
        {
            // The trace object ends with this block, before its file is read below.
            const Utilities::TraceFileC trace(traceFile);
            project = readEdited(tunnelProjectFile(), edits);
        }
        const std::string traced = readFile(traceFile);
        // Removed so that no text of this reading can be taken for that of the next.
        std::filesystem::remove(traceFile);
        // A project that loads gives no value, which fails a test that asks for a reason, whatever
        // the trace says.
        return project ? std::nullopt : std::optional(traced);
    }

    bool write(const std::shared_ptr<Project>& project)
    {
        return JsonExportProject().writeProject(widePath(m_file), project);
    }

    TemporaryFolder m_folder;
    // The name holds a blank and letters beyond ASCII, so each reading and writing also proves the
    // conversion of the path. It is built from the folder, which must be declared first.
    std::filesystem::path m_file = m_folder.path() / "Röhre 北.kvprx";
};

TEST_F(ProjectFile, ReadsTheSampleTunnel)
{
    const auto project = readProject(tunnelProjectFile());
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name(), L"Tunnel Süd");
    EXPECT_EQ(project->fileName(), L"Tunnel Süd.kvprx");
    EXPECT_EQ(project->projectPath(), widePath(tunnelProjectFile().parent_path()));

    const auto heading = project->workingHeading();
    EXPECT_EQ(heading->axis()->definedRangeStart(), 1000.0);
    EXPECT_EQ(heading->axis()->definedRangeEnd(), 2000.0);
    ASSERT_EQ(heading->constructionStages().size(), 2U);

    const ConstructionStage& lining = *heading->constructionStages()[1];
    EXPECT_EQ(&lining.parentHeading(), heading.get());
    EXPECT_EQ(lining.calculationMode(), AxisCalculationMode::TiltingWithLongitudinalSlope);
    // The same object, not an equal one: a section refers to its stage's own profile, so that a
    // change to the profile reaches the section too.
    EXPECT_EQ(lining.theoreticalSectionsDefinition()[1]->endProfile(), lining.theoreticalProfiles()[1]);
    EXPECT_NEAR(lining.transverseSlopeDefinition()[2]->startValue(), 4.0, 1e-9);
}

TEST_F(ProjectFile, WritesWhatItReadAlsoAfterAByteOrderMark)
{
    for (const auto& sample : {tunnelProjectFile(), shaftProjectFile()})
    {
        // The first round removes the byte order mark, the second reads what the writer made. A
        // value lost or altered in either round shows in the comparison.
        ASSERT_TRUE(write(read("\xEF\xBB\xBF" + readFile(sample))));
        ASSERT_TRUE(write(readProject(m_file)));

        json expected = json::parse(readFile(sample));
        // The writer puts this fixed text in place of the time of saving, so the sample's own
        // value cannot be expected.
        expected["savingdatetime"] = "2000-00-00T00:00:00";
        // The difference is a list of the changes from one document to the other, with their
        // places. It is empty for a perfect copy, and then the loop checks nothing further.
        for (const json& change : json::diff(expected, json::parse(readFile(m_file))))
        {
            // Only a slope may differ, by the rounding on its way to percent and back.
            const std::string place = change["path"];
            ASSERT_THAT(place, HasSubstr("transverseslope"));
            EXPECT_NEAR(change["value"], expected[json::json_pointer(place)], 1e-15);
        }
    }
}

TEST_F(ProjectFile, TakesWhatIsOddButHarmless)
{
    // Several oddities in one file: a profile type that a shaft does not use, a section of
    // undefined type, an end radius a little off, a far end of a section, a higher major version
    // and an unknown key.
    const auto shaft = readEdited(shaftProjectFile(), {{kStage + "/profileType", nullptr},
                                                       {kStage + "/theoreticalsection/1", {{"type", "undefined"}}},
                                                       {kFirstElement + "/end_radius", 3.9981},
                                                       {kStage + "/theoreticalsection/0/endstationing", 1e99},
                                                       {"/majorversion", 7},
                                                       {"/remark", "unknown key"}});
    ASSERT_TRUE(shaft);
    const auto stage = shaft->workingHeading()->constructionStages()[0];
    EXPECT_EQ(stage->calculationMode(), AxisCalculationMode::TiltingWithLongitudinalSlope);
    // The section of undefined type is left out rather than refused.
    EXPECT_EQ(stage->theoreticalSectionsDefinition().size(), 1U);

    // The last element is a straight, so as an arc it has no radius.
    EXPECT_TRUE(readEdited(tunnelProjectFile(), {{kPlan + "/4/type", "Arc"}, {kPlan + "/4/length", 0}}));
}

TEST_F(ProjectFile, TakesTheSameTunnelHoweverItsFileDrawsIt)
{
    struct Redrawing
    {
        const char* what;
        std::vector<Edit> edits;
        // Lines that the trace must contain, so that an element read otherwise is not changed in
        // silence. The contours leave this empty: their straights are taken without a check of the
        // trace.
        std::vector<std::string> traced;
    };
    const json plan = samplePlan();
    const auto redrawn = [](const json& edited) { return std::vector<Edit>{{kPlan, edited}}; };
    // The start of each of the five elements and the end of the last, in step with
    // nothingAtEveryJoint.
    const std::vector<std::string> everyJoint = {nothing("1000.000"), nothing("1200.000"), nothing("1290.000"),
                                                 nothing("1550.000"), nothing("1640.000"), nothing("2000.000")};
    // The offsets of the elements of no length are chosen to make 5 m, for instance 3 m east and 4
    // m north. Such an element draws nothing, so it may stand away from the axis and must not move
    // it.
    const Redrawing redrawings[] = {
        {"the first straight as an arc without a radius",
         redrawn(changed(plan, {{kFirstStraight, kAsArc}})),
         {asStraight("1000.000")}},
        {"the last straight as an arc without a radius",
         redrawn(changed(plan, {{kLastStraight, kAsArc}})),
         {asStraight("1640.000")}},
        {"the first straight as a transition from straight to straight",
         redrawn(changed(plan, {{kFirstStraight, kAsTransition}})),
         {asStraight("1000.000")}},
        {"the last straight as a transition from straight to straight",
         redrawn(changed(plan, {{kLastStraight, kAsTransition}})),
         {asStraight("1640.000")}},
        {"the arc as a transition of equal radii",
         redrawn(changed(plan, {{kArc, kAsTransition}})),
         {asArc("1290.000")}},
        {"every straight as an arc without a radius",
         redrawn(changed(plan, {{kFirstStraight, kAsArc}, {kLastStraight, kAsArc}})),
         {asStraight("1000.000"), asStraight("1640.000")}},
        {"every element that can be, in other words",
         redrawn(changed(plan, {{kFirstStraight, kAsArc}, {kArc, kAsTransition}, {kLastStraight, kAsTransition}})),
         {asStraight("1000.000"), asArc("1290.000"), asStraight("1640.000")}},

        // Pieces of an element, before and after each kind of element.
        {"the last 50 m of the first straight as an arc without a radius, ahead of the transition",
         redrawn(cut(plan, kFirstStraight, {{150.0, {}}, {50.0, kAsArc}})),
         {asStraight("1150.000")}},
        {"the first 50 m of the first straight as an arc without a radius",
         redrawn(cut(plan, kFirstStraight, {{50.0, kAsArc}, {150.0, {}}})),
         {asStraight("1000.000")}},
        {"a middle piece of the first straight as an arc without a radius",
         redrawn(cut(plan, kFirstStraight, {{50.0, {}}, {70.0, kAsArc}, {80.0, {}}})),
         {asStraight("1050.000")}},
        {"a middle piece of the first straight as a transition from straight to straight",
         redrawn(cut(plan, kFirstStraight, {{50.0, {}}, {70.0, kAsTransition}, {80.0, {}}})),
         {asStraight("1050.000")}},
        {"two pieces in a row ahead of the transition",
         redrawn(cut(plan, kFirstStraight, {{150.0, {}}, {25.0, kAsArc}, {25.0, kAsTransition}})),
         {asStraight("1150.000"), asStraight("1175.000")}},
        {"the first 50 m of the last straight as an arc without a radius, after the transition",
         redrawn(cut(plan, kLastStraight, {{50.0, kAsArc}, {310.0, {}}})),
         {asStraight("1640.000")}},
        {"the last 50 m of the last straight as a transition from straight to straight",
         redrawn(cut(plan, kLastStraight, {{310.0, {}}, {50.0, kAsTransition}})),
         {asStraight("1950.000")}},
        {"the start of the arc as a transition of equal radii, after the transition",
         redrawn(cut(plan, kArc, {{60.0, kAsTransition}, {200.0, {}}})),
         {asArc("1290.000")}},
        {"the end of the arc as a transition of equal radii, ahead of the transition",
         redrawn(cut(plan, kArc, {{200.0, {}}, {60.0, kAsTransition}})),
         {asArc("1490.000")}},
        {"a middle piece of the arc as a transition of equal radii",
         redrawn(cut(plan, kArc, {{100.0, {}}, {60.0, kAsTransition}, {100.0, {}}})),
         {asArc("1390.000")}},
        {"the arc as two transitions of equal radii in a row",
         redrawn(cut(plan, kArc, {{130.0, kAsTransition}, {130.0, kAsTransition}})),
         {asArc("1290.000"), asArc("1420.000")}},

        // Elements of no length, where the axis runs and away from it.
        {"a straight of no length at every joint", redrawn(nothingAtEveryJoint(kStraightOfNoLength)), everyJoint},
        {"an arc of no length at every joint", redrawn(nothingAtEveryJoint(kArcOfNoLength)), everyJoint},
        {"a transition of no length at every joint", redrawn(nothingAtEveryJoint(kTransitionOfNoLength)), everyJoint},
        {"a straight of no length first, 5 m off the axis start",
         redrawn(inserted(plan, {{0, nothingAt(plan, kFirstStraight, 0.0, kStraightOfNoLength, 3.0, 4.0)}})),
         {nothing("1000.000")}},
        {"an arc of no length first, 5 m off the axis start",
         redrawn(inserted(plan, {{0, nothingAt(plan, kFirstStraight, 0.0, kArcOfNoLength, -3.0, 4.0)}})),
         {nothing("1000.000")}},
        {"a transition of no length first, 5 m off the axis start",
         redrawn(inserted(plan, {{0, nothingAt(plan, kFirstStraight, 0.0, kTransitionOfNoLength, 0.0, -5.0)}})),
         {nothing("1000.000")}},
        {"two of no length first, one on the axis start and one 5 m off",
         redrawn(inserted(plan, {{0, nothingAt(plan, kFirstStraight, 0.0, kStraightOfNoLength)},
                                 {0, nothingAt(plan, kFirstStraight, 0.0, kArcOfNoLength, 5.0)}})),
         {nothing("1000.000")}},
        {"one of no length last, 5 m off the axis end",
         redrawn(
             inserted(plan, {{kLastStraight + 1, nothingAt(plan, kLastStraight, 360.0, kStraightOfNoLength, 5.0)}})),
         {nothing("2000.000")}},
        {"one of no length between the transition and the arc, 5 m off",
         redrawn(inserted(plan, {{kArc, nothingAt(plan, kArc, 0.0, kArcOfNoLength, 0.0, 5.0)}})),
         {nothing("1290.000")}},
        {"one of no length 5 m off, then the first straight as an arc without a radius",
         redrawn(changed(inserted(plan, {{0, nothingAt(plan, kFirstStraight, 0.0, kStraightOfNoLength, 5.0)}}),
                         {{kFirstStraight + 1, kAsArc}})),
         {nothing("1000.000"), asStraight("1000.000")}},
        {"the first straight as an arc without a radius, then one of no length 5 m off",
         redrawn(changed(inserted(plan, {{kEntryTransition,
                                          nothingAt(plan, kEntryTransition, 0.0, kStraightOfNoLength, 0.0, 5.0)}}),
                         {{kFirstStraight, kAsArc}})),
         {asStraight("1000.000"), nothing("1200.000")}},

        {"every straight of every contour as an arc without a radius", everyProfileStraightAsAnArc(), {}},
    };

    const auto plainProject = readProject(tunnelProjectFile());
    // The plain project against its own points gives the figures that each redrawing must
    // reproduce.
    const std::vector<double> plain = whatTheSurveyorGets(plainProject, plainProject);
    const auto traceFile = m_folder.path() / "trace";
    for (const auto& [what, edits, traced] : redrawings)
    {
        std::shared_ptr<Project> project;
        {
            const Utilities::TraceFileC trace(traceFile);
            project = readEdited(tunnelProjectFile(), edits);
        }
        // Not an assertion that ends the test, so that one refused redrawing does not hide the
        // others. The figures need a project, hence the check after it.
        EXPECT_TRUE(project) << what;
        if (!project)
            continue;
        for (const std::string& line : traced)
            EXPECT_THAT(readFile(traceFile), HasSubstr(line)) << what;
        EXPECT_THAT(whatTheSurveyorGets(project, plainProject),
                    Pointwise(DoubleNear(QDX::Calculations::kHundredthOfMillimetre), plain))
            << what;
        std::filesystem::remove(traceFile);
    }
}

TEST_F(ProjectFile, TakesALeftHandCurveHoweverItsFileDrawsIt)
{
    const json plan = turnedOver(samplePlan());
    // The reference is itself an edited file: the profile and gradient stay the sample's, and only
    // the plan is turned over.
    const auto plainProject = readEdited(tunnelProjectFile(), {{kPlan, plan}});
    const std::vector<double> plain = whatTheSurveyorGets(plainProject, plainProject);
    // Negative radii must count as equal and as absent just as positive ones do.
    const std::pair<const char*, json> redrawings[] = {
        {"the arc as a transition of equal radii", changed(plan, {{kArc, kAsTransition}})},
        {"the end of the arc as a transition of equal radii", cut(plan, kArc, {{200.0, {}}, {60.0, kAsTransition}})},
        {"the first straight as an arc without a radius", changed(plan, {{kFirstStraight, kAsArc}})},
        {"the last straight as a transition from straight to straight",
         changed(plan, {{kLastStraight, kAsTransition}})},
    };
    for (const auto& [what, redrawn] : redrawings)
    {
        const auto project = readEdited(tunnelProjectFile(), {{kPlan, redrawn}});
        EXPECT_TRUE(project) << what;
        if (!project)
            continue;
        EXPECT_THAT(whatTheSurveyorGets(project, plainProject),
                    Pointwise(DoubleNear(QDX::Calculations::kHundredthOfMillimetre), plain))
            << what;
    }

    // Between radii of opposite sense a transition would turn the curve over; it draws no arc.
    EXPECT_FALSE(readEdited(tunnelProjectFile(),
                            {{kPlan, changed(plan, {{kArc, {{"type", "Clothoid"}, {"endradius", 450.0}}}})}}));
}

/// The plan that the file gives, bit for bit as its elements give it added as they are written.
void expectDrawnAsWritten(const TubeAxis& axis)
{
    // Only the plan is drawn, by the same factory that makes real axis definitions and without any
    // of the reader's corrections. Assertions in here leave this function alone and not the
    // calling test, which goes on.
    const auto asWritten = QDX::Calculations::AxisDefinitionFactory::createHoralVeralAxis();
    for (const auto& element : axis.horizontalAlignment())
    {
        const double stationing = element->startStationing();
        const double east = element->startEast();
        const double north = element->startNorth();
        const double azimuth = element->startAzimuth();
        switch (element->type())
        {
        case HorizontalAlignmentType::Straight:
            ASSERT_TRUE(asWritten->addHoralSegmentStraight(stationing, east, north, azimuth, element->length()));
            break;
        case HorizontalAlignmentType::Arc:
            ASSERT_TRUE(asWritten->addHoralSegmentArc(stationing, east, north, azimuth, element->startRadius(),
                                                      element->length()));
            break;
        case HorizontalAlignmentType::Clothoid:
            ASSERT_TRUE(asWritten->addHoralSegmentClothoid(stationing, east, north, azimuth, element->startRadius(),
                                                           element->endRadius(), element->length()));
            break;
        }
    }
    const auto read = axis.axisDefinition();
    ASSERT_EQ(read->getNumHoralSegments(), asWritten->getNumHoralSegments());
    // The polylines are compared with plain equality. Values off by a rounding would fail, which
    // is the point: a plan in good order must reach the axis without being recalculated.
    for (unsigned segment = 0; segment < read->getNumHoralSegments(); ++segment)
    {
        const auto points = read->getHoralSegmentPolylineAt(segment, 1.0).points();
        const auto expected = asWritten->getHoralSegmentPolylineAt(segment, 1.0).points();
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            EXPECT_EQ(points[i].x, expected[i].x);
            EXPECT_EQ(points[i].y, expected[i].y);
        }
    }
}

const TubeAxis& tubeAxisOf(const Project& project)
{
    // Throws for a shaft, whose axis is of another type. The reference points into the project,
    // which the caller must keep.
    return dynamic_cast<const TubeAxis&>(*project.workingHeading()->axis());
}

TEST_F(ProjectFile, ReadsAPlanWrittenAsItDrawsAsItIsWritten)
{
    const auto project = readProject(tunnelProjectFile());
    const TubeAxis& axis = tubeAxisOf(*project);
    // Empty when the reader took each element in the words of the file.
    EXPECT_THAT(axis.rereadElements(), testing::IsEmpty());
    expectDrawnAsWritten(axis);
}

TEST_F(ProjectFile, RefusesAFaultyProjectAndTracesWhy)
{
    const json plan = samplePlan();
    // The first straight is 200 m long, so 199.98 leaves it 20 mm short of the transition at 1200.
    // Written as an arc it is also read otherwise, which must not close the gap.
    const json shortOfTheTransition = {{"length", 199.98}, {"type", "Arc"}};
    // Less than no length is a fault, while exactly none is passed over.
    const json negative = {{"length", -1.0}};
    // Each fault stands with a part of the trace it must leave. A wrong radius keeps the length,
    // so the stationings still meet and only the position in plan breaks. The joint is reported at
    // the later element, and the one ahead of it is named by its own start: a straight from 1000
    // that ends at 1199.98 is still the one at 1000.000.
    const std::pair<Edit, const char*> faults[] = {
        {{"/sites", json::array()}, "no site"},
        {{"/sites/0/headings", json::array()}, "no heading"},
        {{kHeading + "/constructionstages", json::array()}, "no construction stage"},
        {{kHeading + "/type", "Tube"}, "invalid heading type"},
        {{"/majorversion", 1.0}, "\"majorversion\": value type is real not integer"},
        {{"/savingdatetime", "2026-12-01T08:00"}, "invalid format"},
        {{kPlan + "/0/starteast", -1e20}, "\"starteast\": out of range"},
        {{kFirstElement + "/end_vertical_offset", 1e300}, "out of range"},
        {{kPlan + "/1/startradius", 450}, "off the end of the one at 1200.000, in plan"},
        {{kPlan + "/3/endradius", -450}, "across the one at 1550.000, which cannot be computed"},
        {{kPlan + "/2/startradius", 0}, "off the end of the one at 1290.000, in plan"},
        {{kPlan, changed(plan, {{kFirstStraight, shortOfTheTransition}})},
         "element at stationing 1200.000 starts 0.0200 m off the end of the one at 1000.000, in stationing"},
        {{kPlan, changed(cut(plan, kLastStraight, {{50.0, kAsTransition}, {310.0, {}}}),
                         {{kLastStraight, {{"length", 49.98}}}})},
         "element at stationing 1690.000 starts 0.0200 m off the end of the one at 1640.000"},
        {{kPlan, changed(plan, {{kArc, {{"type", "Clothoid"}, {"length", 260.02}}}})},
         "element at stationing 1550.000 starts 0.0200 m off the end of the one at 1290.000"},
        {{kPlan, cut(plan, kFirstStraight, {{150.0, {}}, {25.0, kAsArc}, {24.98, kAsTransition}})},
         "element at stationing 1200.000 starts 0.0200 m off the end of the one at 1175.000"},
        {{kPlan, inserted(changed(plan, {{kFirstStraight, shortOfTheTransition}}),
                          {{kEntryTransition, nothingAt(plan, kEntryTransition, 0.0, kStraightOfNoLength)}})},
         "element at stationing 1200.000 starts 0.0200 m off the end of the one at 1000.000"},
        // Points that meet, but stationings 20 mm apart at the joint after an element read otherwise.
        {{kPlan, changed(plan, {{kFirstStraight, {{"type", "Arc"}, {"stationing", 1000.02}}}})},
         "element at stationing 1200.000 starts 0.0200 m off the end of the one at 1000.020, in stationing"},
        {{kPlan, changed(plan, {{kFirstStraight, kAsTransition}, {kEntryTransition, {{"stationing", 1199.98}}}})},
         "element at stationing 1199.980 starts 0.0200 m off the end of the one at 1000.000"},
        {{kPlan, changed(plan, {{kArc, {{"type", "Clothoid"}, {"stationing", 1290.02}}}})},
         "element at stationing 1290.020 starts 0.0200 m off the end of the one at 1200.000"},
        {{kPlan, changed(cut(plan, kFirstStraight, {{150.0, {}}, {50.0, kAsArc}}),
                         {{kEntryTransition + 1, {{"stationing", 1200.02}}}})},
         "element at stationing 1200.020 starts 0.0200 m off the end of the one at 1150.000"},
        {{kPlan, changed(plan, {{kEntryTransition, negative}})},
         "element at stationing 1200.000 has a negative length"},
        {{kPlan, changed(plan, {{kLastStraight, negative}})}, "element at stationing 1640.000 has a negative length"},
        {{kPlan, inserted(plan, {{kEntryTransition, piece(plan[kFirstStraight], 200.0, -1.0)}})},
         "element at stationing 1200.000 has a negative length"},
        {{kPlan, inserted(plan, {{kArc, nothingAt(plan, kArc, 0.0, {{"length", -1.0}, {"type", "Arc"}})}})},
         "element at stationing 1290.000 has a negative length"},
        {{kStage + "/theoreticalprofiles/0/theoreticalprofileelements/2/end_radius", -3.0979}, "too tight"},
        {{kStage + "/theoreticalsection/0/endprofile", "lining-standard"}, "theoretical profile id not found"},
    };
    for (const auto& [edit, reason] : faults)
        EXPECT_THAT(refusalOf({edit}), testing::Optional(HasSubstr(reason))) << edit.place;
}

/// Where the axis runs in the first stage: grid points every metre along it, and where points about the axis of
/// `plain` lie on it.
std::vector<double> whereTheAxisRuns(const std::shared_ptr<Project>& project, const std::shared_ptr<Project>& plain)
{
    ProjectHelper current;
    current.setProject(project);
    const TalveroCalculatorHelper& scan = current.talveroCalculatorHelper();
    std::vector<double> figures;
    // From 1001 and not from 1000, because some plans have their first element moved by some
    // millimetres and then do not reach the very start. Whole metres add up exactly, so the
    // compared lists have the same length.
    for (double stationing = 1001.0; stationing < 2000.0; stationing += 1.0)
    {
        const ENHPoint grid = scan.calculateToAbsolute(AxisPoint(stationing, 2.0, 1.0));
        figures.insert(figures.end(), {grid.east, grid.north, grid.height});
    }
    for (const ENHPoint& point : pointsAbout(plain))
    {
        const AxisPoint onAxis = scan.calculateToAxis(point);
        figures.insert(figures.end(), {onAxis.stationing, onAxis.horizontalOffset, onAxis.verticalOffset});
    }
    return figures;
}

TEST_F(ProjectFile, RefusesAPlanWhereverItBreaks)
{
    const json plan = samplePlan();
    // Builds the text as the trace writes it. The digits count: a size of 5.0 is searched for as
    // 5.0000, and a stationing of 1200 as 1200.000.
    const auto breakOf = [](double stationing, double size, double before, const char* where)
    {
        return StringC::Format("the alignment element at stationing %.3f starts %.4f m off the end of the one at %.3f, "
                               "%s",
                               stationing, size, before, where)
            .ToStdString();
    };
    const json cannotBeDrawn30m = {
        {"type", "Clothoid"}, {"startradius", 300.0}, {"endradius", -300.0}, {"length", 30.0}};
    // Shifts the stationings from one index to the end. The file then agrees with its own lengths
    // across a piece of 30 m, but the reader cannot draw that piece, so 30 m are missing between
    // its neighbours.
    const auto laterBy = [](json moving, int from, double metres)
    {
        for (int index = from; index < static_cast<int>(moving.size()); ++index)
            moving = moved(moving, index, "stationing", metres);
        return moving;
    };
    // At an end there is no neighbour on the far side to measure the joint against, so a piece
    // that cannot be drawn is refused there even at 0.1 µm.
    const json cannotBeDrawnFirst = nothingAt(plan, kFirstStraight, 0.0, kCannotBeDrawn);
    const json cannotBeDrawnLast = nothingAt(plan, kLastStraight, 360.0, kCannotBeDrawn);
    // The reason may be the beginning of a longer message, since only a part is searched for. The
    // two elements of 8 mm are shorter than the 10 mm by which a joint may be off, but point 1.5
    // and 3.1 rad away from the axis. A short length alone must therefore not be enough to pass an
    // element over.
    const std::tuple<const char*, json, std::string> breaks[] = {
        {"a transition that the axis cannot draw, running 30 m into the next element",
         inserted(
             plan,
             {{kEntryTransition,
               nothingAt(plan, kEntryTransition, 0.0,
                         {{"type", "Clothoid"}, {"startradius", 300.0}, {"endradius", -300.0}, {"length", 30.0}})}}),
         breakOf(1200.0, 30.0, 1200.0, "in stationing")},
        {"across one that the axis cannot draw, the next element 5 m off",
         changed(inserted(plan, {{kEntryTransition, nothingAt(plan, kEntryTransition, 0.0, kCannotBeDrawn)}}),
                 {{kEntryTransition + 1, {{"starteast", plan[kEntryTransition]["starteast"].get<double>() + 5.0}}}}),
         breakOf(1200.0, 5.0, 1000.0, "in plan") + ", across the one at 1200.000, which cannot be computed"},
        {"one that the axis cannot draw first", inserted(plan, {{0, cannotBeDrawnFirst}}),
         "the alignment element at stationing 1000.000 cannot be computed, at an end of the plan"},
        {"one that the axis cannot draw last", inserted(plan, {{kLastStraight + 1, cannotBeDrawnLast}}),
         "the alignment element at stationing 2000.000 cannot be computed, at an end of the plan"},
        {"no element", json::array(), "the plan draws nothing"},
        {"only elements of no length",
         json::array(
             {nothingAt(plan, kFirstStraight, 0.0, kStraightOfNoLength), nothingAt(plan, kArc, 0.0, kArcOfNoLength)}),
         "the plan draws nothing"},
        {"only one that the axis cannot draw", json::array({cannotBeDrawnFirst}),
         "the alignment element at stationing 1000.000 cannot be computed, at an end of the plan"},
        {"one that the axis cannot draw, 30 m long, with the stationing of all after it moved on by 30 m",
         laterBy(inserted(plan, {{kEntryTransition, nothingAt(plan, kEntryTransition, 0.0, cannotBeDrawn30m)}}),
                 kEntryTransition + 1, 30.0),
         breakOf(1230.0, 30.0, 1000.0, "in stationing") + ", across the one at 1200.000, which cannot be computed"},
        {"a straight of 5 mm inside the arc, 1 km east of it",
         inserted(plan, {{kLastStraight + 1,
                          changed(json::array({piece(plan[kArc], 210.0, 0.005)}),
                                  {{0,
                                    {{"type", "Straight"},
                                     {"startradius", 0.0},
                                     {"endradius", 0.0},
                                     {"starteast", plan[kArc]["starteast"].get<double>() + 1000.0}}}})[0]}}),
         "the alignment element at stationing 1500.000 starts"},
        {"another element of 8 mm at the start of the arc, square off it",
         inserted(plan,
                  {{kArc + 1, changed(json::array({plan[kArc]}),
                                      {{0,
                                        {{"type", "Straight"},
                                         {"startradius", 0.0},
                                         {"endradius", 0.0},
                                         {"length", 0.008},
                                         {"startazimuth", plan[kArc]["startazimuth"].get<double>() + 1.5}}}})[0]}}),
         breakOf(1290.0, 0.008, 1290.0, "in stationing")},
        {"another element of 8 mm at the start of the plan, backwards",
         inserted(plan,
                  {{1, changed(json::array({plan[kFirstStraight]}),
                               {{0,
                                 {{"length", 0.008},
                                  {"startazimuth", plan[kFirstStraight]["startazimuth"].get<double>() + 3.1}}}})[0]}}),
         breakOf(1000.0, 0.008, 1000.0, "in stationing")},
        {"two that the axis cannot draw in a row, the second 5 m off",
         inserted(plan, {{kEntryTransition, nothingAt(plan, kEntryTransition, 0.0, kCannotBeDrawn)},
                         {kEntryTransition, nothingAt(plan, kEntryTransition, 0.0, kCannotBeDrawn, 5.0)}}),
         breakOf(1200.0, 5.0, 1000.0, "in plan")},
    };
    for (const auto& [what, broken, reason] : breaks)
        EXPECT_THAT(refusalOf({{kPlan, broken}}), testing::Optional(HasSubstr(reason))) << what;

    // Every way of writing each joint, broken in plan or in stationing: among them the entry transition 5 m off as
    // written, a piece that cannot be drawn 5 m off ahead of it, the next element 5 m off after one of no length, and
    // an arc without a radius 20 mm off. Up to 10 mm, as a design program rounds, the plan loads and the trace names
    // the joint once it is more than 1 mm off.
    const auto plainProject = readProject(tunnelProjectFile());
    const std::vector<double> plain = whereTheAxisRuns(plainProject, plainProject);
    const auto traceFile = m_folder.path() / "trace";
    int ways = 0;
    for (int joint = kFirstStraight + 1; joint <= kLastStraight; ++joint)
    {
        for (const WayToJoin& way : waysToJoinAt(plan, joint))
        {
            ++ways;
            // Moving the east opens a joint on the ground while the stationings still meet; moving
            // the stationing does the opposite. The trace has to tell the two apart.
            for (const auto& [where, key] : {std::pair{"in plan", "starteast"}, {"in stationing", "stationing"}})
            {
                const bool passedOver = std::ranges::find(way.passedOverIn, where) != way.passedOverIn.end();
                // The stationing is taken from the plan after the move, because a shift in
                // stationing changes the name of the element too: moved by 20 mm, the one at 1200
                // is named 1200.020. The size is given without its sign.
                const auto startsOff = [&](const json& broken, double by)
                {
                    return StringC::Format("element at stationing %.3f starts %.4f m off the end of the one at",
                                           broken[way.startsOff]["stationing"].get<double>(), std::abs(by))
                        .ToStdString();
                };
                // One sign leaves a gap and the other an overlap, and both must be refused. The
                // smallest is twice the 10 mm that may load.
                for (const double by : {0.02, -0.02, 1.0, -1.0, 5.0, -5.0})
                {
                    const json broken = moved(way.plan, way.moved, key, by);
                    const std::optional<std::string> refusal = refusalOf({{kPlan, broken}});
                    if (passedOver)
                        EXPECT_FALSE(refusal) << way.what << " at " << plan[joint]["stationing"] << ", " << by << " m "
                                              << where << ": " << refusal.value_or("");
                    else
                        EXPECT_THAT(refusal, testing::Optional(
                                                 testing::AllOf(HasSubstr(startsOff(broken, by)), HasSubstr(where))))
                            << way.what << " at " << plan[joint]["stationing"] << ", " << by << " m " << where;
                }
                // Half a millimetre and 5 mm lie on either side of the 1 mm from which a joint is
                // named, and both below the limit for loading.
                for (const double by : {0.0005, -0.0005, 0.005, -0.005})
                {
                    const json joined = moved(way.plan, way.moved, key, by);
                    std::shared_ptr<Project> project;
                    {
                        const Utilities::TraceFileC trace(traceFile);
                        project = readEdited(tunnelProjectFile(), {{kPlan, joined}});
                    }
                    const std::string traced = readFile(traceFile);
                    std::filesystem::remove(traceFile);
                    const std::string context = way.what + " at " + plan[joint]["stationing"].dump() + ", " +
                                                std::to_string(by) + " m " + where;
                    EXPECT_TRUE(project) << context;
                    if (!project)
                        continue;
                    const bool isNamed = traced.find(startsOff(joined, by)) != std::string::npos;
                    // Both directions are checked: a joint of 5 mm must be named and one of 0.5 mm
                    // must not. A piece that is passed over has no joint to name.
                    EXPECT_EQ(isNamed, std::abs(by) > 0.001 && !passedOver) << context << "\n" << traced;
                    // Each element is laid on from where the one before it ends, so the axis stays within the size of
                    // the joint.
                    EXPECT_THAT(whereTheAxisRuns(project, plainProject),
                                Pointwise(DoubleNear(std::abs(by) > 0.001 ? 0.006 : 0.001), plain))
                        << context;
                    // A plan that joins, written as it draws, is read bit for bit as it is written.
                    if (tubeAxisOf(*project).rereadElements().empty())
                        expectDrawnAsWritten(tubeAxisOf(*project));
                }
            }
        }
    }
    // Guards against ways lost without notice. Each of the four joints has eight: as written,
    // three across no length and four with the tiny pieces. The moved first element adds one and
    // the other words add six, two for each straight and one for each side of the arc: 32 + 1 + 6.
    EXPECT_EQ(ways, 39);

    // Elements too short to draw anything beyond where the axis stands, which join: in the middle, and at the end, one
    // that starts a hair short of the end and ends short of it too.
    const auto straightOf = [](double length) {
        return json{{"type", "Straight"}, {"startradius", 0.0}, {"endradius", 0.0}, {"length", length}};
    };
    // Doubles near 2000 are about 2e-13 apart, so adding a length of 1e-14 to the stationing
    // changes nothing. The element has a positive length and still ends exactly where it starts.
    const json atTheEnd = nothingAt(plan, kLastStraight, 360.0, straightOf(1e-14));
    // The last one runs from 0.5 mm to 0.2 mm before the end. The axis must keep its own end and
    // not finish at that of the last element listed.
    const std::pair<const char*, json> joins[] = {
        {"a straight of 0.1 nm first", inserted(plan, {{0, nothingAt(plan, kFirstStraight, 0.0, straightOf(1e-10))}})},
        {"a straight of 0.1 nm at a joint",
         inserted(plan, {{kEntryTransition, nothingAt(plan, kEntryTransition, 0.0, straightOf(1e-10))}})},
        {"a straight of 10 fm at the end", inserted(plan, {{kLastStraight + 1, atTheEnd}})},
        {"a straight of 0.3 mm that starts 0.5 mm before the end",
         inserted(plan, {{kLastStraight + 1, nothingAt(plan, kLastStraight, 360.0 - 0.0005, straightOf(0.0003))}})},
    };
    for (const auto& [what, joined] : joins)
    {
        const auto project = readEdited(tunnelProjectFile(), {{kPlan, joined}});
        EXPECT_TRUE(project) << what;
        if (project)
        {
            // Much closer than the millimetres allowed above, since these pieces must leave no
            // mark on the axis.
            EXPECT_THAT(whereTheAxisRuns(project, plainProject), Pointwise(DoubleNear(1e-6), plain)) << what;
        }
    }
}

/// The plan with every straight and arc written in pieces of about `length` metres.
json inPiecesOf(const json& plan, double length)
{
    json pieces = json::array();
    for (const json& element : plan)
    {
        const double whole = element["length"];
        // The pieces are made equal, so the length asked for is only approached: 260 m in pieces
        // of 50 give round(5.2) = 5 of 52 m. Transitions stay whole, because piece cannot cut
        // them, and an element shorter than half the length gives one piece and not none.
        const int count = element["type"] == "Clothoid" ? 1 : std::max(1, static_cast<int>(std::round(whole / length)));
        // Each start is worked out from the whole element, so no rounding builds up from piece to
        // piece.
        for (int index = 0; index < count; ++index)
            pieces.push_back(count == 1 ? element : piece(element, whole * index / count, whole / count));
    }
    return pieces;
}

/// Plans that join: the sample's, one of many pieces with pieces read otherwise and pieces too short to draw at its
/// joints, and one that turns to the left.
std::vector<std::pair<std::string, json>> plansThatJoin()
{
    const json plan = samplePlan();
    // Pieces of 50 m give 18 elements: 4 of the first straight, the transition, 5 of the arc, the
    // other transition and 7 of the last straight. Index 1 is thus inside the first straight and
    // index 9 is the last piece of the arc.
    json pieces = changed(inPiecesOf(plan, 50.0), {{1, kAsArc}, {9, kAsTransition}});
    // The indices refer to the list before anything is inserted, one in each straight and one in
    // the arc. The plan ends up with 21 elements.
    pieces = inserted(pieces, {{2, nothingAt(pieces, 2, 0.0, kStraightOfNoLength)},
                               {7, nothingAt(pieces, 7, 0.0, kStraightOf0point1Micrometre)},
                               {12, nothingAt(pieces, 12, 0.0, kArcOfNoLength)}});
    return {{"the sample plan", plan}, {"the sample plan in pieces", pieces}, {"a left-hand curve", turnedOver(plan)}};
}

/// Every way to list a plan out of order, and to write one of its elements twice.
std::vector<std::pair<std::string, json>> otherOrdersOf(const json& plan)
{
    const auto swapped = [&](std::size_t one, std::size_t other)
    {
        // Works on a copy, so each order starts from the plan in its proper one.
        json listed = plan;
        std::swap(listed[one], listed[other]);
        return listed;
    };
    std::vector<std::pair<std::string, json>> orders;
    for (std::size_t index = 0; index + 1 < plan.size(); ++index)
        orders.emplace_back("neighbours swapped at " + std::to_string(index), swapped(index, index + 1));
    for (std::size_t index = 0; index + 2 < plan.size(); ++index)
        orders.emplace_back("two apart swapped at " + std::to_string(index), swapped(index, index + 2));
    json firstLast = plan;
    firstLast.erase(0);
    firstLast.push_back(plan[0]);
    orders.emplace_back("the first listed last", firstLast);
    orders.emplace_back("all reversed", json(std::vector<json>(plan.rbegin(), plan.rend())));
    // An exact copy is tried beside its twin and far away from it, so that finding it cannot
    // depend on the two being neighbours in the file.
    for (std::size_t index = 0; index < plan.size(); ++index)
    {
        orders.emplace_back("written twice in place at " + std::to_string(index),
                            inserted(plan, {{static_cast<int>(index), plan[index]}}));
        json atTheEnd = plan;
        atTheEnd.push_back(plan[index]);
        orders.emplace_back("written twice at the end, " + std::to_string(index), atTheEnd);
    }
    return orders;
}

TEST_F(ProjectFile, ReadsAPlanInAnyOrderAsThePlanInOrder)
{
    int orders = 0;
    for (const auto& [what, plan] : plansThatJoin())
    {
        const auto inOrder = readEdited(tunnelProjectFile(), {{kPlan, plan}});
        ASSERT_TRUE(inOrder) << what;
        // Taken from the plan in order, not from the sample, as the plan in pieces may differ from
        // it in the last digits.
        const std::vector<double> expected = whereTheAxisRuns(inOrder, inOrder);
        for (const auto& [order, listed] : otherOrdersOf(plan))
        {
            ++orders;
            const auto project = readEdited(tunnelProjectFile(), {{kPlan, listed}});
            EXPECT_TRUE(project) << what << ", " << order;
            if (project)
            {
                // Equality without a tolerance: once sorted, the elements must go through the same
                // arithmetic, whatever their order in the file.
                EXPECT_THAT(whereTheAxisRuns(project, inOrder), Pointwise(testing::Eq(), expected))
                    << what << ", " << order;
            }
        }

        // Another element at the stationing of one of the plan is a break, wherever it is listed.
        json other = plan[1];
        // One metre longer, so it is no copy. Both elements start at the same stationing, and
        // whichever comes second cannot start at the end of the first.
        other["length"] = other["length"].get<double>() + 1.0;
        for (const int at : {1, 2, static_cast<int>(plan.size())})
        {
            EXPECT_THAT(refusalOf({{kPlan, inserted(plan, {{at, other}})}}),
                        testing::Optional(HasSubstr("m off the end of the one at")))
                << what << ", another element listed at " << at;
        }
    }
    // A plan of n elements gives 4n - 1 orders: n - 1 and n - 2 swaps, two for the moved first and
    // the reversal, and 2n copies. For plans of 5, 21 and 5 elements that is 19 + 83 + 19.
    EXPECT_EQ(orders, 121);
}

/// The plan as a design program writes it: lengths, stationings and coordinates to the millimetre, radii too, and
/// azimuths to the microradian.
json rounded(json plan)
{
    // Rounds to the nearest multiple of the unit, which is off by at most half of it: 0.5 mm for a
    // coordinate and half a microradian for an azimuth, or 5 µm sideways at the end of 10 m.
    const auto to = [](json& value, double unit) { value = std::round(value.get<double>() / unit) * unit; };
    for (json& element : plan)
    {
        for (const char* key : {"stationing", "starteast", "startnorth", "startradius", "endradius", "length"})
            to(element[key], 0.001);
        to(element["startazimuth"], 1e-6);
    }
    return plan;
}

TEST_F(ProjectFile, ReadsAPlanWrittenToTheMillimetre)
{
    const auto traceFile = m_folder.path() / "trace";
    for (const auto& [what, plan] :
         {std::pair{"the sample plan", samplePlan()}, {"a left-hand curve", turnedOver(samplePlan())}})
    {
        const auto full = readEdited(tunnelProjectFile(), {{kPlan, plan}});
        ASSERT_TRUE(full);
        const std::vector<double> expected = whereTheAxisRuns(full, full);
        // Pieces of 10 m have whole lengths and round without loss. Asking for 7.3 m gives lengths
        // such as 200 / 27 = 7.407..., so that each stationing and length is rounded.
        for (const double length : {10.0, 7.3})
        {
            const json written = rounded(inPiecesOf(plan, length));
            // Makes sure that there are many joints for the roundings to add up over; pieces of 10
            // m give 84 elements.
            ASSERT_GE(written.size(), 80U);
            std::shared_ptr<Project> project;
            {
                const Utilities::TraceFileC trace(traceFile);
                project = readEdited(tunnelProjectFile(), {{kPlan, written}});
            }
            const std::string traced = readFile(traceFile);
            std::filesystem::remove(traceFile);
            EXPECT_TRUE(project) << what << " in pieces of " << length << " m\n" << traced;
            if (project)
            {
                // The bound does not grow with the number of pieces. With 7.3 m there are 113
                // joints, and half a millimetre lost the same way at each would come to more than
                // 50 mm.
                EXPECT_THAT(whereTheAxisRuns(project, full), Pointwise(DoubleNear(0.005), expected))
                    << what << " in pieces of " << length << " m";
            }
        }
    }
}

TEST_F(ProjectFile, RefusesAGradientThatGivesNoHeight)
{
    const std::string gradient = kHeading + "/axis/verticalalignment";
    const json points = json::parse(readFile(tunnelProjectFile()))[json::json_pointer(gradient)];
    // Replaces the whole gradient by the points listed, in that order.
    const auto with = [&](std::vector<json> listed) { return std::vector<Edit>{{gradient, json(listed)}}; };
    // Two points that share their stationing and differ in height or in rounding contradict each
    // other, and neither can be preferred.
    json otherHeight = points[1];
    otherHeight["height"] = otherHeight["height"].get<double>() + 0.5;
    json otherRounding = points[1];
    otherRounding["radius"] = 2500.0;

    const auto plain = readProject(tunnelProjectFile());
    const std::vector<double> expected = whereTheAxisRuns(plain, plain);
    // Copies in full and another order say nothing new, so the heights must come out exactly as
    // from the sample.
    const std::pair<const char*, std::vector<Edit>> sound[] = {
        {"a point written twice in place", with({points[0], points[1], points[1], points[2]})},
        {"the first written twice", with({points[0], points[0], points[1], points[2]})},
        {"the last written twice at the end", with({points[0], points[1], points[2], points[2]})},
        {"a point written twice at the end", with({points[0], points[1], points[2], points[1]})},
        {"all reversed", with({points[2], points[1], points[0]})},
    };
    for (const auto& [what, edits] : sound)
    {
        const auto project = readEdited(tunnelProjectFile(), edits);
        EXPECT_TRUE(project) << what;
        if (project)
        {
            EXPECT_THAT(whereTheAxisRuns(project, plain), Pointwise(testing::Eq(), expected)) << what;
        }
    }

    // The contradiction must be found wherever the two points stand in the file, also with others
    // between them.
    const std::pair<const char*, std::vector<Edit>> faulty[] = {
        {"two heights at one stationing", with({points[0], points[1], otherHeight, points[2]})},
        {"two heights at one stationing, listed apart", with({points[0], otherHeight, points[2], points[1]})},
        {"two roundings at one stationing", with({points[0], points[1], otherRounding, points[2]})},
        {"two heights at the start", with({points[0], otherHeight, points[1], points[2]})},
    };
    for (const auto& [what, edits] : faulty)
    {
        EXPECT_THAT(refusalOf(edits),
                    testing::Optional(HasSubstr("the gradient has two different points at stationing 1520.000")))
            << what;
    }
    // Both points lie past the end of the plan at 2000. The gradient is sound in itself, but no
    // stationing of the axis has a height.
    json beyond = points[0];
    beyond["stationing"] = 2100.0;
    json further = points[2];
    further["stationing"] = 2200.0;
    EXPECT_THAT(refusalOf(with({beyond, further})),
                testing::Optional(HasSubstr("the gradient gives no height: it runs nowhere beside the plan")));
    // The first point may not be contradicted either, and the trace must name its own stationing.
    json startHigher = points[0];
    startHigher["height"] = 613.0;
    EXPECT_THAT(refusalOf(with({points[0], startHigher, points[1], points[2]})),
                testing::Optional(HasSubstr("at stationing 1000.000")));
    // A gradient needs two different points to run between. One point twice counts as one.
    for (const auto& [what, edits] : {std::pair{"one point", with({points[1]})},
                                      {"one point twice", with({points[1], points[1]})},
                                      {"no point", with({})}})
        EXPECT_THAT(refusalOf(edits), testing::Optional(HasSubstr("the gradient gives no height"))) << what;
}

TEST_F(ProjectFile, TakesNoDirectionFromAPieceTooShortToHaveOne)
{
    // A piece of 0.1 µm at a joint, of every type, its start on the end of the element before it or a hair past it:
    // points square to the axis there, and back, lie as on the plan without it.
    const json plan = samplePlan();
    const auto plainProject = readProject(tunnelProjectFile());
    ProjectHelper plain;
    plain.setProject(plainProject);
    const std::pair<const char*, json> pieces[] = {
        {"a straight", kStraightOf0point1Micrometre},
        {"an arc", {{"type", "Arc"}, {"startradius", 450.0}, {"endradius", 450.0}, {"length", 1e-7}}},
        {"a transition", {{"type", "Clothoid"}, {"startradius", 0.0}, {"endradius", 450.0}, {"length", 1e-7}}},
    };
    for (const auto& [what, type] : pieces)
        for (int joint = kFirstStraight + 1; joint <= kLastStraight; ++joint)
            for (const double past : {0.0, 2e-8, 5e-8})
            {
                json tiny = nothingAt(plan, joint, 0.0, type);
                tiny["stationing"] = tiny["stationing"].get<double>() + past;
                const auto project = readEdited(tunnelProjectFile(), {{kPlan, inserted(plan, {{joint, tiny}})}});
                ASSERT_TRUE(project) << what;
                ProjectHelper current;
                current.setProject(project);
                // The joint as the sample has it, not the start of the tiny piece, which may lie
                // up to 50 nm further on.
                const double at = plan[joint]["stationing"];
                // These places fall ahead of the piece, within it, at its end and past it,
                // depending on where it starts. With a start 50 nm past the joint it runs from
                // 5e-8 to 1.5e-7.
                for (const double along : {0.0, 3e-8, 6e-8, 1e-7, 1.2e-7})
                {
                    const AxisPoint point(at + along, 3.25, 1.0);
                    const ENHPoint grid = current.talveroCalculatorHelper().calculateToAbsolute(point);
                    const ENHPoint expected = plain.talveroCalculatorHelper().calculateToAbsolute(point);
                    const std::string context = std::string(what) + " at joint " + std::to_string(at) + ", " +
                                                std::to_string(past) + " past, at " + std::to_string(along);
                    // The offset makes a wrong direction visible: at 3.25 m from the axis, 0.01
                    // rad would move the point by 32 mm, over three thousand times the tolerance.
                    EXPECT_NEAR(std::hypot(grid.east - expected.east, grid.north - expected.north), 0.0, 1e-5)
                        << context;
                    // The way back starts from the point of the plain project. Starting from the
                    // one just calculated, an error of the first step could cancel that of the
                    // second.
                    const AxisPoint back = current.talveroCalculatorHelper().calculateToAxis(expected);
                    EXPECT_NEAR(back.horizontalOffset, 3.25, 1e-5) << context;
                    EXPECT_NEAR(back.stationing, at + along, 1e-5) << context;
                }
            }
}

TEST_F(ProjectFile, NeedsEveryValueAndInItsType)
{
    for (const auto& sample : {tunnelProjectFile(), shaftProjectFile()})
    {
        // Flattened, the sample becomes a list of its single values, so a value added to the
        // sample file is covered without a change here.
        const json values = json::parse(readFile(sample)).flatten();
        for (const auto& member : values.items())
        {
            // The first of each list stands for the others, and a shaft does not look at its profile type.
            const std::string& place = member.key();
            if (place.find_first_of("123456789") != std::string::npos ||
                (sample == shaftProjectFile() && place.ends_with("profileType")))
                continue;
            // A text becomes a number and anything else becomes the text "1". That also shows that
            // a number written in quotation marks is not converted.
            const json otherType = member.value().is_string() ? json(1) : json("1");
            EXPECT_FALSE(readEdited(sample, {{place, otherType}})) << place;
        }
    }
}

TEST_F(ProjectFile, RefusesAFileCutAtAnyByte)
{
    // Written again without blanks or a final line break. Otherwise a cut that removes only white
    // space at the end would leave a whole document, which rightly loads.
    const std::string whole = json::parse(readFile(shaftProjectFile())).dump();
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(read(whole.substr(0, length))) << length;
}

TEST_F(ProjectFile, RefusesDamagedBytes)
{
    const auto replaced = [](const std::string& text, const std::string& replacement)
    {
        // The text must occur in the sample: replace throws when find gives no position.
        std::string bytes = readFile(shaftProjectFile());
        return bytes.replace(bytes.find(text), text.size(), replacement);
    };
    // Deep enough to exhaust the stack of a reader that calls itself for each level. It is tried
    // unfinished, and once properly closed in a place where the sample has an empty list, so that
    // only the depth is wrong.
    const std::string opening(1'000'000, '[');
    const std::string nested = opening + std::string(opening.size(), ']');

    // A single byte FC is no valid UTF-8. The literal is split because the d would otherwise be
    // read as another digit of the escape.
    EXPECT_FALSE(read(replaced("Sinking", "S\xFC"
                                          "d")));
    // The first half of a surrogate pair without its second, which stands for no character.
    EXPECT_FALSE(read(replaced("Sinking", "\\ud800")));
    // A well-formed number that is too large for a double.
    EXPECT_FALSE(read(replaced("760.0", "1e999")));
    EXPECT_FALSE(read(opening));
    EXPECT_FALSE(read(replaced("[]", nested)));
    EXPECT_FALSE(readProject(m_folder.path() / "missing.kvprx"));
    // A folder can be opened on some platforms though it cannot be read as a file.
    EXPECT_FALSE(readProject(m_folder.path()));
}

TEST_F(ProjectFile, ReportsAProjectItCannotWriteAndKeepsTheOldFile)
{
    const auto spoiled = [](const std::function<void(Heading&)>& spoil)
    {
        // Each case spoils a project of its own, so that exactly one fault is there to be
        // reported.
        auto project = readProject(tunnelProjectFile());
        spoil(*project->workingHeading());
        return project;
    };
    const auto withoutHeight = [](Heading& heading)
    {
        // JSON has no notation for a value that is not a number, and the library would write null
        // in its place, which could not be read again.
        dynamic_cast<TubeAxis&>(*heading.axis())
            .verticalAlignment({std::make_shared<VerticalAlignmentElement>(
                VerticalAlignmentType::Kink, 0.0, std::numeric_limits<double>::quiet_NaN(), 0.0)});
    };

    writeFile(m_file, "old");
    EXPECT_FALSE(write(nullptr));
    // The type now contradicts the axis, which is still that of a tube.
    EXPECT_FALSE(write(spoiled([](Heading& heading) { heading.headingType(HeadingType::Shaft); })));
    EXPECT_FALSE(write(spoiled([](Heading& heading) { heading.headingType(HeadingType{2}); })));
    EXPECT_FALSE(write(spoiled(withoutHeight)));
    // Checked after all the failures, so none of them may have begun to overwrite the file.
    EXPECT_EQ(readFile(m_file), "old");
}

TEST_F(ProjectFile, ReportsAFullStorageAndKeepsTheOldFile)
{
    const auto project = readProject(tunnelProjectFile());
    writeFile(m_file, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit on the size of files stands in for a full storage: a write past 1000 bytes fails.
    // The hard limit stays as it is, so that the usual one can be set again afterwards.
    const rlimit full{1000, usual.rlim_max};
    // Passing the limit raises this signal, which ends the process by default. It has to be
    // ignored before the limit is set; the write then fails with an error that the program can
    // report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = write(project);
    // The limit holds for the whole process, including the report of the tests, so it is lifted
    // before anything is checked. It goes before the handler returns, for the same reason as
    // above.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(m_file), "old");
    // Only the old file is left, so a failed writing leaves no unfinished one beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 1);
}

} // namespace
} // namespace QDXApplicationsBusiness
