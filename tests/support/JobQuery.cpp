/*
 * Runs the sqlite3 program through the shell, sends its output to a scratch file and splits that
 * file into rows.
 */
#include "tests/support/JobQuery.h"

#include "tests/support/Files.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace QDX::Testing
{

namespace
{

// Inside single quotes the shell leaves all but the quote itself alone, so it's becomes 'it'\''s'.
std::string shellWord(const std::string& text)
{
    std::string word = "'";
    for (const char character : text)
        word += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return word + "'";
}

} // namespace

std::vector<std::string> queryJob(const std::filesystem::path& job, const std::string& sql)
{
    const TemporaryFolder scratch;
    const std::filesystem::path answer = scratch.path() / "answer";
    // The empty init file keeps the user's own sqlite3 settings out. Errors go to answer too, for
    // the exception to quote.
    const std::string command =
        "sqlite3 -batch -init /dev/null " + shellWord(job) + ' ' + shellWord(sql) + " >" + shellWord(answer) + " 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error(sql + ": " + readFile(answer));

    std::vector<std::string> rows;
    std::istringstream lines(readFile(answer));
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    return rows;
}

} // namespace QDX::Testing
