/*
 * Works the settings page of the station setup through played commands, then compares the seven
 * fields it shows and, in some tests, the distance type that the instrument holds. The fixture
 * opens the page before each test, so a test that needs another start leaves it first. Choices
 * that exclude each other are either refused with an exception or corrected in the other field.
 */
#include "tests/applications/setup/SetupTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace QDX::Testing
{
namespace
{

class SetupSettings : public SetupTest
{
protected:
    void SetUp() override { open(); }
    void open() { play("choose 3", "choose 1"); }

    std::vector<std::string> fields() { return {field(1), field(2), field(3), field(4), field(5), field(6), field(7)}; }

    static TPI::EdmType edmType()
    {
        TPI::MeasConfigC config;
        config.Get();
        return config.GetEdmType();
    }
};

TEST_F(SetupSettings, AreKeptOnlyWhenConfirmedAndThenOutlastARestart)
{
    // Esc drops both changes: the page opened again shows 4 and 0.010, not 7 and 0.5.
    play("set 4 7", "set 6 0.5", "key Esc", "choose 1");
    EXPECT_THAT(fields(), ElementsAre("Manual", "Prism", "Dudoz Circ Prism", "4", "No", "0.010", "0.1000"));

    // The first F1 takes Mini from the list, the last one confirms the page.
    play("set 4 8", kTwoFaces, "set 6 0.004", "set 7 0.02", "key F3", "select Mini", "key F1", kAutomatic, "key F1");
    restart();
    open();
    EXPECT_THAT(fields(), ElementsAre("Automatic", "Prism", "Dudoz Mini Prism", "8", "Yes", "0.004", "0.0200"));
}

TEST_F(SetupSettings, OfferNeitherReflectorNorTwoFacesForTheBareRock)
{
    const std::vector<std::string> byField{kReflectorless};
    const std::vector<std::string> byList{"key F3", "select Reflectorless", "key F1"};
    for (const auto& way : {byField, byList})
    {
        play(kTwoFaces);
        for (const std::string& line : way)
            play(line);
        EXPECT_THAT(fields(), ElementsAre("Manual", "Reflectorless", "---", "4", "No", "0.010", "0.1000"));
        EXPECT_ANY_THROW(play(kTwoFaces));
        // The instrument has the type already, while the page is still open.
        EXPECT_EQ(edmType(), TPI::EdmType::Reflectorless);

        // Going back to a prism does not bring back the two faces chosen before.
        play("set 2 0");
        EXPECT_EQ(field(5), "No");
        EXPECT_EQ(edmType(), TPI::EdmType::Prism);
    }
}

TEST_F(SetupSettings, SearchOnlyForPrisms)
{
    play(kReflectorless, kAutomatic);
    EXPECT_EQ(field(2), "Prism");
    EXPECT_ANY_THROW(play(kReflectorless));
    EXPECT_EQ(edmType(), TPI::EdmType::Prism);

    play("key F3", "select Reflectorless", "key F1", "key Esc", "choose 2");
    EXPECT_EQ(edmType(), TPI::EdmType::Prism);
    EXPECT_THAT(log(), Not(HasSubstr("Meas mode: Reflectorless")));
}

TEST_F(SetupSettings, OfferOnlyWhatTheInstrumentCanMeasure)
{
    play("key Esc", "key Esc");
    // Changed while the page is closed, so that opening it meets the new ability.
    simulator().info().measuresReflectorless = false;
    open();
    EXPECT_ANY_THROW(play(kReflectorless));
    EXPECT_ANY_THROW(play("set 4 2"));
    EXPECT_ANY_THROW(play("set 4 9"));
}

} // namespace
} // namespace QDX::Testing
