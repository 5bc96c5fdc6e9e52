/*
 * Makes writing fail for a while, by a limit on file size or by a ballast file that fills the
 * disk, and undoes both at the end.
 */
#include "tests/rough/FullMemory.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

namespace QDX::Testing
{
namespace
{

bool fillsDisk()
{
    return std::getenv("QDX_FILL_DISK") != nullptr;
}

} // namespace

// No limit when the disk is to be filled, or the ballast itself could not grow.
FullMemory::FullMemory(const std::filesystem::path& folder) : FullMemory(fillsDisk() ? RLIM_INFINITY : 0)
{
    if (!fillsDisk())
        return;
    m_ballast = folder / "ballast";
    const std::string block(BUFSIZ, 'x');
    for (std::ofstream ballast(m_ballast); ballast;)
        ballast << block;
}

FullMemory::FullMemory(std::uintmax_t largestFile)
{
    // By default the signal would end the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_formerLimit);
    // Only the soft limit changes, so the destructor can raise it again without privilege.
    const rlimit limit{.rlim_cur = largestFile, .rlim_max = m_formerLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullMemory::~FullMemory()
{
    setrlimit(RLIMIT_FSIZE, &m_formerLimit);
    std::error_code ignored;
    std::filesystem::remove(m_ballast, ignored);
}

} // namespace QDX::Testing
