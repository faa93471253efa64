// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandDialog.h"

#include "BandDialogHost.h"
#include "BandTable.h"
#include "BandsLog.h"
#include "settings/ParseNumber.h"
#include "toolkit/Latin1.h"
#include "toolkit/SystemServices.h"
#include "toolkit/Twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// The dialogs were laid out for a 12-point bold "MS Sans Serif". Where that face is missing, one
// of the same narrow build stands in where installed, so the places keep their designed sizes;
// any other face (and a larger scale) gets the room it needs from the grid below.
QFont dialogFont(QFont font, double points)
{
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Every control has its place's size in twips as its least size; a grid lets a column or row
// grow where a font needs more room (a wider face, a 2x desktop), so no text is cut off and no
// label runs into its neighbour.
template <typename Widget> Widget* named(Widget* widget, const char* name, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setMinimumSize(twipsToPixels(width), twipsToPixels(height));
    return widget;
}

template <typename Widget>
Widget* styled(Widget* widget, const char* name, int width, int height, double points = 12)
{
    named(widget, name, width, height);
    widget->setFont(dialogFont(widget->font(), points));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int width = 495)
{
    return styled(new QLabel(text, parent), name, width, 375);
}

// A field is as wide as its place, or as the widest 32-bit number where the font needs more.
QLineEdit* field(QWidget* parent, const char* name)
{
    auto* box = styled(new QLineEdit(parent), name, 1575, 420);
    constexpr int kFramePadding = 12;
    box->setFixedWidth(std::max(
        box->minimumWidth(),
        box->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) + kFramePadding));
    return box;
}

// The offset row keeps its room while hidden, so checking the box moves nothing.
template <typename Widget> Widget* keepRoom(Widget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// The grid's columns: label, sign, field, unit.
constexpr int kLabel = 0;
constexpr int kSign = 1;
constexpr int kField = 2;
constexpr int kUnit = 3;

} // namespace

BandDialog::BandDialog(const Kind& kind, int band, BandTable& table, BandDialogHost& host,
                       SystemServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_kind(kind), m_dialogBand(band), m_table(table), m_host(host), m_services(services)
{
    setObjectName(QString::fromLatin1(kind.formName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(kind.captionPrefix) + QString::number(band));

    auto* grid = new QGridLayout;
    // Margins, gaps and least column widths put every control at its place in twips when the
    // texts fit there.
    grid->setHorizontalSpacing(twipsToPixels(15));
    grid->setVerticalSpacing(twipsToPixels(80));
    grid->setColumnMinimumWidth(kLabel, twipsToPixels(1920));
    grid->setColumnMinimumWidth(kUnit, twipsToPixels(855));
    grid->setColumnStretch(kUnit + 1, 1); // room to spare goes to the right, not into the rows

    // Created in tab order: the name, the numbers, the offset row, then the buttons.
    grid->addWidget(label(this, "Query1", tr("Band"), 2175), 0, kLabel, 1, 2);
    m_text1 = field(this, "Text1");
    m_text1->setMaxLength(BandConfig::kNameLength);
    grid->addWidget(m_text1, 0, kField);

    grid->addWidget(label(this, "Query2", tr("Start Frequency"), 2055), 1, kLabel, 1, 2);
    m_text2 = field(this, "Text2");
    grid->addWidget(m_text2, 1, kField);
    grid->addWidget(label(this, "HzLabel1", tr("Hz")), 1, kUnit);

    grid->addWidget(label(this, "Query3", tr("End Frequency"), 2055), 2, kLabel, 1, 2);
    m_text3 = field(this, "Text3");
    grid->addWidget(m_text3, 2, kField);
    grid->addWidget(label(this, "HzLabel2", tr("Hz")), 2, kUnit);

    grid->addWidget(label(this, "Query4", tr("VFO Correction"), 1920), 3, kLabel);
    grid->addWidget(label(this, "PlusMinusLabel", tr("(+/-)")), 3, kSign);
    m_text4 = field(this, "Text4");
    grid->addWidget(m_text4, 3, kField);
    grid->addWidget(label(this, "HzLabel3", tr("Hz")), 3, kUnit);

    m_offsetCheck = styled(new QCheckBox(tr("Offset VFO"), this), "OffsetCheck", 1920, 375);
    grid->addWidget(m_offsetCheck, 4, kLabel);
    m_plusMinusLabel2 = keepRoom(label(this, "PlusMinusLabel2", tr("(+/-)")));
    grid->addWidget(m_plusMinusLabel2, 4, kSign);
    m_text5 = keepRoom(field(this, "Text5"));
    grid->addWidget(m_text5, 4, kField);
    m_hzLabel4 = keepRoom(label(this, "HzLabel4", tr("Hz IF"), 855));
    grid->addWidget(m_hzLabel4, 4, kUnit);

    if (kind.hasNote) {
        m_noteLabel = keepRoom(styled(new QLabel(tr("Enter a Positive offset for L.O. ABOVE, or a "
                                                    "negative offset for L.O. BELOW."),
                                                 this),
                                      "NoteLabel", 5775, 495, 9.75));
        m_noteLabel->setWordWrap(true);
        grid->addWidget(m_noteLabel, 5, kLabel, 1, 4);
    }
    grid->setRowStretch(6, 1);

    auto* cancel = named(new QPushButton(tr("Cancel"), this), kind.cancelName, 1455, 495);
    auto* save = named(new QPushButton(tr("Save"), this), "AppConfigDone", 1455, 495);
    // Enter in a field saves, Escape cancels.
    cancel->setAutoDefault(false);
    save->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addSpacing(twipsToPixels(960 - 120));
    buttons->addWidget(cancel);
    buttons->addSpacing(twipsToPixels(3360 - 960 - 1455));
    buttons->addWidget(save);
    buttons->addStretch();

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(twipsToPixels(120), twipsToPixels(150), twipsToPixels(120),
                             twipsToPixels(150));
    form->addLayout(grid, 1);
    form->addLayout(buttons);
    // The window's size in twips, or more where the fonts need it; the user does not resize it.
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(6015), twipsToPixels(3765))));

    // Every field starts with a single space and the offset row hidden. The name's space is
    // selected, so a name typed at once replaces it instead of following it.
    for (QLineEdit* text : {m_text1, m_text2, m_text3, m_text4, m_text5})
        text->setText(QStringLiteral(" "));
    m_text1->selectAll();
    m_text1->setFocus();
    showOffsetRow(false);

    connect(m_offsetCheck, &QCheckBox::toggled, this, &BandDialog::offsetClicked);
    connect(save, &QPushButton::clicked, this, &BandDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

void BandDialog::fill(const BandConfig& band)
{
    m_text1->setText(fromLatin1(band.bandName));
    m_text1->home(false); // the name, not the trailing spaces, in view
    m_text2->setText(QString::number(band.startFreq));
    m_text3->setText(QString::number(band.endFreq));
    // Checking the box from the record shows the offset row as a click would.
    m_offsetCheck->setChecked(band.offsetOn != 0);
    m_text5->setText(QString::number(band.offsetFreq));
    m_text4->setText(QString::number(band.vfoCorrection));
}

void BandDialog::showOffsetRow(bool shown)
{
    for (QWidget* row : {static_cast<QWidget*>(m_plusMinusLabel2), static_cast<QWidget*>(m_text5),
                         static_cast<QWidget*>(m_hzLabel4), static_cast<QWidget*>(m_noteLabel)})
        if (row)
            row->setVisible(shown);
}

void BandDialog::offsetClicked(bool checked)
{
    showOffsetRow(checked);
    if (!checked)
        m_text5->setText(QString::fromLatin1(m_kind.uncheckedOffsetText));
}

std::optional<std::int32_t> BandDialog::readHertz(QLineEdit* field, const QString& name)
{
    if (const auto hertz = toHertz(parseNumber(field->text().toStdString())))
        return hertz;
    // A frequency field holds a signed 32-bit number of hertz; wrapping a larger one round would
    // store a frequency nobody typed.
    m_services.ask(windowTitle(),
                   tr("%1: \"%2\" is out of range. Enter a whole number of hertz "
                      "from %3 to %4. Nothing was saved.")
                       .arg(name, field->text().trimmed())
                       .arg(std::numeric_limits<std::int32_t>::min())
                       .arg(std::numeric_limits<std::int32_t>::max()),
                   SystemServices::Icon::Warning, SystemServices::Buttons::Ok);
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

void BandDialog::save()
{
    Fields fields;
    fields.typedName = m_text1->text();
    fields.typedStart = parseNumber(m_text2->text().toStdString());
    const auto start = readHertz(m_text2, tr("Start Frequency"));
    if (!start)
        return;
    const auto end = readHertz(m_text3, tr("End Frequency"));
    if (!end)
        return;
    const auto correction = readHertz(m_text4, tr("VFO Correction"));
    if (!correction)
        return;
    const auto offset = readHertz(m_text5, tr("Offset VFO"));
    if (!offset)
        return;
    fields.start = *start;
    fields.end = *end;
    fields.correction = *correction;
    fields.offset = *offset;

    // The memory cells are the slot's own: a V>M commit made while the dialog was open stays.
    const int n = m_dialogBand;
    BandConfig& slot = m_table.slot(n);
    const BandConfig previous = slot;
    slot.bandNumber = static_cast<std::int16_t>(n);
    // Band names are single bytes: Latin-1, with "?" for a character it does not have.
    slot.bandName = padBandName(fields.typedName.toLatin1().toStdString());
    slot.startFreq = fields.start;
    slot.endFreq = fields.end;
    slot.offsetOn = m_offsetCheck->isChecked() ? 1 : 0;
    slot.offsetFreq = fields.offset;
    slot.vfoCorrection = fields.correction;

    if (const std::string error = m_table.writeBandFile(n); !error.empty()) {
        // The file keeps its previous record (the write goes through a temporary file), so the
        // table does too, and the dialog stays open for another try or Cancel.
        slot = previous;
        qCWarning(lcBands) << "band" << n << "not saved:" << error.c_str();
        m_services.ask(windowTitle(),
                       tr("Band %1 was not saved: %2\nIts file keeps what it held "
                          "before.")
                           .arg(n)
                           .arg(QString::fromStdString(error)),
                       SystemServices::Icon::Critical, SystemServices::Buttons::Ok);
        return;
    }
    qCInfo(lcBands) << "band" << n << "saved from" << objectName();

    m_host.showBandPresent(n, fields.typedName);
    afterSave(fields);
    accept();
}

void BandDialog::afterSave(const Fields&) {}

ConfApp::ConfApp(int band, BandTable& table, BandDialogHost& host, SystemServices& services,
                 QWidget* parent)
    : BandDialog({"ConfApp", QT_TR_NOOP("Configure Band #"), "CancelConf", "", false}, band, table,
                 host, services, parent)
{
}

EditApp::EditApp(int band, BandTable& table, BandDialogHost& host, SystemServices& services,
                 QWidget* parent)
    : BandDialog({"EditApp", QT_TR_NOOP("Edit Band #"), "CancelEdit", "0", true}, band, table, host,
                 services, parent)
{
    // Read afresh: the file is what the user edits. A file that cannot be read leaves the slot
    // as the table held it, and the user is told what is shown instead.
    const BandConfig held = table.slot(band);
    if (const std::string error = table.readBandFile(band); !error.empty()) {
        table.slot(band) = held;
        qCWarning(lcBands) << "band" << band << "not read:" << error.c_str();
        services.notify(tr("%1. Edit Band #%2 shows the band as Orvane last held it.")
                            .arg(QString::fromStdString(error))
                            .arg(band));
    }
    fill(table.slot(band));
}

void EditApp::afterSave(const Fields& fields)
{
    EditedBandActivation band;
    band.activeBand = dialogBand();
    band.activeBandName = fields.typedName;
    band.bandStart = fields.start;
    band.bandEnd = fields.end;
    band.bandOffset = fields.offset;
    band.bandCorrection = fields.correction;
    band.offsetBoxText = tr("Offset %1 Hz").arg(fields.offset);
    band.displayValue = fields.typedStart;
    host().activateEditedBand(band);
}

} // namespace orvane
