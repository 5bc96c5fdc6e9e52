#pragma once

#include "platform/instrument/Instrument.h"

namespace TBL
{

/// Hears why a distance failed, just before its request completes with Completion::Failure.
class QDX_PLATFORM_EXPORT MeasErrorHandlerC
{
public:
    MeasErrorHandlerC() = default;
    /// Unregisters.
    virtual ~MeasErrorHandlerC();
    MeasErrorHandlerC(const MeasErrorHandlerC&) = delete;
    MeasErrorHandlerC& operator=(const MeasErrorHandlerC&) = delete;

    /// Of several registered handlers only the newest is called. Without any, HandleError is.
    void Register();
    void Unregister();

    /// Whether the error was dealt with; if not, it gets the default handling. The request fails either way.
    virtual bool onMeasError(TPI::MeasError error) = 0;

    /// The default handling: a text in the status line, never a box that would hold up a scan. Answers true.
    static bool HandleError(TPI::MeasError error);
    /// Hands an error to whoever is to hear of it.
    static void Report(TPI::MeasError error);
};

} // namespace TBL
