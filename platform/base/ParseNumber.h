#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Utilities
{

/// Takes a finite number of that type, with or without a sign, off the front of the text. The decimals follow a point,
/// whatever the locale.
template <typename Number>
std::optional<Number> TakeNumber(std::string_view& text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(stop - text.data());
    return error == std::errc{} && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// Nothing unless all of the text is one such number.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    const std::optional<Number> number = TakeNumber<Number>(text);
    return text.empty() ? number : std::nullopt;
}

/// The number that follows any blanks at the start of the text. What follows the number is ignored.
template <typename Number>
std::optional<Number> ParseLeadingNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return TakeNumber<Number>(text);
}

} // namespace Utilities
