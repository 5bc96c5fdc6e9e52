#pragma once

#include "applications/framework/storage/StoredRecord.h"
#include "platform/base/Angles.h"

#include <array>

namespace QDXApplications
{

// Nothing measures by these setups. They hold their places in the stored settings, and whatever was stored in them.

struct CTalVeroPolarSetupUser : StoredRecord<CTalVeroPolarSetupUser>
{
    void fields(CPI::RecordC record);

    static constexpr double kStep = GeoMath::ConvertAngleToRadians(5);
    static constexpr double kSpacing = 0.5;
    static constexpr double kStart = GeoMath::ConvertAngleToRadians(150);
    static constexpr double kEnd = GeoMath::ConvertAngleToRadians(250);

    std::array<double, 7> values{kStep, kSpacing, kStart, kEnd, kStep, kStart, kEnd};
    std::array<short, 2> modes{0, 1};
};

struct CTalVeroSurfaceSetupUser : StoredRecord<CTalVeroSurfaceSetupUser>
{
    void fields(CPI::RecordC record);

    std::array<double, 2> values{0.5, 0.5};
};

struct CTalVeroXYPosData : StoredRecord<CTalVeroXYPosData>
{
    void fields(CPI::RecordC record);

    bool flag = false;
    short mode = 0;
    std::array<double, 8> values{};
    double lastValue = 0.0;
};

} // namespace QDXApplications
