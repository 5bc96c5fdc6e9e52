#pragma once

#include "platform/base/StringC.h"

#include <filesystem>

namespace Utilities
{

/// A printf format that remembers where it was written.
struct TraceFormat
{
    TraceFormat(const char* format, const char* sourceFile = __builtin_FILE(), int sourceLine = __builtin_LINE())
        : text(format), file(sourceFile), line(sourceLine)
    {
    }

    const char* text;
    const char* file;
    int line;
};

QDX_PLATFORM_EXPORT bool IsTracing();
QDX_PLATFORM_EXPORT void WriteTrace(const char* file, int line, const StringC& text);

/// Adds a line with the time and the caller's file and line to the trace file, if one is open. Values are those of
/// StringC::Format; line ends that close the text are dropped.
template <typename... Values>
void TracePrintf(TraceFormat format, const Values&... values)
{
    if (IsTracing())
        WriteTrace(format.file, format.line, StringC::Format(format.text, values...));
}

/// Appends the trace to a file while it lives; one at a time. So that the trace never fills the instrument's memory,
/// a file that has grown to some megabytes is renamed to end in ".old" and begun anew.
class QDX_PLATFORM_EXPORT TraceFileC
{
public:
    explicit TraceFileC(const std::filesystem::path& file);
    ~TraceFileC();
    TraceFileC(const TraceFileC&) = delete;
    TraceFileC& operator=(const TraceFileC&) = delete;
};

} // namespace Utilities
