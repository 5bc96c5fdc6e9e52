#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Utilities
{

/// Nothing unless all of the text is one finite number of that type, with or without a sign. The decimals follow a
/// point, whatever the locale.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace Utilities
