#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Common
{

/// Makes or replaces a file in one step, by way of a draft beside it that ends in ".new". Success means that the bytes
/// would survive a flat battery; after an error the earlier file is whole and the draft is gone.
[[nodiscard]] QDX_PLATFORM_EXPORT std::error_code ReplaceFile(const std::filesystem::path& file,
                                                              std::string_view bytes);

} // namespace Common
