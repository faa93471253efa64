// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalibrationAssistant.h"

#include "FitPlot.h"
#include "StandardStations.h"
#include "files/ReadFile.h"
#include "synth/FreqCalFile.h"
#include "synth/LineFit.h"
#include "synth/ReferenceCalibration.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace orvane {

namespace {

// The bands the result is told for.
constexpr std::array<double, 4> kShownAtHz{3.5e6, 7e6, 14e6, 28e6};
// fmt.all files are a few lines a minute of a run; anything near this is not one.
constexpr std::size_t kMostFreqCalBytes = 4 * 1024 * 1024;

// A number as typed, in hertz: digits with a point, blanks around ignored. None for anything
// else, so that "10 MHz" or "abc" is refused rather than read as something it is not.
std::optional<double> typedHertz(const QLineEdit* box)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(box->text().trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString signedText(double value, int decimals)
{
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', decimals);
}

QLineEdit* namedEdit(QWidget* parent, const char* name, const QString& text = {})
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CalibrationAssistant::CalibrationAssistant(Host host, QWidget* parent)
    : QDialog(parent), m_host(std::move(host))
{
    setObjectName("CalibrationAssistant");
    setWindowTitle(tr("Calibrate the Reference"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("In use: %1 Hz (nominal %2 Hz). Switch the panel on and connect the card's output to "
           "what you measure with.")
            .arg(QString::fromStdString(formatMilliHertz(toMilliHertz(m_host.inUseHz))))
            .arg(m_host.nominalHz, 0, 'f', 0),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("CalibrationMethods");
    tabs->addTab(counterPage(), tr("&Counter"));
    tabs->addTab(stationPage(), tr("&Known station"));
    tabs->addTab(freqCalPage(), tr("&WSJT-X FreqCal"));
    layout->addWidget(tabs);

    m_result = new QLabel(this);
    m_result->setObjectName("CalibrationResult");
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message = new QLabel(this);
    m_message->setObjectName("CalibrationMessage");
    m_message->setWordWrap(true);
    m_message->setStyleSheet("color: #b00020;");
    layout->addWidget(m_result);
    layout->addWidget(m_message);

    auto* buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName("CalibrationSave");
    m_save->setEnabled(false);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CalibrationCancel");
    layout->addWidget(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (!m_found)
            return;
        emit saved(toMilliHertz(*m_found));
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CalibrationAssistant::addReadingRow(QWidget* page, Reading& row, const QString& name,
                                         double defaultHz)
{
    auto* form = static_cast<QFormLayout*>(page->layout());
    auto* line = new QHBoxLayout;
    row.frequency =
        namedEdit(page, qPrintable(name + "Frequency"), QString::number(defaultHz, 'f', 0));
    QPushButton* putOut = namedButton(page, qPrintable(name + "PutOut"), tr("Put out"));
    line->addWidget(row.frequency);
    line->addWidget(putOut);
    form->addRow(tr("Output (Hz):"), line);
    row.reading = namedEdit(page, qPrintable(name + "Reading"));
    row.reading->setPlaceholderText(tr("what the counter shows, in Hz"));
    form->addRow(tr("Counter reads (Hz):"), row.reading);
    connect(putOut, &QPushButton::clicked, this, [this, &row] {
        const auto hertz = typedHertz(row.frequency);
        if (!hertz || !(*hertz > 0)) {
            refuse(tr("Type the output frequency in hertz, above 0."));
            return;
        }
        row.word = m_host.putOut(*hertz);
        if (row.word)
            m_message->clear();
    });
}

QWidget* CalibrationAssistant::counterPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* how = new QLabel(tr("Put out a frequency, read it on a counter to 0.001 Hz and type the "
                              "reading. A second reading at another frequency checks the first."),
                           page);
    how->setWordWrap(true);
    form->addRow(how);
    addReadingRow(page, m_counter, "Counter", 10e6);
    QPushButton* use = namedButton(page, "CounterUse", tr("Work out the reference"));
    form->addRow(use);
    addReadingRow(page, m_check, "Check", 20e6);
    QPushButton* check = namedButton(page, "CheckUse", tr("Check"));
    m_checkText = new QLabel(page);
    m_checkText->setObjectName("CheckResult");
    m_checkText->setWordWrap(true);
    form->addRow(check, m_checkText);
    connect(use, &QPushButton::clicked, this, &CalibrationAssistant::useCounter);
    connect(check, &QPushButton::clicked, this, &CalibrationAssistant::checkCounter);
    return page;
}

std::optional<double> CalibrationAssistant::referenceFrom(const Reading& row)
{
    if (!row.word || *row.word == 0) {
        refuse(tr("Put the frequency out first, then type what the counter reads."));
        return std::nullopt;
    }
    const auto reading = typedHertz(row.reading);
    if (!reading || !(*reading > 0)) {
        refuse(tr("The reading must be a frequency in hertz above 0, like 10000472.980."));
        return std::nullopt;
    }
    return referenceFromOutput(*reading, *row.word, m_host.factor);
}

void CalibrationAssistant::useCounter()
{
    if (const auto reference = referenceFrom(m_counter))
        offer(*reference, 0);
}

void CalibrationAssistant::checkCounter()
{
    const auto first = referenceFrom(m_counter);
    if (!first)
        return;
    const auto second = referenceFrom(m_check);
    if (!second)
        return;
    const double ppb = (*second - *first) / *first * 1e9;
    m_checkText->setText(tr("The second reading gives %1 Hz, %2 ppb from the first.")
                             .arg(QString::fromStdString(formatMilliHertz(toMilliHertz(*second))))
                             .arg(signedText(ppb, 2)));
}

QWidget* CalibrationAssistant::stationPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* how = new QLabel(
        tr("Listen to the station and to the card together. Put out the station's frequency and "
           "tune in fine steps to zero beat, or type the beat note you hear and which side of "
           "the station the card is."),
        page);
    how->setWordWrap(true);
    form->addRow(how);

    m_stations = new QComboBox(page);
    m_stations->setObjectName("StationList");
    for (const StandardStation& station : kStandardStations)
        m_stations->addItem(QString::fromLatin1(station.name), station.hertz);
    m_stations->addItem(tr("Another station"), 0.0);
    form->addRow(tr("Station:"), m_stations);
    m_stationFrequency = namedEdit(page, "StationFrequency",
                                   QString::number(kStandardStations.front().hertz, 'f', 0));
    form->addRow(tr("Its frequency (Hz):"), m_stationFrequency);
    connect(m_stations, &QComboBox::currentIndexChanged, this, [this](int) {
        if (const double hertz = m_stations->currentData().toDouble(); hertz > 0)
            m_stationFrequency->setText(QString::number(hertz, 'f', 0));
    });

    auto* fine = new QHBoxLayout;
    QPushButton* putOut = namedButton(page, "StationPutOut", tr("Put out"));
    QPushButton* down = namedButton(page, "FineDown", QStringLiteral("−"));
    QPushButton* up = namedButton(page, "FineUp", QStringLiteral("+"));
    m_fineStep = new QComboBox(page);
    m_fineStep->setObjectName("FineStep");
    for (double step : {0.1, 1.0, 10.0, 100.0})
        m_fineStep->addItem(tr("%1 Hz").arg(step), step);
    m_fineOffset = new QLabel(page);
    m_fineOffset->setObjectName("FineOffset");
    fine->addWidget(putOut);
    fine->addWidget(down);
    fine->addWidget(m_fineStep);
    fine->addWidget(up);
    fine->addWidget(m_fineOffset);
    form->addRow(tr("Tune:"), fine);
    connect(putOut, &QPushButton::clicked, this, [this] {
        m_stationOffsetHz = 0;
        putOutStation();
    });
    for (auto [button, sign] : {std::pair{down, -1.0}, std::pair{up, 1.0}})
        connect(button, &QPushButton::clicked, this, [this, sign = sign] {
            m_stationOffsetHz += sign * m_fineStep->currentData().toDouble();
            putOutStation();
        });

    auto* beat = new QHBoxLayout;
    m_beat = namedEdit(page, "BeatNote", QStringLiteral("0"));
    m_beatSide = new QComboBox(page);
    m_beatSide->setObjectName("BeatSide");
    m_beatSide->addItem(tr("card above the station"), 1.0);
    m_beatSide->addItem(tr("card below the station"), -1.0);
    beat->addWidget(m_beat);
    beat->addWidget(m_beatSide);
    form->addRow(tr("Beat note (Hz, 0 at zero beat):"), beat);
    QPushButton* use = namedButton(page, "StationUse", tr("Work out the reference"));
    form->addRow(use);
    connect(use, &QPushButton::clicked, this, &CalibrationAssistant::useStation);
    return page;
}

void CalibrationAssistant::putOutStation()
{
    const auto station = typedHertz(m_stationFrequency);
    if (!station || !(*station > 0)) {
        refuse(tr("Type the station's frequency in hertz, above 0."));
        return;
    }
    m_fineOffset->setText(tr("%1 Hz").arg(signedText(m_stationOffsetHz, 1)));
    m_stationWord = m_host.putOut(*station + m_stationOffsetHz);
    if (m_stationWord)
        m_message->clear();
}

void CalibrationAssistant::useStation()
{
    const auto station = typedHertz(m_stationFrequency);
    const auto beat = typedHertz(m_beat);
    if (!m_stationWord || *m_stationWord == 0) {
        refuse(tr("Put the station's frequency out first and tune to it."));
        return;
    }
    if (!station || !(*station > 0) || !beat || *beat < 0) {
        refuse(tr("The station's frequency must be above 0 Hz and the beat note 0 Hz or more."));
        return;
    }
    // At zero beat the card makes the station's frequency; with a beat note it is that far
    // above or below it.
    const double made = *station + m_beatSide->currentData().toDouble() * *beat;
    offer(referenceFromOutput(made, *m_stationWord, m_host.factor), 0);
}

QWidget* CalibrationAssistant::freqCalPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* how = new QLabel(
        tr("Run WSJT-X's FreqCal mode over several stations with the card as its receiver's "
           "oscillator, then read the fmt.all file it wrote. The slope of the offsets against "
           "frequency is the reference's error."),
        page);
    how->setWordWrap(true);
    column->addWidget(how);
    auto* file = new QHBoxLayout;
    m_freqCalFile = namedEdit(page, "FreqCalFile");
    QPushButton* browse = namedButton(page, "FreqCalBrowse", tr("Choose…"));
    QPushButton* read = namedButton(page, "FreqCalRead", tr("Read"));
    file->addWidget(m_freqCalFile);
    file->addWidget(browse);
    file->addWidget(read);
    column->addLayout(file);
    m_plot = new FitPlot(page);
    m_plot->setObjectName("FreqCalPlot");
    column->addWidget(m_plot);
    m_fitText = new QLabel(page);
    m_fitText->setObjectName("FreqCalFit");
    m_fitText->setWordWrap(true);
    m_fitText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_fitText);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, tr("FreqCal measurements"), {},
                                                            tr("FreqCal files (*.all);;All (*)"));
        if (!chosen.isEmpty()) {
            m_freqCalFile->setText(chosen);
            readFreqCal();
        }
    });
    connect(read, &QPushButton::clicked, this, &CalibrationAssistant::readFreqCal);
    return page;
}

void CalibrationAssistant::readFreqCal()
{
    m_plot->clear();
    m_fitText->clear();
    const auto file = files::readFile(m_freqCalFile->text().toStdString(), kMostFreqCalBytes);
    if (file.outcome != files::FileRead::Outcome::Read) {
        refuse(file.outcome == files::FileRead::Outcome::Missing
                   ? tr("There is no file %1.").arg(m_freqCalFile->text())
                   : tr("%1 cannot be read: %2")
                         .arg(m_freqCalFile->text(), QString::fromStdString(file.error)));
        return;
    }
    const FreqCalReading reading = orvane::readFreqCal(file.bytes);
    if (!reading.ok()) {
        refuse(QString::fromStdString(reading.error));
        return;
    }
    const std::vector<double> x = reading.dialsMHz();
    const std::vector<double> y = reading.offsetsHz();
    const auto fit = fitLine(x, y);
    if (!fit) {
        refuse(tr("All the stations are on one frequency; a slope needs two frequencies."));
        return;
    }
    m_plot->showFit(x, y, *fit);
    QString residuals;
    for (std::size_t i = 0; i < x.size(); ++i)
        residuals +=
            tr("%1 MHz: %2 Hz  ").arg(x[i], 0, 'f', 3).arg(signedText(fit->residuals[i], 3));
    m_fitText->setText(
        tr("Slope %1 ± %2 ppm, intercept %3 ± %4 Hz, scatter %5 Hz over %6 stations.\n"
           "The intercept is an offset of the receiver (its dial or BFO), not of the reference: "
           "it stays with WSJT-X.\nResiduals: %7")
            .arg(signedText(fit->slope, 4))
            .arg(fit->slopeError, 0, 'f', 4)
            .arg(signedText(fit->intercept, 3))
            .arg(fit->interceptError, 0, 'f', 3)
            .arg(fit->rms, 0, 'f', 3)
            .arg(x.size())
            .arg(residuals.trimmed()));
    offer(referenceFromSlope(m_host.inUseHz, fit->slope), m_host.inUseHz * fit->slopeError * 1e-6);
}

void CalibrationAssistant::offer(double referenceHz, double uncertaintyHz)
{
    if (!plausibleReference(referenceHz, m_host.nominalHz)) {
        refuse(tr("That gives a reference of %1 Hz, %2 ppm from the nominal %3 Hz: more than %4 "
                  "ppm is a misreading, not the crystal. Nothing was changed.")
                   .arg(referenceHz, 0, 'f', 3)
                   .arg(signedText(referenceErrorPpm(referenceHz, m_host.nominalHz), 1))
                   .arg(m_host.nominalHz, 0, 'f', 0)
                   .arg(kMostReferenceErrorPpm, 0, 'f', 0));
        return;
    }
    m_found = referenceHz;
    m_message->clear();
    QString moves;
    for (double hertz : kShownAtHz)
        moves += tr("%1 MHz %2 Hz  ")
                     .arg(hertz / 1e6)
                     .arg(signedText(hertz * (m_host.inUseHz / referenceHz - 1), 3));
    const QString plusMinus =
        uncertaintyHz > 0 ? tr(" ± %1 Hz").arg(uncertaintyHz, 0, 'f', 3) : QString();
    m_result->setText(
        tr("New reference %1 Hz%2, %3 ppm against the nominal.\nIt moves the output by: %4")
            .arg(QString::fromStdString(formatMilliHertz(toMilliHertz(referenceHz))), plusMinus,
                 signedText(referenceErrorPpm(referenceHz, m_host.nominalHz), 3), moves.trimmed()));
    m_save->setEnabled(true);
}

void CalibrationAssistant::refuse(const QString& why)
{
    m_found.reset();
    m_result->clear();
    m_save->setEnabled(false);
    m_message->setText(why);
}

} // namespace orvane
