/*
 * Starts applications in two ways that meet in run. RunApplication asks a tester first and returns
 * a code for a refusal, while the factory's Execute starts without asking and leaves that question
 * to its Test.
 */
#include "platform/gui/ApplicationCommand.h"

#include "platform/base/Trace.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/Hourglass.h"

namespace ABL
{
namespace
{

void run(std::unique_ptr<GUI::ApplicationC> application, int applicationId)
{
    // Must precede the start, because GetApplication, and through it the tester, finds running
    // applications by this id.
    application->SetApplicationId(applicationId);
    GUI::AppManagerC::Instance().RunApplication(std::move(application));
}

} // namespace

bool DefaultExecuteTesterC::Test() const
{
    return !GUI::AppManagerC::Instance().GetApplication(m_applicationId);
}

int RunApplication(std::unique_ptr<GUI::ApplicationC> application, std::unique_ptr<DefaultExecuteTesterC> tester,
                   int applicationId, int firstArgument, int secondArgument)
{
    Utilities::TracePrintf("Starting application %d (%d, %d)", applicationId, firstArgument, secondArgument);
    tester->SetApplicationId(applicationId);
    // On refusal the application, which is owned by the parameter, is destroyed without having
    // been started.
    if (!tester->Test())
        return kApplicationRefused;
    run(std::move(application), applicationId);
    return kApplicationStarted;
}

BaseApplicationCommandFactoryC::BaseApplicationCommandFactoryC(int applicationId, int titleToken)
    : BaseCommandFactoryC(applicationId), m_titleToken(titleToken)
{
}

bool BaseApplicationCommandFactoryC::Test() const
{
    DefaultExecuteTesterC tester;
    tester.SetApplicationId(GetCommandId());
    return tester.Test();
}

bool BaseApplicationCommandFactoryC::Execute()
{
    // Lives until the return, and so spans both the construction and the start.
    const GUI::HourglassC busy;
    run(CreateApplication(), GetCommandId());
    return true;
}

} // namespace ABL
