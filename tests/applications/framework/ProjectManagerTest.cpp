/*
 * Plays through the project pages of the running plug-in: choosing a project, its construction
 * stage and its design profile, and unloading it again. Several tests restart the application and
 * reopen the page, so what they then see comes from the stored settings. Others put altered
 * project or settings files in place first and check which message or default the page shows.
 */
#include "applications/resources/Text.h"
#include "platform/base/PersistentStore.h"
#include "tests/fixture/PlugInTest.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace QDXApplications
{

namespace
{

using QDX::Testing::readFile;
using QDX::Testing::writeFile;

class ProjectManager : public QDX::Testing::PlugInTest
{
protected:
    void open() { play("choose 1", "choose 4"); }

    void load(const std::string& file)
    {
        // Starts from the main menu. With the project page already open, F3 leads to the file list
        // instead.
        open();
        play("expect Project files", "select " + file, "key F1");
    }

    void reopenAfterRestart()
    {
        restart();
        open();
    }
};

TEST_F(ProjectManager, FindsProjectAndStageAgainAfterARestart)
{
    load("Tunnel Süd.kvprx");
    play("expect Project: Tunnel Süd", "expect Tube: Main drive", "expect Construction stage: Excavation",
         "expect Horizontal alignment: 1000.000 m - ", "expect Design profile: All profiles of the stage");
    // F5 leads to the stages first and from there to the design profiles, so both choices are made
    // in one go.
    play("key F5", "expect > Excavation", "select Inner lining", "key Enter", "key Down", "key Enter");

    reopenAfterRestart();
    play("expect Construction stage: Inner lining", "expect Design profile: All profiles of the stage");
    // The project found again is also the one that another application's menu names.
    play("key F1", "key Esc", "choose 2", "expect Heading: Main drive [USB]");
}

TEST_F(ProjectManager, FindsASingleProfileAgainAfterARestart)
{
    load("Tunnel Süd.kvprx");
    play("key F5", "key F1", "select Lay-by", "key F1", "expect Design profile: Lay-by");
    reopenAfterRestart();
    play("expect Design profile: Lay-by");
}

TEST_F(ProjectManager, WorksByKeysAloneAndStepsBackWithEsc)
{
    open();
    // Without a project F1 does not leave the page but says what is missing.
    play("key F1", "expect No project is loaded.");
    play("key F3", "key Down", "key Enter", "expect Project: Tunnel Süd");
    // Each Esc goes back one page: from the profiles to the stages, to the project, and then to
    // the menu with its entry still in focus.
    play("key F5", "key F1", "expect Design profiles", "key Esc", "expect Construction stages");
    play("key Esc", "expect Project: Tunnel Süd", "key Esc", "expect > [4] Projects");
}

TEST_F(ProjectManager, ShowsTheReachOfThePlanThatDraws)
{
    // Elements of no length, or too short to have a direction, before the axis starts and beyond its end, as a design
    // program may leave them; and the whole plan and gradient listed back to front.
    const nlohmann::json sample = nlohmann::json::parse(readFile(stick() / "QDX/Tunnel Süd.kvprx"));
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // changes below would miss the project.
    const auto axisOf = [](nlohmann::json& project) -> nlohmann::json&
    { return project["sites"][0]["headings"][0]["axis"]; };
    const auto reversed = [](nlohmann::json& list)
    { list = nlohmann::json(std::vector<nlohmann::json>(list.rbegin(), list.rend())); };
    int variant = 0;
    // Two lengths in two orders make four files, "Loose ends 1" to "Loose ends 4".
    for (const double shortLength : {0.0, 1e-7})
    {
        for (const bool backToFront : {false, true})
        {
            nlohmann::json project = sample;
            nlohmann::json& plan = axisOf(project)["horizontalalignment"];
            // Copies, not references: they are changed on their own, and inserting into the plan
            // may move its elements.
            nlohmann::json before = plan.front();
            nlohmann::json beyond = plan.back();
            // The axis runs from 1000 to 2000, so one element lies 100 m before its start and the
            // other 100 m beyond its end.
            before["stationing"] = 900.0;
            beyond["stationing"] = 2100.0;
            before["length"] = beyond["length"] = shortLength;
            plan.insert(plan.begin(), before);
            plan.push_back(beyond);
            if (backToFront)
            {
                // Comes after the insertions, so that the loose elements change ends as well.
                reversed(plan);
                reversed(axisOf(project)["verticalalignment"]);
            }
            const std::string file = "Loose ends " + std::to_string(++variant) + ".kvprx";
            writeFile(stick() / "QDX" / file, project.dump());

            // The first file is loaded from the main menu, the later ones from the project page
            // that is then open.
            if (variant == 1)
                load(file);
            else
                play("key F3", "select " + file, "key F1");
            // Neither 900 nor 2100 may appear, and the order of the list must not matter.
            play("expect Horizontal alignment: 1000.000 m - 2000.000 m",
                 "expect Vertical alignment: 1000.000 m - 2000.000 m");
        }
    }
}

TEST_F(ProjectManager, DescribesAShaft)
{
    useSite("shaft");
    load("Shaft.kvprx");
    play("expect Shaft start: 2684975.500, 1171890.250, 760.000", "expect Axis range: 0.000 m - 120.000 m");
}

TEST_F(ProjectManager, ADamagedProjectLeavesNoneLoaded)
{
    const std::string whole = readFile(stick() / "QDX/Tunnel Süd.kvprx");
    // Half of a JSON text cannot be parsed, as its brackets are never closed.
    writeFile(stick() / "QDX/Cut short.kvprx", whole.substr(0, whole.size() / 2));
    // A good project comes first, to show that the failed load discards it instead of leaving it
    // in use.
    load("Tunnel Süd.kvprx");
    play("key F3", "select Cut short.kvprx", "key F1", "expect Message 6864: loading failed.");
    play("key F1", "expect Project files", "key Esc", "expect No project is loaded.");
}

TEST_F(ProjectManager, AnUnloadedProjectStaysUnloaded)
{
    load("Tunnel Süd.kvprx");
    play("key F6", "expect Press Load to choose a project file.");
    // With nothing loaded, the keys for choosing a stage and for unloading have no caption.
    EXPECT_EQ(caption(GUI::Key::F5), "");
    EXPECT_EQ(caption(GUI::Key::F6), "");

    reopenAfterRestart();
    // The message shows that the restart did not bring the project back from the settings.
    play("key Esc", "key F1", "choose 3", "expect Message 6864: No project is loaded.");
}

TEST_F(ProjectManager, DamagedSettingsGiveTheDefaults)
{
    load("Tunnel Süd.kvprx");
    const std::filesystem::path settings = Common::PersistentStoreC(kApplicationId).GetFile();
    // The file is changed after the switch-off, so that the application cannot write its own
    // settings over the damage.
    switchOff();
    std::string bytes = readFile(settings);
    // Flips one bit in the middle. The length stays the same, so the damage has to be noticed from
    // the content.
    bytes[bytes.size() / 2] ^= 1;
    writeFile(settings, bytes);

    play("choose 1", "expect No project is loaded.");
}

} // namespace

} // namespace QDXApplications
