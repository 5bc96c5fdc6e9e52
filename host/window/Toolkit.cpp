#include "host/window/Toolkit.h"

#include "platform/base/Trace.h"

#include <clocale>
#include <iostream>

namespace QDX::Host
{
namespace
{

/// Set only while Qt starts.
Toolkit::NoDisplayHandler noDisplayHandler = nullptr;

/// Standard error is for the reason of a failure.
void onQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    Utilities::TracePrintf("Qt: %s", message.toStdWString());
    if (type != QtFatalMsg)
        return;
    if (noDisplayHandler)
        noDisplayHandler();
    std::cerr << message.toStdString() << '\n';
}

QtMessageHandler takeOverMessages(Toolkit::NoDisplayHandler onNoDisplay)
{
    noDisplayHandler = onNoDisplay;
    return qInstallMessageHandler(onQtMessage);
}

} // namespace

Toolkit::Toolkit(NoDisplayHandler onNoDisplay) : m_formerHandler(takeOverMessages(onNoDisplay))
{
    noDisplayHandler = nullptr;
    // Qt adopts the user's locale, whose decimal comma must not get into logs and lists.
    std::setlocale(LC_NUMERIC, "C");
}

Toolkit::~Toolkit()
{
    qInstallMessageHandler(m_formerHandler);
}

} // namespace QDX::Host
