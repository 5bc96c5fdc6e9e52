/*
 * Lists the settings for the stored record in one fixed order, with the enum measMode handled as a
 * short.
 */
#include "applications/setup/model/CSetupModelData.h"

namespace QDXApplications
{

void CSetupModelData::fields(CPI::RecordC record)
{
    record.Version(3);
    record.FieldAs<short>(1, measMode);
    record.Field(1, reflector);
    record.Field(1, numberOfPoints);
    record.Field(1, coordTolerance);
    record.Field(1, oriTolerance);
    record.Field(2, measureTwoFaces);
    record.Field(3, automaticMode);
}

} // namespace QDXApplications
