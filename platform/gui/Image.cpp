/*
 * Builds image paths from a table of folders, one for each application id, which has to be filled
 * before images are asked for.
 */
#include "platform/gui/Image.h"

#include <map>

namespace GuiPlus
{
namespace
{

constexpr std::string_view kScalePlaceholder = "$SCALEFACTOR$";
constexpr std::string_view kScaleFactor = "2x";

std::filesystem::path& folderOf(int applicationId)
{
    static std::map<int, std::filesystem::path> folders;
    // An unknown id adds an empty folder, and the image then keeps its path as given.
    return folders[applicationId];
}

} // namespace

GUI::ImageC GetAppImage(int applicationId, std::string_view path)
{
    std::string resolved(path);
    // Replaces the first placeholder only.
    if (const std::size_t place = resolved.find(kScalePlaceholder); place != std::string::npos)
        resolved.replace(place, kScalePlaceholder.size(), kScaleFactor);
    return {folderOf(applicationId) / resolved};
}

void SetAppImageFolder(int applicationId, std::filesystem::path folder)
{
    folderOf(applicationId) = std::move(folder);
}

} // namespace GuiPlus
