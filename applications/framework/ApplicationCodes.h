#pragma once

// The numbers by which the main menu and the three applications know each other.
namespace QDXApplications
{

/// An application's item in the main menu, its id under the main controller, and the id with which it starts the
/// station setup.
namespace Application
{
enum Id : int
{
    ProfileScanning = 1,
    Setout = 2,
    Setup = 3
};
} // namespace Application

/// The result with which a settings dialog asks for the information dialog.
constexpr int kResultInformation = 1013;

/// The event with which the station setup tells its starter that the instrument has its station.
constexpr int kEventStationSet = 5014;

} // namespace QDXApplications
