#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Common
{

enum Storage
{
    StorageInternal,
    StorageRemovable
};

/// Knows where the instrument's internal memory and the USB stick are.
class QDX_PLATFORM_EXPORT StorageManagerC
{
public:
    static StorageManagerC& Instance();

    /// The root of a storage as UTF-8, ending in the separator. Nothing while it is not mounted.
    std::optional<std::string> GetFolderPath(Storage storage) const;

private:
    friend class MountC;

    std::map<Storage, std::filesystem::path> m_roots;
};

/// Makes a folder the root of a storage while it lives.
class QDX_PLATFORM_EXPORT MountC
{
public:
    MountC(Storage storage, const std::filesystem::path& root);
    ~MountC();
    MountC(const MountC&) = delete;
    MountC& operator=(const MountC&) = delete;

private:
    Storage m_storage;
};

} // namespace Common
