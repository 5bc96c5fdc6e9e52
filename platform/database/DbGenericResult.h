#pragma once

#include "platform/database/DbRef.h"
#include "platform/database/DbVariant.h"

namespace ODM
{

/// A record of fields under 8-bit keys. The office sees them in the order in which they were first written.
class QDX_PLATFORM_EXPORT DbGenericResultC : public DbObjectC
{
public:
    static constexpr std::string_view kTable = "results";
    using DbObjectC::DbObjectC;

    void SetValue(std::string_view key, const DbVariantC& value);
    /// False, and `value` is left alone, when the field is absent.
    bool GetValue(std::string_view key, DbVariantC& value) const;
};

/// The base of the classes that give one kind of record its typed fields.
class DbGenericResultAccessorC
{
public:
    explicit DbGenericResultAccessorC(const DbGenericResultC* result = nullptr)
    {
        if (result)
            Attach(*result);
    }
    virtual ~DbGenericResultAccessorC() = default;

    virtual const char* GetAccessorName() const { return ""; }

    void Attach(const DbGenericResultC& result) { m_result = result; }
    /// Nothing until attached.
    const std::optional<DbGenericResultC>& GetGenericResult() const { return m_result; }
    /// False when the field is absent or nothing is attached.
    bool GetValue(std::string_view key, DbVariantC& value) const { return m_result && m_result->GetValue(key, value); }

private:
    std::optional<DbGenericResultC> m_result;
};

} // namespace ODM
