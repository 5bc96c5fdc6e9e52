/*
 * Checks the path of settings from typed values in an archive, through versioned records, to a
 * store committed to a file. Reading has to fail without touching the caller's variable, and a
 * store has to give back either exactly what was committed last or nothing. The fixture mounts a
 * temporary folder as internal storage, so the tests can damage the file behind the store's back.
 */
#include "platform/base/PersistentStore.h"
#include "platform/base/Record.h"
#include "platform/base/StatusLine.h"
#include "platform/base/StorageManager.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

using namespace QDX::Testing;
using Common::PersistentStoreC;
using CPI::ConfigSetArchiveC;
namespace fs = std::filesystem;

TEST(Archive, FailsForGoodOnTheWrongTypeAndPastTheEnd)
{
    ConfigSetArchiveC archive;
    archive.Write(short{-1});
    archive.Write(2.5);
    // Taken before the first read, so the copy starts at the beginning with no failure of its own.
    ConfigSetArchiveC copy = archive;

    short mode = 0;
    double value = 0.0;
    int other = 7;
    EXPECT_TRUE(archive.Read(mode) && archive.Read(value));
    EXPECT_FALSE(archive.Read(other));
    EXPECT_EQ(std::tuple(mode, value, other), std::tuple(-1, 2.5, 7));

    EXPECT_FALSE(copy.Read(other));
    // The short is there and would fit, but the failed read before it has already spoiled the
    // archive.
    EXPECT_FALSE(copy.Read(mode));
    EXPECT_EQ(other, 7);
}

TEST(Archive, DoesNotBelieveTheLengthOfAText)
{
    for (const int length : {-1, INT_MAX, 3})
    {
        ConfigSetArchiveC archive;
        // A text begins with its length. Here a negative, a huge and a merely wrong length are
        // followed by a double instead of characters.
        archive.Write(length);
        archive.Write(1.0);
        StringC text = "kept";
        EXPECT_FALSE(archive.Read(text));
        EXPECT_EQ(text, "kept");
    }
}

TEST(Record, AnOlderVersionLeavesTheNewerFieldsAlone)
{
    ConfigSetArchiveC archive;
    // A record of version 1 with one short, followed directly by the next record's text.
    archive.Write(1);
    archive.Write(short{3});
    archive.Write(StringC("next record"));

    int mode = 0;
    double height = 1.5;
    auto record = CPI::RecordC::Reading(archive);
    record.Version(2);
    record.FieldAs<short>(1, mode);
    // Belongs to version 2, so nothing is read: height keeps 1.5 and the archive stays in front of
    // the next text.
    record.Field(2, height);

    StringC next;
    EXPECT_TRUE(archive.Read(next));
    EXPECT_EQ(std::tuple(mode, height), std::tuple(3, 1.5));
}

namespace
{

class Store : public testing::Test
{
protected:
    static constexpr int kId = 15700;

    static bool write(const StringC& text)
    {
        PersistentStoreC store(kId);
        store.WriteVersion(3);
        store.Write(text);
        return store.Commit();
    }

    // Gives a text only if version and content fit and nothing is left over; anything else reads
    // as absent.
    static std::optional<StringC> read()
    {
        PersistentStoreC store(kId);
        unsigned version = 0;
        StringC text;
        const bool good = store.Exists() && store.ReadVersion(version) && version == 3 && store.Read(text);
        return good && store.IsAtEnd() ? std::optional(text) : std::nullopt;
    }

    // Declared in this order because the mount needs the folder, and the file's path is asked for
    // with the mount in place.
    TemporaryFolder m_folder;
    Common::MountC m_memory{Common::StorageInternal, m_folder.path()};
    fs::path m_file = PersistentStoreC(kId).GetFile();
};

} // namespace

TEST_F(Store, KeepsWhatWasCommittedLast)
{
    EXPECT_EQ(read(), std::nullopt);
    ASSERT_TRUE(write("Tunnel Süd"));
    EXPECT_EQ(read(), "Tunnel Süd");
    // An empty text is a stored value, distinct from no store at all.
    ASSERT_TRUE(write(""));
    EXPECT_EQ(read(), "");
}

TEST_F(Store, ADamagedOneReadsAsAbsentAndIsKeptAside)
{
    ASSERT_TRUE(write("ab"));
    const std::string good = readFile(m_file);

    // Damages the file at each byte in two ways: one flipped bit, and a cut just before that byte,
    // which for place 0 leaves an empty file.
    for (std::size_t place = 0; place < good.size(); ++place)
    {
        std::string flipped = good;
        flipped[place] ^= 1;
        for (const std::string& damaged : {flipped, good.substr(0, place)})
        {
            writeFile(m_file, damaged);
            EXPECT_FALSE(PersistentStoreC(kId).Exists()) << place;
            EXPECT_EQ(readFile(m_file.string() + ".damaged"), damaged);
        }
    }
}

TEST_F(Store, AFailedCommitSaysSoAndLeavesTheOldContent)
{
    ASSERT_TRUE(write("old"));
    // A commit writes to the ".new" file first. Linux fails writes to /dev/full for lack of space,
    // so the commit breaks off before the old file is replaced.
    fs::create_symlink("/dev/full", m_file.string() + ".new");

    EXPECT_FALSE(write("new"));

    EXPECT_EQ(HALTools::StatusLineC::Instance().GetText(), "Settings could not be saved");
    EXPECT_EQ(read(), "old");
}
