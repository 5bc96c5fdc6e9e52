#pragma once

#include "calculations/kernel/Sortable.h"

namespace QDX
{

class CSegment;

/// A vertex has the code of the segment that ends at it.
enum class ShapeCode
{
    None = 0,
    Start = 1,
    Straight = 2,
    Arc = 3,
    Transition = 4,
    Kink = 8,
    ArcRounding = 9,
    ParabolaRounding = 10,
    TransverseSlope = 12
};

enum class ShapeType
{
    Base = 20,
    Slope = 28,
    Height = 36,
    Point = 52
};

/// An element of an alignment or a profile. It is filled in before it joins a list, and not changed afterwards.
class CShapeBase : public CSortable
{
public:
    virtual ShapeType typeId() const { return ShapeType::Base; }

    /// On a profile, the derolment.
    double stationing() const { return m_stationing; }
    void setStationing(double stationing) { m_stationing = stationing; }

    ShapeCode getCode() const { return m_code; }
    void setCode(ShapeCode code) { m_code = code; }

    const CShapeBase* next() const { return m_next; }
    const CShapeBase* previous() const { return m_previous; }
    void setNext(const CShapeBase* next) { m_next = next; }
    void setPrevious(const CShapeBase* previous) { m_previous = previous; }

    /// Works out what depends on the neighbours. The list calls it whenever they have changed.
    virtual void prepare() {}

    /// The segment that ends here. Null unless this is a prepared vertex and the segment has a length.
    virtual const CSegment* segment() const { return nullptr; }

    bool compareStationingAsc(const CSortable* other) const override
    {
        const auto* shape = dynamic_cast<const CShapeBase*>(other);
        return shape == nullptr || m_stationing < shape->m_stationing;
    }

    bool compareStationingDesc(const CSortable* other) const override
    {
        const auto* shape = dynamic_cast<const CShapeBase*>(other);
        return shape == nullptr || shape->m_stationing < m_stationing;
    }

private:
    double m_stationing = 0.0;
    ShapeCode m_code = ShapeCode::None;
    const CShapeBase* m_next = nullptr;
    const CShapeBase* m_previous = nullptr;
};

} // namespace QDX
