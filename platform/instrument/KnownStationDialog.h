#pragma once

#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/Dialog.h"

namespace TPI
{

/// Sets the station from the telescope's known coordinates (fields 1 to 3) and the azimuth of its present direction
/// (field 4). It closes with Result::Confirm only when the station is set.
class KnownStationDialog : public GUI::StandardDialogC
{
public:
    KnownStationDialog();

private:
    GUI::NumberValueC& AddField(const StringC& caption, GUI::InputType type);
    void OnF1() override;

    GUI::NumberValueC& m_east = AddField("Station east", GUI::InputType::Distance);
    GUI::NumberValueC& m_north = AddField("Station north", GUI::InputType::Distance);
    GUI::NumberValueC& m_height = AddField("Telescope height", GUI::InputType::Distance);
    GUI::NumberValueC& m_azimuth = AddField("Backsight azimuth", GUI::InputType::Angle);
};

} // namespace TPI
