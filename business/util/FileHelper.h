#pragma once

#include "business/Export.h"

#include <string>
#include <vector>

namespace QDXApplicationsBusiness
{

/// Files by their wide paths, which reach the file system as UTF-8. Its errors arrive as exceptions.
class QDX_BUSINESS_EXPORT FileHelper
{
public:
    static constexpr wchar_t kSeparator = L'/';

    /// True for a folder too.
    static bool fileExists(const std::wstring& path);
    /// Throws when the target exists.
    static void copyFile(const std::wstring& source, const std::wstring& target);
    /// A missing file is no error.
    static void deleteFile(const std::wstring& path);
    /// Deletes what filesInDirectory lists. The folder must end with a separator.
    static void deleteAllFiles(const std::wstring& folder);

    /// The names of the files that have no extension.
    static std::vector<std::wstring> filesInDirectory(const std::wstring& folder);
    /// The names of the files with exactly that extension, dot included, in alphabetical order. None when the folder
    /// is missing.
    static std::vector<std::wstring> filesMatchingExtension(const std::wstring& folder, const std::wstring& extension);

    /// Makes one level. An existing folder is no error.
    static void createDirectory(const std::wstring& path);
    /// A folder in the internal memory, made when missing. It ends with a separator.
    static std::wstring tempDirectory();

    static std::wstring fileNameWithoutDirectory(const std::wstring& path);
    /// What stands before the last separator. Throws when there is none.
    static std::wstring directoryWithoutFileName(const std::wstring& path);
    static std::wstring withoutExtension(const std::wstring& name);
    /// With its dot; empty when there is none.
    static std::wstring extension(const std::wstring& name);

    /// Empty when the file cannot be opened.
    static std::string readFileContents(const std::wstring& path);
    /// Replaces the file in one step. When it throws, the earlier file is whole.
    static void writeFileContents(const std::wstring& path, const std::string& content);
};

} // namespace QDXApplicationsBusiness
