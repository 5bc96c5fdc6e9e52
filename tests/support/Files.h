#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace QDX::Testing
{

/// A file of true answers in tests/reference.
std::filesystem::path referenceFile(std::string_view name);

/// A file or folder in examples, such as "sites/tunnel".
std::filesystem::path exampleFile(std::string_view name);

/// The bytes of a file. Throws when it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Replaces a file and makes the folders above it. Throws when it cannot be written.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// An empty folder that goes, with all it holds, when the object does.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace QDX::Testing
