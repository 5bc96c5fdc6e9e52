#pragma once

#include "platform/base/StringC.h"

#include <chrono>
#include <set>
#include <variant>

namespace SDI
{

/// The sensor's data record.
class RaradiVizuC
{
public:
    RaradiVizuC() = default;
    RaradiVizuC(int versionMajor, int versionMinor) : m_versionMajor(versionMajor), m_versionMinor(versionMinor) {}

    /// Of the firmware.
    int GetVersionMajor() const { return m_versionMajor; }
    int GetVersionMinor() const { return m_versionMinor; }

private:
    int m_versionMajor = 0;
    int m_versionMinor = 0;
};

} // namespace SDI

namespace TPI
{

enum class EdmType
{
    Prism = 2,
    Reflectorless = 3
};

enum class EdmMode
{
    Standard = 1,
    Fast = 2,
    Tracking = 3,
    FastTracking = 4
};

/// Why a distance could not be measured.
enum class MeasError
{
    NoTarget = 15,
    WeakSignal = 16,
    TooShort = 32
};

enum class DeviceKind
{
    Unknown = 0,
    CS = 1, ///< a field controller
    TS = 2, ///< a total station
    GS = 3, ///< a satellite receiver
    GR = 4  ///< a reference station
};

struct InstrumentInfo
{
    /// The serial number as text.
    StringC identification;
    SDI::RaradiVizuC sensorData;
    /// The number of the device that runs the software, as text.
    StringC systemText;
    DeviceKind deviceKind = DeviceKind::TS;
    bool measuresReflectorless = true;
    std::set<EdmMode> edmModes{EdmMode::Standard, EdmMode::Fast, EdmMode::Tracking, EdmMode::FastTracking};
};

/// What the two circles read, in radians within [0, 2 pi): Hz clockwise from wherever the circle's zero happens to
/// lie, V from the zenith. V above pi is face II, with the line of sight at Hz + pi.
struct CircleReading
{
    double hz = 0.0;
    double v = 0.0;
};

/// The hardware of a total station. It knows nothing of stations, and acts at once: the platform lets the time pass.
class InstrumentI
{
public:
    virtual ~InstrumentI() = default;

    virtual const InstrumentInfo& GetInfo() const = 0;

    virtual CircleReading GetReading() const = 0;
    virtual void TurnTo(const CircleReading& reading) = 0;
    /// Clockwise to the next visible prism more than 1 mrad on, keeping the face. It stays when there is none.
    virtual void TurnToNextPrism() = 0;
    /// The slope distance in metres. Measuring to a prism turns the telescope onto its centre.
    virtual std::variant<double, MeasError> MeasureDistance(EdmType type) = 0;

    virtual std::chrono::milliseconds GetTurningTime(const CircleReading& target) const = 0;
    virtual std::chrono::milliseconds GetMeasuringTime() const = 0;

    virtual void SetLaserPointer(bool on) = 0;
    virtual bool IsLaserPointerOn() const = 0;
};

} // namespace TPI
