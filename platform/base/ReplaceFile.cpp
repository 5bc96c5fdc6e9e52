#include "platform/base/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace Common
{
namespace
{

constexpr mode_t kFilePermissions = 0644;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// A storage that fills up takes a part first, and says why only when offered the rest.
bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::error_code writeThrough(const fs::path& path, int flags, std::string_view bytes)
{
    const int file = open(path.c_str(), flags | O_CLOEXEC, kFilePermissions);
    if (file < 0)
        return lastError();
    const std::error_code error = writeAll(file, bytes) && fsync(file) == 0 ? std::error_code() : lastError();
    return close(file) == 0 || error ? error : lastError();
}

} // namespace

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes)
{
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error = writeThrough(draft, O_WRONLY | O_CREAT | O_TRUNC, bytes);
    if (!error)
        fs::rename(draft, file, error);
    if (error)
    {
        unlink(draft.c_str());
        return error;
    }
    // The new name is kept by the folder. Not every file system can sync one, and the content is in place either way.
    writeThrough(file.parent_path(), O_RDONLY, {});
    return {};
}

} // namespace Common
