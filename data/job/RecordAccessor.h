#pragma once

#include "data/Export.h"
#include "platform/database/DbGenericResult.h"

namespace QDXApplicationsData
{

/// What the accessors of our records share. An accessor is built empty and then attached to a record. The getter of
/// an absent field gives -1 for a number, and otherwise 0.0, false or the empty text, unless it says so. Errors of the
/// job pass through as ODM::DbErrorC, and so does setting a field before attaching.
class QDX_DATA_EXPORT RecordAccessor : public ODM::DbGenericResultAccessorC
{
public:
    static constexpr int kNoNumber = -1;

    /// Anything but null is an assertion report.
    explicit RecordAccessor(const ODM::DbGenericResultC* result = nullptr);

protected:
    static constexpr const char* kUnknown = "Unknown";

    template <typename T>
    T read(const char* key, const T& absent = {}) const
    {
        ODM::DbVariantC value;
        return GetValue(key, value) ? value.Get<T>() : absent;
    }

    template <typename T>
    void write(const char* key, const T& value)
    {
        record().SetValue(key, ODM::DbVariantC(value));
    }

private:
    ODM::DbGenericResultC record() const;
};

} // namespace QDXApplicationsData
