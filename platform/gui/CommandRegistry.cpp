#include "platform/gui/CommandRegistry.h"

namespace ABL
{

BaseCommandFactoryC::BaseCommandFactoryC(int commandId) : m_commandId(commandId)
{
    CommandRegistryC::Instance().Register(commandId, *this);
}

BaseCommandFactoryC::~BaseCommandFactoryC()
{
    if (IsRegistered())
        CommandRegistryC::Instance().Unregister(m_commandId);
}

bool BaseCommandFactoryC::IsRegistered() const
{
    return CommandRegistryC::Instance().GetCommandFactory(m_commandId) == this;
}

CommandRegistryC& CommandRegistryC::Instance()
{
    static CommandRegistryC registry;
    return registry;
}

void CommandRegistryC::Register(int commandId, BaseCommandFactoryC& factory)
{
    m_factories[commandId] = &factory;
}

void CommandRegistryC::Unregister(int commandId)
{
    m_factories.erase(commandId);
}

BaseCommandFactoryC* CommandRegistryC::GetCommandFactory(int commandId) const
{
    const auto entry = m_factories.find(commandId);
    return entry == m_factories.end() ? nullptr : entry->second;
}

bool CommandRegistryC::ExecuteCommand(int commandId) const
{
    BaseCommandFactoryC* factory = GetCommandFactory(commandId);
    return factory && factory->Execute();
}

} // namespace ABL
