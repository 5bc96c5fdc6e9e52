#pragma once

#include "calculations/geometry/ENHPoint.h"
#include "platform/base/Record.h"

namespace QDXApplications
{

/// Gives `read` and `write` to a part of the settings that lists its fields once, in the order in which they are
/// stored and with the version that brought each:
///
///     void CJob::fields(CPI::RecordC record)
///     {
///         record.Version(3);
///         record.Field(1, name);
///         record.FieldAs<short>(1, mode);
///         pointField(record, 2, designPoint);
///         partField(record, 3, configuration);
///     }
template <class Record>
class StoredRecord
{
public:
    /// What the stored version lacks keeps its value.
    void read(CPI::ConfigSetArchiveC& store) { static_cast<Record&>(*this).fields(CPI::RecordC::Reading(store)); }

    void write(CPI::ConfigSetArchiveC& store) const
    {
        // Writing changes no field.
        const_cast<Record&>(static_cast<const Record&>(*this)).fields(CPI::RecordC::Writing(store));
    }
};

/// A record within the record, with a version of its own.
template <class Part>
void partField(const CPI::RecordC& record, int since, Part& part)
{
    if (record.Has(since))
        part.fields(record);
}

/// East, north, height.
inline void pointField(CPI::RecordC& record, int since, QDX::Calculations::ENHPoint& point)
{
    record.Field(since, point.east);
    record.Field(since, point.north);
    record.Field(since, point.height);
}

} // namespace QDXApplications
