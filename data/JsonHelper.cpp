/*
 * Reads typed members of a JSON object by wide-character key. A typed look-up first calls find,
 * which insists on an object that has the key, and then require, which checks the stored type
 * before anything is converted. Strings and date-times share findUtf8.
 */
#include "data/JsonHelper.h"

#include "platform/base/DateTime.h"
#include "platform/base/StringC.h"

#include <boost/lexical_cast.hpp>
#include <boost/tokenizer.hpp>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>
#include <vector>

namespace QDXApplicationsData
{

namespace
{

using nlohmann::json;

std::string typeName(const json& value)
{
    // The library's type_name() says "number" for integers and reals alike, which would make a
    // refused 12.0 hard to understand.
    if (value.is_number())
        return value.is_number_float() ? "real" : "integer";
    return value.type_name();
}

// The caller does the type test; the same reference comes back, so that a check and a read fit in
// one expression.
const json& require(const json& value, bool hasType, const char* asked)
{
    if (!hasType)
        throw std::runtime_error("value type is " + typeName(value) + " not " + asked);
    return value;
}

const json& find(const json& object, const std::wstring& key)
{
    // Checked first, because the library's find on a non-object returns end() and the error would
    // read "not found".
    require(object, object.is_object(), "object");
    const auto member = object.find(StringC(key).ToStdString());
    if (member == object.end())
        throw std::runtime_error("not found");
    return *member;
}

const std::string& findUtf8(const json& object, const std::wstring& key)
{
    const json& value = find(object, key);
    return require(value, value.is_string(), "string").get_ref<const std::string&>();
}

} // namespace

bool JsonHelper::hasValue(const json& object, const std::wstring& key)
{
    return object.contains(StringC(key).ToStdString());
}

std::wstring JsonHelper::findString(const json& object, const std::wstring& key)
{
    return StringC(std::string_view(findUtf8(object, key))).Wide();
}

int JsonHelper::findInteger(const json& object, const std::wstring& key)
{
    const json& value = find(object, key);
    require(value, value.is_number_integer(), "integer");
    // The library stores unsigned and signed integers apart. Read as signed, 18446744073709551615
    // would become -1 and pass the range test.
    const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<json::number_unsigned_t>())
                                                 : std::in_range<int>(value.get<json::number_integer_t>());
    if (!fits)
        throw std::runtime_error("integer out of range");
    return value.get<int>();
}

double JsonHelper::findDouble(const json& object, const std::wstring& key)
{
    const json& value = find(object, key);
    return require(value, value.is_number(), "real").get<double>();
}

bool JsonHelper::findBool(const json& object, const std::wstring& key)
{
    const json& value = find(object, key);
    return require(value, value.is_boolean(), "boolean").get<bool>();
}

double JsonHelper::findDateTime(const json& object, const std::wstring& key)
{
    // The order is that of the fields in the text, and FieldCount comes out as 6.
    enum Field
    {
        Year,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        FieldCount
    };

    // Separators and empty tokens are dropped, so "2026-12-01T08:00:00" gives 2026, 12, 01, 08,
    // 00, 00. A trailing "Z" stays with the seconds, and the cast to int then throws.
    const boost::tokenizer tokens(findUtf8(object, key), boost::char_separator<char>("-T:"));
    const std::vector<std::string> fields(tokens.begin(), tokens.end());
    if (fields.size() != FieldCount)
        throw std::runtime_error("invalid format");

    const auto number = [&](Field field) { return boost::lexical_cast<int>(fields[field]); };
    return GeoMath::ComposeDateTime(number(Year), number(Month), number(Day), number(Hour), number(Minute),
                                    number(Second));
}

const json& JsonHelper::findObject(const json& object, const std::wstring& key)
{
    const json& value = find(object, key);
    return require(value, value.is_object(), "object");
}

const json& JsonHelper::findArray(const json& object, const std::wstring& key)
{
    const json& value = find(object, key);
    return require(value, value.is_array(), "array");
}

} // namespace QDXApplicationsData
