#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace QDX::Testing
{

/// While it lives, no file in the folder can grow.
///
/// With QDX_FILL_DISK set it really fills the folder's file system, which had better be a small one. Otherwise it
/// limits the size of the process's files to nothing, which needs no privilege.
class FullMemory
{
public:
    explicit FullMemory(const std::filesystem::path& folder);
    /// No file anywhere can be written beyond so many bytes.
    explicit FullMemory(std::uintmax_t largestFile);
    ~FullMemory();
    FullMemory(const FullMemory&) = delete;
    FullMemory& operator=(const FullMemory&) = delete;

private:
    std::filesystem::path m_ballast;
    rlimit m_formerLimit{};
};

} // namespace QDX::Testing
