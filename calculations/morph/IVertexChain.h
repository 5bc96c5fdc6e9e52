#pragma once

namespace QDX::Calculations::Morph
{

/// A closed chain of vertices in the profile plane. Each carries the radius of the segment that ends at it: positive
/// turning clockwise, 0 for a straight.
///
/// For an index outside the chain the getters return false and leave their outputs alone.
class IVertexChain
{
public:
    virtual ~IVertexChain() = default;

    virtual int count() const = 0;
    virtual bool getPoint(int index, double& x, double& y, double& radius) const = 0;

    bool getXY(int index, double& x, double& y) const;
    bool getX(int index, double& x) const;
    bool getY(int index, double& y) const;
    bool getRadius(int index, double& radius) const;

protected:
    bool holds(int index) const { return index >= 0 && index < count(); }
};

} // namespace QDX::Calculations::Morph
