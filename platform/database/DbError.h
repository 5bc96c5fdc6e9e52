#pragma once

#include "platform/Export.h"

#include <stdexcept>

namespace ODM
{

/// What every operation on a job throws when the job cannot be read or written.
class QDX_PLATFORM_EXPORT DbErrorC : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace ODM
