#pragma once

#include "calculations/axis/AxisCalculator.h"

#include <optional>

namespace QDX::Calculations
{

/// Finds, for a stationing or tunnel metre of one axis, that of the same place on another.
class QDX_CALCULATIONS_EXPORT AxisMapper
{
public:
    /// Either side is an `AxisDefinition` or a `BlockAxisDefinition`.
    template <class From, class To>
    AxisMapper(const std::shared_ptr<From>& from, const std::shared_ptr<To>& to) : m_from(from), m_to(to)
    {
    }

    bool canMap(double value, bool valueIsTunnelmeter) const;

    /// 0 when the value cannot be mapped: ask `canMap` first.
    double mapStationing(double value, bool valueIsTunnelmeter, bool resultAsTunnelmeter) const;

private:
    std::optional<double> stationingOnTarget(double value, bool valueIsTunnelmeter) const;

    AxisCalculator m_from;
    AxisCalculator m_to;
};

} // namespace QDX::Calculations
