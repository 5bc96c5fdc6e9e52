#pragma once

#include "calculations/Export.h"
#include "calculations/axis/AxisDefinition.h"

#include <memory>

namespace QDX::Calculations
{

class QDX_CALCULATIONS_EXPORT AxisDefinitionFactory
{
public:
    /// An empty tube axis.
    static std::unique_ptr<AxisDefinition> createHoralVeralAxis();

    /// The stationing grows from `startHeight` to `endHeight`, whichever is the higher.
    static std::unique_ptr<AxisDefinition> createShaftAxis(double east, double north, double startHeight,
                                                           double endHeight, double startStationing);
};

} // namespace QDX::Calculations
