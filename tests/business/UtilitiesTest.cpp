#include "business/util/CArrayElement.h"
#include "business/util/FileHelper.h"
#include "business/util/MathHelper.h"
#include "platform/base/Assertion.h"
#include "platform/base/StorageManager.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/Throws.h"

#include <numbers>

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDX::Testing;
using QDXApplications::CArrayElement;
using QDXApplications::CMP_ARRAY_ELEMENT;
using testing::ElementsAre;

TEST(StringHelper, OnlyTheUtf8ConversionsEncode)
{
    EXPECT_EQ(StringHelper::fomUtf8("\xEF\xBB\xBFSüd 𝄞"), L"Süd 𝄞");
    EXPECT_EQ(StringHelper::fomUtf8(""), L"");
    EXPECT_EQ(StringHelper::toUtf8(L"Süd 𝄞"), "Süd 𝄞");
    EXPECT_THROW(StringHelper::fomUtf8("S\xFC"), std::exception);
    EXPECT_THROW(StringHelper::toUtf8(std::wstring(1, 0xD800)), std::exception);

    EXPECT_EQ(StringHelper::toStdString(StringC(L"ü\u0141")), "\xFC\x41");
    EXPECT_EQ(StringHelper::toDudozString(std::string("S\xFC")).Wide(), L"Sü");
}

TEST(StringHelper, ComparesWithoutCase)
{
    EXPECT_TRUE(StringHelper::caseInsensitiveEqual(L"AZ 北.KVPRX", L"az 北.kvprx"));
    EXPECT_FALSE(StringHelper::caseInsensitiveEqual(L"Shaft", L"shafts"));
    EXPECT_FALSE(StringHelper::caseInsensitiveEqual(L"[", L"{"));
}

TEST(MathHelper, ExtrapolatesAndTurnsAnticlockwise)
{
    EXPECT_EQ(MathHelper::interpolate(4.0, 1.0, 2.0, 10.0, 20.0), 40.0);
    EXPECT_EQ(MathHelper::CfromCH(3.0, MathHelper::HfromCC(3.0, 4.0)), 4.0);

    QDX::Calculations::Point2D point(1.0, 2.0);
    MathHelper::rotate(point, std::numbers::pi / 2.0);
    EXPECT_NEAR(point.x, -2.0, 1e-15);
    EXPECT_NEAR(point.y, 1.0, 1e-15);
}

TEST(FileHelper, SplitsAPathAtItsLastSeparatorAndDot)
{
    EXPECT_EQ(FileHelper::extension(L"a.b.kvprx"), L".kvprx");
    EXPECT_EQ(FileHelper::withoutExtension(L"a.b.kvprx"), L"a.b");
    EXPECT_EQ(FileHelper::extension(L"plain"), L"");
    EXPECT_EQ(FileHelper::fileNameWithoutDirectory(L"plain"), L"plain");
    EXPECT_EQ(FileHelper::directoryWithoutFileName(L"/usb/QDX/"), L"/usb/QDX");
    EXPECT_THAT([] { FileHelper::directoryWithoutFileName(L"plain"); },
                ThrowsText("File is not in a valid directory."));
}

TEST(FileHelper, ListsCopiesAndDeletesInTheTemporaryFolder)
{
    const TemporaryFolder root;
    const Common::MountC memory(Common::StorageInternal, root.path());
    const std::wstring folder = FileHelper::tempDirectory();
    ASSERT_EQ(FileHelper::tempDirectory(), widePath(root.path() / "Temp/"));

    FileHelper::writeFileContents(folder + L"北", "bytes\r\n");
    for (const wchar_t* copy : {L"b.log", L"a.log", L"c.LOG"})
        FileHelper::copyFile(folder + L"北", folder + copy);
    FileHelper::createDirectory(folder + L"folder.log");
    writeFile(root.path() / "Temp/Latin \xFC.log", "");

    EXPECT_EQ(FileHelper::readFileContents(folder + L"a.log"), "bytes\r\n");
    EXPECT_THAT(FileHelper::filesMatchingExtension(folder, L".log"), ElementsAre(L"a.log", L"b.log"));
    EXPECT_THAT(FileHelper::filesInDirectory(folder), ElementsAre(L"北"));
    EXPECT_THROW(FileHelper::copyFile(folder + L"北", folder + L"a.log"), std::exception);
    EXPECT_THROW(FileHelper::writeFileContents(folder + L"missing/file", ""), std::exception);
    EXPECT_THAT([&] { FileHelper::createDirectory(folder + L"missing/folder"); }, ThrowsText("could not directory."));

    FileHelper::deleteAllFiles(folder);
    EXPECT_FALSE(FileHelper::fileExists(folder + L"北"));
    EXPECT_TRUE(FileHelper::fileExists(folder + L"a.log"));
}

TEST(ArrayElement, SortsByTheOrderingItSupportsAndReportsAnyOther)
{
    struct Stationing : CArrayElement
    {
        explicit Stationing(double metres) : value(metres) {}
        bool compareOrder2DStngAsc(const CArrayElement* other) const override
        {
            return value < dynamic_cast<const Stationing&>(*other).value;
        }
        double value;
    };
    constexpr CMP_ARRAY_ELEMENT::SortModeT kSupported{10};
    const Stationing near(1.0);
    const Stationing far(2.0);
    HALTools::AssertionLogC log;

    EXPECT_TRUE(CMP_ARRAY_ELEMENT(kSupported)(&near, &far));
    for (int number = 1; number <= 11; ++number)
    {
        const CMP_ARRAY_ELEMENT::SortModeT mode{number};
        EXPECT_EQ(CMP_ARRAY_ELEMENT(mode)(&far, &near), mode != kSupported);
    }
    EXPECT_EQ(log.TakeExpressions(), std::vector<std::string>(10, "false"));
}

} // namespace
} // namespace QDXApplicationsBusiness
