#pragma once

#include <string>

namespace QDXApplicationsBusiness
{

/// Each ends with a separator, or is empty while the platform reports no such storage.
std::wstring internalStorageRoot();
std::wstring removableStorageRoot();

} // namespace QDXApplicationsBusiness
