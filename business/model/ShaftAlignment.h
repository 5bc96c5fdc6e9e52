#pragma once

#include "business/Export.h"

namespace QDXApplicationsBusiness
{

/// A plumb axis, whose stationing grows from the start height to the end height, downwards or upwards.
class QDX_BUSINESS_EXPORT ShaftAlignment
{
public:
    ShaftAlignment(double startStationing, double startEast, double startNorth, double startHeight, double endHeight)
        : m_startStationing(startStationing),
          m_startEast(startEast),
          m_startNorth(startNorth),
          m_startHeight(startHeight),
          m_endHeight(endHeight)
    {
    }

    double startStationing() const { return m_startStationing; }
    double startEast() const { return m_startEast; }
    double startNorth() const { return m_startNorth; }
    double startHeight() const { return m_startHeight; }
    double endHeight() const { return m_endHeight; }

private:
    double m_startStationing;
    double m_startEast;
    double m_startNorth;
    double m_startHeight;
    double m_endHeight;
};

} // namespace QDXApplicationsBusiness
