#pragma once

#include "platform/database/DbVariant.h"

namespace QDXApplicationsData
{

/// Turns a value into a variant. There is one variant, which each call overwrites.
class CVariantHelper
{
public:
    virtual ~CVariantHelper() = default;

    const ODM::DbVariantC& getVariant(short value)
    {
        m_variant.SetShort(value);
        return m_variant;
    }

    /// Up to the text's first zero.
    const ODM::DbVariantC& getVariant(const StringC& value)
    {
        m_variant.SetString(value.Wide().c_str());
        return m_variant;
    }

    const ODM::DbVariantC& getVariant(bool value)
    {
        m_variant.SetBool(value);
        return m_variant;
    }

    /// A literal text would otherwise pass for a bool.
    const ODM::DbVariantC& getVariant(const void*) = delete;

private:
    ODM::DbVariantC m_variant;
};

} // namespace QDXApplicationsData
