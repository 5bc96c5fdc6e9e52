#include "platform/instrument/KnownStationDialog.h"

#include "platform/base/Angles.h"
#include "platform/gui/EditStringCtrl.h"
#include "platform/gui/MessageDialog.h"
#include "platform/instrument/TotalStation.h"

namespace TPI
{

KnownStationDialog::KnownStationDialog()
{
    SetTitle("Known Station");
    SetFunctionKey(GUI::Key::F1, {"Set"});
    AddCtrl(std::make_unique<GUI::EditStringCtrlC>("Aim at the backsight, then press Set."));
    AddCtrl(std::make_unique<GUI::EditStringCtrlC>("Without an azimuth the orientation stays as it is."));

    const SDI::CoordinateC station = TotalStation::Instance().GetStation().GetCoordinate();
    m_east.SetValue(station.GetEast());
    m_north.SetValue(station.GetNorth());
    m_height.SetValue(station.GetHeight());
    // The present Hz would be a wrong default as soon as the telescope is turned.
    m_azimuth.Clear();
}

GUI::NumberValueC& KnownStationDialog::AddField(const StringC& caption, GUI::InputType type)
{
    GUI::ComboLineCtrlC& field = AddCtrl(std::make_unique<GUI::ComboLineCtrlC>(type));
    field.SetCaption(caption);
    return field.GetDistanceInput();
}

void KnownStationDialog::OnF1()
{
    StoreValues();
    TotalStation& instrument = TotalStation::Instance();
    const MeasDataC sight = instrument.GetMeasData();

    // The azimuth is that of the line of sight, which in face II lies half a circle from Hz.
    const double faceOffset = sight.GetFace() == SDI::Face::Two ? Math::kHalfCircle : 0.0;
    const double hz = m_azimuth.IsEmpty() ? sight.GetHz() : m_azimuth.GetValue() + faceOffset;
    if (instrument.SetStation({m_east.GetValue(), m_north.GetValue(), m_height.GetValue()}, hz))
        Close(GUI::Result::Confirm);
    else
        GUI::ShowErrorBox("The station could not be saved. The instrument stays as it was.");
}

} // namespace TPI
