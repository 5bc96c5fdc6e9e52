/*
 * Builds the single-value getters on getPoint, which the derived class supplies; getX and getY go
 * through getXY, and the values not asked for end in locals that are dropped.
 */
#include "calculations/morph/IVertexChain.h"

namespace QDX::Calculations::Morph
{

bool IVertexChain::getXY(int index, double& x, double& y) const
{
    double radius = 0.0;
    return getPoint(index, x, y, radius);
}

bool IVertexChain::getX(int index, double& x) const
{
    double y = 0.0;
    return getXY(index, x, y);
}

bool IVertexChain::getY(int index, double& y) const
{
    double x = 0.0;
    return getXY(index, x, y);
}

bool IVertexChain::getRadius(int index, double& radius) const
{
    double x = 0.0;
    double y = 0.0;
    return getPoint(index, x, y, radius);
}

} // namespace QDX::Calculations::Morph
