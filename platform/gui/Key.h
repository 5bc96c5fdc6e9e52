#pragma once

#include <optional>

namespace GUI
{

/// A key of the instrument. A character is the key with its Unicode number: `Key{L'7'}`.
enum class Key : int
{
    Esc = 0x1000000,
    Tab = 0x1000001,
    Backspace = 0x1000003,
    Enter = 0x1000005,
    Left = 0x1000012,
    Up = 0x1000013,
    Right = 0x1000014,
    Down = 0x1000015,
    F1 = 0x1000030,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

constexpr int kFunctionKeyCount = 12;

/// F1 for index 0, up to F12 for index 11.
constexpr Key FunctionKeyAt(int index)
{
    return Key{static_cast<int>(Key::F1) + index};
}

constexpr bool IsFunctionKey(Key key)
{
    return key >= Key::F1 && key <= Key::F12;
}

/// The printable character of a key, if it has one.
constexpr std::optional<wchar_t> CharacterOf(Key key)
{
    return key >= Key{L' '} && key < Key::Esc ? std::optional(static_cast<wchar_t>(key)) : std::nullopt;
}

/// 0 to 9 for a digit key.
constexpr std::optional<int> DigitOf(Key key)
{
    return key >= Key{L'0'} && key <= Key{L'9'} ? std::optional(static_cast<int>(key) - L'0') : std::nullopt;
}

} // namespace GUI
