#pragma once

namespace QDX
{

enum class SortMode
{
    StationingAscending = 4,
    StationingDescending = 5,
    KeyAscending = 6,
    KeyDescending = 7
};

/// What can be put in order. A comparison that a class does not override is true both ways, and so orders nothing.
class CSortable
{
public:
    virtual ~CSortable() = default;

    virtual bool compareStationingAsc(const CSortable* /*other*/) const { return true; }
    virtual bool compareStationingDesc(const CSortable* /*other*/) const { return true; }
    virtual bool compareKeyAsc(const CSortable* /*other*/) const { return true; }
    virtual bool compareKeyDesc(const CSortable* /*other*/) const { return true; }

    bool compare(SortMode mode, const CSortable* other) const
    {
        switch (mode)
        {
        case SortMode::StationingAscending:
            return compareStationingAsc(other);
        case SortMode::StationingDescending:
            return compareStationingDesc(other);
        case SortMode::KeyAscending:
            return compareKeyAsc(other);
        case SortMode::KeyDescending:
            return compareKeyDesc(other);
        }
        return true;
    }
};

} // namespace QDX
