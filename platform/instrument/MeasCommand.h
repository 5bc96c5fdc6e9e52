#pragma once

#include <algorithm>
#include <vector>

namespace TBL
{

enum class MeasAction
{
    PositionFaceOne = 1,
    PositionFaceTwo = 2,
    Distance = 3
};

/// What a request is to do. The telescope turns before it measures, to the angles as given: their V tells the face.
/// The flag and the two options change nothing in this instrument; they are traced.
class MeasCommandC
{
public:
    void AddAction(MeasAction action) { m_actions.push_back(action); }
    void SetFlag(bool flag) { m_flag = flag; }
    void SetTargetOption(bool option) { m_targetOption = option; }
    void SetDistanceOption(bool option) { m_distanceOption = option; }

    bool HasAction(MeasAction action) const { return std::ranges::find(m_actions, action) != m_actions.end(); }
    bool GetFlag() const { return m_flag; }
    bool GetTargetOption() const { return m_targetOption; }
    bool GetDistanceOption() const { return m_distanceOption; }

private:
    std::vector<MeasAction> m_actions;
    bool m_flag = false;
    bool m_targetOption = false;
    bool m_distanceOption = false;
};

} // namespace TBL
