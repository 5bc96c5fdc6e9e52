#include "platform/base/PersistentStore.h"

#include "platform/base/StatusLine.h"
#include "platform/base/StorageManager.h"
#include "platform/base/Trace.h"

#include <boost/crc.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Common
{
namespace
{

constexpr mode_t kFilePermissions = 0644;

/// The file's first line. Its length does not depend on the content.
std::string headerOf(std::string_view content)
{
    boost::crc_32_type checksum;
    checksum.process_bytes(content.data(), content.size());
    return fmt::format("QDX store {:08x}\n", checksum.checksum());
}

/// Returns only when the bytes would survive a flat battery.
bool writeThrough(const fs::path& path, int flags, std::string_view bytes)
{
    const int file = open(path.c_str(), flags | O_CLOEXEC, kFilePermissions);
    if (file < 0)
        return false;
    const bool written =
        (bytes.empty() || write(file, bytes.data(), bytes.size()) == std::ssize(bytes)) && fsync(file) == 0;
    return close(file) == 0 && written;
}

bool replaceFile(const fs::path& file, std::string_view bytes)
{
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!writeThrough(draft, O_WRONLY | O_CREAT | O_TRUNC, bytes) || rename(draft.c_str(), file.c_str()) != 0)
    {
        unlink(draft.c_str());
        return false;
    }
    // Not every file system can do this for a folder, and the new content is in place either way.
    writeThrough(file.parent_path(), O_RDONLY, {});
    return true;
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
    if (m_file.empty() || !replaceFile(m_file, headerOf(Bytes()) + Bytes()))
    {
        tell("Settings could not be saved", m_file);
        return false;
    }
    m_exists = true;
    return true;
}

} // namespace Common
