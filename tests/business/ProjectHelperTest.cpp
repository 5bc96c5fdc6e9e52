#include "business/project/ProjectHelper.h"

#include "business/project/ProjectPersistencyHelper.h"
#include "platform/base/StorageManager.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/Throws.h"

#include <cmath>
#include <optional>

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDX::Testing;
using Storage = ProjectPersistencyHelper;

TEST(CurrentProject, StartsInTheFirstStageAndKeepsTheStationingModeThroughAReset)
{
    ProjectHelper helper;
    helper.setCurrentStationingCalculationMode(StationingCalculationMode::Tunnelmeter3d);
    helper.setProject(readProject(tunnelProjectFile()));
    EXPECT_EQ(helper.currentSiteName(), L"Tunnel Süd");
    EXPECT_EQ(helper.currentHeadingName(), L"Main drive");
    EXPECT_EQ(helper.currentConstructionStage()->id(), L"excavation");
    EXPECT_TRUE(helper.isStationingInAxisRange(1000.001));
    for (const double outside : {1000.0, 2000.0, std::nan("")})
        EXPECT_FALSE(helper.isStationingInAxisRange(outside)) << outside;

    helper.resetProject();
    EXPECT_FALSE(helper.projectIsSet());
    EXPECT_FALSE(helper.isUsbProject());
    EXPECT_EQ(helper.currentProjectName() + helper.currentProjectFileName() + helper.currentSiteName() +
                  helper.currentHeadingName(),
              L"");
    EXPECT_THAT([&] { helper.currentConstructionStage(); }, ThrowsText("project not set"));
    EXPECT_THAT([&] { helper.setCurrentConstructionStageById(L"lining"); }, ThrowsText("project not set"));
    EXPECT_THAT([&] { helper.tunnelmeterHelper(); }, ThrowsText("tunnelmeter helper not set"));

    helper.setProject(readProject(shaftProjectFile()));
    EXPECT_EQ(helper.currentHeadingType(), HeadingType::Shaft);
    EXPECT_TRUE(helper.tunnelmeterHelper().is3dTunnelMeterUsed());
}

TEST(CurrentProject, TheIdOfAProfileAppliesItAlongTheWholeAxis)
{
    ProjectHelper helper;
    helper.setProject(readProject(tunnelProjectFile()));
    ASSERT_TRUE(helper.projectContainsConstructionStageId(L"lining-lay-by"));
    helper.setCurrentConstructionStageById(L"lining-lay-by");

    const auto stage = helper.currentConstructionStage();
    EXPECT_TRUE(stage->artifical());
    EXPECT_EQ(stage->id(), L"lining-lay-by");
    EXPECT_EQ(stage->name(), L"Inner lining");
    EXPECT_NEAR(stage->transverseSlopeAtHeadingStationing(1300.0), 4.0, 1e-9);

    const auto& scan = helper.talveroCalculatorHelper();
    EXPECT_EQ(scan.calcuationMode(), AxisCalculationMode::TiltingWithLongitudinalSlope);
    for (const double stationing : {1000.0, 1340.0, 2000.0})
        EXPECT_NEAR(scan.calculateToProfile({stationing, 8.0, 0.0}).distance, 0.35, 1e-9);
}

TEST(CurrentProject, ARefusedChangeChangesNothing)
{
    ProjectHelper helper;
    const auto project = readProject(tunnelProjectFile());
    helper.setProject(project);
    helper.setCurrentConstructionStageById(L"lining");
    const auto* scan = &helper.talveroCalculatorHelper();

    EXPECT_FALSE(helper.projectContainsConstructionStageId(L"Lining"));
    EXPECT_THAT([&] { helper.setCurrentConstructionStageById(L"Lining"); },
                ThrowsText("construction stage id not found"));

    const auto other = readProject(shaftProjectFile());
    other->workingHeading()->constructionStages({});
    EXPECT_THROW(helper.setProject(other), std::runtime_error);
    other->sites()[0]->headings({});
    EXPECT_THROW(helper.setProject(other), std::runtime_error);
    other->sites({});
    EXPECT_THROW(helper.setProject(other), std::runtime_error);
    EXPECT_THROW(helper.setProject(nullptr), std::runtime_error);

    EXPECT_EQ(helper.currentProject(), project);
    EXPECT_EQ(helper.currentConstructionStage()->id(), L"lining");
    EXPECT_EQ(&helper.talveroCalculatorHelper(), scan);
}

class ProjectStorage : public testing::Test
{
protected:
    ProjectStorage()
    {
        writeFile(m_memoryRoot / "QDX/Both.kvprx", readFile(shaftProjectFile()));
        writeFile(m_stickRoot / "QDX/Both.kvprx", readFile(tunnelProjectFile()));
        writeFile(m_stickRoot / "QDX/Süd.kvprx", readFile(tunnelProjectFile()));
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_memoryRoot = m_folder.path() / "Gerät";
    std::filesystem::path m_stickRoot = m_folder.path() / "stick";
    std::optional<Common::MountC> m_memory{std::in_place, Common::StorageInternal, m_memoryRoot};
    std::optional<Common::MountC> m_stick{std::in_place, Common::StorageRemovable, m_stickRoot};
};

TEST_F(ProjectStorage, PrefersTheInternalMemoryAndDoesWithoutEitherStorage)
{
    EXPECT_THAT(Storage::loadableProjects(), testing::ElementsAre(L"Both.kvprx", L"Both.kvprx", L"Süd.kvprx"));
    EXPECT_EQ(Storage::loadProject(L"Both.kvprx")->name(), L"Ventilation shaft");
    EXPECT_FALSE(Storage::loadProject(L"Missing.kvprx"));

    m_memory.reset();
    EXPECT_EQ(Storage::projectDirectory(), widePath(m_stickRoot / "QDX/"));
    EXPECT_EQ(Storage::loadProject(L"Both.kvprx")->name(), L"Tunnel Süd");

    m_stick.reset();
    EXPECT_EQ(Storage::projectDirectory(), L"QDX/");
    EXPECT_THAT(Storage::loadableProjects(), testing::IsEmpty());
    EXPECT_FALSE(Storage::isUsbPath(widePath(m_stickRoot / "QDX/")));
}

TEST_F(ProjectStorage, TheProjectDirectoryFollowsTheProjectAndEndsWithASeparator)
{
    ProjectHelper helper;
    EXPECT_EQ(helper.projectDirectory(), widePath(m_memoryRoot / "QDX/"));

    helper.setProject(Storage::loadProject(L"Süd.kvprx"));
    EXPECT_EQ(helper.projectDirectory(), widePath(m_stickRoot / "QDX/"));
    EXPECT_TRUE(helper.isUsbProject());

    helper.setProject(Storage::loadProject(L"Both.kvprx"));
    EXPECT_EQ(helper.projectDirectory(), widePath(m_memoryRoot / "QDX/"));
    EXPECT_FALSE(helper.isUsbProject());
}

TEST_F(ProjectStorage, LoadsNothingFromOutsideTheProjectFolder)
{
    writeFile(m_memoryRoot / "Outside.kvprx", readFile(shaftProjectFile()));
    const std::wstring names[] = {L"../Outside.kvprx", widePath(m_memoryRoot / "Outside.kvprx"), L"..", L"",
                                  std::wstring(L"Both.kvprx") + L'\0'};
    for (const std::wstring& name : names)
        EXPECT_FALSE(Storage::loadProject(name));
}

} // namespace
} // namespace QDXApplicationsBusiness
