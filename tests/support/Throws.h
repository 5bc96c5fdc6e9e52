#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

namespace QDX::Testing
{

/// Matches a callable that throws std::runtime_error with exactly that text.
inline auto ThrowsText(const char* text)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(text));
}

} // namespace QDX::Testing
