/*
 * Appends lines to a text file, opening and closing it for each one, and cuts the file back to its
 * former size when a write fails.
 */
#include "applications/framework/storage/CLogFile.h"

#include "platform/base/DateTime.h"

#include <filesystem>
#include <fstream>

namespace QDXApplications
{

namespace
{

constexpr std::size_t kSeparatorWidth = 74;

std::string timePrefix()
{
    const GeoMath::CalendarTime now = GeoMath::SplitDateTime(GuiPlus::GetCurrentDateTime());
    // Numbers are padded with blanks, not zeros: 5 March 2024, 7:04:09 gives " 5- 3-2024  7: 4: 9
    // ".
    return StringC::Format("%2d-%2d-%d %2d:%2d:%2d ", now.day, now.month, now.year, now.hour, now.minute, now.second)
        .ToStdString();
}

} // namespace

CLogFile CLogFile::stamped(const std::wstring& folder, const std::string& name)
{
    CLogFile log;
    // Flags are added to the default, so Enabled stays set: 1 | 2 | 4 is 7.
    log.setFlags(TimePrefix | TagPrefix);
    log.setTag("UNKNOWN");
    log.setFileName(StringC(folder).ToStdString() + name);
    return log;
}

bool CLogFile::writeLine(const std::string& text) const
{
    std::string prefix;
    if (isFlagSet(TimePrefix))
        prefix += timePrefix();
    if (isFlagSet(TagPrefix))
        prefix += "<" + m_tag + "> ";
    return write(prefix + text);
}

bool CLogFile::writeSeparator() const
{
    return write(std::string(kSeparatorWidth, '*'));
}

bool CLogFile::write(const std::string& line) const
{
    if (!isFlagSet(Enabled))
        return true;
    std::ofstream file(m_fileName, std::ios::app | std::ios::ate | std::ios::binary);
    // Is -1 when the file could not be opened; the cut below is then skipped and the answer is
    // false.
    const std::streamoff formerSize = file.tellp();
    // Binary mode keeps this CR LF as written on every platform.
    file << line + "\r\n";
    // A full memory shows only when the buffer is handed over.
    file.close();
    // Half a line would pass for a coordinate with fewer digits.
    if (std::error_code ignored; !file.good() && formerSize >= 0)
        std::filesystem::resize_file(m_fileName, formerSize, ignored);
    return file.good();
}

} // namespace QDXApplications
