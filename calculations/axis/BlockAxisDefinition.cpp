/*
 * Replaces a stretch of the reference axis by its chord and builds an axis along it. The
 * constructor does this once, and the stored axis stays the same afterwards. The lengths are not
 * stored: each query cuts the chord from the reference axis again, and the plan length is then
 * measured on the stored axis.
 */
#include "calculations/axis/BlockAxisDefinition.h"

#include "calculations/axis/AxisAttitude.h"
#include "calculations/axis/AxisCalculator.h"
#include "calculations/axis/AxisDefinitionFactory.h"
#include "calculations/geometry/Utilities.h"

#include <optional>

namespace QDX::Calculations
{
namespace
{

/// How far the block's axis runs on at each end, so that points at its faces still convert. Metres.
constexpr double kExtension = 2.0;

// The grid points where the reference axis passes the block's two ends. It is handed out only when
// both could be computed.
struct Chord
{
    ENHPoint start;
    ENHPoint end;
};

std::optional<Chord> chordOf(const AxisCalculator& reference, double blockStart, double blockEnd)
{
    Chord chord;
    if (reference.axisPointToEnhPointVertical({blockStart, 0.0, 0.0}, chord.start) &&
        reference.axisPointToEnhPointVertical({blockEnd, 0.0, 0.0}, chord.end))
        return chord;
    return std::nullopt;
}

// Without an attitude at this stationing, the slope of a default attitude is taken.
double transverseSlopePercentAt(const AxisCalculator& axis, double stationing)
{
    return AxisAttitude::at(axis, stationing).value_or(AxisAttitude()).transSlopePercent;
}

std::unique_ptr<AxisDefinition> shaftAlong(const Chord& chord, double startStationing)
{
    // The sign follows the direction of the shaft, so both ends move outwards. From height 100
    // down to 90 the extension is -2, which gives 102 and 88; starting 2 m earlier in stationing
    // keeps height 100 at the block's start.
    const double extension = chord.start.height > chord.end.height ? -kExtension : kExtension;
    return AxisDefinitionFactory::createShaftAxis(chord.start.east, chord.start.north, chord.start.height - extension,
                                                  chord.end.height + extension, startStationing - kExtension);
}

std::unique_ptr<AxisDefinition> tubeAlong(const Chord& chord, double startStationing, double startSlope,
                                          double endSlope)
{
    auto axis = AxisDefinitionFactory::createHoralVeralAxis();
    const ENHPoint difference = chord.end - chord.start;
    const double length = difference.lengthOfEastNorthProjection();
    // A chord with no extent in plan has no azimuth, and the division by the length below would
    // fail. The axis stays empty.
    if (length == 0.0)
        return axis;

    const double azimuth = Utilities::horAngleBetween(chord.start, chord.end);
    const double endStationing = startStationing + length;
    // Scaled to 2 m in plan, with the height in proportion, so the extensions keep the chord's
    // grade. A chord of 20 m that rises 1 m gives 0.1 m of height at each end.
    const ENHPoint extension = difference * (kExtension / length);
    const ENHPoint before = chord.start - extension;

    // Order matters: a segment runs on from the end of the one before, so the piece ahead of the
    // block must come first to fix where the whole line begins.
    axis->addHoralSegmentStraight(startStationing - kExtension, before.east, before.north, azimuth, kExtension);
    axis->addHoralSegmentStraight(startStationing, chord.start.east, chord.start.north, azimuth, length);
    axis->addHoralSegmentStraight(endStationing, chord.end.east, chord.end.north, azimuth, kExtension);

    // The four points lie on one grade line, so the kinks do not bend the gradient. They only
    // carry it over the same range as the plan line.
    axis->addVeralPointKink(startStationing - kExtension, before.height);
    axis->addVeralPointKink(startStationing, chord.start.height);
    axis->addVeralPointKink(endStationing, chord.end.height);
    axis->addVeralPointKink(endStationing + kExtension, chord.end.height + extension.height);

    // The slope is held constant on the extensions and changes evenly within the block: from 2 %
    // to 4 % it is 3 % halfway.
    axis->addTransSlopeSegmentConstant(startStationing - kExtension, startStationing, startSlope);
    axis->addTransSlopeSegmentLinear(startStationing, endStationing, startSlope, endSlope);
    axis->addTransSlopeSegmentConstant(endStationing, endStationing + kExtension, endSlope);
    return axis;
}

} // namespace

// The block axis is built from the other three members, so it has to be declared after them in the
// class: members are initialised in order of declaration.
BlockAxisDefinition::BlockAxisDefinition(const std::shared_ptr<const AxisDefinition>& reference, double blockStart,
                                         double blockEnd)
    : m_reference(reference), m_blockStart(blockStart), m_blockEnd(blockEnd), m_blockAxis(buildBlockAxis())
{
}

std::shared_ptr<const AxisDefinition> BlockAxisDefinition::buildBlockAxis() const
{
    const AxisCalculator reference(m_reference);
    const std::optional<Chord> chord = chordOf(reference, m_blockStart, m_blockEnd);
    // An empty axis rather than null, so that users of the block axis have an object to work with.
    if (!chord)
        return AxisDefinitionFactory::createHoralVeralAxis();
    if (m_reference->isShaftAxis())
        return shaftAlong(*chord, m_blockStart);

    auto axis = tubeAlong(*chord, m_blockStart, transverseSlopePercentAt(reference, m_blockStart),
                          transverseSlopePercentAt(reference, m_blockEnd));
    // Runs while the block axis is still being built, so it may call only methods that do not read
    // that member. The start's tunnel metre qualifies, as it needs just the reference axis and the
    // block's start.
    axis->setStationingMappingValues(m_blockStart, blockStartStng3d());
    return axis;
}

// Locates both chord ends on the block's own axis and takes the difference of their stationings.
// For 20 m of arc with a radius of 100 m that is the chord, 2 * 100 * sin(0.1), or about 19.97 m.
double BlockAxisDefinition::blockLength2d() const
{
    const std::optional<Chord> chord = chordOf(AxisCalculator(m_reference), m_blockStart, m_blockEnd);
    if (!chord)
        return 0.0;

    const AxisCalculator block(m_blockAxis);
    AxisPoint start;
    AxisPoint end;
    block.enhPointToAxisPointVertical(chord->start, start);
    block.enhPointToAxisPointVertical(chord->end, end);
    return end.stationing - start.stationing;
}

double BlockAxisDefinition::blockEndStng2d() const
{
    return m_blockStart + blockLength2d();
}

double BlockAxisDefinition::blockStartStng3d() const
{
    double tunnelmeter = 0.0;
    AxisCalculator(m_reference).stationingToTunnelmeter(m_blockStart, tunnelmeter);
    return tunnelmeter;
}

// Includes the height difference, unlike the plan length: 20 m in plan with a rise of 1 m gives
// about 20.02 m.
double BlockAxisDefinition::blockLength3d() const
{
    const std::optional<Chord> chord = chordOf(AxisCalculator(m_reference), m_blockStart, m_blockEnd);
    return chord ? Utilities::distance3dBetween(chord->start, chord->end) : 0.0;
}

double BlockAxisDefinition::blockEndStng3d() const
{
    return blockStartStng3d() + blockLength3d();
}

} // namespace QDX::Calculations
