#pragma once

#include "platform/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace HALTools
{

/// Reports a broken invariant with the caller's file and line, and returns: a survey in progress is worth more than
/// a clean crash. The report is traced and goes to the newest AssertionLogC, or to standard error without one.
QDX_PLATFORM_EXPORT void ReportAssertion(std::string_view expression, const char* file = __builtin_FILE(),
                                         int line = __builtin_LINE());

/// Reports `expression` unless `condition` holds, and says whether it held: `if (!Verify(model, "pModel")) return;`
template <typename Condition>
bool Verify(const Condition& condition, std::string_view expression, const char* file = __builtin_FILE(),
            int line = __builtin_LINE())
{
    if (condition)
        return true;
    ReportAssertion(expression, file, line);
    return false;
}

struct AssertionReport
{
    std::string expression;
    std::string file;
    int line = 0;
};

/// Collects the reports made while it lives. Logs nest, and only the newest collects.
class QDX_PLATFORM_EXPORT AssertionLogC
{
public:
    AssertionLogC();
    ~AssertionLogC();
    AssertionLogC(const AssertionLogC&) = delete;
    AssertionLogC& operator=(const AssertionLogC&) = delete;

    /// The reports since the last call, oldest first.
    std::vector<AssertionReport> TakeReports();
    /// The same, their expressions only.
    std::vector<std::string> TakeExpressions();

private:
    friend void ReportAssertion(std::string_view, const char*, int);

    std::vector<AssertionReport> m_reports;
};

} // namespace HALTools
