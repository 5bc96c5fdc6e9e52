/*
 * Checks the main menu of the running plug-in: its icons, its information page, and leaving it and
 * starting again. A last test works without an instrument and loads a copy of the plug-in library,
 * to see that its command comes and goes with it.
 */
#include "applications/resources/Text.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/CommandRegistry.h"
#include "tests/fixture/PlugInTest.h"

#include <dlfcn.h>

namespace QDXApplications
{

namespace
{

using testing::HasSubstr;
using testing::Not;

using MainMenu = QDX::Testing::PlugInTest;

TEST_F(MainMenu, EveryMenuFindsItsIconsWithAndWithoutTheFocus)
{
    const auto expectIcons = [this](std::size_t count)
    {
        // An item's image may depend on the focus, so the files are looked up after moving the
        // focus and again after moving it back.
        for (const char* key : {"key Right", "key Left"})
        {
            play(key);
            const std::vector<GUI::ScreenState::MenuItem> items = screenState().menu;
            EXPECT_EQ(items.size(), count);
            for (const GUI::ScreenState::MenuItem& item : items)
                EXPECT_TRUE(std::filesystem::exists(item.image.file)) << item.image.file;
        }
    };
    expectIcons(3);
    for (const auto& [choice, count] : {std::pair("choose 1", 4), std::pair("choose 2", 4), std::pair("choose 3", 2)})
    {
        play(choice);
        expectIcons(count);
        // Back to the main menu, where the next choice has to be made.
        play("key Esc", "expect QDX Tunnel Surveying");
    }
}

TEST_F(MainMenu, InformationNamesTheSystemOnlyOnAFieldController)
{
    play("key F4", "expect Version: 7.13 (06.12.2023)", "expect Device: TS");
    EXPECT_THAT(screen(), Not(testing::AnyOf(HasSubstr("System number"), HasSubstr("Active application"))));

    simulator().info().deviceKind = TPI::DeviceKind::CS;
    simulator().info().systemText = "4711 rev. B";
    simulator().info().identification = "none";
    // Leaves the application and starts it again on the changed device.
    play("key F1", "key Esc", "start", "key F4");
    // The number is what the text begins with: "4711 rev. B" gives 4711, and "none" gives 0.
    play("expect System number: 4711 (", "expect Instrument number: 0 (", "expect Device: CS");

    play("key Esc", "choose 2", "choose 1", "key F4", "expect Active application: Setting-out");
    play("key F1", "expect Setting-out settings");
}

TEST_F(MainMenu, LeavingItEndsTheApplication)
{
    play("key Esc");
    EXPECT_FALSE(GUI::AppManagerC::Instance().HasApplications());
    // Leaving must not use the command up: it starts the application once more.
    play("start", "expect Station setup");
}

TEST(PlugIn, UnloadsAndTakesItsCommandAlong)
{
    // A copy, because the instruments of other tests keep the plug-in itself loaded.
    const QDX::Testing::TemporaryFolder folder;
    const std::filesystem::path copy = folder.path() / "copy.so";
    std::filesystem::copy_file(QDX_PLUG_IN, copy);

    // RTLD_NOW resolves the functions at once, so a missing one fails here and not at its first
    // call.
    void* library = dlopen(copy.c_str(), RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    EXPECT_TRUE(dlsym(library, "Start15700"));
    EXPECT_TRUE(ABL::CommandRegistryC::Instance().GetCommandFactory(kApplicationId));

    dlclose(library);
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is still in memory, so null
    // proves that it has gone.
    EXPECT_FALSE(dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD));
    EXPECT_FALSE(ABL::CommandRegistryC::Instance().GetCommandFactory(kApplicationId));
}

} // namespace

} // namespace QDXApplications
