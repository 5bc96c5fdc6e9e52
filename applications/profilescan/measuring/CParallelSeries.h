#pragma once

#include "applications/profilescan/measuring/StationingList.h"

#include <optional>

namespace QDXApplications
{

/// The offsets of a series of parallels, in the order in which they are measured. Metres.
///
/// A series works away from the station. When its range lies on both sides, the positive side comes first.
class CParallelSeries
{
public:
    /// Parallels every interval, counted from begin, and one at each far end. The station's own profile is left out,
    /// and so is any within a millimetre of it; an end no more than a millimetre past the last whole interval adds no
    /// parallel of its own.
    void start(double begin, double end, double interval);
    /// The listed parallels within the range, each profile once and the station's own left out. False when there is
    /// none.
    bool start(double begin, double end, ListedOffsets list);

    /// Changes how far a running series reaches; each end stays on its side of the station.
    void updateRange(double begin, double end, double interval);

    double currentOffset() const { return m_offset; }
    bool isForward() const { return sideEnd() >= 0.0; }

    /// The last of this side.
    bool isLastParallel() const;
    void nextParallel();
    bool hasSecondSide() const;
    void startSecondSide();

    /// From the current one to the end of the series.
    int countParallels() const;

private:
    enum class Side
    {
        Only,
        First,
        Second,
    };

    void setRange(double begin, double end);
    double sideEnd() const;
    int sense() const { return isForward() ? 1 : -1; }
    /// Where whole intervals from `offset` towards the station end without passing it.
    double lastBeforeStation(double offset) const;
    void setFirstParallel(double begin);
    /// Steps on from a parallel that would be the station's own profile.
    void leaveStationProfile();
    bool selectListEntry();
    std::optional<double> nextListEntry() const;

    /// With two sides, these are begin and end as given.
    double m_nearEnd = 0.0;
    double m_farEnd = 0.0;
    double m_interval = 0.0;
    double m_firstParallel = 0.0; ///< The second side keeps step with it.
    double m_offset = 0.0;
    Side m_side = Side::Only;
    std::optional<ListedOffsets> m_list;
    int m_listIndex = 0;
};

} // namespace QDXApplications
