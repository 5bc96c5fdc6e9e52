#pragma once

#include "platform/Export.h"

#include <functional>
#include <memory>
#include <vector>

namespace OBS
{
class ObserverC;
}

namespace HALTools
{

/// Tells its observers of events, at once and in the order in which they attached.
class QDX_PLATFORM_EXPORT SubjectC
{
public:
    SubjectC() = default;
    SubjectC(const SubjectC&) = delete;
    SubjectC& operator=(const SubjectC&) = delete;
    ~SubjectC();

    void Notify(int event, int value = 0);

private:
    friend class OBS::ObserverC;
    struct Link;

    std::vector<std::shared_ptr<Link>> m_links;
};

} // namespace HALTools

namespace OBS
{

using HALTools::SubjectC;

/// Listens to one subject at a time. Destroying either of the two disconnects them, and both that and detaching are
/// safe inside a notification.
///
///     OBS::ObserverC m_menuObserver{[this](int event, int value) { onMenuEvent(event, value); }};
class QDX_PLATFORM_EXPORT ObserverC
{
public:
    using Callback = std::function<void(int event, int value)>;

    explicit ObserverC(Callback callback);
    /// For those to whom every notification means the same.
    explicit ObserverC(std::function<void()> callback);
    ObserverC(const ObserverC&) = delete;
    ObserverC& operator=(const ObserverC&) = delete;
    ~ObserverC();

    /// Delivers the subject's later notifications, in place of those of any earlier subject.
    void Attach(SubjectC& subject);
    void Detach();

private:
    Callback m_callback;
    std::shared_ptr<SubjectC::Link> m_link;
};

} // namespace OBS
