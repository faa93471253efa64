// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontPanel.h"

#include "DisplayControl.h"
#include "KeyboardUnit.h"
#include "PacedReadouts.h"
#include "PanelFace.h"
#include "PanelLayout.h"
#include "WindowPlace.h"
#include "panel/calibration/CalibrationMenu.h"
#include "panel/help/AboutBox.h"
#include "panel/help/HelpForm.h"
#include "panel/knob/KnobDialog.h"
#include "panel/knob/KnobUnit.h"
#include "panel/menus/BandMenus.h"
#include "panel/menus/ChoiceMenu.h"
#include "panel/menus/PortDialog.h"
#include "panel/menus/RangeApp.h"
#include "panel/menus/SynthConfigMenus.h"
#include "panel/model/MenuChoices.h"
#include "panel/remote/RemoteControl.h"
#include "panel/units/BandCaption.h"
#include "panel/units/CardTimeline.h"
#include "panel/units/KeypadUnit.h"
#include "panel/units/MemoryUnit.h"
#include "panel/units/PowerUnit.h"
#include "panel/units/RemoteTuning.h"
#include "panel/units/ScanUnit.h"
#include "panel/units/SweepUnit.h"
#include "settings/SettingsKeys.h"
#include "toolkit/Latin1.h"
#include "toolkit/NoticeLine.h"
#include "toolkit/PushKey.h"
#include "toolkit/SystemServices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace orvane {

namespace {

constexpr const char* kKeyLegends[14] = {"1", "2", "3", "4",     "5",  "6",  "7",
                                         "8", "9", "0", "ENTER", "UP", "DN", "CLR"};

constexpr const char* kKeyStyle = R"(
QPushButton {
    color: #e8eaec; font-family: "DejaVu Sans"; font-weight: bold; font-size: 11px;
    border: 1px solid #0b0c0d; border-radius: 4px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #60656c, stop:1 #2b2e32);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6c727a, stop:1 #33363b); }
QPushButton:pressed, QPushButton:checked {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #25272a, stop:1 #40444a);
}
QPushButton:checked { color: #ffb640; }
QPushButton:disabled { color: #80858b; }
QPushButton:focus { border: 1px solid #e09a2c; }
QPushButton#PwrButton { color: #ff7a66; }
QPushButton#PwrButton:disabled { color: #80858b; }
)";

// The text areas over the display, in TextArea's order: name on the form, place, and what a
// screen reader calls them.
struct AreaDesign {
    const char* name;
    QRect place;
    const char* spoken;
};
const AreaDesign kAreaDesigns[kTextAreas] = {
    {"StandByBox", layout::kStandByBox, QT_TRANSLATE_NOOP("orvane::FrontPanel", "Standby")},
    {"SweepBox", layout::kSweepBox, QT_TRANSLATE_NOOP("orvane::FrontPanel", "Sweep step and rate")},
    {"StepBox", layout::kStepBox, QT_TRANSLATE_NOOP("orvane::FrontPanel", "Tuning step")},
    {"OverUnderFlowBox", layout::kOverUnderFlowBox,
     QT_TRANSLATE_NOOP("orvane::FrontPanel", "Out of range")},
    {"MemoryBox", layout::kMemoryBox, QT_TRANSLATE_NOOP("orvane::FrontPanel", "Memory cell")},
    {"OffsetBox", layout::kOffsetBox, QT_TRANSLATE_NOOP("orvane::FrontPanel", "Frequency offset")},
};

// A text area over the display: borderless, pale green, bold dark green 12-point type.
QLabel* makeTextArea(QWidget* parent, const AreaDesign& design, const QString& text,
                     bool defaultInk = false)
{
    auto* box = new QLabel(text, parent);
    box->setObjectName(design.name);
    box->setGeometry(design.place);
    box->setAccessibleName(FrontPanel::tr(design.spoken));
    QFont font;
    font.setFamilies({"MS Sans Serif", "DejaVu Sans", "Sans Serif"});
    font.setPointSize(12);
    font.setBold(true);
    box->setFont(font);
    box->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                           .arg(kDisplayGreen.name(), defaultInk ? "black" : kDisplayInk.name()));
    box->hide();
    return box;
}

// The boxes are sized for the designed face; a wider substitute steps down until the widest
// text fits, rather than losing its last character.
void fitWidestText(QLabel* box, const QString& widest)
{
    QFont font = box->font();
    while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(widest) > box->width())
        font.setPointSize(font.pointSize() - 1);
    box->setFont(font);
}

// The message box over the display grows about its designed centre to fit a longer message
// ("Output above clock"), never beyond the display's grey frame, and shrinks back for a short one.
void growToFit(QLabel* box, const QRect& designed)
{
    const int margin = QFontMetrics(box->font()).averageCharWidth();
    const int wanted = QFontMetrics(box->font()).horizontalAdvance(box->text()) + 2 * margin;
    const int width = std::clamp(wanted, designed.width(), layout::kGreyDisplayBox.width());
    QRect place = designed;
    place.setWidth(width);
    place.moveCenter(designed.center());
    place.moveLeft(std::clamp(place.left(), layout::kGreyDisplayBox.left(),
                              layout::kGreyDisplayBox.right() - width + 1));
    box->setGeometry(place);
}

QPixmap commaPicture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(kDisplayGreen);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x80, 0x00));
    const qreal w = size.width();
    const qreal h = size.height();
    p.drawEllipse(QRectF(w * 0.15, 0, w * 0.7, w * 0.7));
    const QPointF tail[] = {{w * 0.5, w * 0.5}, {w * 0.85, w * 0.45}, {w * 0.2, h}};
    p.drawPolygon(tail, 3);
    return picture;
}

} // namespace

FrontPanel::FrontPanel(const Environment& environment, QWidget* parent)
    : QMainWindow(parent), m_model(environment.port, environment.bandFolder),
      m_clock(environment.clock), m_system(environment.system), m_settings(environment.settings)
{
    setObjectName("Form1");
    setWindowTitle(bandCaption(QString()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildFace();
    buildMenus();
    buildUnits();
    if (environment.portChoice)
        addPortDialog(*environment.portChoice);
    addKnob(environment.inputFolder);
    connectKeys();
    connectModel();
    setTabOrder();

    statusBar()->setSizeGripEnabled(false);
    m_noticeLine = new NoticeLine(this);
    m_noticeLine->setObjectName("NoticeLine");
    statusBar()->addWidget(m_noticeLine, 1);
    m_noBandLine = new QLabel(tr("No band yet: Band > New creates one"), this);
    m_noBandLine->setObjectName("NoBandLine");
    m_noBandLine->hide();
    statusBar()->addPermanentWidget(m_noBandLine);
    // Says that the card is tuned with a measured reference rather than the nominal clock.
    m_referenceMark = new QLabel(this);
    m_referenceMark->setObjectName("ReferenceMark");
    m_referenceMark->hide();
    statusBar()->addPermanentWidget(m_referenceMark);
    connect(m_calibration, &CalibrationMenu::markChanged, this, [this](const QString& mark) {
        m_referenceMark->setText(mark);
        m_referenceMark->setVisible(!mark.isEmpty());
    });
    m_statusLineFrame = statusBar()->sizeHint().height() - m_noticeLine->height();
    connect(m_noticeLine, &NoticeLine::heightChanged, this, &FrontPanel::fitToStatusLine);
    fitToStatusLine();
}

void FrontPanel::fitToStatusLine()
{
    // The face keeps its size; the status line below it grows by the lines a long message
    // needs and gives them back after it.
    const int statusLine =
        m_statusLineFrame + std::max(m_noticeLine->height(), m_noBandLine->sizeHint().height());
    setFixedSize(layout::kWindow.width(),
                 layout::kWindow.height() + menuBar()->sizeHint().height() + statusLine);
}

FrontPanel::~FrontPanel() = default;

void FrontPanel::buildFace()
{
    auto* face = new PanelFace(this);
    face->setFixedSize(layout::kWindow);
    // The dark keys are the face's own: the dialogs the window opens keep the desktop's buttons.
    face->setStyleSheet(kKeyStyle);
    setCentralWidget(face);

    m_display = std::make_unique<DisplayControl>(face, layout::kDisplay);

    for (int i = 0; i < 2; ++i) {
        auto* comma = new QLabel(face);
        comma->setObjectName(QStringLiteral("CommaBox%1").arg(i));
        comma->setGeometry(i == 0 ? layout::kThousandsComma : layout::kMillionsComma);
        comma->setPixmap(commaPicture(comma->size()));
        comma->hide();
        m_separators[static_cast<std::size_t>(i)] = comma;
    }
    for (std::size_t i = 0; i < kTextAreas; ++i) {
        const auto which = static_cast<TextArea>(i);
        m_textAreas[i] = makeTextArea(face, kAreaDesigns[i], m_model.area(which).text,
                                      which == TextArea::OverUnderFlowBox);
    }
    textArea(TextArea::StepBox)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textArea(TextArea::OverUnderFlowBox)->setAlignment(Qt::AlignCenter);
    fitWidestText(textArea(TextArea::MemoryBox), "Mem 020");

    for (auto [box, name, place] : {std::tuple{&m_tuningWordBox, "Text1", layout::kTuningWordBox},
                                    std::tuple{&m_loadWordBox, "Text2", layout::kBinaryWordBox}}) {
        *box = new QLineEdit(face);
        (*box)->setObjectName(name);
        (*box)->setGeometry(place);
        (*box)->setReadOnly(true);
        (*box)->setFont(QFont("DejaVu Sans Mono", 9));
        (*box)->hide();
    }
    m_tuningWordBox->setAlignment(Qt::AlignRight);
    m_readouts =
        std::make_unique<PacedReadouts>(m_clock, *m_display, *m_tuningWordBox, *m_loadWordBox);
    m_tuningWordBox->setAccessibleName(tr("Tuning word"));
    m_loadWordBox->setAccessibleName(tr("Serial load word"));

    // Last of the display parts, so that it covers them while the panel is off.
    m_displayCover = new QLabel(face);
    m_displayCover->setObjectName("GreyDisplayBox");
    m_displayCover->setGeometry(layout::kGreyDisplayBox);
    m_displayCover->setStyleSheet(
        "background: qlineargradient(x1:0, y1:0, x2:0.3, y2:1, stop:0 #2f3a33, stop:0.45 #1d2420,"
        " stop:1 #121613); color: #9fc7a8; font-weight: bold;");
    m_displayCover->setAlignment(Qt::AlignCenter);
    m_displayCover->setWordWrap(true);
    m_displayCover->setAccessibleName(tr("Display, switched off"));

    auto key = [face](PushKey* k, const char* name, const QRect& place) {
        k->setParent(face);
        k->setObjectName(name);
        k->setGeometry(place);
        k->setText(k->accessibleName());
        return k;
    };
    for (int i = 0; i < 14; ++i)
        m_keyPad[static_cast<std::size_t>(i)] =
            key(new PushKey(kKeyLegends[i]), qPrintable(QStringLiteral("KeyPad%1").arg(i)),
                layout::kKeyPad[i]);
    m_pwrButton = key(new PushKey("PWR"), "PwrButton", layout::kPwrButton);
    m_stepButton = key(new PushKey("STEP"), "StepButton", layout::kStepButton);
    m_mwButton = key(new PushKey("V>M"), "MWButton", layout::kMWButton);

    auto latch = [face](const char* legend, const char* name, const QRect& place) {
        auto* k = new LatchKey(legend, face);
        k->setObjectName(name);
        k->setGeometry(place);
        k->setText(legend);
        return k;
    };
    m_standbyButton = latch("STBY", "StandbyButton", layout::kStandbyButton);
    m_scanButton = latch("SCAN\nMEM", "ScanButton", layout::kScanButton);
    m_scanButton->setAccessibleName("SCAN MEM");
    m_sweepButton = latch("SWP", "SweepButton", layout::kSweepButton);
    m_memoryButton = latch("M>V", "MemoryButton", layout::kMemoryButton);

    setToolTipEverywhere(m_pwrButton, tr("Click to Turn Orvane On/Off"));
    setToolTipEverywhere(m_standbyButton, tr("Toggles between Active and Standby"));
    setToolTipEverywhere(m_scanButton, tr("Click to Scan Memory Cells"));
    setToolTipEverywhere(m_sweepButton, tr("Click to Sweep Frequency"));
    setToolTipEverywhere(m_memoryButton, tr("Click to Enable/Disable Memory Selection"));
    setToolTipEverywhere(m_mwButton, tr("Click to Begin Transfer to Memory"));
    setToolTipEverywhere(m_stepButton,
                         tr("Left Click to Increase Step, Right Click to Decrease Step"));
}

void FrontPanel::buildMenus()
{
    m_bandMenu = menuBar()->addMenu(tr("&Band"));
    m_bandMenu->setObjectName("mnuApplication");

    m_viewMenu = menuBar()->addMenu(tr("&View"));
    m_viewMenu->setObjectName("mnuView");
    auto checkable = [](QMenu* menu, const char* name, const char* caption) {
        QAction* item = menu->addAction(tr(caption));
        item->setObjectName(name);
        item->setCheckable(true);
        return item;
    };
    m_viewTuningWord = checkable(m_viewMenu, "mnuViewTuneWord", QT_TR_NOOP("&Tuning Word"));
    m_viewLoadWord = checkable(m_viewMenu, "mnuViewBinary", QT_TR_NOOP("&Binary Word"));
    m_viewOffset = checkable(m_viewMenu, "mnuViewOffset", QT_TR_NOOP("&Frequency Offset"));
    m_viewOffset->setEnabled(false);

    m_programMenu = menuBar()->addMenu(tr("&Program"));
    m_programMenu->setObjectName("mnuProgram");
    m_autoHideItem = checkable(m_programMenu, "mnupgmautohide", QT_TR_NOOP("AutoHide"));
}

void FrontPanel::buildUnits()
{
    m_sleeper = m_clock.createSleeper();
    m_timeline = std::make_unique<CardTimeline>(m_model.port(), *m_sleeper);
    m_power = std::make_unique<PowerUnit>(m_model, m_clock, m_settings,
                                          static_cast<PanelWindow&>(*this), *m_timeline);
    m_memory = std::make_unique<MemoryUnit>(m_model);
    m_keypad = std::make_unique<KeypadUnit>(m_model, m_clock, m_settings, *m_memory, *m_timeline);
    m_scan = std::make_unique<ScanUnit>(m_model, m_clock, *m_timeline);
    m_sweep = std::make_unique<SweepUnit>(m_model, m_clock, *m_timeline);
    m_bandMenus = std::make_unique<BandMenus>(m_model, m_system, *this, *m_bandMenu);
    m_synthMenus = std::make_unique<SynthConfigMenus>(*this, *m_programMenu, m_settings,
                                                      m_model.config(), [this] {
                                                          m_model.setDecPoint();
                                                          m_model.tune();
                                                      });
    m_calibration = new CalibrationMenu(*this, *m_programMenu, m_settings, m_model, m_system);
    connect(m_synthMenus.get(), &SynthConfigMenus::clockSourceChanged, m_calibration,
            &CalibrationMenu::clockSourceChanged);
    // Scan dwell and sweep rate take 0 as a setting of their own; a sweep step must move.
    m_dwellMenu = std::make_unique<ChoiceMenu>(
        *m_programMenu, "mnuScanDwell",
        QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Memory Scan Dwell Time"), kScanDwells, m_settings,
        settings_keys::kDwellSetting, 1000, 0, [this](int ms) { m_scan->setDwell(ms); });
    QMenu* sweepMenu = m_programMenu->addMenu(tr("&Sweep"));
    sweepMenu->setObjectName("mnuSweep");
    m_sweepRangeItem = sweepMenu->addAction(tr("&Range"));
    m_sweepRangeItem->setObjectName("mnuSweepRange");
    m_sweepStepMenu = std::make_unique<ChoiceMenu>(
        *sweepMenu, "mnuSweepStep", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Step"), kSweepSteps,
        m_settings, settings_keys::kSweepStep, 1, 1, [this](int hz) { m_sweep->setStepSize(hz); });
    m_sweepRateMenu = std::make_unique<ChoiceMenu>(
        *sweepMenu, "mnuSweepRate", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "R&ate"), kSweepRates,
        m_settings, settings_keys::kSweepTime, 1, 0, [this](int ms) { m_sweep->setRate(ms); });

    m_remoteTuning = std::make_unique<RemoteTuning>(
        m_model,
        RemoteTuning::Handlers{[this] { m_power->pwrClick(PowerUnit::By::StationSoftware); },
                               [this] { return m_power->powerOnLoadPending(); },
                               [this] { return m_keypad->entryOpen(); },
                               [this](int n) { return m_bandMenus->bandPresent(n); },
                               [this](int n) { m_bandMenus->rereadBand(n); },
                               [this](const QString& text) { withdrawNotice(text); }});
    m_remote = new RemoteControl(*this, *m_programMenu, m_settings, *m_remoteTuning, m_clock);
    connect(m_remote, &RemoteControl::rulesChanged, this,
            [this](RemoteRules rules) { m_remoteTuning->setRules(rules); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    m_helpItem = help->addAction(tr("&Orvane Help"));
    m_helpItem->setObjectName("mnuDDSHelp");
    m_helpItem->setShortcut(Qt::Key_F1);
    m_aboutItem = help->addAction(tr("&About Orvane"));
    m_aboutItem->setObjectName("mnuAbout");
    // Quit the way desktop programs do, through the same shutdown as closing the window; no menu
    // entry, as the menus keep their designed entries.
    auto* quit = new QAction(this);
    quit->setObjectName("QuitShortcut");
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    m_lifecycle =
        std::make_unique<StartupShutdown>(m_model, m_settings, static_cast<StartupHost&>(*this));
    m_keyboard = new KeyboardUnit(*this, *m_display->widget(), m_model, *m_keypad);
}

void FrontPanel::addPortDialog(PortChoice& choice)
{
    auto* portMenu = m_programMenu->findChild<QMenu*>("mnuSetPort");
    PortDialog::Wiring wiring{[this](int offset, int value) {
                                  if (offset == 0)
                                      m_model.link().writeData(value);
                                  else
                                      m_model.link().writeControl(value);
                              },
                              [this] { return m_model.switchedOn(); }};
    auto* dialog =
        new PortDialog(*this, *portMenu, m_settings, choice, m_clock, std::move(wiring), [this] {
            m_model.setDecPoint();
            m_model.tune();
        });
    m_synthMenus->setAdapterInUse(dialog->adapterInUse());
    connect(dialog, &PortDialog::adapterInUseChanged, m_synthMenus.get(),
            &SynthConfigMenus::setAdapterInUse);
}

void FrontPanel::addKnob(const std::filesystem::path& inputFolder)
{
    m_knob = new KnobUnit(
        m_model, *m_keypad,
        [this](Control key) {
            // As a click of the mouse: a key the mode has taken away does not answer.
            if (auto* button = qobject_cast<QAbstractButton*>(control(key)))
                button->click();
        },
        m_clock, m_settings, inputFolder, this);
    QAction* item = m_programMenu->addAction(tr("&Knob..."));
    item->setObjectName("mnuKnob");
    connect(item, &QAction::triggered, this, [this] {
        KnobDialog dialog(*m_knob, this);
        dialog.exec();
    });
}

void FrontPanel::setTabOrder()
{
    // Left column, keypad by rows, then the memory column: the order the face reads in.
    std::vector<QWidget*> order = {m_pwrButton, m_standbyButton, m_scanButton, m_sweepButton};
    for (int index : {0, 1, 2, 11, 3, 4, 5, 12, 6, 7, 8, 13, 9, 10})
        order.push_back(m_keyPad[static_cast<std::size_t>(index)]);
    order.insert(order.end(), {m_stepButton, m_memoryButton, m_mwButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FrontPanel::connectKeys()
{
    for (int i = 0; i < 14; ++i) {
        PushKey* k = m_keyPad[static_cast<std::size_t>(i)];
        connect(k, &QAbstractButton::clicked, this, [this, i] { m_keypad->click(i); });
        connect(k, &PushKey::keyDown, this,
                [this, i](MouseButton b) { m_keypad->mouseDown(i, b); });
        connect(k, &PushKey::keyUp, this, [this, i](MouseButton) { m_keypad->mouseUp(i); });
        connect(k, &PushKey::hovered, this, [this, i, k] {
            if (const QString tip = m_keypad->tooltip(i); !tip.isEmpty())
                setToolTipEverywhere(k, tip);
        });
    }
    connect(m_stepButton, &PushKey::keyDown, this,
            [this](MouseButton b) { m_keypad->stepDown(b); });
    connect(m_pwrButton, &QAbstractButton::clicked, this, [this] { m_power->pwrClick(); });
    connect(m_standbyButton, &QAbstractButton::clicked, this,
            [this](bool pressed) { m_power->standbyClick(pressed); });
    connect(m_memoryButton, &QAbstractButton::clicked, this,
            [this](bool pressed) { m_memory->memoryClick(pressed); });
    connect(m_mwButton, &QAbstractButton::clicked, this, [this] { m_memory->mwClick(); });
    connect(m_scanButton, &QAbstractButton::clicked, this,
            [this](bool pressed) { m_scan->scanClick(pressed); });
    connect(m_sweepButton, &QAbstractButton::clicked, this,
            [this](bool pressed) { m_sweep->sweepClick(pressed); });
    connect(m_sweepRangeItem, &QAction::triggered, this, &FrontPanel::showRange);
    connect(m_autoHideItem, &QAction::triggered, this,
            [this](bool checked) { m_power->autoHideMenuClick(checked); });
    connect(m_viewOffset, &QAction::triggered, this,
            [this](bool checked) { m_model.showOffsetView(checked); });
    connect(m_helpItem, &QAction::triggered, this, &FrontPanel::showHelp);
    connect(m_aboutItem, &QAction::triggered, this, [this] { showAbout(this); });
    for (auto [item, box] :
         {std::pair{m_viewTuningWord, m_tuningWordBox}, std::pair{m_viewLoadWord, m_loadWordBox}}) {
        connect(item, &QAction::toggled, box, [this, box = box](bool on) {
            box->setVisible(on);
            m_readouts->showWords();
        });
    }
}

void FrontPanel::connectModel()
{
    PanelModel* m = &m_model;
    connect(m, &PanelModel::modeChanged, this, &FrontPanel::applyMode);
    connect(m, &PanelModel::displayValueChanged, this,
            [this](double hertz) { m_readouts->showValue(hertz); });
    // The units made their last change before these (they are connected first): a sweep, scan or
    // held key that ends shows, and names, the value it stopped on at once.
    connect(m, &PanelModel::modeChanged, this, [this] { m_readouts->settle(); });
    connect(m, &PanelModel::userActivity, this, [this](PanelModel::Activity activity) {
        if (activity == PanelModel::Activity::Ended)
            m_readouts->settle();
    });
    connect(m, &PanelModel::separatorsChanged, this, [this](Separators shown) {
        m_separators[0]->setVisible(shown.thousands);
        m_separators[1]->setVisible(shown.millions);
    });
    connect(m, &PanelModel::blinkingChanged, this,
            [this](bool on) { m_readouts->setBlinking(on); });
    connect(m, &PanelModel::areaChanged, this, &FrontPanel::showArea);
    connect(m, &PanelModel::areaRaised, this, [this](TextArea which) { textArea(which)->raise(); });
    connect(m, &PanelModel::bandNameChanged, this, &FrontPanel::setCaptionFromBandName);
    connect(m_bandMenus.get(), &BandMenus::presenceChanged, this, &FrontPanel::showBandPresence);
    connect(m, &PanelModel::loadAttempted, this, [this](const LoadResult& load) {
        if (load.sent())
            m_readouts->showLoad(load);
    });
    connect(m, &PanelModel::announced, this,
            [this](const QString& text) { m_display->announce(text); });
    connect(m, &PanelModel::beeped, this, [this] { m_system.beep(); });
    connect(m, &PanelModel::notice, this, [this](const QString& text) { m_system.notify(text); });
    m_readouts->showValue(m_model.displayValue());
    applyMode(m_model.mode());
}

QLabel* FrontPanel::textArea(TextArea which) const
{
    return m_textAreas[static_cast<std::size_t>(which)];
}

void FrontPanel::showArea(TextArea which)
{
    const AreaState& area = m_model.area(which);
    QLabel* box = textArea(which);
    // The display's description said what this box said; it goes with the box.
    if (which == TextArea::OverUnderFlowBox && !box->isHidden() && !area.shown)
        m_display->announce({});
    box->setText(area.text);
    if (which == TextArea::OverUnderFlowBox)
        growToFit(box, layout::kOverUnderFlowBox);
    box->setVisible(area.shown);
}

QWidget* FrontPanel::control(Control which) const
{
    switch (which) {
    case Control::PwrButton: return m_pwrButton;
    case Control::StandbyButton: return m_standbyButton;
    case Control::ScanButton: return m_scanButton;
    case Control::SweepButton: return m_sweepButton;
    case Control::StepButton: return m_stepButton;
    case Control::MemoryButton: return m_memoryButton;
    case Control::MWButton: return m_mwButton;
    default: return nullptr; // the keypad's keys go by their index
    }
}

LatchKey* FrontPanel::latchKey(LatchControl which) const
{
    switch (which) {
    case LatchControl::StandbyButton: return m_standbyButton;
    case LatchControl::ScanButton: return m_scanButton;
    case LatchControl::SweepButton: return m_sweepButton;
    case LatchControl::MemoryButton: return m_memoryButton;
    }
    return nullptr;
}

void FrontPanel::applyMode(PanelMode mode)
{
    const ModeFace& face = faceOf(mode);
    for (std::size_t i = 0; i < m_keyPad.size(); ++i)
        m_keyPad[i]->setEnabled(face.isEnabled(keyPadControl(static_cast<int>(i))));
    for (std::size_t i = 0; i < kControls; ++i)
        if (QWidget* key = control(static_cast<Control>(i)))
            key->setEnabled(face.isEnabled(static_cast<Control>(i)));
    // Set from code, which runs no click handler: the handler that changed the mode has run.
    for (std::size_t i = 0; i < kLatchControls; ++i) {
        const auto which = static_cast<LatchControl>(i);
        if (face.latch(which) != Latch::Kept)
            latchKey(which)->setPressed(face.latch(which) == Latch::Pressed);
    }
    // Switched off, the grey cover hides the display and the offset view is not to be had.
    const bool on = isSwitchedOn(mode);
    m_displayCover->setVisible(!on);
    if (!on) {
        m_displayCover->raise();
        m_viewOffset->setChecked(false);
    }
    m_viewOffset->setEnabled(on);
}

void FrontPanel::showHelp()
{
    HelpForm* help = HelpForm::showManual(this);
    // A window already open is connected already.
    if (connect(help, &HelpForm::closed, this, &FrontPanel::helpClosed, Qt::UniqueConnection))
        m_power->helpShown(true);
}

void FrontPanel::helpClosed()
{
    m_power->helpShown(false);
}

void FrontPanel::showRange()
{
    if (!m_rangeApp) {
        m_rangeApp = new RangeApp(m_model, m_system, this);
        m_rangeApp->show();
    }
    m_rangeApp->raise();
    m_rangeApp->activateWindow();
}

void FrontPanel::startUp()
{
    m_lifecycle->startUp();
    m_knob->start();
    showBandPresence();
    // Offered once the window is up, so that the question has the panel behind it.
    if (!m_bandMenus->anyBandPresent())
        QTimer::singleShot(0, this, [this] { m_bandMenus->offerStarterBands(); });
}

void FrontPanel::showBandPresence()
{
    const bool none = !m_bandMenus->anyBandPresent();
    m_noBandLine->setVisible(none);
    m_displayCover->setText(none ? m_noBandLine->text() : QString());
    m_display->setBandPresent(!none);
}

void FrontPanel::placeWindow()
{
    restoreWindowPlace(*this, m_settings, m_system);
}

void FrontPanel::restoreAutoHide(bool on)
{
    m_autoHideItem->setChecked(on);
    m_power->armAutoHide();
}

void FrontPanel::restoreMenus()
{
    m_synthMenus->restore();
    m_calibration->restore();
    m_dwellMenu->restore();
    m_sweepRateMenu->restore();
    m_sweepStepMenu->restore();
}

void FrontPanel::loadBandTable()
{
    m_bandMenus->loadBandTable();
}

void FrontPanel::restoreRemote()
{
    m_remote->restore();
    if (!m_remote->failure().isEmpty())
        m_system.notify(m_remote->failure()); // not only in a dialog nobody has opened yet
}

void FrontPanel::saveWindowPlace()
{
    orvane::saveWindowPlace(*this, m_settings, m_system);
}

void FrontPanel::closeAndQuit()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    QApplication::quit();
}

void FrontPanel::minimise()
{
    showMinimized();
}

void FrontPanel::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void FrontPanel::setCaptionFromBandName()
{
    setWindowTitle(bandCaption(m_model.band().activeBandName));
}

void FrontPanel::showNotice(const QString& text)
{
    m_noticeLine->setNotice(text);
}

void FrontPanel::withdrawNotice(const QString& text)
{
    if (m_noticeLine->notice() == text)
        m_noticeLine->setNotice({});
}

void FrontPanel::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        m_lifecycle->shutDown();
    }
    event->accept();
}

void FrontPanel::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized())
        m_power->windowMinimised();
    else if (windowState() == Qt::WindowNoState)
        m_power->windowRestored();
}

} // namespace orvane
