/*
 * Each mount enters its root in the one manager and erases it at its end; a storage without an
 * entry is not mounted.
 */
#include "platform/base/StorageManager.h"

namespace Common
{

StorageManagerC& StorageManagerC::Instance()
{
    static StorageManagerC manager;
    return manager;
}

std::optional<std::string> StorageManagerC::GetFolderPath(Storage storage) const
{
    const auto root = m_roots.find(storage);
    if (root == m_roots.end())
        return std::nullopt;
    // Joining an empty name adds the separator: /mnt/usb gives /mnt/usb/.
    return (root->second / "").string();
}

MountC::MountC(Storage storage, const std::filesystem::path& root) : m_storage(storage)
{
    StorageManagerC::Instance().m_roots[storage] = std::filesystem::absolute(root);
}

MountC::~MountC()
{
    StorageManagerC::Instance().m_roots.erase(m_storage);
}

} // namespace Common
