#pragma once

#include "platform/database/DbRef.h"

#include <optional>

namespace QDXApplicationsData
{

/// The newest result of one kind that the job really holds.
///
/// A store may be undone afterwards, by its own commit or by that of a transaction round it. The result before it is
/// then the last again.
class LastResult
{
public:
    /// At most once in an outermost transaction. Throws ODM::DbErrorC.
    void add(const ODM::DbResultRefC& result);

    /// Nothing while none is stored. Throws ODM::DbErrorC.
    std::optional<ODM::DbResultC> get() const;

private:
    ODM::DbResultRefC m_newest;
    ODM::DbResultRefC m_before;
};

} // namespace QDXApplicationsData
