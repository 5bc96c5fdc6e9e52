/*
 * Subject and observer share a link per attachment; whichever end leaves first clears its flag, so
 * that Notify skips it.
 */
#include "platform/base/Observer.h"

namespace HALTools
{

/// Shared, so that a notification in progress outlives both of its ends.
struct SubjectC::Link
{
    OBS::ObserverC::Callback callback;
    bool connected = true;
};

SubjectC::~SubjectC()
{
    for (const auto& link : m_links)
        link->connected = false;
}

void SubjectC::Notify(int event, int value)
{
    // A callback may attach, detach or destroy the subject: the copy keeps the loop valid and
    // leaves out links added on the way.
    const auto links = m_links;
    for (const auto& link : links)
        if (link->connected)
            link->callback(event, value);
}

} // namespace HALTools

namespace OBS
{

ObserverC::ObserverC(Callback callback) : m_callback(std::move(callback)) {}

ObserverC::ObserverC(std::function<void()> callback)
    : m_callback([callback = std::move(callback)](int, int) { callback(); })
{
}

ObserverC::~ObserverC()
{
    Detach();
}

void ObserverC::Attach(SubjectC& subject)
{
    Detach();
    // Detach only clears the flag, so links left dead by earlier observers are dropped here.
    std::erase_if(subject.m_links, [](const auto& link) { return !link->connected; });
    m_link = std::make_shared<SubjectC::Link>(SubjectC::Link{m_callback});
    subject.m_links.push_back(m_link);
}

void ObserverC::Detach()
{
    if (m_link)
        m_link->connected = false;
    m_link.reset();
}

} // namespace OBS
