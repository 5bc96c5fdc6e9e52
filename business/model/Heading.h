#pragma once

#include "business/Export.h"
#include "business/model/ConstructionStage.h"
#include "business/model/IAxis.h"
#include "business/model/Identified.h"

#include <memory>
#include <vector>

namespace QDXApplicationsBusiness
{

enum class HeadingType
{
    Tube = 0,  ///< The axis is a TubeAxis.
    Shaft = 1, ///< The axis is a ShaftAxis.
};

/// One drive or shaft: an axis and the stages in which it is built.
class QDX_BUSINESS_EXPORT Heading : public Identified
{
public:
    using Stages = std::vector<std::shared_ptr<ConstructionStage>>;

    HeadingType headingType() const { return m_headingType; }
    void headingType(HeadingType type) { m_headingType = type; }

    std::shared_ptr<IAxis> axis() const { return m_axis; }
    void axis(const std::shared_ptr<IAxis>& axis) { m_axis = axis; }

    const Stages& constructionStages() const { return m_stages; }
    void constructionStages(const Stages& stages) { m_stages = stages; }

private:
    HeadingType m_headingType = HeadingType::Tube;
    std::shared_ptr<IAxis> m_axis;
    Stages m_stages;
};

} // namespace QDXApplicationsBusiness
