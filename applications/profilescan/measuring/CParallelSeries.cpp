#include "applications/profilescan/measuring/CParallelSeries.h"

#include "applications/profilescan/model/Rounding.h"

#include <algorithm>
#include <cmath>

namespace QDXApplications
{

namespace
{

/// Metres. Profiles nearer than this to each other are one: the station is set up a hair off the stationing from
/// which the surveyor types the range, and a stationing shown in tunnel metres is rounded to the millimetre.
constexpr double kSameProfile = 0.001;

bool isZero(double offset)
{
    return std::abs(offset) < kRounding;
}

bool isSameProfile(double offset, double other)
{
    return std::abs(offset - other) <= kSameProfile + kRounding;
}

/// The station's own profile is measured before the series, and is no parallel of it.
bool isStationProfile(double offset)
{
    return isSameProfile(offset, 0.0);
}

/// A listed stationing on the station's profile, or on one listed before it, would measure a profile again.
ListedOffsets distinctProfiles(const ListedOffsets& list)
{
    ListedOffsets distinct;
    for (int index = 0; index < list.size(); ++index)
    {
        const double offset = list.get(index)->value;
        const bool repeats = isStationProfile(offset) ||
                             (distinct.size() > 0 && isSameProfile(offset, distinct.get(distinct.size() - 1)->value));
        if (!repeats)
            distinct.add(*list.get(index));
    }
    return distinct;
}

bool liesBeyond(double offset, double end)
{
    return std::abs(offset) > std::abs(end) + kRounding;
}

/// An end at the station stays there.
double onSideOf(double end, double reach)
{
    return end == 0.0 ? 0.0 : std::copysign(reach, end);
}

} // namespace

void CParallelSeries::setRange(double begin, double end)
{
    m_side = (begin < 0.0 && end > 0.0) || (begin > 0.0 && end < 0.0) ? Side::First : Side::Only;
    m_nearEnd = begin;
    m_farEnd = end;
    if (m_side == Side::Only && std::abs(begin) >= std::abs(end))
        std::swap(m_nearEnd, m_farEnd);
    m_offset = m_side == Side::Only ? m_nearEnd : 0.0;
}

void CParallelSeries::start(double begin, double end, double interval)
{
    m_list.reset();
    m_interval = std::abs(interval);
    // An end on the station's profile puts the whole series on the other side.
    setRange(isStationProfile(begin) ? 0.0 : begin, isStationProfile(end) ? 0.0 : end);
    if (m_side == Side::First)
        setFirstParallel(begin);
    else
        leaveStationProfile();
}

bool CParallelSeries::start(double begin, double end, ListedOffsets list)
{
    m_list = distinctProfiles(list);
    setRange(begin, end);
    if (selectListEntry())
        return true;
    if (!hasSecondSide())
        return false;
    startSecondSide();
    return true;
}

void CParallelSeries::updateRange(double begin, double end, double interval)
{
    if (m_side == Side::Only && std::abs(begin) > std::abs(end))
        std::swap(begin, end);
    m_nearEnd = onSideOf(m_nearEnd, begin);
    m_farEnd = onSideOf(m_farEnd, end);
    m_interval = std::abs(interval);
}

double CParallelSeries::sideEnd() const
{
    if (m_side == Side::Only)
        return m_farEnd;
    return m_side == Side::First ? std::max(m_nearEnd, m_farEnd) : std::min(m_nearEnd, m_farEnd);
}

double CParallelSeries::lastBeforeStation(double offset) const
{
    const bool meetsStation = isZero(m_interval) || isZero(std::remainder(offset, m_interval));
    return meetsStation ? 0.0 : std::fmod(offset, m_interval);
}

void CParallelSeries::setFirstParallel(double begin)
{
    m_offset = lastBeforeStation(begin);
    m_firstParallel = m_offset < 0.0 ? m_offset + m_interval : m_offset;
    if (m_offset <= 0.0)
        nextParallel();
    leaveStationProfile();
}

void CParallelSeries::leaveStationProfile()
{
    if (isStationProfile(m_offset))
        nextParallel();
}

void CParallelSeries::nextParallel()
{
    if (m_list)
    {
        m_offset = nextListEntry().value_or(sideEnd());
        m_listIndex += sense();
        return;
    }

    m_offset += sense() * m_interval;
    if (isZero(m_interval) || !liesBeyond(sideEnd(), m_offset))
        m_offset = sideEnd();
}

bool CParallelSeries::isLastParallel() const
{
    // A step to the end of no more than a millimetre would measure this profile again.
    if (!m_list)
        return !liesBeyond(sideEnd(), m_offset) || isSameProfile(sideEnd(), m_offset);
    const std::optional<double> next = nextListEntry();
    return !next || liesBeyond(*next, sideEnd());
}

bool CParallelSeries::hasSecondSide() const
{
    if (m_side != Side::First)
        return false;
    if (!m_list)
        return true;
    CParallelSeries secondSide = *this;
    secondSide.m_side = Side::Second;
    return secondSide.selectListEntry();
}

void CParallelSeries::startSecondSide()
{
    m_side = Side::Second;
    if (m_list)
    {
        selectListEntry();
        return;
    }
    // The interval may have been shortened since the first side began.
    m_offset = lastBeforeStation(m_firstParallel);
    nextParallel();
    leaveStationProfile();
}

int CParallelSeries::countParallels() const
{
    CParallelSeries series = *this;
    for (int count = 1;; ++count)
    {
        if (!series.isLastParallel())
            series.nextParallel();
        else if (series.hasSecondSide())
            series.startSecondSide();
        else
            return count;
    }
}

bool CParallelSeries::selectListEntry()
{
    const double nearest = m_side == Side::Only ? std::abs(m_nearEnd) : 0.0;

    // Walk the list in the sense of the side. Where nothing is found, the side is left with no further entry.
    m_listIndex = isForward() || !m_list ? -1 : m_list->size();
    while (const std::optional<double> offset = nextListEntry())
    {
        m_listIndex += sense();
        const bool tooNear = sense() * *offset < nearest - kRounding;
        if (!tooNear && !liesBeyond(*offset, sideEnd()))
        {
            m_offset = *offset;
            return true;
        }
    }
    return false;
}

std::optional<double> CParallelSeries::nextListEntry() const
{
    const int index = m_listIndex + sense();
    if (!m_list || index < 0 || index >= m_list->size())
        return std::nullopt;
    return m_list->get(index)->value;
}

} // namespace QDXApplications
