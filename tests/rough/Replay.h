#pragma once

#include <filesystem>
#include <fstream>

namespace QDX::Testing
{

/// A shell script that plays a shift again in qdx-host. It is written as the shift goes, so that a crash leaves it.
class Replay
{
public:
    Replay(std::filesystem::path file, const std::filesystem::path& site);

    /// Begins the script of another switching on; the state stays.
    void switchOn();
    /// Before the line is played.
    void add(const std::string& line);
    /// Makes the last line a comment, since a script would stop at it.
    void markRefused();

    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::ofstream m_out;
    std::streampos m_lastLine;
    bool m_inScript = false;
};

} // namespace QDX::Testing
