#pragma once

#include <cstdint>

namespace TBL
{

/// How a request ended.
enum class Completion
{
    Success = 0,
    Failure = 1,
    Stopped = 2
};

} // namespace TBL

namespace ABL
{

/// A completion as the applications hand it on.
enum ReturnCode : std::uint16_t
{
    RC_OK,
    RC_FAILED,
    RC_ABORT
};

} // namespace ABL
