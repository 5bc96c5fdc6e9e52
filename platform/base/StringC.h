#pragma once

#include "platform/Export.h"

#include <compare>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// The platform's text: Unicode, one wchar_t a character, ordered by character code.
class QDX_PLATFORM_EXPORT StringC
{
public:
    StringC() = default;
    StringC(std::wstring text) : m_text(std::move(text)) {}
    StringC(const wchar_t* text) : m_text(text) {}
    /// From UTF-8. Bytes that are not UTF-8 become U+FFFD.
    StringC(const char* utf8) : StringC(std::string_view(utf8)) {}
    explicit StringC(std::string_view utf8);
    /// The text of a token in an application's table; see HALTools::RegisterTexts.
    StringC(int applicationId, int token);

    /// printf formatting that ignores the locale. %s takes StringC, wide text or UTF-8; %d also takes an enumerator.
    /// A format that does not fit its values throws std::runtime_error.
    template <typename... Values>
    [[nodiscard]] static StringC Format(const StringC& format, const Values&... values)
    {
        return FormatList(format, {ToFormatValue(values)...});
    }

    const std::wstring& Wide() const { return m_text; }
    /// As UTF-8.
    std::string ToStdString() const;
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }

    StringC& operator+=(const StringC& tail)
    {
        m_text += tail.m_text;
        return *this;
    }
    friend StringC operator+(StringC head, const StringC& tail) { return head += tail; }
    friend bool operator==(const StringC&, const StringC&) = default;
    friend std::strong_ordering operator<=>(const StringC& a, const StringC& b) { return a.m_text <=> b.m_text; }

private:
    using FormatValue = std::variant<long long, double, std::wstring>;

    template <typename Value>
    static FormatValue ToFormatValue(const Value& value)
    {
        if constexpr (std::is_floating_point_v<Value>)
            return static_cast<double>(value);
        else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>)
            return static_cast<long long>(value);
        else
            return StringC(value).m_text;
    }

    static StringC FormatList(const StringC& format, std::initializer_list<FormatValue> values);

    std::wstring m_text;
};

/// Writes UTF-8.
QDX_PLATFORM_EXPORT std::ostream& operator<<(std::ostream& out, const StringC& text);
