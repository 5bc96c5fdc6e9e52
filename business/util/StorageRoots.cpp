/*
 * Asks the platform's storage manager for the root folder of a storage and returns it as wide
 * text.
 */
#include "business/util/StorageRoots.h"

#include "business/util/StringHelper.h"
#include "platform/base/StorageManager.h"

namespace QDXApplicationsBusiness
{

namespace
{

std::wstring rootOf(Common::Storage storage)
{
    // A storage without a path becomes an empty string, which callers test before they append a
    // folder.
    return StringHelper::fomUtf8(Common::StorageManagerC::Instance().GetFolderPath(storage).value_or(""));
}

} // namespace

std::wstring internalStorageRoot()
{
    return rootOf(Common::StorageInternal);
}

std::wstring removableStorageRoot()
{
    return rootOf(Common::StorageRemovable);
}

} // namespace QDXApplicationsBusiness
