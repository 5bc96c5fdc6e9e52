/*
 * Holds the framework's wording to fixed English strings. The first test walks the text table and
 * compares tokenText with it, the label provider tests set a context and read captions back, and
 * the last test maps scan type numbers to names. A caption depends on the setContext call before
 * it, so the order of lines within a test matters.
 */
#include "applications/framework/dialogs/CLabelProvider.h"
#include "applications/framework/storage/CDbHelper.h"
#include "tests/support/Throws.h"

#include <set>

namespace QDXApplications
{

namespace
{

using namespace QDXApplicationsBusiness;
using QDX::Testing::ThrowsText;

TEST(Texts, EveryTokenHasItsOwnWording)
{
    std::set<int> tokens;
    // The set is shared by the calls, so insert reports a second name with the same number, and
    // the English text in the message tells which entry clashed.
    const auto check = [&](Text token, const char* english)
    {
        EXPECT_TRUE(tokens.insert(static_cast<int>(token)).second) << english;
        EXPECT_EQ(tokenText(token), english);
    };
// The include expands to one check call per table entry, so a new entry is covered without a
// change here.
#define QDX_TEXT(name, token, english) check(Text::name, english);
#include "applications/resources/TextTable.inc"
#undef QDX_TEXT
}

TEST(LabelProvider, CaptionsFollowTheStationingModeAndTheProjection)
{
    CLabelProvider labels;
    EXPECT_EQ(labels.stationingLabel(), "Stationing");
    EXPECT_EQ(labels.axisOffset1Label(), "Lateral offset");
    EXPECT_EQ(labels.standaloneJobTypeName(StandaloneJobType::StationingAndHeight), "Stationing - Height");

    labels.setContext({.calculationMode = AxisCalculationMode::AlwaysVertical,
                       .stationingMode = StationingCalculationMode::Tunnelmeter3d});
    EXPECT_EQ(labels.rangeEndLabel(true), "End tunnel metre");
    EXPECT_EQ(labels.rangeEndLabel(false), "End");
    EXPECT_EQ(labels.axisOffset1Label(), "Horizontal offset");
    EXPECT_EQ(labels.standaloneJobTypeName(StandaloneJobType::StationingAndHeight), "Tunnel metre - Height");
}

TEST(LabelProvider, RefusesAContextThatItCannotWord)
{
    CLabelProvider labels;
    // Values are refused when a caption is asked for, so setContext itself has to accept them.
    labels.setContext({.projectSource = ProjectSource{1}});
    EXPECT_THAT([&] { labels.tiltingModeText(); }, ThrowsText("invalid project source"));
    EXPECT_THAT([&] { labels.stationingLabel(); }, ThrowsText("invalid stationing mode"));
    EXPECT_THAT([&] { labels.axisOffset2Label(); }, ThrowsText("invalid axis calculation mode"));
    EXPECT_EQ(labels.rangeBeginLabel(false), "Begin");
    EXPECT_NO_THROW(labels.standaloneJobTypeName(StandaloneJobType::StationingAndOffset1));

    labels.setContext({.stationingMode = StationingCalculationMode{2}});
    // This name holds no stationing word, so the bad mode must not matter to it.
    EXPECT_EQ(labels.standaloneJobTypeName(StandaloneJobType::EastAndNorth), "East - North");
    EXPECT_THAT([&] { labels.standaloneJobTypeName(StandaloneJobType::StationingAndOffset2); },
                ThrowsText("invalid stationing mode"));
    EXPECT_THAT([&] { labels.standaloneJobTypeName(StandaloneJobType{6}); }, ThrowsText("invalid standalone job type"));
}

TEST(DbHelper, NamesTheThreeScanTypes)
{
    // The position is the number cast to the type, so the order counts; 3 lies past the three
    // named types.
    const char* names[] = {"Vertical_Profile", "Horizontal_Profile", "String_Profile", ""};
    for (int type = 0; type < std::ssize(names); ++type)
        EXPECT_EQ(CDbHelper::getMeasMethodString(QDXApplicationsData::TMeasMethod::Type{type}), names[type]);
}

} // namespace

} // namespace QDXApplications
