/*
 * Wraps the standard file system library for callers that hold wide paths. Each path is turned
 * into UTF-8 just before use, and names read from a folder are turned back into wide text. The
 * functions that split names work on the text alone and never touch the disk. Folder and name are
 * joined by plain concatenation, so a folder passed for that must already end with a separator.
 */
#include "business/util/FileHelper.h"

#include "business/util/StorageRoots.h"
#include "business/util/StringHelper.h"
#include "platform/base/ReplaceFile.h"

#include <unistd.h>
#include <utf8.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace QDXApplicationsBusiness
{

namespace fs = std::filesystem;

namespace
{

constexpr const wchar_t* kTempFolder = L"Temp/";

fs::path nativePath(const std::wstring& path)
{
    // On Linux a path takes these bytes as they are, whatever the locale. A character that is not
    // Unicode throws here, before the file system is reached.
    return StringHelper::toUtf8(path);
}

} // namespace

bool FileHelper::fileExists(const std::wstring& path)
{
    return fs::exists(nativePath(path));
}

void FileHelper::copyFile(const std::wstring& source, const std::wstring& target)
{
    fs::copy_file(nativePath(source), nativePath(target));
}

void FileHelper::deleteFile(const std::wstring& path)
{
    fs::remove(nativePath(path));
}

void FileHelper::deleteAllFiles(const std::wstring& folder)
{
    for (const std::wstring& name : filesInDirectory(folder))
        deleteFile(folder + name);
}

std::vector<std::wstring> FileHelper::filesInDirectory(const std::wstring& folder)
{
    return filesMatchingExtension(folder, L"");
}

std::vector<std::wstring> FileHelper::filesMatchingExtension(const std::wstring& folder, const std::wstring& extension)
{
    std::vector<std::wstring> names;
    if (!fs::is_directory(nativePath(folder)))
        return names;

    const fs::path wanted = nativePath(extension);
    for (const fs::directory_entry& entry : fs::directory_iterator(nativePath(folder)))
    {
        // No wide path leads back to a name that is not UTF-8, and it must not hide the other files on the stick.
        const std::string name = entry.path().filename();
        // The library sees no extension in a name that merely starts with a dot, so ".kvprx" is
        // listed among the files without one. Folders are left out even when their name matches.
        if (entry.path().extension() == wanted && entry.is_regular_file() && utf8::is_valid(name.begin(), name.end()))
            names.push_back(StringHelper::fomUtf8(name));
    }
    // Directory iteration has no defined order; sorting gives callers the same list each time.
    std::ranges::sort(names);
    return names;
}

void FileHelper::createDirectory(const std::wstring& path)
{
    std::error_code error;
    // An existing folder sets no error, but a missing parent does.
    fs::create_directory(nativePath(path), error);
    if (error)
        throw std::runtime_error("could not directory.");
}

std::wstring FileHelper::tempDirectory()
{
    std::wstring folder = internalStorageRoot() + kTempFolder;
    createDirectory(folder);
    return folder;
}

std::wstring FileHelper::fileNameWithoutDirectory(const std::wstring& path)
{
    const auto separator = path.rfind(kSeparator);
    // "a/b.txt" gives "b.txt", and "a/" gives an empty name.
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring FileHelper::directoryWithoutFileName(const std::wstring& path)
{
    const auto separator = path.rfind(kSeparator);
    if (separator == std::wstring::npos)
        throw std::runtime_error("File is not in a valid directory.");
    // "a/b.txt" gives "a", without the separator, which has to be added again before a file name
    // is appended.
    return path.substr(0, separator);
}

std::wstring FileHelper::withoutExtension(const std::wstring& name)
{
    // Cuts at the last dot: "a.b.txt" gives "a.b". Without a dot, the search result npos makes
    // substr keep the whole name.
    return name.substr(0, name.rfind(L'.'));
}

std::wstring FileHelper::extension(const std::wstring& name)
{
    return name.substr(withoutExtension(name).size());
}

std::string FileHelper::readFileContents(const std::wstring& path)
{
    std::ostringstream content;
    // An empty file and one that cannot be opened both leave the stream empty, and neither throws,
    // so callers cannot tell them apart.
    content << std::ifstream(nativePath(path), std::ios::binary).rdbuf();
    return std::move(content).str();
}

void FileHelper::writeFileContents(const std::wstring& path, const std::string& content)
{
    // Renaming would replace a link, a device or a protected file, where writing to it would not.
    const fs::path target = fs::weakly_canonical(nativePath(path));
    const fs::file_status earlier = fs::status(target);
    if (fs::exists(earlier) && (!fs::is_regular_file(earlier) || access(target.c_str(), W_OK) != 0))
        throw fs::filesystem_error("cannot replace", target, std::make_error_code(std::errc::permission_denied));

    if (const std::error_code error = Common::ReplaceFile(target, content))
        throw fs::filesystem_error("cannot write", target, error);
}

} // namespace QDXApplicationsBusiness
