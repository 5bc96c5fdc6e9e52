/*
 * Routes a distance error to one handler out of a list shared by the whole program. Report asks
 * the last entry, and HandleError shows a status text if that entry declines or the list is empty.
 */
#include "platform/instrument/MeasErrorHandler.h"

#include "platform/base/StatusLine.h"

#include <vector>

namespace TBL
{

namespace
{

/// Newest last.
std::vector<MeasErrorHandlerC*> registered;

StringC describe(TPI::MeasError error)
{
    switch (error)
    {
    case TPI::MeasError::NoTarget:
        return "No distance: no target in the line of sight.";
    case TPI::MeasError::WeakSignal:
        return "No distance: the signal is too weak.";
    case TPI::MeasError::TooShort:
        return "No distance: the target is too near.";
    }
    return StringC::Format("No distance: error %d.", error);
}

} // namespace

MeasErrorHandlerC::~MeasErrorHandlerC()
{
    Unregister();
}

void MeasErrorHandlerC::Register()
{
    // Registering again moves the handler to the end instead of listing it twice.
    Unregister();
    registered.push_back(this);
}

void MeasErrorHandlerC::Unregister()
{
    std::erase(registered, this);
}

bool MeasErrorHandlerC::HandleError(TPI::MeasError error)
{
    HALTools::StatusLineC::Instance().Show(describe(error));
    return true;
}

void MeasErrorHandlerC::Report(TPI::MeasError error)
{
    // Older handlers are not asked when the newest one declines.
    if (registered.empty() || !registered.back()->onMeasError(error))
        HandleError(error);
}

} // namespace TBL
