#pragma once

#include "platform/database/DbRef.h"

#include <optional>
#include <vector>

namespace QDXApplicationsData
{

/// The newest result of one kind that the job really holds.
///
/// A store may be undone afterwards, by its own commit or by that of a transaction round it. The result before it is
/// then the last again.
class LastResult
{
public:
    void add(const ODM::DbResultRefC& result) { m_written.push_back(result); }

    /// Nothing while none is stored. Throws ODM::DbErrorC.
    std::optional<ODM::DbResultC> get() const;

private:
    std::vector<ODM::DbResultRefC> m_written;
};

} // namespace QDXApplicationsData
