/*
 * Loads the library of the application, looks up its entry point and starts it when it is not
 * running yet.
 */
#include "host/PlugIn.h"

#include "platform/gui/AppManager.h"
#include "platform/gui/CommandRegistry.h"
#include "platform/gui/Image.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace QDX::Host
{
namespace
{

constexpr int kApplicationId = 15700;
constexpr const char* kEntryPoint = "Start15700";

} // namespace

PlugIn::PlugIn(const std::filesystem::path& file)
{
    // RTLD_NOW resolves undefined functions at once, so a missing one fails here and not in the
    // middle of a run.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library)
        m_entryPoint = reinterpret_cast<EntryPoint>(dlsym(library, kEntryPoint));
    if (!m_entryPoint)
        throw std::runtime_error(dlerror());
    GuiPlus::SetAppImageFolder(kApplicationId, file.parent_path());
}

void PlugIn::start()
{
    if (GUI::AppManagerC::Instance().GetApplication(kApplicationId))
        return;
    // The first start skips the command and uses the entry point. Later ones try the command, and
    // fall back to the entry point if it reports false.
    if (!std::exchange(m_hasRun, true) || !ABL::CommandRegistryC::Instance().ExecuteCommand(kApplicationId))
        m_entryPoint(0, 0);
}

} // namespace QDX::Host
