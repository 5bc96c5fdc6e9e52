#pragma once

#include "business/Export.h"
#include "platform/base/StringC.h"

#include <string>

namespace QDXApplicationsBusiness
{

/// Conversions between the platform's text, wide text and 8-bit text.
///
/// Only fomUtf8 and toUtf8 encode. The others take one character for one, so that narrowing loses what lies above
/// 255 and does not give UTF-8: a path must go through toUtf8.
class QDX_BUSINESS_EXPORT StringHelper
{
public:
    static std::string toStdString(const StringC& text);
    static std::string toStdString(const std::wstring& text);
    static std::string toStdString(int number);

    static std::wstring toStdWString(const StringC& text);
    static std::wstring toStdWString(const std::string& text);
    static std::wstring toStdWString(int number);

    static StringC toDudozString(const std::wstring& text);
    static StringC toDudozString(const std::string& text);

    /// Ignores the case of the ASCII letters.
    static bool caseInsensitiveEqual(const std::wstring& first, const std::wstring& second);
    static bool startsWith(const std::string& text, const std::string& prefix);
    static bool startsWith(const std::wstring& text, const std::wstring& prefix);

    /// Drops a leading byte-order mark. Throws for bytes that are not UTF-8.
    static std::wstring fomUtf8(const std::string& text);
    /// Writes no byte-order mark. Throws for a character that is not Unicode.
    static std::string toUtf8(const std::wstring& text);
};

} // namespace QDXApplicationsBusiness
