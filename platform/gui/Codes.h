#pragma once

// Ids, results and events travel as int, since applications add their own: declare those as these are declared.

/// What a dialog closes with, and a controller or an application ends with.
namespace GUI::Result
{
enum : int
{
    None = -1, ///< ended with nothing to say
    Confirm = 1,
    Back = 2, ///< Esc
    Abort = 3 ///< its parent is ending, or the window was closed
};
} // namespace GUI::Result

/// What the platform's subjects notify.
namespace GUI::Event
{
enum : int
{
    ValueChanged = 1,     ///< the surveyor has committed a changed value to a field
    ApplicationEnded = 2, ///< the value is the application's result
    EditStarted = 4,
    EditResumed = 5, ///< reserved; no field sends it
    EditEnded = 6,
    ItemChosen = 7 ///< of a menu; the value is the item's id
};
} // namespace GUI::Event
