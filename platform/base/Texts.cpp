/*
 * Keeps one table of texts per application and hands out copies, so that a text already loaded
 * outlives a later RegisterTexts.
 */
#include "platform/base/Texts.h"

#include "platform/base/Assertion.h"

namespace HALTools
{
namespace
{

std::map<int, StringC>& tableOf(int applicationId)
{
    static std::map<int, std::map<int, StringC>> tables;
    // An application without a table gets an empty one here, so LoadText treats it like a missing
    // token.
    return tables[applicationId];
}

} // namespace

void RegisterTexts(int applicationId, std::map<int, StringC> texts)
{
    tableOf(applicationId) = std::move(texts);
}

StringC LoadText(int applicationId, int token)
{
    const std::map<int, StringC>& table = tableOf(applicationId);
    if (const auto text = table.find(token); text != table.end())
        return text->second;
    ReportAssertion(StringC::Format("application %d has a text for token %d", applicationId, token).ToStdString());
    return StringC::Format("#%d", token);
}

} // namespace HALTools
