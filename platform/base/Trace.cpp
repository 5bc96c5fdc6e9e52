#include "platform/base/Trace.h"

#include "platform/base/DateTime.h"

#include <fmt/format.h>

#include <fstream>

namespace fs = std::filesystem;

namespace Utilities
{
namespace
{

constexpr std::streamoff kLargestTrace = 8 << 20;

struct Trace
{
    fs::path path;
    std::ofstream stream;
};

Trace& trace()
{
    static Trace theTrace;
    return theTrace;
}

void beginAnew()
{
    trace().stream.close();
    std::error_code ignored;
    fs::rename(trace().path, fs::path(trace().path) += ".old", ignored);
    trace().stream.open(trace().path);
}

} // namespace

bool IsTracing()
{
    return trace().stream.is_open();
}

void WriteTrace(const char* file, int line, const StringC& text)
{
    std::string message = text.ToStdString();
    message.erase(message.find_last_not_of("\r\n") + 1);
    const GeoMath::CalendarTime now = GeoMath::SplitDateTime(GuiPlus::GetCurrentDateTime());

    // A memory that was full may have room again.
    trace().stream.clear();
    // Flushed line by line: the last lines before a flat battery are the ones that matter.
    trace().stream << fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} {}:{} {}\n", now.year, now.month, now.day, now.hour,
                                  now.minute, now.second, file, line, message)
                   << std::flush;
    if (trace().stream.tellp() > kLargestTrace)
        beginAnew();
}

TraceFileC::TraceFileC(const fs::path& file)
{
    trace().path = file;
    trace().stream = std::ofstream(file, std::ios::app);
}

TraceFileC::~TraceFileC()
{
    trace().stream.close();
}

} // namespace Utilities
