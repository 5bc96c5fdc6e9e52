#pragma once

// The two ways in which a plug-in's application is started:
//
//     static ABL::ApplicationCommandFactoryC<CMyApplication> staticCommandFactory(kAppId, kTitleToken);
//
//     extern "C" __attribute__((visibility("default"))) int Start15700(int a, int b)
//     {
//         return ABL::RunApplication(std::make_unique<CMyApplication>(),
//                                    std::make_unique<ABL::DefaultExecuteTesterC>(), kAppId, a, b);
//     }
//
// The host starts it the second way, and the first way when it is asked to start it again.

#include "platform/gui/Application.h"
#include "platform/gui/CommandRegistry.h"

namespace ABL
{

/// Says whether an application may start, which it may unless it is running.
class QDX_PLATFORM_EXPORT DefaultExecuteTesterC
{
public:
    void SetApplicationId(int applicationId) { m_applicationId = applicationId; }
    bool Test() const;

private:
    int m_applicationId = 0;
};

constexpr int kApplicationStarted = 0;
constexpr int kApplicationRefused = 1;

/// Starts an application if the tester allows it, and returns with its first dialog shown. The two start arguments
/// are traced.
QDX_PLATFORM_EXPORT int RunApplication(std::unique_ptr<GUI::ApplicationC> application,
                                       std::unique_ptr<DefaultExecuteTesterC> tester, int applicationId,
                                       int firstArgument, int secondArgument);

/// A command that starts the application of the same id, a new one each time.
class QDX_PLATFORM_EXPORT BaseApplicationCommandFactoryC : public BaseCommandFactoryC
{
public:
    /// The title is a token of the application's own texts, which need not be registered yet.
    BaseApplicationCommandFactoryC(int applicationId, int titleToken);

    StringC GetTitle() const { return {GetCommandId(), m_titleToken}; }
    /// The answer of the application's tester.
    bool Test() const;
    bool Execute() override;

private:
    virtual std::unique_ptr<GUI::ApplicationC> CreateApplication() = 0;

    int m_titleToken;
};

template <typename Application>
class ApplicationCommandFactoryC final : public BaseApplicationCommandFactoryC
{
public:
    using BaseApplicationCommandFactoryC::BaseApplicationCommandFactoryC;

private:
    std::unique_ptr<GUI::ApplicationC> CreateApplication() override { return std::make_unique<Application>(); }
};

} // namespace ABL
