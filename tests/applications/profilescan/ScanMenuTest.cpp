/*
 * Covers the way from the main menu into a scan: what measuring requires, which settings survive,
 * how the pages label their fields, and how a station setup leads on to the scan. The tests play
 * menu choices and read the resulting screen, or compare the stored points in order with the true
 * scan. A project has to be loaded before its stage or settings can be chosen, and a station is
 * needed before anything is measured.
 */
#include "platform/base/Angles.h"
#include "tests/applications/profilescan/ScanTest.h"

#include <algorithm>

namespace QDX::Testing
{
namespace
{

using testing::ElementsAre;
using testing::Pointwise;

class ScanMenu : public ScanTest
{
protected:
    /// No two fields of the page on the screen carry the same caption.
    void expectEachFieldNamedApart()
    {
        // Rows without a field id are left out. Sorting brings equal captions next to each other,
        // so one pass over neighbours finds a duplicate: A, B, A becomes A, A, B.
        std::vector<std::string> captions;
        for (const GUI::ScreenState::Row& row : screenState().rows)
            if (row.fieldId)
                captions.push_back(row.caption.ToStdString());
        std::ranges::sort(captions);
        EXPECT_EQ(std::ranges::adjacent_find(captions), captions.end()) << screen();
    }
};

TEST_F(ScanMenu, MeasuringNeedsAProjectAndAStation)
{
    play("choose 1", "choose 3", "expect Message 6864: No project", "key F1", "key Esc");
    loadProjectForScanning();
    // Confirming the message leads back to the menu with the same entry marked, and the laser must
    // not stay on.
    play("choose 3", "expect Message 6837", "wait", "key F1", "wait", "expect > [3] Measure");
    EXPECT_FALSE(instrument().IsLaserPointerActive());
}

TEST_F(ScanMenu, SettingsAreKeptOnlyWhenConfirmed)
{
    loadProjectForScanning();
    chooseStage("Inner lining");
    configure("set 1 2", "set 2 1", "set 3 Anna", "set 4 7", "set 5 1", "set 7 2", "set 8 1", "set 9 1");
    // Neither change is confirmed: the first is followed by a look at the information page, the
    // second by Esc. After the restart the name must still be Anna and the number 7.
    play("choose 1", "set 3 Bert", "key F4", "expect Information", "key Esc", "set 4 9", "key Esc");
    restart();

    play("choose 1", "expect Heading: Main drive [USB]", "choose 1");
    std::vector<std::string> shown;
    for (const GUI::ScreenState::Row& row : screenState().rows)
        shown.push_back(row.text.ToStdString());
    // ElementsAre also checks order and count, so an added or moved row fails here.
    EXPECT_THAT(shown, ElementsAre("Station setup", "Horizontal profile", "Anna", "7", "3D tunnel metre",
                                   "Tilting with the slope", "Standard, laser on", "On", "Yes"));
}

TEST_F(ScanMenu, EachFieldOfItsPagesSaysWhatItHolds)
{
    setUpStation();
    loadProjectForScanning();
    play("choose 1");
    expectEachFieldNamedApart();
    play("key Esc", "choose 3", "wait", "key F3");
    expectEachFieldNamedApart();
    play("key Esc");
    scanProfile("set 2 20");
    // The kind of point chosen in field 2 may change which fields the page shows, so each mode is
    // checked; Esc leaves the page before the next one.
    for (const char* mode : {"set 2 0", "set 2 1", "set 2 2"})
    {
        play("key F4", mode);
        expectEachFieldNamedApart();
        play("key Esc");
    }
    play("key Tab", "expect Calculated");
    expectEachFieldNamedApart();
    // The copy keeps the rows alive for the iterator found in them.
    const GUI::ScreenState screenNow = screenState();
    // Rows without a field id hold an empty optional, which never equals 2.
    const auto stationing = std::ranges::find(screenNow.rows, std::optional(2), &GUI::ScreenState::Row::fieldId);
    // An assertion, because the iterator is dereferenced in the lines that follow.
    ASSERT_NE(stationing, screenNow.rows.end());
    EXPECT_EQ(stationing->caption, "Stationing");
    EXPECT_EQ(stationing->unit, "m");
    play("key Tab", "expect Measured");
    expectEachFieldNamedApart();

    play("key Esc");
    configure(kHorizontalScan);
    play("choose 3", "wait", "key F3", "expect Horizontal profile settings");
    expectEachFieldNamedApart();
    play("key Esc", "key Esc");
    configure(kStringScan);
    play("choose 3", "wait", "key F4", "expect String settings");
    expectEachFieldNamedApart();
}

TEST_F(ScanMenu, GoesOnToMeasureAfterItsOwnStationSetup)
{
    play("choose 3", "choose 1", "set 1 1", "key F1", "key Esc");
    loadProjectForScanning();
    configure("set 1 2");
    play("choose 2");
    searchAndSetStation();

    play("expect Vertical profile", "key F1", "wait", "key Esc", "expect > [2] Set up and measure");
    // Pointwise compares one by one, so a missing, extra or reordered point fails as well as one
    // off by more than 5 mm.
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

TEST_F(ScanMenu, GoesOnToMeasureAfterTheInstrumentsStationSetupUnlessThatIsLeft)
{
    loadProjectForScanning();
    // Leaving the setup must return to the menu and not go on to the scan.
    play("choose 2", "key Esc", "wait", "expect > [2] Set up and measure");

    // The telescope starts on the circle's zero.
    const ScanPoint station = trueStation();
    // to_string writes six decimals, far finer than the tolerance of the comparison. The
    // orientation is converted because the field is filled in gon.
    play("choose 2", "set 1 " + std::to_string(station.east), "set 2 " + std::to_string(station.north),
         "set 3 " + std::to_string(station.height),
         "set 4 " + std::to_string(GeoMath::ConvertAngleToGon(site().orientation)), "key F1", "wait");

    play("expect Vertical profile", "key F1", "wait");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

TEST_F(ScanMenu, AScriptScansTheTunnelInTheHostProgram)
{
    setUpStation();
    loadProjectForScanning();
    playInHostProgram("choose 1\nchoose 3\nwait\nkey F1\nwait\nexpect 61 points stored\n");

    // The script's points are read back through the fixture, so the host program has to store them
    // where the fixture looks.
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

} // namespace
} // namespace QDX::Testing
