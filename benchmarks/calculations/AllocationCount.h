#pragma once

#include <cstddef>

namespace QDX::Testing
{

/// How often this thread has called `operator new`, from any library.
std::size_t allocationCount();

} // namespace QDX::Testing
