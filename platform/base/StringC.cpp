/*
 * Converts between UTF-8 and wide text, and does the printf formatting. Bad input is replaced on
 * the way in from UTF-8 and again on the way out, because wide text is taken over unchecked.
 * Formatting works on wide text, from values that the header has already reduced to three types.
 */
#include "platform/base/StringC.h"

#include "platform/base/Texts.h"

#include <fmt/args.h>
#include <fmt/printf.h>
#include <fmt/xchar.h>
#include <utf8cpp/utf8.h>

#include <iterator>
#include <ostream>

namespace
{

constexpr wchar_t kReplacementCharacter = L'\uFFFD';
constexpr wchar_t kFirstSurrogate = 0xD800;
constexpr wchar_t kLastSurrogate = 0xDFFF;
constexpr wchar_t kLastCharacter = 0x10FFFF;

bool isUnicode(wchar_t character)
{
    // Surrogates are code points that UTF-8 must not encode. The test for negative values below
    // matters where wchar_t is signed.
    const bool isSurrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
    return character >= 0 && character <= kLastCharacter && !isSurrogate;
}

} // namespace

StringC::StringC(std::string_view utf8)
{
    // The extra blank ends a sequence that was cut short, which the library would otherwise throw on.
    const std::string padded = std::string(utf8) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    // The text is valid by now, so the unchecked conversion will do; prev leaves out the added
    // blank.
    utf8::unchecked::utf8to32(valid.begin(), std::prev(valid.end()), std::back_inserter(m_text));
}

StringC::StringC(int applicationId, int token) : StringC(HALTools::LoadText(applicationId, token)) {}

std::string StringC::ToStdString() const
{
    std::string utf8;
    // The unchecked append would encode a lone 0xD800 as it stands; here it becomes U+FFFD.
    for (const wchar_t character : m_text)
        utf8::unchecked::append(isUnicode(character) ? character : kReplacementCharacter, std::back_inserter(utf8));
    return utf8;
}

StringC StringC::FormatList(const StringC& format, std::initializer_list<FormatValue> values)
{
    fmt::dynamic_format_arg_store<fmt::wprintf_context> arguments;
    for (const FormatValue& value : values)
        std::visit([&](const auto& held) { arguments.push_back(held); }, value);
    return fmt::vsprintf(format.m_text, fmt::wprintf_args(arguments));
}

std::ostream& operator<<(std::ostream& out, const StringC& text)
{
    return out << text.ToStdString();
}
