/*
 * Takes the write permission from a whole folder and, if the process runs as root, lowers its
 * effective user; the destructor goes back in the opposite order.
 */
#include "tests/rough/ReadOnlyMemory.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace QDX::Testing
{

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
constexpr fs::perms kAllRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kAllEnter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

ReadOnlyMemory::ReadOnlyMemory(fs::path folder) : m_folder(std::move(folder))
{
    setPermissions(kAllRead);
    if (getuid() == kRoot)
    {
        EXPECT_EQ(seteuid(kNobody), 0);
    }
}

ReadOnlyMemory::~ReadOnlyMemory()
{
    // The real user is still root, so the way back is open. It must come before the permissions,
    // which nobody could not change.
    EXPECT_EQ(seteuid(getuid()), 0);
    // A change of user forbids the leak checker to look into the process.
    prctl(PR_SET_DUMPABLE, 1);
    setPermissions(kAllRead | fs::perms::owner_write);
}

void ReadOnlyMemory::setPermissions(fs::perms ofFiles) const
{
    fs::permissions(m_folder, ofFiles | kAllEnter);
    // Directories keep their execute bits, without which the walk could not enter them.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder))
        fs::permissions(entry, entry.is_directory() ? ofFiles | kAllEnter : ofFiles);
}

} // namespace QDX::Testing
