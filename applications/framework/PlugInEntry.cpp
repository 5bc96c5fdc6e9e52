#include "applications/framework/CMainApplication.h"
#include "applications/resources/Text.h"
#include "platform/gui/ApplicationCommand.h"

using namespace QDXApplications;

namespace
{

/// Offers the plug-in as a command of the platform for as long as it is loaded.
ABL::ApplicationCommandFactoryC<CMainApplication> staticCommandFactory(kApplicationId,
                                                                       static_cast<int>(Text::ApplicationTitle));

} // namespace

/// The plug-in's only export. The two arguments and the result are the platform's.
extern "C" __attribute__((visibility("default"))) int Start15700(int first, int second)
{
    return ABL::RunApplication(std::make_unique<CMainApplication>(), std::make_unique<ABL::DefaultExecuteTesterC>(),
                               kApplicationId, first, second);
}
