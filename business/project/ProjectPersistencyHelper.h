#pragma once

#include "business/Export.h"
#include "business/model/Project.h"

#include <memory>
#include <string>
#include <vector>

namespace QDXApplicationsBusiness
{

/// Where projects are kept: in the folder QDX of the internal memory and of the USB stick.
class QDX_BUSINESS_EXPORT ProjectPersistencyHelper
{
public:
    /// The project folder of the internal memory, or failing that of the stick. It ends with a separator.
    static std::wstring projectDirectory();
    static std::wstring projectExtension();

    /// The file names in the internal memory, then those on the stick. A name in both places appears twice.
    static std::vector<std::wstring> loadableProjects();

    /// Takes a bare file name and prefers the internal memory. An empty pointer when the file is missing or damaged,
    /// or when the name would lead out of the project folder.
    static std::shared_ptr<Project> loadProject(const std::wstring& fileName);

    /// True for a file too.
    static bool directoryExists(const std::wstring& path);
    static bool isUsbPath(const std::wstring& path);
};

} // namespace QDXApplicationsBusiness
