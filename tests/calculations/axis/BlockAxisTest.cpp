/*
 * Checks the block axis, a straight piece laid between two stationings of a reference axis, and
 * the mapping of stationings between the two. The fixture builds a curved, rising and banked
 * reference and one block on it, and derives the expected lengths from plain geometry. Tests then
 * compare the block's own figures, points converted through both axes, and AxisMapper results in
 * either direction. Blocks without a valid length and a block in a shaft are built separately.
 */
#include "calculations/axis/AxisDefinitionFactory.h"
#include "calculations/axis/AxisMapper.h"
#include "calculations/axis/BlockAxisDefinition.h"
#include "tests/support/AxisBuilder.h"
#include "tests/support/AxisMatchers.h"

namespace QDX::Calculations
{
namespace
{

class BlockAxis : public testing::Test
{
protected:
    BlockAxis()
    {
        // The member initialisers have already built the reference. The cross slope goes in before
        // the block is created from it.
        m_reference->addTransSlopeSegmentLinear(0, 200, 0, 4);
        m_block = std::make_shared<BlockAxisDefinition>(m_reference, 100, 112);
    }

    // The 12 m from 100 to 112 on radius 100 span 0.12 radians, so the chord is 2 * 100 *
    // sin(0.06), about 11.993.
    const double m_chord = 200 * std::sin(0.06);
    // A grade of 10 % climbs 10 over the first 100 of stationing.
    const double m_startTunnelmeter = std::hypot(100, 10);
    std::shared_ptr<AxisDefinition> m_reference = Testing::AxisBuilder().arc(100, 200).rising(10).axis();
    std::shared_ptr<const BlockAxisDefinition> m_block;
};

TEST_F(BlockAxis, IsTheChordOfTheCurve)
{
    EXPECT_NEAR(m_block->blockEndStng2d(), 100 + m_chord, kHundredthOfMillimetre);
    EXPECT_NEAR(m_block->blockEndStng3d(), m_startTunnelmeter + std::hypot(m_chord, 1.2), kHundredthOfMillimetre);
    // The block's axis reaches 2 beyond the block at both ends, hence 98 and 102 plus the chord.
    EXPECT_EQ(m_block->asAxisDefinition()->minimumStng2d(), 98);
    EXPECT_NEAR(m_block->asAxisDefinition()->maximumStng2d(), 102 + m_chord, kHundredthOfMillimetre);

    // In the middle the curve lies outside the chord by its rise, and the slope is the mean of those at the ends.
    ENHPoint middle;
    AxisPoint onBlock;
    ASSERT_TRUE(AxisCalculator(m_reference).axisPointToEnhPointVertical({106, 0, 0}, middle));
    ASSERT_TRUE(AxisCalculator(m_block).enhPointToAxisPointVertical(middle, onBlock));
    const double rise = 100 * (1 - std::cos(0.06));
    // The cross slope grows from 0 to 4 % over 200, giving 2 % at 100 and 2.24 % at 112. Their
    // mean of 2.12 % tilts the section, so a purely horizontal rise of 0.18 shows up in both
    // offsets.
    const double slope = std::atan(0.0212);
    EXPECT_THAT(onBlock, IsAt({100 + m_chord / 2, -rise * std::cos(slope), -rise * std::sin(slope)}));
}

TEST_F(BlockAxis, MapsStationingsAndTunnelMetresBothWays)
{
    const AxisMapper toBlock(m_reference, m_block);
    EXPECT_NEAR(toBlock.mapStationing(112, false, false), 100 + m_chord, kHundredthOfMillimetre);
    EXPECT_NEAR(toBlock.mapStationing(112, false, true), m_block->blockEndStng3d(), kHundredthOfMillimetre);
    EXPECT_NEAR(AxisMapper(m_block, m_reference).mapStationing(m_block->blockEndStng3d(), true, false), 112,
                kHundredthOfMillimetre);

    EXPECT_TRUE(toBlock.canMap(m_startTunnelmeter, true));
    EXPECT_FALSE(toBlock.canMap(120, false));
    // Zero is also what an unmappable stationing returns, so canMap has to tell the two apart.
    EXPECT_EQ(toBlock.mapStationing(120, false, false), 0);
}

TEST_F(BlockAxis, OffTheAxisOrOfNoLengthConvertsNothing)
{
    // The reference ends at 200, so 250 lies beyond it, while 190 equals the start. Either way
    // both lengths are 0 and even the start cannot be mapped.
    for (const double end : {250.0, 190.0})
    {
        const auto block = std::make_shared<BlockAxisDefinition>(m_reference, 190, end);
        EXPECT_EQ(block->blockLength2d(), 0);
        EXPECT_EQ(block->blockLength3d(), 0);
        EXPECT_FALSE(AxisMapper(block, m_reference).canMap(190, false));
    }
}

TEST_F(BlockAxis, InAShaftIsTheShaftLengthenedAtBothEnds)
{
    const auto block =
        std::make_shared<BlockAxisDefinition>(AxisDefinitionFactory::createShaftAxis(1, 2, 50, 20, 0), 0, 30);
    ENHPoint end;
    // Stationing counts downwards here, so -2 lies 2 above the top at 50 and 32 lies 2 below the
    // bottom at 20.
    EXPECT_TRUE(AxisCalculator(block).axisPointToEnhPointVertical({-2, 0, 0}, end));
    EXPECT_EQ(end, ENHPoint(1, 2, 52));
    EXPECT_TRUE(AxisCalculator(block).axisPointToEnhPointVertical({32, 0, 0}, end));
    EXPECT_EQ(end, ENHPoint(1, 2, 18));
}

} // namespace
} // namespace QDX::Calculations
