#pragma once

#include "host/Console.h"

#include <stdexcept>
#include <string_view>
#include <variant>

namespace QDX::Host
{

// clang-format off
struct PressKey { GUI::Key key; };
struct Choose { int itemId; };
struct Select { StringC text; };
struct Set { int fieldId; StringC value; };
struct AimAtAngles { double hzGon; double vGon; };
struct AimAtPrism { StringC id; };
struct Wait { std::optional<Time> duration; };
struct Expect { std::string text; };
struct Print {};
struct Screenshot { std::filesystem::path file; };
struct Start {};
// clang-format on

using Command =
    std::variant<PressKey, Choose, Select, Set, AimAtAngles, AimAtPrism, Wait, Expect, Print, Screenshot, Start>;

/// A command that cannot be understood or carried out.
class CommandError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, in UTF-8; nothing for an empty one. A "#" starts a comment. Throws CommandError.
std::optional<Command> parseCommand(std::string_view line);

struct Script
{
    struct Line
    {
        int number = 0;
        Command command;
    };

    std::string name;
    std::vector<Line> lines;
};

/// Throws CommandError, whose text begins with "name:line: ".
Script parseScript(std::string name, std::string_view text);

} // namespace QDX::Host
