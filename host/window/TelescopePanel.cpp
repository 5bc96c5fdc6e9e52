/*
 * Builds a column of readings and controls for the telescope. The constructor makes the widgets
 * once. The labels stay empty until refresh() fills them from the instrument. No control moves the
 * instrument itself: a click posts a closure, which later receives the Host and calls aim on it.
 * The instrument gives its angles in radians, while aim is called here in gon, so each drive
 * converts before it adds its step.
 */
#include "host/window/TelescopePanel.h"

#include "host/Host.h"
#include "platform/base/Angles.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using GeoMath::ConvertAngleToGon;

namespace QDX::Host
{
namespace
{

constexpr int kWidth = 250;
constexpr int kGonDecimals = 4;
constexpr double kFullCircleGon = ConvertAngleToGon(Math::kFullCircle);

QString styleSheetOfPanel()
{
    // The arguments fill %1 to %5 by position, so a colour added in the middle shifts those behind
    // it. The selector "#reading" depends on the object name set in makeReadings.
    return QString("QWidget { font: 14px 'DejaVu Sans'; color: %1; }"
                   "QLabel { color: %2; }"
                   "QLabel#reading { font: bold 21px 'DejaVu Sans'; color: %1; }"
                   "QPushButton, QComboBox, QDoubleSpinBox { border: none; border-radius: 6px; padding: 7px;"
                   "    background: %3; selection-color: %4; selection-background-color: %5; }"
                   "QDoubleSpinBox, QComboBox, QComboBox QAbstractItemView { background: %4; }"
                   "QComboBox::drop-down { border: none; }"
                   "QPushButton:pressed { background: %5; color: %4; }")
        .arg(Theme::kText.name(), Theme::kCaption.name(), Theme::kButton.name(), Theme::kBackground.name(),
             Theme::kFocus.name());
}

// The button has no parent yet; adding it to a layout of the panel gives it one. Without a focus
// policy, a click leaves the keyboard focus where it was.
QPushButton* makeButton(const QString& text, const std::function<void()>& onClick)
{
    auto* button = new QPushButton(text);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, onClick);
    return button;
}

QComboBox* makeChoice()
{
    auto* choice = new QComboBox;
    choice->setFocusPolicy(Qt::NoFocus);
    return choice;
}

QDoubleSpinBox* makeGonField(const QString& name, double gon)
{
    auto* field = new QDoubleSpinBox;
    // Keeps the decimal point a dot, whatever locale the user has.
    field->setLocale(QLocale::c());
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setPrefix(name + " ");
    // Decimals and range come before the value, which is rounded and clamped to whatever holds
    // when it is set. With the default maximum of 99.99, a start of 100 gon would be cut off. Both
    // ends are accepted, so 0 and 400 can each be entered.
    field->setDecimals(kGonDecimals);
    field->setRange(0.0, kFullCircleGon);
    field->setValue(gon);
    return field;
}

} // namespace

TelescopePanel::TelescopePanel(Host& host, std::function<void(Input)> post) : m_host(host), m_post(std::move(post))
{
    setFixedWidth(kWidth);
    setStyleSheet(styleSheetOfPanel());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Theme::kMargin, 0, 0, 0);
    column->addLayout(makeReadings());
    const auto addSection = [&](const char* heading, QLayout* section)
    {
        column->addStretch();
        column->addWidget(new QLabel(heading));
        column->addLayout(section);
    };
    addSection("Turn by hand", makeDrives());
    addSection("Turn to angles, in gon", makeAngleEntry());
    addSection("Turn onto a prism", makePrismChoice());
}

// Reads everything afresh and keeps nothing. Window calls it just before it waits for input, so
// the labels show the instrument as it was when the waiting began.
void TelescopePanel::refresh()
{
    const TpsFacade& instrument = m_host.instrument();
    const TPI::MeasDataC angles = instrument.GetMeasData();
    m_hz->setText(toQt(GUI::FormatValue(angles.GetHz(), GUI::InputType::HzAngle, /*withUnit=*/true)));
    m_v->setText(toQt(GUI::FormatValue(angles.GetV(), GUI::InputType::VAngle, /*withUnit=*/true)));

    const bool laserOn = instrument.IsLaserPointerActive();
    // The font tag makes the label render rich text, so that only the dot takes the colour and the
    // words keep that of the style sheet.
    m_laser->setText(QString("<font color='%1'>●</font> Laser %2")
                         .arg((laserOn ? Theme::kError : Theme::kDisabled).name(), laserOn ? "on" : "off"));
    m_activity->setText(instrument.IsBusy() ? "Working…" : "At rest");
}

QLayout* TelescopePanel::makeReadings()
{
    auto* grid = new QGridLayout;
    const auto addReading = [&](const char* name, int row)
    {
        auto* reading = new QLabel;
        reading->setObjectName("reading");
        grid->addWidget(new QLabel(name), row, 0);
        // Spans both columns and so overlaps the caption in column 0; right alignment keeps the
        // two apart.
        grid->addWidget(reading, row, 0, 1, 2, Qt::AlignRight);
        return reading;
    };
    m_hz = addReading("Hz", 0);
    m_v = addReading("V", 1);
    m_laser = new QLabel;
    m_activity = new QLabel;
    grid->addWidget(m_laser, 2, 0);
    grid->addWidget(m_activity, 2, 1, Qt::AlignRight);
    return grid;
}

QLayout* TelescopePanel::makeDrives()
{
    QComboBox* step = makeChoice();
    // The number travels as item data next to its text, so the drives never have to parse the
    // text.
    for (const double gon : {10.0, 1.0, 0.1, 0.01})
        step->addItem(QString("%1 gon").arg(gon), gon);

    auto* grid = new QGridLayout;
    grid->addWidget(step, 1, 1);
    // The arrows stand in the grid where they turn the line of sight to.
    const auto addDrive = [&](const char* arrow, int right, int down)
    {
        const auto turn = [=, this]
        {
            // The step is read at the click, but the angles only when the input is carried out. A
            // queued turn therefore starts from the direction the telescope has by then.
            m_post(
                [=, gon = step->currentData().toDouble()](Host& host)
                {
                    const TPI::MeasDataC angles = host.instrument().GetMeasData();
                    const double v = ConvertAngleToGon(angles.GetV());
                    // V counts from the zenith, so beyond 200 gon, in the second face, it shrinks
                    // as the telescope goes down. A step of 10 downwards leads from 100 to 110 in
                    // the first face, and from 300 to 290 in the second.
                    const int face = v > GeoMath::kGonPerHalfCircle ? -1 : 1;
                    // Nothing is wrapped here: Hz 399.5 and a step of 1 to the right reach aim as
                    // 400.5.
                    host.aim(ConvertAngleToGon(angles.GetHz()) + right * gon, v + face * down * gon);
                });
        };
        QPushButton* button = makeButton(arrow, turn);
        // While the button is held down it keeps emitting clicks, each of which posts an input of
        // its own.
        button->setAutoRepeat(true);
        // The step choice sits at row 1, column 1, and the offsets are counted from it: up, with
        // right 0 and down -1, lands in row 0, column 1.
        grid->addWidget(button, 1 + down, 1 + right);
    };
    addDrive("▲", 0, -1);
    addDrive("◀", -1, 0);
    addDrive("▶", 1, 0);
    addDrive("▼", 0, 1);
    return grid;
}

QLayout* TelescopePanel::makeAngleEntry()
{
    QDoubleSpinBox* hz = makeGonField("Hz", 0.0);
    QDoubleSpinBox* v = makeGonField("V", GeoMath::kGonPerHalfCircle / 2.0);
    const auto turn = [=, this]
    {
        // The button takes no focus, so a click does not end the editing of a field. The typed
        // text is interpreted here, before value() is read.
        hz->interpretText();
        v->interpretText();
        // Both values are copied at the click; later edits do not change an input that is already
        // queued.
        m_post([hzGon = hz->value(), vGon = v->value()](Host& host) { host.aim(hzGon, vGon); });
    };

    auto* grid = new QGridLayout;
    grid->addWidget(hz, 0, 0);
    grid->addWidget(v, 0, 1);
    grid->addWidget(makeButton("Turn", turn), 1, 0, 1, 2);
    return grid;
}

QLayout* TelescopePanel::makePrismChoice()
{
    QComboBox* prisms = makeChoice();
    // Filled once, when the panel is built; prisms that join the site afterwards do not appear.
    for (const Prism& prism : m_host.simulator().site().prisms)
        prisms->addItem(toQt(prism.id));
    const auto aim = [=, this]
    { m_post([id = StringC(prisms->currentText().toStdWString())](Host& host) { host.aim(id); }); };

    auto* row = new QHBoxLayout;
    row->addWidget(prisms, 1);
    row->addWidget(makeButton("Aim", aim), 1);
    return row;
}

} // namespace QDX::Host
