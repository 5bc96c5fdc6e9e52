/*
 * Finds, lists and loads project files in one fixed folder on two storages, the internal memory
 * and the USB stick. Both roots are asked for at each call and nothing is kept between calls, so
 * the results follow the storages present at that moment. Listing yields bare file names, and
 * loading accepts just such names and looks for the folder again itself.
 */
#include "business/project/ProjectPersistencyHelper.h"

#include "business/file/JsonImportProject.h"
#include "business/util/FileHelper.h"
#include "business/util/StorageRoots.h"

namespace QDXApplicationsBusiness
{

namespace
{

constexpr const wchar_t* kProjectFolder = L"QDX/";

/// The project folders of the storages that are there, the internal memory first.
std::vector<std::wstring> projectFolders()
{
    std::vector<std::wstring> folders;
    for (const std::wstring& root : {internalStorageRoot(), removableStorageRoot()})
    {
        // An absent storage has an empty root. Without this test the bare folder name would be
        // added and searched relative to the working directory.
        if (!root.empty())
            folders.push_back(root + kProjectFolder);
    }
    return folders;
}

bool isBareFileName(const std::wstring& name)
{
    // The file system would end the name at a null character.
    const std::wstring forbidden{FileHelper::kSeparator, L'\0'};
    // A name such as "../a.kvprx" fails through its separator; "." and ".." contain none and need
    // their own tests.
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(forbidden) == std::wstring::npos;
}

} // namespace

std::wstring ProjectPersistencyHelper::projectDirectory()
{
    const auto folders = projectFolders();
    return folders.empty() ? kProjectFolder : folders.front();
}

std::wstring ProjectPersistencyHelper::projectExtension()
{
    return L".kvprx";
}

std::vector<std::wstring> ProjectPersistencyHelper::loadableProjects()
{
    std::vector<std::wstring> names;
    for (const std::wstring& folder : projectFolders())
    {
        const auto found = FileHelper::filesMatchingExtension(folder, projectExtension());
        names.insert(names.end(), found.begin(), found.end());
    }
    return names;
}

std::shared_ptr<Project> ProjectPersistencyHelper::loadProject(const std::wstring& fileName)
{
    if (!isBareFileName(fileName))
        return nullptr;

    std::wstring path = projectDirectory() + fileName;
    // When the internal memory is absent, the path already points to the stick, and this builds
    // the same path again.
    if (const std::wstring stick = removableStorageRoot(); !stick.empty() && !FileHelper::fileExists(path))
        path = stick + kProjectFolder + fileName;
    return FileHelper::fileExists(path) ? JsonImportProject().readProject(path) : nullptr;
}

bool ProjectPersistencyHelper::directoryExists(const std::wstring& path)
{
    return FileHelper::fileExists(path);
}

bool ProjectPersistencyHelper::isUsbPath(const std::wstring& path)
{
    const std::wstring root = removableStorageRoot();
    // An empty root would be found at position 0 of every path, so it has to be ruled out first.
    return !root.empty() && path.find(root) != std::wstring::npos;
}

} // namespace QDXApplicationsBusiness
