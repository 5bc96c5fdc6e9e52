/*
 * Holds the settings of the station setup with the defaults that apply until others are assigned,
 * and names them for storage through fields().
 */
#pragma once

#include "applications/framework/storage/StoredRecord.h"
#include "data/SetoutModes.h"
#include "platform/base/Angles.h"
#include "platform/instrument/MeasConfig.h"

namespace QDXApplications
{

/// The stored settings of the station setup.
struct CSetupModelData : StoredRecord<CSetupModelData>
{
    void fields(CPI::RecordC record);

    QDXApplicationsData::TEdmKind::Type measMode = QDXApplicationsData::TEdmKind::Prism;
    StringC reflector = TPI::kDefaultPrism;
    int numberOfPoints = 4;
    double coordTolerance = 0.01;
    // Held in radians: 0.1 gon is about 0.00157.
    double oriTolerance = GeoMath::ConvertAngleToRadians(0.1);
    bool measureTwoFaces = false;
    bool automaticMode = false;
};

} // namespace QDXApplications
