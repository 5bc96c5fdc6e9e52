#include "business/util/SetoutJobConfig.h"

#include <gtest/gtest.h>

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDXApplicationsData;

/// Every field differs from its default and from its neighbours.
CPI::ConfigSetArchiveC storedRecord(unsigned version)
{
    CPI::ConfigSetArchiveC archive;
    archive.Write(version);
    if (version >= 1)
    {
        archive.Write(StringC("Bolts"));
        for (const short mode : {2, 3, 4, 5, 6, -7})
            archive.Write(mode);
        archive.Write(8);
        archive.Write(9);
        archive.Write(0.5);
        archive.Write(1.5);
    }
    if (version >= 2)
        archive.Write(2.5);
    if (version >= 3)
        archive.Write(StringC("Tape"));
    return archive;
}

TEST(SetoutJobConfig, ReadsWhatEachVersionHoldsAndWritesItAll)
{
    CSetoutJobConfig expected;
    const auto check = [&](unsigned version)
    {
        CPI::ConfigSetArchiveC stored = storedRecord(version);
        CSetoutJobConfig config;
        config.read(stored);
        EXPECT_TRUE(config == expected && stored.IsAtEnd()) << version;

        CPI::ConfigSetArchiveC rewritten;
        config.write(rewritten);
        CSetoutJobConfig again;
        again.read(rewritten);
        EXPECT_TRUE(again == expected) << version;
    };

    check(0);
    expected.setName("Bolts");
    expected.setControlMode(TControlMode::Type{2});
    expected.setMeasKind(TEdmKind::Type{3});
    expected.setOperationMode(TOperationMode::Type{4});
    expected.setRepeatMode(TRepeatMode::Type{5});
    expected.setVerticalMode(TVerticalMode::Type{6});
    expected.setXSlopeMode(TSlopeMethod::Type{-7});
    expected.setNumberOfIterations(8);
    expected.setWaitTime(9);
    expected.setTolerance(0.5);
    expected.setXManualSlope(1.5);
    check(1);
    expected.setPrismHeight(2.5);
    check(2);
    expected.setConfigCPReflector("Tape");
    check(3);
}

} // namespace
} // namespace QDXApplicationsBusiness
