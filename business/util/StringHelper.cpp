/*
 * Converts text in two ways: character by character, or by real UTF-8 encoding and decoding. The
 * first way never fails but can lose characters, while the second throws on invalid input.
 */
#include "business/util/StringHelper.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace QDXApplicationsBusiness
{

std::string StringHelper::toStdString(const StringC& text)
{
    return toStdString(text.Wide());
}

std::string StringHelper::toStdString(const std::wstring& text)
{
    // Each character is cut to 8 bits: U+0141 becomes 0x41, the letter A.
    return {text.begin(), text.end()};
}

std::string StringHelper::toStdString(int number)
{
    return std::to_string(number);
}

std::wstring StringHelper::toStdWString(const StringC& text)
{
    return text.Wide();
}

std::wstring StringHelper::toStdWString(const std::string& text)
{
    // Going through unsigned char keeps byte 0xE9 at 233. Where char is signed, a direct
    // conversion would give a negative value.
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    return {bytes.begin(), bytes.end()};
}

std::wstring StringHelper::toStdWString(int number)
{
    return std::to_wstring(number);
}

StringC StringHelper::toDudozString(const std::wstring& text)
{
    return text;
}

StringC StringHelper::toDudozString(const std::string& text)
{
    return toStdWString(text);
}

bool StringHelper::caseInsensitiveEqual(const std::wstring& first, const std::wstring& second)
{
    // Letters outside A to Z are compared as they are, so "Ä" and "ä" differ.
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
    return std::ranges::equal(first, second, {}, lower, lower);
}

bool StringHelper::startsWith(const std::string& text, const std::string& prefix)
{
    return text.starts_with(prefix);
}

bool StringHelper::startsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.starts_with(prefix);
}

std::wstring StringHelper::fomUtf8(const std::string& text)
{
    std::wstring wide;
    // Each code point becomes one wchar_t, which needs the 32-bit wchar_t of Linux.
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(wide));
    // The mark takes three bytes in the input but is a single character once decoded.
    if (utf8::starts_with_bom(text.begin(), text.end()))
        wide.erase(0, 1);
    return wide;
}

std::string StringHelper::toUtf8(const std::wstring& text)
{
    std::string bytes;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}

} // namespace QDXApplicationsBusiness
