/*
 * Stores and loads the settings through a single list of fields, so that both directions keep the
 * same order. Each field names the record version that introduced it.
 */
#include "business/util/SetoutJobConfig.h"

namespace QDXApplicationsBusiness
{

namespace
{

// These numbers are stored in records, so existing ones must keep their meaning.
enum RecordVersion : unsigned
{
    First = 1,
    WithPrismHeight = 2,
    WithReflector = 3
};

} // namespace

// The copy is of this class alone; members of a derived class are not written here.
void CSetoutJobConfig::write(CPI::ConfigSetArchiveC& archive) const
{
    // The one list of fields serves reading too, and so cannot be const.
    CSetoutJobConfig(*this).fields(CPI::RecordC::Writing(archive));
}

void CSetoutJobConfig::read(CPI::ConfigSetArchiveC& archive)
{
    fields(CPI::RecordC::Reading(archive));
}

void CSetoutJobConfig::fields(CPI::RecordC record)
{
    // The version comes before the fields that depend on it. A new field needs a new version,
    // passed here as well.
    record.Version<unsigned>(WithReflector);
    record.Field(First, m_name);
    // The modes are stored as short, so their numeric values are part of the record format.
    record.FieldAs<short>(First, m_controlMode);
    record.FieldAs<short>(First, m_measKind);
    record.FieldAs<short>(First, m_operationMode);
    record.FieldAs<short>(First, m_repeatMode);
    record.FieldAs<short>(First, m_verticalMode);
    record.FieldAs<short>(First, m_xSlopeMode);
    record.Field(First, m_numberOfIterations);
    record.Field(First, m_waitTime);
    record.Field(First, m_tolerance);
    record.Field(First, m_xManualSlope);
    record.Field(WithPrismHeight, m_prismHeight);
    record.Field(WithReflector, m_configCPReflector);
}

} // namespace QDXApplicationsBusiness
