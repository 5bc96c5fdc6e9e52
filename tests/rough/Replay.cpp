/*
 * Writes a shell script with one here-document for each switching on, flushing every line.
 */
#include "tests/rough/Replay.h"

#include "tests/fixture/HostProgram.h"

#include <utility>

namespace QDX::Testing
{

Replay::Replay(std::filesystem::path file, const std::filesystem::path& site) : m_file(std::move(file))
{
    std::filesystem::create_directories(m_file.parent_path());
    m_out.open(m_file);
    m_out << "set -e\nstate=$(mktemp -d)\nplay() { " << hostProgram() << " --headless --site " << site
          << " --state \"$state\" --script /dev/stdin; }\n";
}

void Replay::switchOn()
{
    // The first call has no here-document to close.
    if (std::exchange(m_inScript, true))
        m_out << "END\n";
    m_out << "play <<'END'" << std::endl;
}

void Replay::add(const std::string& line)
{
    m_lastLine = m_out.tellp();
    m_out << "  " << line << std::endl;
}

void Replay::markRefused()
{
    // Overwrites the first of the two spaces from add(), so nothing moves: "  key F1" becomes "#
    // key F1".
    m_out.seekp(m_lastLine).put('#').seekp(0, std::ios::end);
}

} // namespace QDX::Testing
