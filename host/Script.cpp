/*
 * Turns the text of a script into numbered commands. parseScript cuts off line after line for
 * parseCommand, which drops the comment, checks the encoding, finds the verb in a table and leaves
 * the rest to that verb's parser. A parser gives nullopt for arguments that do not fit, and
 * parseCommand makes an error of it with the hint from the table. parseScript then puts the
 * script's name and the line number in front.
 */
#include "host/Script.h"

#include "platform/base/ParseNumber.h"

#include <algorithm>
#include <map>

using Utilities::ParseNumber;

namespace QDX::Host
{
namespace
{

// The carriage return counts as a blank, so lines that end in CR LF parse like others.
constexpr std::string_view kBlanks = " \t\r";
constexpr char kCommentSign = '#';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text)
{
    // For a text of blanks only the search gives npos, which min cuts to the size, so nothing is
    // left. In the next line npos + 1 wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// A name in another encoding would go into the job with its letters lost.
bool isText(std::string_view bytes)
{
    // The parameter must be unsigned: as a signed char, the bytes of a non-ASCII letter would be
    // negative and count as control characters. The trip through StringC and back then shows up
    // bytes that do not survive decoding.
    const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
    return std::ranges::none_of(bytes, isControl) && StringC(bytes).ToStdString() == bytes;
}

/// Takes the text up to the first of the separators, and that separator, off the front.
std::string_view takeUpTo(std::string_view& text, std::string_view separators)
{
    // Without a separator the whole text is taken and min leaves the rest empty. Otherwise "set 5
    // x" splits into "set" and "5 x".
    const std::string_view front = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

std::string_view takeWord(std::string_view& text)
{
    const std::string_view word = takeUpTo(text, kBlanks);
    // Trimming the rest lets several blanks stand between two words.
    text = trimmed(text);
    return word;
}

using Parsed = std::optional<Command>;

Parsed parseKey(std::string_view name)
{
    using GUI::Key;
    static const std::map<std::string_view, Key> kNamedKeys{
        {"Enter", Key::Enter}, {"Esc", Key::Esc},     {"Up", Key::Up},  {"Down", Key::Down},
        {"Left", Key::Left},   {"Right", Key::Right}, {"Tab", Key::Tab}};
    if (const auto named = kNamedKeys.find(name); named != kNamedKeys.end())
        return PressKey{named->second};
    for (int index = 0; index < GUI::kFunctionKeyCount; ++index)
        if (name == "F" + std::to_string(index + 1))
            return PressKey{GUI::FunctionKeyAt(index)};
    // Tried last, so that names come first. The length is taken after decoding, so a letter of
    // several bytes can pass as one character.
    const StringC character(name);
    return character.GetLength() == 1 ? Parsed(PressKey{Key{character.Wide().front()}}) : std::nullopt;
}

Parsed parseChoose(std::string_view arguments)
{
    const std::optional<int> id = ParseNumber<int>(arguments);
    return id ? Parsed(Choose{*id}) : std::nullopt;
}

Parsed parseSet(std::string_view arguments)
{
    // Only the id is split off, so "set 5 A B" enters "A B". A missing value is not an error but
    // an empty text.
    const std::optional<int> id = ParseNumber<int>(takeWord(arguments));
    return id ? Parsed(Set{*id, StringC(arguments)}) : std::nullopt;
}

Parsed parseAim(std::string_view arguments)
{
    // Works on a copy, because the whole argument is needed again if it is not two numbers: "aim
    // 100 95.5" gives angles, "aim P1 north" the prism "P1 north".
    std::string_view rest = arguments;
    const std::optional<double> hz = ParseNumber<double>(takeWord(rest));
    if (const std::optional<double> v = ParseNumber<double>(rest); hz && v)
        return AimAtAngles{*hz, *v};
    return arguments.empty() ? std::nullopt : Parsed(AimAtPrism{StringC(arguments)});
}

Parsed parseWait(std::string_view arguments)
{
    if (arguments.empty())
        return Wait{};
    const std::optional<unsigned> milliseconds = ParseNumber<unsigned>(arguments);
    return milliseconds ? Parsed(Wait{Time(*milliseconds)}) : std::nullopt;
}

template <typename CommandWithText, typename Text>
Parsed parseText(std::string_view arguments)
{
    return arguments.empty() ? std::nullopt : Parsed(CommandWithText{Text(arguments)});
}

template <typename BareCommand>
Parsed parseBare(std::string_view arguments)
{
    return arguments.empty() ? Parsed(BareCommand{}) : std::nullopt;
}

// Pairs a verb's parser with the words that complete its error message, as in "print" takes
// nothing.
struct Syntax
{
    Parsed (*parse)(std::string_view arguments);
    const char* takes;
};

} // namespace

std::optional<Command> parseCommand(std::string_view line)
{
    static const std::map<std::string, Syntax> kCommands{
        {"key", {parseKey, "F1 to F12, Enter, Esc, Up, Down, Left, Right, Tab or one character"}},
        {"choose", {parseChoose, "the id of a menu item"}},
        {"select", {parseText<Select, StringC>, "the text of a row"}},
        {"set", {parseSet, "the id of a field and a value"}},
        {"aim", {parseAim, "Hz and V in gon, or a prism"}},
        {"wait", {parseWait, "nothing, or whole milliseconds"}},
        {"expect", {parseText<Expect, std::string>, "a text"}},
        {"print", {parseBare<Print>, "nothing"}},
        {"screenshot", {parseText<Screenshot, std::filesystem::path>, "a file"}},
        {"start", {parseBare<Start>, "nothing"}}};

    // The comment goes before the check, so its encoding does not matter. The sign counts wherever
    // it stands: "expect Point #3" looks for "Point".
    std::string_view arguments = trimmed(line.substr(0, line.find(kCommentSign)));
    if (!isText(arguments))
        throw CommandError("this line is not UTF-8 text");
    const std::string verb(takeWord(arguments));
    // Blank lines and pure comments give nullopt, which is no error; a bad command throws instead.
    if (verb.empty())
        return std::nullopt;

    const auto syntax = kCommands.find(verb);
    if (syntax == kCommands.end())
        throw CommandError("unknown command \"" + verb + "\"");
    Parsed command = syntax->second.parse(arguments);
    if (!command)
        throw CommandError("\"" + verb + "\" takes " + syntax->second.takes);
    return command;
}

Script parseScript(std::string name, std::string_view text)
{
    Script script{std::move(name), {}};
    // The mark would otherwise stick to the first word and make its verb unknown.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Lines without a command are counted too, so the numbers in messages agree with the script.
    // Each round takes at least one character off the text, so the loop ends.
    for (int number = 1; !text.empty(); ++number)
    {
        try
        {
            if (std::optional<Command> command = parseCommand(takeUpTo(text, "\n")))
                script.lines.push_back({number, std::move(*command)});
        }
        catch (const CommandError& error)
        {
            throw CommandError(script.name + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return script;
}

} // namespace QDX::Host
