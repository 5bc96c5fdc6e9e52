/*
 * Stores each value as a one-byte type tag and its raw bytes, in the machine's own layout. Reading
 * checks tag and size before it copies, and a failure lasts until Reset.
 */
#include "platform/base/ConfigSetArchive.h"

#include <cstring>

namespace CPI
{
namespace
{

constexpr char kCharacters = 'w';

} // namespace

void ConfigSetArchiveC::Write(const StringC& text)
{
    Write(text.GetLength());
    Append(kCharacters, text.Wide().data(), text.Wide().size() * sizeof(wchar_t));
}

bool ConfigSetArchiveC::Read(StringC& text)
{
    unsigned length = 0;
    // Checked before the string is allocated, so a corrupt length fails here instead of demanding
    // a huge buffer.
    if (!Read(length) || !Expect(kCharacters, length * sizeof(wchar_t)))
        return false;
    std::wstring characters(length, L'\0');
    Take(kCharacters, characters.data(), length * sizeof(wchar_t));
    text = std::move(characters);
    return true;
}

void ConfigSetArchiveC::Reset(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_position = 0;
    m_failed = false;
}

void ConfigSetArchiveC::Append(char type, const void* value, std::size_t size)
{
    m_bytes += type;
    m_bytes.append(static_cast<const char*>(value), size);
}

bool ConfigSetArchiveC::Expect(char type, std::size_t size)
{
    // The tag needs a byte too: a value of 4 bytes fails with 4 left and passes with 5. This test
    // also keeps the tag from being read at the end.
    m_failed = m_failed || m_bytes.size() - m_position <= size || m_bytes[m_position] != type;
    return !m_failed;
}

bool ConfigSetArchiveC::Take(char type, void* value, std::size_t size)
{
    if (!Expect(type, size))
        return false;
    std::memcpy(value, m_bytes.data() + m_position + 1, size);
    m_position += 1 + size;
    return true;
}

} // namespace CPI
