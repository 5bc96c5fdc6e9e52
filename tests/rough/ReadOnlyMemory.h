#pragma once

#include <filesystem>

namespace QDX::Testing
{

/// While it lives, all in the folder can be read and nothing written, but for files that are already open. Root, whom
/// no permission stops, is nobody meanwhile.
class ReadOnlyMemory
{
public:
    explicit ReadOnlyMemory(std::filesystem::path folder);
    ~ReadOnlyMemory();
    ReadOnlyMemory(const ReadOnlyMemory&) = delete;
    ReadOnlyMemory& operator=(const ReadOnlyMemory&) = delete;

private:
    void setPermissions(std::filesystem::perms ofFiles) const;

    std::filesystem::path m_folder;
};

} // namespace QDX::Testing
