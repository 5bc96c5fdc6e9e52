#pragma once

#include <cstdlib>
#include <string>

namespace QDX::Testing
{

/// The number in an environment variable, by which scripts/rough asks for the long form of a test.
inline int fromEnvironment(const char* variable, int shortForm)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : shortForm;
}

} // namespace QDX::Testing
