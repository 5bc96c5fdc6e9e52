#pragma once

#include "applications/framework/dialogs/CFunctionKeysI.h"
#include "platform/gui/MessageDialog.h"

namespace QDXApplications
{

/// The number in a message box, which the surveyor quotes when asking for help.
enum class Message
{
    StationNotSet = 6802,
    MeasuredOffAxis = 6803,
    HowToContinue = 6806,
    ScanPaused = 6824,
    InstrumentSetupMissing = 6835,
    OffAxis = 6837, ///< The station, or the range of the parallels
    ParallelsTooFar = 6838,
    JobWithoutProject = 6848,
    DesignOffAxis = 6849,
    NoCrossing = 6851,
    StationingListEmpty = 6856,
    ControlPointCount = 6858,
    LeaveAtPosition = 6859,
    LeaveAtBacksight = 6860,
    LeaveAtResult = 6861,
    Accuracy = 6862,
    Target = 6863,
    Project = 6864,
    StepIsZero = 6870,
    NotStored = 6871
};

/// A message box, made on the stack and shown with DoModal. With GUI::MessageButtons::Custom, offer it function keys.
class CMessageDialog : public GUI::MessageDialogC, public CFunctionKeysI
{
public:
    CMessageDialog(GUI::MessageKind kind, Message number, GUI::MessageButtons buttons, const Caption& text);
};

// Each of these returns when the surveyor has closed the box. Timers and completions go on meanwhile.

void showInformation(Message number, const Caption& text);
void showError(Message number, const Caption& text);
/// True only for Yes.
bool askYesNo(Message number, const Caption& question);

} // namespace QDXApplications
