/*
 * Runs the built host program as a user would, in a temporary folder, and checks its exit status,
 * its output and the files it leaves. Status 0 means that the script was carried out, 1 that a
 * line of it failed or was not understood, and 2 that the arguments or the files they name were
 * refused.
 */
#include "tests/fixture/HostProgram.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace QDX::Testing;
namespace fs = std::filesystem;

namespace
{

class Program : public Test
{
protected:
    // The link lets the arguments name the example site by a short relative path.
    Program() { fs::create_directory_symlink(exampleFile("sites/shaft"), file("site")); }

    fs::path file(const std::string& name) const { return m_folder.path() / name; }

    // Relative names in the arguments are resolved in the temporary folder, where the output is
    // also found as "out" and "error".
    int run(const std::string& arguments) const { return runHostProgram(m_folder.path(), arguments); }

    int play(const std::string& script) const
    {
        writeFile(file("day"), script);
        return run("--site site --state state --script day --headless");
    }

private:
    TemporaryFolder m_folder;
};

} // namespace

TEST_F(Program, PrintsAndPhotographsTheScreenWithoutADisplay)
{
    EXPECT_EQ(play("print\nscreenshot first page.png\nkey Esc\nstart\nexpect F4"), 0);

    EXPECT_THAT(readFile(file("out")), HasSubstr("> [1] "));
    EXPECT_EQ(readFile(file("error")), "");
    // The length is given because the text contains nulls. A PNG header holds width and height as
    // big-endian numbers of four bytes: 0x0320 is 800 and 0x01E0 is 480.
    const std::string headerOf800By480("IHDR\0\0\x03\x20\0\0\x01\xE0", 12);
    EXPECT_THAT(readFile(file("first page.png")), HasSubstr(headerOf800By480));
    for (const char* made : {"QDX", "trace.log", "jobs/current.sqlite", "jobs/control.sqlite", "settings/15700.store"})
        EXPECT_TRUE(exists(file("state") / made)) << made;
}

TEST_F(Program, FailsWithTheLineOfACommandThatCannotBeCarriedOut)
{
    EXPECT_EQ(play("\nscreenshot nowhere/page.png"), 1);

    EXPECT_EQ(readFile(file("error")), "qdx-host: day:2: cannot write nowhere/page.png\n");
}

TEST_F(Program, RefusesToStartInOneLineAndChangesNothing)
{
    // A lone brace is not complete JSON, so this site cannot be read.
    writeFile(file("damaged/site.json"), "{");
    writeFile(file("damaged/day"), "print\njump");
    const std::tuple<const char*, int, const char*> cases[] = {
        {"--headless", 2, "--site"},
        {"--site site --headless --fast", 2, "--fast"},
        {"--site missing --headless", 2, "missing"},
        {"--site damaged --headless", 2, "damaged/site.json"},
        {"--site site --headless --script missing", 2, "missing"},
        {"--site site --headless --script damaged", 2, "damaged"},
        {"--site site --headless --script damaged/day", 1, "damaged/day:2"},
        {"--site site", 2, "display"}};

    for (const auto& [arguments, status, named] : cases)
    {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(run(std::string("--state state ") + arguments), status);
        // The expression must match the whole text, so the error is exactly one line that is not
        // empty.
        EXPECT_THAT(readFile(file("error")), AllOf(HasSubstr(named), MatchesRegex("[^\n]+\n")));
        // Checked after each case, as all share this path: a refusal must come before the state
        // folder is made.
        EXPECT_FALSE(exists(file("state")));
    }
}
