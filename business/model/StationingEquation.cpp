/*
 * Stores the values as given, without checking them against each other. Both strings are taken by
 * value and moved, so a temporary is not copied.
 */
#include "business/model/StationingEquation.h"

#include <utility>

namespace QDXApplicationsBusiness
{

StationingEquation::StationingEquation(std::wstring name, std::wstring id, double headingStationing,
                                       double qdxTunnelmeter, bool isAgainstHeadingStationing)
    : m_name(std::move(name)),
      m_id(std::move(id)),
      m_headingStationing(headingStationing),
      m_qdxTunnelmeter(qdxTunnelmeter),
      m_isAgainstHeadingStationing(isAgainstHeadingStationing)
{
}

} // namespace QDXApplicationsBusiness
