/*
 * Remembers two results, so that an undone store can fall back to the one before.
 */
#include "data/job/LastResult.h"

#include "platform/database/DbResult.h"

namespace QDXApplicationsData
{

void LastResult::add(const ODM::DbResultRefC& result)
{
    // Moves the newest back only if the job still holds it. If A was stored and B undone, adding C
    // keeps A as the fallback; moving B there would lose A.
    if (m_newest.Get())
        m_before = m_newest;
    m_newest = result;
}

std::optional<ODM::DbResultC> LastResult::get() const
{
    // Looked up anew on each call, since a result may vanish after it was added.
    const auto newest = m_newest.Get();
    return newest ? newest : m_before.Get();
}

} // namespace QDXApplicationsData
