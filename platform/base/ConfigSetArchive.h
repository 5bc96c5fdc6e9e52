#pragma once

#include "platform/base/StringC.h"

#include <concepts>
#include <cstddef>
#include <string>

namespace CPI
{

template <typename T>
concept ArchiveNumber = std::same_as<T, bool> || std::same_as<T, char> || std::same_as<T, short> ||
    std::same_as<T, int> || std::same_as<T, unsigned> || std::same_as<T, double>;

/// Typed values in memory. Writing appends; reading starts at the first value, and must ask for the same types in
/// the same order (int and unsigned pass for each other).
///
/// A read past the end or of another type fails and leaves its output alone. So does every read after it, since
/// what follows would land in the wrong fields.
class QDX_PLATFORM_EXPORT ConfigSetArchiveC
{
public:
    template <ArchiveNumber T>
    void Write(T value)
    {
        Append(TypeOf<T>(), &value, sizeof value);
    }

    /// Its length as an int, then its characters.
    void Write(const StringC& text);

    template <ArchiveNumber T>
    bool Read(T& value)
    {
        // Not every byte is a bool.
        std::conditional_t<std::same_as<T, bool>, char, T> stored{};
        if (!Take(TypeOf<T>(), &stored, sizeof stored))
            return false;
        value = static_cast<T>(stored);
        return true;
    }

    bool Read(StringC& text);

    bool HasFailed() const { return m_failed; }
    /// Whether every value has been read.
    bool IsAtEnd() const { return m_position == m_bytes.size(); }

protected:
    const std::string& Bytes() const { return m_bytes; }
    void Reset(std::string bytes);

private:
    template <ArchiveNumber T>
    static constexpr char TypeOf()
    {
        if (std::same_as<T, bool>)
            return 'b';
        if (std::same_as<T, double>)
            return 'd';
        return '0' + sizeof(T);
    }

    void Append(char type, const void* value, std::size_t size);
    bool Expect(char type, std::size_t size);
    bool Take(char type, void* value, std::size_t size);

    std::string m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace CPI
