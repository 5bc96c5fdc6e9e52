/*
 * Measures where the telescope points, one distance per key or in a chain that requests the next
 * distance from the completion of the last. m_busy marks a measurement or chain under way and
 * keeps the settings, remarks, re-evaluation and a second start out. Each good distance passes
 * through processMeasuredPoint, which corrects and locates it and, if asked, stores it.
 */
#include "applications/profilescan/measuring/CTalVeroMeasControllerString.h"

#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/panel/StringCorrection.h"
#include "platform/instrument/TpsFacade.h"

#include <utility>

namespace QDXApplications
{

void CTalVeroMeasControllerString::OnActivate()
{
    CTalVeroMeasController::OnActivate();
    applyMeasConfig();
}

void CTalVeroMeasControllerString::OnDialogClosed(int dialogId, int result)
{
    // The settings take a new target at once. Left by Esc they keep it, and a prism must not be measured as rock.
    if (dialogId == Dialog::StringSetup && result != GUI::Result::Confirm)
        applyMeasConfig();
    CTalVeroMeasController::OnDialogClosed(dialogId, result);
}

// The keys are rearranged because F5 is offered only in continuous mode, which the settings may
// have switched.
void CTalVeroMeasControllerString::onSetupChanged()
{
    applyMeasConfig();
    arrangeFunctionKeys();
}

// A continuous string on a prism gets Tracking with Lock, for example; single points on rock get
// Fast with Manual.
void CTalVeroMeasControllerString::applyMeasConfig()
{
    const TPI::EdmMode mode = isContinuous() ? TPI::EdmMode::Tracking : TPI::EdmMode::Fast;
    if (usesPrism())
        configureInstrument(TPI::EdmType::Prism, mode, TPI::TargetMode::Lock);
    else
        configureInstrument(TPI::EdmType::Reflectorless, mode, TPI::TargetMode::Manual);
}

void CTalVeroMeasControllerString::arrangeFunctionKeys()
{
    if (GetActiveDialogId() != Dialog::Panel)
        return;
    offerFunctionKeys({{Key::F1, Text::MeasureAndStore},
                       {Key::F2, Text::Distance},
                       {Key::F3, Text::Store},
                       {Key::F4, Text::Settings},
                       {Key::F5, Text::Stop, isContinuous()},
                       {Key::F8, Text::EnterRemark},
                       {Key::F11, Text::NewPosition, wasStoreAttempted()},
                       {Key::F12, Text::Reevaluate, wasStoreAttempted()}});
}

void CTalVeroMeasControllerString::startMeasuring(bool store)
{
    if (m_busy)
        return;
    m_storeEach = store;
    m_busy = true;
    activateMeasConfig();
    measDistance();
}

void CTalVeroMeasControllerString::OnF3()
{
    // The running chain is not interrupted: the request is noted, and the next good distance is
    // stored. Pressing again before then still stores one point.
    if (isContinuous())
        m_storeNext = m_storeNext || getMainModel()->isMeasuredPointValid();
    else if (!m_busy && m_measurementStored)
        showStatus(Text::PointStoredAlready);
    else if (!m_busy && requireDistance())
        processMeasuredPoint(/*store=*/true);
}

void CTalVeroMeasControllerString::OnF4()
{
    if (!m_busy)
        showDialog(Dialog::StringSetup);
}

void CTalVeroMeasControllerString::OnF8()
{
    if (!m_busy)
        showDialog(Dialog::Remark);
}

void CTalVeroMeasControllerString::OnF12()
{
    if (!m_busy)
        runReevaluation(/*startWithSelection=*/false);
}

void CTalVeroMeasControllerString::onDistanceDone(ABL::ReturnCode code)
{
    if (code != ABL::RC_OK)
    {
        m_stopContinuous = true;
        m_busy = false;
        return;
    }

    // The exchange stands on the left so that it runs even when m_storeEach is set. Behind the ||
    // it would be skipped, and the request would survive to store a point later.
    const bool processed = processMeasuredPoint(std::exchange(m_storeNext, false) || m_storeEach);
    if (isContinuous())
        m_busy = !std::exchange(m_stopContinuous, false) && processed;
    else
        m_busy = false;

    if (m_busy)
        measDistance();
    else if (!isContinuous() && !usesPrism())
        TpsFacade::GetInstance().ActivateLaserPointer();
}

bool CTalVeroMeasControllerString::processMeasuredPoint(bool store)
{
    CTalVeroModel& scan = *getTalVeroModel();
    QDX::Calculations::ENHPoint point = getMainModel()->getMeasuredPoint();
    point.height -= verticalCorrection(*getMainModel());
    const double radial = radialCorrection(*getMainModel());
    locateMeasuredPoint(point);
    // Must follow locateMeasuredPoint, which sets the tunnel point anew. The vertical correction
    // goes in before it, on a local copy: a height of 100.50 with a correction of 0.02 is located
    // at 100.48.
    scan.getMeasuredTunnelPoint().addToProfileDistance(radial);
    onMeasurementResult();

    const bool stored = store && storeOrTell();
    // Stays false after F2 or a failed store, so F3 can still store this measurement.
    m_measurementStored = stored;
    if (stored)
    {
        scan.getPointCache().addPoint(point, radial);
        scan.getMeasCache().addMeasurement(currentAngles());
        arrangeFunctionKeys();
    }
    redrawMap();
    onMeasurementResult();
    return stored || !store;
}

bool CTalVeroMeasControllerString::isContinuous() const
{
    return getTalVeroModel()->getStringEdmFlag();
}

bool CTalVeroMeasControllerString::usesPrism() const
{
    return getTalVeroModel()->getStringTargetMode() == QDXApplicationsData::TEdmKind::Prism;
}

} // namespace QDXApplications
