#pragma once

#include "business/Export.h"

#include <string>

namespace QDXApplicationsBusiness
{

/// A part of the project with a name for the surveyor and an id by which the file and the settings refer to it.
class QDX_BUSINESS_EXPORT Identified
{
public:
    const std::wstring& name() const { return m_name; }
    void name(const std::wstring& name) { m_name = name; }

    const std::wstring& id() const { return m_id; }
    void id(const std::wstring& id) { m_id = id; }

private:
    std::wstring m_name;
    std::wstring m_id;
};

} // namespace QDXApplicationsBusiness
