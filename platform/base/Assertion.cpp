/*
 * Traces each failed assertion, then passes it to the newest living log, or to standard error if
 * there is none. Logs enter a shared list when constructed and leave it when destroyed.
 */
#include "platform/base/Assertion.h"

#include "platform/base/Trace.h"

#include <iostream>
#include <utility>

namespace HALTools
{
namespace
{

std::vector<AssertionLogC*>& logs()
{
    static std::vector<AssertionLogC*> oldestFirst;
    return oldestFirst;
}

} // namespace

void ReportAssertion(std::string_view expression, const char* file, int line)
{
    Utilities::TracePrintf({"Assertion failed: %s", file, line}, expression);
    if (logs().empty())
        std::cerr << file << ':' << line << ": assertion failed: " << expression << '\n';
    else
        logs().back()->m_reports.push_back({std::string(expression), file, line});
}

AssertionLogC::AssertionLogC()
{
    logs().push_back(this);
}

AssertionLogC::~AssertionLogC()
{
    // Erases by address instead of dropping the last, so logs may end in any order.
    std::erase(logs(), this);
}

std::vector<AssertionReport> AssertionLogC::TakeReports()
{
    // Leaves an empty list behind, so no report is handed out twice.
    return std::exchange(m_reports, {});
}

std::vector<std::string> AssertionLogC::TakeExpressions()
{
    std::vector<std::string> expressions;
    for (AssertionReport& report : TakeReports())
        expressions.push_back(std::move(report.expression));
    return expressions;
}

} // namespace HALTools
