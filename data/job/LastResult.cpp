#include "data/job/LastResult.h"

#include "platform/database/DbResult.h"

namespace QDXApplicationsData
{

std::optional<ODM::DbResultC> LastResult::get() const
{
    for (auto reference = m_written.rbegin(); reference != m_written.rend(); ++reference)
    {
        if (auto result = reference->Get())
            return result;
    }
    return std::nullopt;
}

} // namespace QDXApplicationsData
