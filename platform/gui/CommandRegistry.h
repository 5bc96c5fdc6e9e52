#pragma once

#include "platform/Export.h"

#include <map>

namespace ABL
{

/// A command that others start by its id. It is registered while it lives, in place of any other with that id.
class QDX_PLATFORM_EXPORT BaseCommandFactoryC
{
public:
    explicit BaseCommandFactoryC(int commandId);
    BaseCommandFactoryC(const BaseCommandFactoryC&) = delete;
    BaseCommandFactoryC& operator=(const BaseCommandFactoryC&) = delete;
    virtual ~BaseCommandFactoryC();

    int GetCommandId() const { return m_commandId; }
    bool IsRegistered() const;

    /// Starts the command. An application exists when this returns: see GUI::AppManagerC::GetApplication.
    virtual bool Execute() = 0;

private:
    int m_commandId;
};

class QDX_PLATFORM_EXPORT CommandRegistryC
{
public:
    static CommandRegistryC& Instance();

    void Register(int commandId, BaseCommandFactoryC& factory);
    void Unregister(int commandId);
    /// Null if the command is not installed.
    BaseCommandFactoryC* GetCommandFactory(int commandId) const;
    /// False if the command is not installed or did not start.
    bool ExecuteCommand(int commandId) const;

private:
    std::map<int, BaseCommandFactoryC*> m_factories;
};

} // namespace ABL
