/*
 * Plays short scripts against a host with a test plug-in and checks the failure text, the printed
 * screen and the instrument's angle. Each play builds a new host on the same state folder, so what
 * one play writes the next can read. Scripts that cannot be parsed are tested apart, without a
 * host.
 */
#include "host/Player.h"

#include "platform/base/Angles.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testing;
using namespace QDX::Host;
using namespace QDX::Testing;

namespace
{

class ScriptPlayer : public Test
{
protected:
    /// Switches on, plays and switches off; gives the failure, or nothing.
    std::string play(std::string_view text)
    {
        // Read once and shared by all tests, as it is constant.
        static const Site site = readSite(exampleFile("sites/tunnel"));
        Host host(site, {{}, m_state.path()}, PlugIn(QDX_TEST_PLUG_IN));
        HeadlessConsole console;
        const auto failure = playScript(parseScript("day", text), host, console, m_printed);
        // Must be read here, since the host ends with this function.
        m_hzGon = GeoMath::ConvertAngleToGon(host.instrument().GetMeasData().GetHz());
        return failure.value_or("");
    }

    TemporaryFolder m_state;
    std::ostringstream m_printed;
    double m_hzGon = 0.0;
};

} // namespace

TEST_F(ScriptPlayer, ClosesAtItsEndSoThatSettingsAreWritten)
{
    // A byte order mark, Windows line ends, a tab and a byte that is not UTF-8 inside a comment
    // are all accepted. A # starts a comment even within a word, so the name stored is "Zoë K".
    EXPECT_EQ(play("\xEF\xBB\xBF# M\xE4rz\r\n\r\nchoose 1  # settings\r\n\tset 1 Zoë K#2"), "");
    EXPECT_EQ(play("key 1\nprint"), "");

    EXPECT_EQ(m_printed.str(), "== Test plug-in ==\n> [1] Surveyor: Zoë K\n\n");
}

TEST_F(ScriptPlayer, GoesIntoABoxThatATimerOpensDuringAWait)
{
    // The box opens after 1000 and not after 999. A wait without a number lasts until a box opens,
    // and the third script ends with the box still open, which is no failure.
    EXPECT_EQ(play("choose 2\nwait 999\nexpect F1 OK\nwait 1\nexpect Go on?\nkey F1\nexpect Went on\n"
                   "choose 2\nwait\nkey F6\nexpect Stopped\n"
                   "choose 2\nwait\n"),
              "");
}

TEST_F(ScriptPlayer, WaitsAtMostAnHour)
{
    const Time before = HALTools::LoopC::Instance().Now();

    EXPECT_EQ(play("choose 3\nwait"), "");

    EXPECT_EQ(HALTools::LoopC::Instance().Now() - before, 1h);
}

TEST_F(ScriptPlayer, StartsAgainOnlyWhatHasEnded)
{
    // The first start finds the application running and changes nothing; the second follows its
    // end and opens it again.
    EXPECT_EQ(play("start\nkey Esc\nexpect No application\nkey Esc\nstart\nexpect Item 1"), "");
}

TEST_F(ScriptPlayer, FindsALostStationToldOnTheFirstScreen)
{
    writeFile(m_state.path() / "settings/10070.store", "damaged");

    EXPECT_EQ(play("expect Item 1\nexpect Damaged settings were put aside"), "");
}

TEST_F(ScriptPlayer, AimsInGon)
{
    EXPECT_EQ(play("aim CP21\naim -50 +100.5"), "");

    // Signed numbers are angles, and -50 gon wraps round the full circle of 400 to 350.
    EXPECT_NEAR(m_hzGon, 350.0, 1e-9);
}

TEST_F(ScriptPlayer, StopsAtTheFirstFailureWithItsLineAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\nexpect Item 6", R"(day:2: "Test plug-in" does not show "Item 6")"},
        {"choose 6", "day:1: .* has no menu item 6"},
        {"select Item", "day:1: .* has no row .*"},
        {"choose 1\nset 2 x", "day:2: .* has no field 2"},
        {"aim CP0", "day:1: the site has no prism .*"},
        {"choose 2\nwait\nchoose 1", "day:3: a message box is in the way: Go on."},
        {"choose 4", "day:1: assertion failed at .*tests/plugin/TestPlugIn.cpp:[0-9]+: false"},
        {"choose 5", "day:1: exception escaped: two lines"}};
    // The print added to each script must never run, which the empty output afterwards proves.
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(play(script + std::string("\nprint")), MatchesRegex(failure));
    EXPECT_EQ(m_printed.str(), "");

    EXPECT_THAT(play("choose 1\nset 1 nobody"), MatchesRegex("day:2: assertion .* somebody"));
    // The stream now refuses output, and it stays so; this has to come last.
    m_printed.setstate(std::ios::badbit);
    EXPECT_EQ(play("print"), "day:1: cannot print");
}

TEST(Script, NamesTheLineThatItCannotUnderstand)
{
    using namespace std::string_literals;
    // The string literals keep the null in "a\0b"; as a plain character pointer the line would end
    // at "a" and be a valid command.
    for (const std::string& line : {"jump"s, "key F13"s, "key"s, "choose one"s, "set x 1"s, "aim"s, "wait -1"s,
                                    "wait 1.5"s, "expect"s, "print it"s, "screenshot a\0b"s, "set 1 Zo\xEB"s})
        EXPECT_THAT([&] { parseScript("day", "print\n" + line); }, ThrowsMessage<CommandError>(StartsWith("day:2: ")))
            << line;
}
