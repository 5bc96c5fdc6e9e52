#include "calculations/adjustment/Resection.h"
#include "tests/support/ControlNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>

namespace QDX::Calculations
{
namespace
{

using Testing::ControlNetwork;
using Targets = std::vector<ControlNetwork::Target>;

void expectAllIdentified(const PointDetermination& determination, const Targets& targets)
{
    for (const ControlNetwork::Target& target : targets)
        EXPECT_EQ(determination.getFixPointIdForMeasurementId(target.id), target.controlPoint.id);
}

struct Miss
{
    double metres = 0.0;
    double gon = 0.0;
};

/// How far the station found lies from the true one, in plan and in orientation.
Miss expectTrueStation(const ControlNetwork::Setup& setup)
{
    Resection resection;
    for (const ControlNetwork::Target& target : setup.targets)
    {
        resection.addFixPoint(target.controlPoint.id, target.controlPoint.point);
        resection.addMeasurement(target.controlPoint.id, target.measurement);
    }
    ENHPoint station;
    ENHPoint stationDeviation;
    double orientation = 0.0;
    double unused = 0.0;
    EXPECT_TRUE(resection.calculateResectionHelmert2d(station, orientation, unused, stationDeviation, unused, unused));
    const Miss miss{(station - setup.station).length(),
                    std::abs(Utilities::rad2gon(Utilities::getangleAsMinusPiToPi(orientation - setup.orientation)))};
    EXPECT_LT(miss.metres, 0.003);
    EXPECT_LT(miss.gon, 0.010);
    return miss;
}

/// The slow and obvious way: drops one target after another, in every order, until the rest are identified.
PointDetermination dropInEveryOrder(const ControlNetwork& network, const Targets& all)
{
    for (std::queue<Targets> waiting({all}); !waiting.empty(); waiting.pop())
    {
        const Targets& targets = waiting.front();
        PointDetermination determination = network.determinationFor(targets);
        if (determination.determineMeasuredPointsStrict())
            return determination;
        for (std::size_t dropped = 0; targets.size() > 3 && dropped < targets.size(); ++dropped)
        {
            Targets& rest = waiting.emplace(targets);
            rest.erase(rest.begin() + dropped);
        }
    }
    return {};
}

TEST(FreeStation, IsFoundAnywhereInALongTunnel)
{
    ControlNetwork network;
    Miss worst;
    for (int run = 0; run < 100; ++run)
    {
        SCOPED_TRACE(run);
        const ControlNetwork::Setup setup = network.setUp(4 + run % 5);
        PointDetermination determination = network.determinationFor(setup.targets);
        ASSERT_TRUE(determination.determineMeasuredPointsStrict());
        expectAllIdentified(determination, setup.targets);
        const Miss miss = expectTrueStation(setup);
        worst = {std::max(worst.metres, miss.metres), std::max(worst.gon, miss.gon)};
    }
    RecordProperty("WorstMicrometres", static_cast<int>(worst.metres * 1e6));
    RecordProperty("WorstMicrogon", static_cast<int>(worst.gon * 1e6));
}

TEST(FreeStation, ThreeStrangersAmongEightTargetsAreLeftOut)
{
    ControlNetwork network;
    for (int run = 0; run < 5; ++run)
    {
        const Targets targets = network.setUp(5, 3).targets;
        PointDetermination determination = network.determinationFor(targets);
        EXPECT_FALSE(determination.determineMeasuredPointsStrict());
        ASSERT_TRUE(determination.determineMeasuredPointsRobust());
        expectAllIdentified(determination, targets);
    }
}

TEST(FreeStation, TryingEachSubsetOnceAnswersAsEveryOrderOfDroppingDoes)
{
    ControlNetwork network;
    std::mt19937 random;
    for (int run = 0; run < 4; ++run)
    {
        // The targets of two setups make two subsets that fit, so the order of the search decides between them.
        Targets targets = network.setUp(3).targets;
        for (ControlNetwork::Target target : network.setUp(3).targets)
        {
            target.id += L"b";
            targets.push_back(target);
        }
        std::ranges::shuffle(targets, random);

        const PointDetermination expected = dropInEveryOrder(network, targets);
        PointDetermination determination = network.determinationFor(targets);
        ASSERT_TRUE(determination.determineMeasuredPointsRobust());
        for (const ControlNetwork::Target& target : targets)
            EXPECT_EQ(determination.getFixPointIdForMeasurementId(target.id),
                      expected.getFixPointIdForMeasurementId(target.id));
    }
}

} // namespace
} // namespace QDX::Calculations
