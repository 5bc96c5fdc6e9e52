#include "business/file/JsonExportProject.h"
#include "business/model/TubeAxis.h"
#include "business/project/ProjectHelper.h"
#include "gmock/gmock.h"
#include "platform/base/Trace.h"
#include "tests/support/SampleProjects.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>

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

const std::string kHeading = "/sites/0/headings/0";
const std::string kPlan = kHeading + "/axis/horizontalalignment";
const std::string kStage = kHeading + "/constructionstages/0";
const std::string kFirstElement = kStage + "/theoreticalprofiles/0/theoreticalprofileelements/0";

/// A value to put at a place in the file.
struct Edit
{
    std::string place;
    json value;
};

/// The sample tunnel's plan with its first straight in three pieces, the middle one changed by `middle`.
json planWithTheFirstStraightCutInThree(const json& middle)
{
    json plan = json::parse(readFile(tunnelProjectFile()))[json::json_pointer(kPlan)];
    const json straight = plan[0];
    const auto piece = [&](double from, double length)
    {
        const double azimuth = straight["startazimuth"];
        json element = straight;
        element["stationing"] = straight["stationing"].get<double>() + from;
        element["starteast"] = straight["starteast"].get<double>() + from * std::sin(azimuth);
        element["startnorth"] = straight["startnorth"].get<double>() + from * std::cos(azimuth);
        element["length"] = length;
        return element;
    };
    json redrawn = piece(50.0, 70.0);
    redrawn.update(middle);
    plan.erase(0);
    plan.insert(plan.begin(), {piece(0.0, 50.0), redrawn, piece(120.0, 80.0)});
    return plan;
}

/// Every straight of every contour in the sample tunnel, written as an arc without a radius.
std::vector<Edit> everyProfileStraightAsAnArc()
{
    const json values = json::parse(readFile(tunnelProjectFile())).flatten();
    std::vector<Edit> edits;
    for (const auto& member : values.items())
    {
        if (member.key().ends_with("/element_type") && member.value() == "straight")
            edits.push_back({member.key(), "arc"});
    }
    return edits;
}

/// What a surveyor gets from a project in each of its stages: grid points along the whole axis, and where points
/// lie against the design profile.
std::vector<double> whatTheSurveyorGets(const std::shared_ptr<Project>& project)
{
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
                figures.insert(figures.end(),
                               {grid.east, grid.north, grid.height, onProfile.distance, onProfile.derolment});
            }
        }
    }
    return figures;
}

class ProjectFile : public testing::Test
{
protected:
    std::shared_ptr<Project> read(std::string_view bytes)
    {
        writeFile(m_file, bytes);
        return readProject(m_file);
    }

    std::shared_ptr<Project> readEdited(const std::filesystem::path& sample, const std::vector<Edit>& edits)
    {
        json document = json::parse(readFile(sample));
        for (const Edit& edit : edits)
            document[json::json_pointer(edit.place)] = edit.value;
        return read(document.dump());
    }

    bool write(const std::shared_ptr<Project>& project)
    {
        return JsonExportProject().writeProject(widePath(m_file), project);
    }

    TemporaryFolder m_folder;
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
    EXPECT_EQ(lining.theoreticalSectionsDefinition()[1]->endProfile(), lining.theoreticalProfiles()[1]);
    EXPECT_NEAR(lining.transverseSlopeDefinition()[2]->startValue(), 4.0, 1e-9);
}

TEST_F(ProjectFile, WritesWhatItReadAlsoAfterAByteOrderMark)
{
    for (const auto& sample : {tunnelProjectFile(), shaftProjectFile()})
    {
        ASSERT_TRUE(write(read("\xEF\xBB\xBF" + readFile(sample))));
        ASSERT_TRUE(write(readProject(m_file)));

        json expected = json::parse(readFile(sample));
        expected["savingdatetime"] = "2000-00-00T00:00:00";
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
    const auto shaft = readEdited(shaftProjectFile(), {{kStage + "/profileType", nullptr},
                                                       {kStage + "/theoreticalsection/1", {{"type", "undefined"}}},
                                                       {kFirstElement + "/end_radius", 3.9981},
                                                       {kStage + "/theoreticalsection/0/endstationing", 1e99},
                                                       {"/majorversion", 7},
                                                       {"/remark", "unknown key"}});
    ASSERT_TRUE(shaft);
    const auto stage = shaft->workingHeading()->constructionStages()[0];
    EXPECT_EQ(stage->calculationMode(), AxisCalculationMode::TiltingWithLongitudinalSlope);
    EXPECT_EQ(stage->theoreticalSectionsDefinition().size(), 1U);

    // The last element is a straight, so as an arc it has no radius.
    EXPECT_TRUE(readEdited(tunnelProjectFile(), {{kPlan + "/4/type", "Arc"}, {kPlan + "/4/length", 0}}));
}

TEST_F(ProjectFile, TakesTheSameTunnelHoweverItsFileDrawsIt)
{
    const std::vector<double> plain = whatTheSurveyorGets(readProject(tunnelProjectFile()));
    const std::pair<std::vector<Edit>, const char*> redrawings[] = {
        {{{kPlan, planWithTheFirstStraightCutInThree({{"type", "Clothoid"}})}}, "stationing 1050.000"},
        {{{kPlan, planWithTheFirstStraightCutInThree({{"type", "Arc"}})}}, "stationing 1050.000"},
        {everyProfileStraightAsAnArc(), ""},
    };
    const auto traceFile = m_folder.path() / "trace";
    for (const auto& [edits, leftOut] : redrawings)
    {
        std::shared_ptr<Project> project;
        {
            const Utilities::TraceFileC trace(traceFile);
            project = readEdited(tunnelProjectFile(), edits);
        }
        ASSERT_TRUE(project) << edits.front().place;
        EXPECT_THAT(readFile(traceFile), HasSubstr(leftOut));
        EXPECT_THAT(whatTheSurveyorGets(project), Pointwise(DoubleNear(1e-5), plain)) << edits.front().place;
        std::filesystem::remove(traceFile);
    }
}

TEST_F(ProjectFile, RefusesAFaultyProjectAndTracesWhy)
{
    const std::pair<Edit, const char*> faults[] = {
        {{"/sites", json::array()}, "no site"},
        {{"/sites/0/headings", json::array()}, "no heading"},
        {{kHeading + "/constructionstages", json::array()}, "no construction stage"},
        {{kHeading + "/type", "Tube"}, "invalid heading type"},
        {{"/majorversion", 1.0}, "\"majorversion\": value type is real not integer"},
        {{"/savingdatetime", "2026-12-01T08:00"}, "invalid format"},
        {{kPlan + "/0/starteast", -1e20}, "\"starteast\": out of range"},
        {{kFirstElement + "/end_vertical_offset", 1e300}, "out of range"},
        {{kPlan + "/1/startradius", 450}, "element at stationing 1200.000"},
        {{kPlan + "/3/endradius", -450}, "element at stationing 1550.000"},
        {{kPlan + "/2/startradius", 0}, "element at stationing 1290.000"},
        {{kPlan + "/0/type", "Arc"}, "element at stationing 1000.000"},
        {{kPlan + "/4/type", "Arc"}, "element at stationing 1640.000"},
        {{kStage + "/theoreticalprofiles/0/theoreticalprofileelements/2/end_radius", -3.0979}, "too tight"},
        {{kStage + "/theoreticalsection/0/endprofile", "lining-standard"}, "theoretical profile id not found"},
    };
    const auto traceFile = m_folder.path() / "trace";
    for (const auto& [edit, reason] : faults)
    {
        {
            const Utilities::TraceFileC trace(traceFile);
            EXPECT_FALSE(readEdited(tunnelProjectFile(), {edit})) << edit.place;
        }
        EXPECT_THAT(readFile(traceFile), HasSubstr(reason));
        std::filesystem::remove(traceFile);
    }
}

TEST_F(ProjectFile, NeedsEveryValueAndInItsType)
{
    for (const auto& sample : {tunnelProjectFile(), shaftProjectFile()})
    {
        const json values = json::parse(readFile(sample)).flatten();
        for (const auto& member : values.items())
        {
            // The first of each list stands for the others, and a shaft does not look at its profile type.
            const std::string& place = member.key();
            if (place.find_first_of("123456789") != std::string::npos ||
                (sample == shaftProjectFile() && place.ends_with("profileType")))
                continue;
            const json otherType = member.value().is_string() ? json(1) : json("1");
            EXPECT_FALSE(readEdited(sample, {{place, otherType}})) << place;
        }
    }
}

TEST_F(ProjectFile, RefusesAFileCutAtAnyByte)
{
    const std::string whole = json::parse(readFile(shaftProjectFile())).dump();
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(read(whole.substr(0, length))) << length;
}

TEST_F(ProjectFile, RefusesDamagedBytes)
{
    const auto replaced = [](const std::string& text, const std::string& replacement)
    {
        std::string bytes = readFile(shaftProjectFile());
        return bytes.replace(bytes.find(text), text.size(), replacement);
    };
    const std::string opening(1'000'000, '[');
    const std::string nested = opening + std::string(opening.size(), ']');

    EXPECT_FALSE(read(replaced("Sinking", "S\xFC"
                                          "d")));
    EXPECT_FALSE(read(replaced("Sinking", "\\ud800")));
    EXPECT_FALSE(read(replaced("760.0", "1e999")));
    EXPECT_FALSE(read(opening));
    EXPECT_FALSE(read(replaced("[]", nested)));
    EXPECT_FALSE(readProject(m_folder.path() / "missing.kvprx"));
    EXPECT_FALSE(readProject(m_folder.path()));
}

TEST_F(ProjectFile, ReportsAProjectItCannotWriteAndKeepsTheOldFile)
{
    const auto spoiled = [](const std::function<void(Heading&)>& spoil)
    {
        auto project = readProject(tunnelProjectFile());
        spoil(*project->workingHeading());
        return project;
    };
    const auto withoutHeight = [](Heading& heading)
    {
        dynamic_cast<TubeAxis&>(*heading.axis())
            .verticalAlignment({std::make_shared<VerticalAlignmentElement>(
                VerticalAlignmentType::Kink, 0.0, std::numeric_limits<double>::quiet_NaN(), 0.0)});
    };

    writeFile(m_file, "old");
    EXPECT_FALSE(write(nullptr));
    EXPECT_FALSE(write(spoiled([](Heading& heading) { heading.headingType(HeadingType::Shaft); })));
    EXPECT_FALSE(write(spoiled([](Heading& heading) { heading.headingType(HeadingType{2}); })));
    EXPECT_FALSE(write(spoiled(withoutHeight)));
    EXPECT_EQ(readFile(m_file), "old");
}

TEST_F(ProjectFile, ReportsAFullStorageAndKeepsTheOldFile)
{
    const auto project = readProject(tunnelProjectFile());
    writeFile(m_file, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{1000, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = write(project);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(m_file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 1);
}

} // namespace
} // namespace QDXApplicationsBusiness
