#pragma once

#include "business/Export.h"

#include <string>

namespace QDXApplicationsBusiness
{

/// Ties a tunnel metre to a heading stationing. The project file has no place for one.
class QDX_BUSINESS_EXPORT StationingEquation
{
public:
    StationingEquation(std::wstring name, std::wstring id, double headingStationing, double qdxTunnelmeter,
                       bool isAgainstHeadingStationing);

    std::wstring name() const { return m_name; }
    std::wstring id() const { return m_id; }
    double headingStationing() const { return m_headingStationing; }
    double qdxTunnelmeter() const { return m_qdxTunnelmeter; }
    bool isAgainstHeadingStationing() const { return m_isAgainstHeadingStationing; }

private:
    std::wstring m_name;
    std::wstring m_id;
    double m_headingStationing;
    double m_qdxTunnelmeter;
    bool m_isAgainstHeadingStationing;
};

} // namespace QDXApplicationsBusiness
