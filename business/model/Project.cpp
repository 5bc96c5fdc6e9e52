/*
 * Picks the heading to work in, checking from the outside in. Each check on a list has to come
 * before its `front`, which is undefined on an empty one.
 */
#include "business/model/Project.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

std::shared_ptr<Heading> Project::workingHeading() const
{
    if (m_sites.empty())
        throw std::runtime_error("project has no site");
    if (m_sites.front()->headings().empty())
        throw std::runtime_error("project has no heading");

    auto heading = m_sites.front()->headings().front();
    if (!heading->axis())
        throw std::runtime_error("project has no axis");
    if (heading->constructionStages().empty())
        throw std::runtime_error("project has no construction stage");
    return heading;
}

} // namespace QDXApplicationsBusiness
