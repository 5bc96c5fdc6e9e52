/*
 * Groups headings under one name and id. Their order matters: `Project::workingHeading` takes the
 * first heading of the first site.
 */
#pragma once

#include "business/Export.h"
#include "business/model/Heading.h"
#include "business/model/Identified.h"

#include <memory>
#include <vector>

namespace QDXApplicationsBusiness
{

class QDX_BUSINESS_EXPORT Site : public Identified
{
public:
    using Headings = std::vector<std::shared_ptr<Heading>>;

    const Headings& headings() const { return m_headings; }
    void headings(const Headings& headings) { m_headings = headings; }

private:
    Headings m_headings;
};

} // namespace QDXApplicationsBusiness
