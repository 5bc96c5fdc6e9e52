#pragma once

#include "applications/profilescan/model/CPointCache.h"

namespace QDXApplications
{

/// The finished profiles of a position, for re-evaluation.
class CProfileCache
{
public:
    static constexpr int kNone = -1;

    void clear()
    {
        m_currentIndex = kNone;
        m_profiles.removeAll();
    }

    /// Keeps a copy.
    void add(const CPointCache& profile) { m_profiles.add(profile); }
    int count() const { return m_profiles.size(); }
    /// An index outside the cache is reported as an assertion, and gives null.
    const CPointCache* get(int index) const { return m_profiles.get(index); }

    /// The profile chosen for re-evaluation.
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }

private:
    int m_currentIndex = kNone;
    CPtrArray<CPointCache> m_profiles;
};

} // namespace QDXApplications
