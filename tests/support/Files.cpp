/*
 * Finds test data under the source tree, reads and writes whole files as raw bytes, and keeps
 * scratch folders for one object's lifetime.
 */
#include "tests/support/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace QDX::Testing
{

fs::path referenceFile(std::string_view name)
{
    return fs::path(QDX_SOURCE_DIR) / "tests" / "reference" / name;
}

fs::path exampleFile(std::string_view name)
{
    return fs::path(QDX_SOURCE_DIR) / "examples" / name;
}

std::string readFile(const fs::path& file)
{
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush makes a late write error show here, as the destructor of out would hide it.
    if (!(out << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

TemporaryFolder::TemporaryFolder()
{
    std::string name = (fs::temp_directory_path() / "qdx-XXXXXX").string();
    // mkdtemp overwrites the six X in name, so name is the real folder only after this call.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace QDX::Testing
