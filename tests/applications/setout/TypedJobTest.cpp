#include "tests/applications/setout/SetoutTest.h"

#include <map>

namespace QDX::Testing
{
namespace
{

using testing::HasSubstr;

/// What the surveyor typed, by field id, as the job definition shows it.
using Fields = std::map<int, std::string>;

/// The fields of each job type, by job type.
const std::vector<std::vector<int>> kFieldsOfType{{2, 3, 15, 16}, {2, 7, 15, 18}, {2, 4, 15, 17},
                                                  {4, 3, 17, 16}, {5, 6},         {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};

/// Every field of all six types, each of them a value that no job of this site finds on the rock.
const Fields kTyped{{2, "1318.000"}, {3, "1.000"},       {4, "2.000"},       {5, "2684569.000"}, {6, "1171716.000"},
                    {7, "623.000"},  {8, "2684572.000"}, {9, "1171718.000"}, {10, "623.000"},    {11, "0.500"},
                    {12, "1.000"},   {13, "0.750"},      {14, "-0.250"},     {15, "2.000"},      {16, "0.250"},
                    {17, "0.500"},   {18, "-0.500"}};

/// Where the telescope is turned before F1, so that the job finds its point.
enum class Aim
{
    RightWall,
    Roof,
    Face
};

struct TypedJob
{
    const char* name;
    int type;
    Aim aim;
    /// What one step of its series moves, and to where.
    Fields stepped;
};

void PrintTo(const TypedJob& job, std::ostream* out)
{
    *out << job.name;
}

const TypedJob kEastAndNorth{"EastAndNorth", 4, Aim::Roof, {}};
/// The jobs that step along a series.
const std::vector<TypedJob> kSeries{
    {"StationingAndVerticalOffset", 0, Aim::RightWall, {{2, "1320.000"}, {3, "1.250"}}},
    {"StationingAndHeight", 1, Aim::RightWall, {{2, "1320.000"}, {7, "622.500"}}},
    {"StationingAndHorizontalOffset", 2, Aim::Roof, {{2, "1320.000"}, {4, "2.500"}}},
    {"BothOffsets", 3, Aim::Face, {{4, "2.500"}, {3, "1.250"}}},
    {"Line", 5, Aim::Face, {{11, "1.250"}, {12, "0.750"}}},
};

const std::vector<std::string> kStages{"Excavation", "Inner lining"};

class TheTypedJob : public SetoutTest, public testing::WithParamInterface<std::tuple<std::string, TypedJob>>
{
protected:
    const std::string& stage() const { return std::get<0>(GetParam()); }
    const TypedJob& job() const { return std::get<1>(GetParam()); }

    /// On to the definition of a job in the stage, with every field of every type typed as a new user would.
    void SetUp() override
    {
        setUpStation();
        loadProject();
        if (stage() != kStages.front())
            play("choose 4", "key F5", "select " + stage(), "key F1", "key F1", "key F1");
        play("choose 3");
        for (std::size_t type = 0; type < kFieldsOfType.size(); ++type)
        {
            play("set 1 " + std::to_string(type));
            for (int id : kFieldsOfType[type])
                play("set " + std::to_string(id) + " " + kTyped.at(id));
        }
    }

    /// Runs the job of the parameter from its aim until it rests, with the point found on the rock.
    void runTheJob()
    {
        play("set 1 " + std::to_string(job().type));
        startJob({});
        const std::map<Aim, const char*> aims{{Aim::RightWall, kRightWall}, {Aim::Roof, kRoof}, {Aim::Face, kFace}};
        runFrom(aims.at(job().aim));
        EXPECT_THAT(screen(), HasSubstr("Within tolerance"));
    }

    /// What each field of every type shows, type by type.
    Fields shown()
    {
        Fields fields;
        for (std::size_t type = 0; type < kFieldsOfType.size(); ++type)
        {
            play("set 1 " + std::to_string(type));
            for (int id : kFieldsOfType[type])
                fields[id] = field(id);
        }
        return fields;
    }
};

TEST_P(TheTypedJob, OutlastsAJobOfAnyType)
{
    runTheJob();
    play("key Esc");
    EXPECT_EQ(shown(), kTyped);
}

using TheSeries = TheTypedJob;

TEST_P(TheSeries, MovesTheTypedJobOnOnlyByItsStep)
{
    runTheJob();
    play("key F5", "wait", "key Esc");
    Fields expected = kTyped;
    for (const auto& [id, text] : job().stepped)
        expected[id] = text;
    EXPECT_EQ(shown(), expected);

    // The next job starts where the series stepped to.
    play("set 1 " + std::to_string(job().type), "key F1");
    for (const auto& [id, text] : job().stepped)
        EXPECT_THAT(screen(), HasSubstr(": " + text));
}

std::string nameOf(const testing::TestParamInfo<TheTypedJob::ParamType>& param)
{
    std::string stage = std::get<0>(param.param);
    std::erase(stage, ' ');
    return stage + "_" + std::get<1>(param.param).name;
}

std::vector<TypedJob> everyJob()
{
    std::vector<TypedJob> jobs = kSeries;
    jobs.insert(jobs.begin() + kEastAndNorth.type, kEastAndNorth);
    return jobs;
}

INSTANTIATE_TEST_SUITE_P(Setout, TheTypedJob,
                         testing::Combine(testing::ValuesIn(kStages), testing::ValuesIn(everyJob())), nameOf);
INSTANTIATE_TEST_SUITE_P(Setout, TheSeries, testing::Combine(testing::ValuesIn(kStages), testing::ValuesIn(kSeries)),
                         nameOf);

} // namespace
} // namespace QDX::Testing
