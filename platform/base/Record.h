#pragma once

#include "platform/base/ConfigSetArchive.h"

namespace CPI
{

/// Lets a stored record list its fields once, for reading and writing alike, with the version that brought each:
///
///     void Job::fields(CPI::RecordC record)
///     {
///         record.Version(3);
///         record.Field(1, m_name);
///         record.FieldAs<short>(1, m_mode);
///         record.Field(2, m_prismHeight);
///     }
///     void Job::read(CPI::ConfigSetArchiveC& archive) { fields(CPI::RecordC::Reading(archive)); }
///
/// A field that the stored version lacks, or that cannot be read, keeps its value.
class RecordC
{
public:
    static RecordC Reading(ConfigSetArchiveC& archive) { return {archive, true}; }
    static RecordC Writing(ConfigSetArchiveC& archive) { return {archive, false}; }

    /// Writes the current version (an int or an unsigned), or reads the stored one. A record within a record takes
    /// a copy of this object and calls Version on that.
    template <std::integral T>
    void Version(T current)
    {
        T version = m_reading ? T{} : current;
        Transfer(version);
        m_version = version;
    }

    /// Whether the record holds what came with that version. False after a failed read, which ends loops.
    bool Has(int since) const { return m_version >= since && !(m_reading && m_archive->HasFailed()); }

    template <typename T>
    void Field(int since, T& value)
    {
        if (Has(since))
            Transfer(value);
    }

    /// A field that is stored as another type than it is held in, such as an enumeration in a short.
    template <typename Stored, typename T>
    void FieldAs(int since, T& value)
    {
        auto stored = static_cast<Stored>(value);
        if (Has(since) && Transfer(stored) && m_reading)
            value = static_cast<T>(stored);
    }

    /// A place in the record that is written with `value`, and read and dropped.
    template <typename T>
    void Placeholder(int since, T value)
    {
        Field(since, value);
    }

private:
    RecordC(ConfigSetArchiveC& archive, bool reading) : m_archive(&archive), m_reading(reading) {}

    template <typename T>
    bool Transfer(T& value)
    {
        if (m_reading)
            return m_archive->Read(value);
        m_archive->Write(value);
        return true;
    }

    ConfigSetArchiveC* m_archive;
    bool m_reading;
    long long m_version = 0;
};

} // namespace CPI
