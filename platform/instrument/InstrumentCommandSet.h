#pragma once

#include "platform/gui/CommandRegistry.h"

#include <memory>
#include <vector>

namespace TPI
{

/// Keeps the commands of InstrumentCommands.h registered.
class InstrumentCommandSet
{
public:
    InstrumentCommandSet();

private:
    std::vector<std::unique_ptr<ABL::BaseCommandFactoryC>> m_commands;
};

} // namespace TPI
