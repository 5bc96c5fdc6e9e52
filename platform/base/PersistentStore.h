#pragma once

#include "platform/base/ConfigSetArchive.h"

#include <filesystem>

namespace Common
{

/// An application's settings in the internal memory: a version, then the typed values of an archive.
///
/// To read: Exists, ReadVersion, Read... To write: WriteVersion, Write..., Commit. A store whose checksum is wrong
/// reads as absent, and its file is kept aside under a name that ends in ".damaged".
class QDX_PLATFORM_EXPORT PersistentStoreC : public CPI::ConfigSetArchiveC
{
public:
    explicit PersistentStoreC(int applicationId);

    bool Exists() const { return m_exists; }
    bool ReadVersion(unsigned& version) { return Read(version); }
    /// Begins the new content.
    void WriteVersion(unsigned version);
    /// Replaces the stored content, whole or not at all. A failure is shown in the status line.
    bool Commit();

    /// Empty while the internal memory is not mounted.
    const std::filesystem::path& GetFile() const { return m_file; }

private:
    std::filesystem::path m_file;
    bool m_exists = false;
};

} // namespace Common
