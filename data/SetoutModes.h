#pragma once

/// The modes of a setting-out job. They are stored unchecked, so each may hold a value that has no name.
namespace QDXApplicationsData
{

/// How the instrument is brought onto the point.
struct TControlMode
{
    enum Type : int
    {
        Manual = 0,
        Automatic = 1
    };
};

struct TEdmKind
{
    enum Type : int
    {
        Prism = 0,
        Reflectorless = 1
    };
};

/// Whether a series steps on to its next point by itself.
struct TOperationMode
{
    enum Type : int
    {
        Manual = 0,
        Automatic = 1
    };
};

struct TRepeatMode
{
    enum Type : int
    {
        Once = 0,
        Repeat = 1
    };
};

struct TVerticalMode
{
    enum Type : int
    {
        Vertical = 0,
        Tilted = 1
    };
};

/// Where the transverse slope is taken from.
struct TSlopeMethod
{
    enum Type : int
    {
        Manual = 0,
        FromProject = 1
    };
};

} // namespace QDXApplicationsData
