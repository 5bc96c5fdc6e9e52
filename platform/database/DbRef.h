#pragma once

#include "platform/Export.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ODM
{

class Connection;

/// Where an object lies: its job and its number there.
struct DbAddress
{
    Connection* job = nullptr;
    std::int64_t row = 0;

    friend bool operator==(const DbAddress&, const DbAddress&) = default;
};

/// A handle to something in a job, cheap to copy, and good while the jobs are open. It holds no values: a getter
/// reads the job, a setter writes it and needs an open DbTransactionC, and either may throw DbErrorC.
class QDX_PLATFORM_EXPORT DbObjectC
{
public:
    explicit DbObjectC(const DbAddress& address) : m_address(address) {}

    const DbAddress& GetAddress() const { return m_address; }
    bool ExistsIn(std::string_view table) const;

protected:
    Connection& Job() const { return *m_address.job; }
    std::int64_t Row() const { return m_address.row; }

private:
    DbAddress m_address;
};

/// Refers to an object of a job, or to nothing. It outlives the transaction it was made in.
template <typename Object>
class DbRefC
{
public:
    DbRefC() = default;
    DbRefC(const Object& object) : m_address(object.GetAddress()) {}

    bool IsNull() const { return m_address.job == nullptr; }
    const DbAddress& GetAddress() const { return m_address; }

    /// Nothing for an empty reference, and for an object whose transaction was abandoned. Throws DbErrorC.
    std::optional<Object> Get() const
    {
        const Object object(m_address);
        if (IsNull() || !object.ExistsIn(Object::kTable))
            return std::nullopt;
        return object;
    }

    friend bool operator==(const DbRefC&, const DbRefC&) = default;

private:
    DbAddress m_address;
};

class DbApplicationC;
class DbJobAttachmentC;
class DbPointC;
class DbResultC;
class DbTechnicalPointC;

using DbApplicationRefC = DbRefC<DbApplicationC>;
using DbJobAttachmentRefC = DbRefC<DbJobAttachmentC>;
using DbPointRefC = DbRefC<DbPointC>;
using DbResultRefC = DbRefC<DbResultC>;
using DbTechnicalPointRefC = DbRefC<DbTechnicalPointC>;

} // namespace ODM
