#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/Polyline.h"

#include <memory>

namespace QDX
{
class CShapeBase;
class CShapeModel;
} // namespace QDX

namespace QDX::Calculations
{

/// A tunnel axis: a tube with its plan line, gradient and transverse slope, or a plumb shaft.
/// `AxisDefinitionFactory` makes one; it is filled once and then shared as const, by one thread at a time.
///
/// Lengths are metres and stationings are measured in plan. Azimuths are radians clockwise from north. A radius is
/// positive when it turns right, and 0 for a straight. An add operation returns false for what it does not store, such
/// as a value that is not finite, a negative length, or an element that a shaft cannot have.
class QDX_CALCULATIONS_EXPORT AxisDefinition
{
public:
    ~AxisDefinition();
    AxisDefinition(const AxisDefinition&) = delete;
    AxisDefinition& operator=(const AxisDefinition&) = delete;

    bool isTypeHoralVeral() const;
    bool isShaftAxis() const;
    /// A shaft of no depth counts as top-down.
    bool isShaftAxisTopDown() const;

    /// The stationings that both plan line and gradient cover; 0 while either is missing.
    double minimumStng2d() const;
    double maximumStng2d() const;

    /// 0 for a shaft.
    unsigned getNumHoralSegments() const;
    unsigned getNumVeralPoints() const;

    /// The vertex that ends the segment, and the point of the gradient. Null when there is none, and for a shaft.
    const CShapeBase* getHoralSegmentAt(unsigned index) const;
    const CShapeBase* getVeralPointAt(unsigned index) const;

    /// The step is kept within 0.1 m and 100 m. Points are (east, north) in plan and (stationing, height) on the
    /// gradient. Empty when there is no such element, when a rounding cannot be solved, and for a shaft.
    Polyline getHoralSegmentPolylineAt(unsigned index, double step) const;
    Polyline getVeralPointPolylineAt(unsigned index, double step) const;
    Polyline getVeralPolyline(double step) const;

    /// Each segment runs from the end of the one before: its own start values only fix where it ends.
    bool addHoralSegmentStraight(double startStationing, double startEast, double startNorth, double azimuth,
                                 double length);
    /// Any arc up to the full circle. A refused first segment still leaves its start vertex.
    bool addHoralSegmentArc(double startStationing, double startEast, double startNorth, double startAzimuth,
                            double radius, double length);
    /// The radii must differ, and must not turn opposite ways.
    bool addHoralSegmentClothoid(double startStationing, double startEast, double startNorth, double startAzimuth,
                                 double startRadius, double endRadius, double length);

    /// A point where two grade lines meet. A rounding of radius 0, or between equal grades, acts as a kink.
    bool addVeralPointKink(double stationing, double height);
    bool addVeralPointArc(double stationing, double height, double radius);
    bool addVeralPointParabola(double stationing, double height, double radius);

    /// Percent, positive when the slope falls to the right.
    bool addTransSlopeSegmentConstant(double startStationing, double endStationing, double value);
    bool addTransSlopeSegmentLinear(double startStationing, double endStationing, double startValue, double endValue);

    /// The tunnel metre at one stationing. Until it is set, tunnel metre 0 lies at stationing 0.
    void setStationingMappingValues(double origin2d, double value3dAtOrigin);
    double getStationingMappingOrigin2d() const { return m_mappingOrigin; }
    double getStationingMappingValue3dAtOrigin() const { return m_mappingValue; }

    void resetHoral();
    void resetVeral();
    void resetTransSlope();

private:
    friend class AxisCalculator;
    friend class AxisDefinitionFactory;

    enum class Type
    {
        HoralVeral = 0,
        Shaft = 1,
        NotSet = 2
    };

    AxisDefinition();

    std::unique_ptr<CShapeModel> m_model;
    Type m_type = Type::NotSet;
    double m_mappingOrigin = 0.0;
    double m_mappingValue = 0.0;
};

} // namespace QDX::Calculations
