#pragma once

/// The choices that the records of profile scanning tell of. Each may hold a value that has no name.
namespace QDXApplicationsData
{

/// How a string point is reduced from the reflector to the rock.
struct TCorrection
{
    enum Type : int
    {
        Vertical = 0,
        Radial = 1,
        None = 2
    };
};

/// Who set the station up.
struct TPosMethod
{
    enum Type : int
    {
        InstrumentSetup = 0,
        NoPositioning = 1,
        OwnSetup = 2
    };
};

struct TMeasMethod
{
    enum Type : int
    {
        VerticalProfile = 0,
        HorizontalProfile = 1,
        TiltedProfile = 2,
        StringProfile = 3,
        PolarVertical = 4,
        PolarHorizontal = 5,
        Surface = 6
    };
};

/// Looking with or against increasing stationing.
struct TSightDir
{
    enum Type : int
    {
        With = 0,
        Against = 1
    };
};

} // namespace QDXApplicationsData
