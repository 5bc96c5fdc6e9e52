/*
 * Keeps settings as one header line with a CRC-32, followed by the archive's bytes. The
 * constructor loads the file into the archive only if the header computed from the content matches
 * the stored one; otherwise Exists stays false. Commit writes header and content through
 * ReplaceFile, and sets Exists only on success.
 */
#include "platform/base/PersistentStore.h"

#include "platform/base/ReplaceFile.h"
#include "platform/base/StatusLine.h"
#include "platform/base/StorageManager.h"
#include "platform/base/Trace.h"

#include <boost/crc.hpp>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Common
{
namespace
{

/// The file's first line. Its length does not depend on the content.
std::string headerOf(std::string_view content)
{
    boost::crc_32_type checksum;
    checksum.process_bytes(content.data(), content.size());
    return fmt::format("QDX store {:08x}\n", checksum.checksum());
}

bool save(const fs::path& file, const std::string& content)
{
    // The error is not looked at, since without the folder ReplaceFile cannot open its draft and
    // reports that.
    std::error_code leftToTheWrite;
    fs::create_directories(file.parent_path(), leftToTheWrite);
    return !ReplaceFile(file, headerOf(content) + content);
}

void tell(const char* trouble, const fs::path& file)
{
    Utilities::TracePrintf("%s (%s)", trouble, file.string());
    HALTools::StatusLineC::Instance().Show(trouble);
}

} // namespace

PersistentStoreC::PersistentStoreC(int applicationId)
{
    const auto root = StorageManagerC::Instance().GetFolderPath(StorageInternal);
    if (!root)
        return;
    m_file = fs::path(*root) / "settings" / fmt::format("{}.store", applicationId);

    std::error_code error;
    const std::ifstream in(m_file, std::ios::binary);
    if (!in || !fs::is_regular_file(m_file, error))
        return;
    std::ostringstream stream;
    stream << in.rdbuf();
    const std::string bytes = stream.str();

    // The header is 19 bytes whatever the content, so that of empty content gives the offset. A
    // file of 5 bytes is cut at 5, which keeps substr from throwing, and its empty content then
    // fails the comparison.
    std::string content = bytes.substr(std::min(headerOf({}).size(), bytes.size()));
    m_exists = bytes.starts_with(headerOf(content));
    if (m_exists)
    {
        Reset(std::move(content));
        return;
    }
    fs::rename(m_file, fs::path(m_file) += ".damaged", error);
    tell("Damaged settings were put aside", m_file);
}

void PersistentStoreC::WriteVersion(unsigned version)
{
    Reset({});
    Write(version);
}

bool PersistentStoreC::Commit()
{
    if (m_file.empty() || !save(m_file, Bytes()))
    {
        tell("Settings could not be saved", m_file);
        return false;
    }
    m_exists = true;
    return true;
}

} // namespace Common
