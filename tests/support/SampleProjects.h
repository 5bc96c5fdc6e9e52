/*
 * Locates the sample projects in the examples and reads them through the importer, which takes a
 * wide path.
 */
#pragma once

#include "business/file/JsonImportProject.h"
#include "business/util/StringHelper.h"
#include "tests/support/Files.h"

namespace QDX::Testing
{

inline std::wstring widePath(const std::filesystem::path& path)
{
    return QDXApplicationsBusiness::StringHelper::fomUtf8(path);
}

inline std::filesystem::path tunnelProjectFile()
{
    // The name has a letter outside ASCII, so the bytes of this literal must match the file's name
    // on disk.
    return exampleFile("sites/tunnel/usb/QDX/Tunnel Süd.kvprx");
}

inline std::filesystem::path shaftProjectFile()
{
    return exampleFile("sites/shaft/usb/QDX/Shaft.kvprx");
}

inline std::shared_ptr<QDXApplicationsBusiness::Project> readProject(const std::filesystem::path& file)
{
    return QDXApplicationsBusiness::JsonImportProject().readProject(widePath(file));
}

} // namespace QDX::Testing
