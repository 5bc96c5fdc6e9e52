#pragma once

#include "data/Export.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace QDXApplicationsData
{

/// Typed look-ups in a JSON object.
///
/// Those named find throw std::runtime_error: "not found" for a missing key, and one that names both types for a
/// value of another type. There are no defaults.
class QDX_DATA_EXPORT JsonHelper
{
public:
    /// True for a null value too.
    static bool hasValue(const nlohmann::json& object, const std::wstring& key);

    static std::wstring findString(const nlohmann::json& object, const std::wstring& key);
    /// Refuses a real, even 12.0, and an integer that an int cannot hold.
    static int findInteger(const nlohmann::json& object, const std::wstring& key);
    /// Takes an integer too.
    static double findDouble(const nlohmann::json& object, const std::wstring& key);
    static bool findBool(const nlohmann::json& object, const std::wstring& key);

    /// The platform's date and time for a text such as "2026-12-01T08:00:00". Throws "invalid format" unless it has
    /// six fields, and boost::bad_lexical_cast when one is no integer.
    static double findDateTime(const nlohmann::json& object, const std::wstring& key);

    /// Both refer into the object: copying a deeply nested value would overflow the stack.
    static const nlohmann::json& findObject(const nlohmann::json& object, const std::wstring& key);
    static const nlohmann::json& findArray(const nlohmann::json& object, const std::wstring& key);
};

} // namespace QDXApplicationsData
