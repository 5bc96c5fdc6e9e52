#pragma once

#include "applications/framework/geometry/CTunnelPoint.h"
#include "applications/framework/storage/CProgramPersistance.h"
#include "business/util/TpsMeasConfigBackup.h"

namespace QDXApplications
{

/// The application that was started last. A station setup from the main menu does not change it.
enum class ApplicationMode
{
    None = 0,
    ProfileScanning = 1,
    Setout = 2
};

/// What the measuring controllers of all applications share while the plug-in runs.
struct CProgramVolatile
{
    QDX::Calculations::ENHPoint measuredPoint;
    bool measuredPointValid = false;
    QDX::Calculations::ENHPoint stationPoint;
    float instrumentHeight = 0.0F;
    CTunnelPoint stationTunnelPoint;
    ApplicationMode applicationMode = ApplicationMode::None;
    std::unique_ptr<QDXApplicationsBusiness::TpsMeasConfigBackup> measConfigBackup;
};

struct CMainModelData
{
    CProgramPersistance stored;
    CProgramVolatile running;
};

} // namespace QDXApplications
