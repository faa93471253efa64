// SPDX-License-Identifier: GPL-3.0-or-later
#include "RangeApp.h"

#include "panel/model/PanelModel.h"
#include "settings/SettingsText.h"
#include "toolkit/SystemServices.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace orvane {

// Each control is a child of the dialog, so Qt deletes it with the dialog; the public pointers are
// valid only while the dialog lives.
RangeApp::RangeApp(PanelModel& model, SystemServices& system, QWidget* parent)
    : QDialog(parent), m_model(model), m_system(system)
{
    setObjectName("RangeApp");
    setWindowTitle(tr("Sweep Range"));
    // With this attribute, both accept() from Save and reject() from Cancel delete the dialog, so
    // an owner must not keep its pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(4680), twipsToPixels(3030));
    // Set on each control: under the panel's style sheet a dialog's font does not reach them.
    QFont font;
    // Families are tried in order, and the first one installed is used.
    font.setFamilies({"MS Sans Serif", "DejaVu Sans", "Sans Serif"});
    font.setPointSize(12);
    font.setBold(true);

    // The helpers capture the font by value, so every control gets its own copy of the same bold
    // 12-point font. Each returns its widget so the caller can store it in the public member.
    auto label = [this, font](const char* name, const char* text, const QRect& place) {
        auto* l = new QLabel(tr(text), this);
        l->setObjectName(name);
        l->setGeometry(place);
        l->setFont(font);
        // A substitute face may run wider than the designed box; there is room up to the field.
        l->resize(std::max(place.width(), l->sizeHint().width()), place.height());
        return l;
    };
    auto field = [this, font](const char* name, std::int32_t hertz, const QRect& place) {
        // The box starts with the model's current value in plain decimal, such as "7000000", with
        // no grouping.
        auto* f = new QLineEdit(QString::number(hertz), this);
        f->setObjectName(name);
        f->setGeometry(place);
        f->setFont(font);
        return f;
    };
    auto button = [this, font](const char* name, const char* text, const QRect& place) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setFont(font);
        return b;
    };
    // QT_TR_NOOP only marks the literal for extraction; the tr() inside the helper translates it
    // at run time.
    startLabel = label("Query2", QT_TR_NOOP("Start Frequency"), twipsRect(240, 480, 2055, 375));
    startBox = field("Text2", model.band().sweepStart, twipsRect(2640, 480, 1575, 420));
    startLabel->setBuddy(startBox);
    endLabel = label("Query3", QT_TR_NOOP("End Frequency"), twipsRect(240, 1080, 2055, 375));
    endBox = field("Text3", model.band().sweepEnd, twipsRect(2640, 1080, 1575, 420));
    endLabel->setBuddy(endBox);
    cancelButton = button("CancelRange", QT_TR_NOOP("Cancel"), twipsRect(360, 2040, 1455, 495));
    saveButton = button("AppRangeDone", QT_TR_NOOP("Save"), twipsRect(2760, 2040, 1455, 495));
    saveButton->setDefault(true); // Enter saves, Escape cancels

    // Save does not close the dialog by itself; save() accepts only when both boxes parse.
    connect(saveButton, &QPushButton::clicked, this, &RangeApp::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen when it opens.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The dialog is centred in the available area; for example, left 0, width 1920 and a 400
        // px dialog give x = 0 + (1920 - 400) / 2 = 760.
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
}

void RangeApp::save()
{
    // An empty optional marks a box whose text did not parse; the loop below checks for it.
    const std::optional<std::int32_t> start = parseInt32(startBox->text().toStdString());
    const std::optional<std::int32_t> end = parseInt32(endBox->text().toStdString());
    // Start is checked before end and the loop stops at the first bad box, so when both are bad
    // only the start box is named and focused.
    for (auto [value, box, what] :
         {std::tuple{start, startBox, tr("start")}, std::tuple{end, endBox, tr("end")}}) {
        if (value)
            continue;
        // The message quotes the box text with outer spaces trimmed, and the model is left
        // untouched.
        m_system.ask(tr("Sweep Range"),
                     tr("The %1 frequency \"%2\" is not a whole number of hertz from "
                        "-2147483648 to 2147483647.\nThe sweep range is unchanged.")
                         .arg(what, box->text().trimmed()),
                     SystemServices::Icon::Warning, SystemServices::Buttons::Ok);
        // Focusing the box and selecting its text lets the user type over the bad value at once.
        box->setFocus();
        box->selectAll();
        return;
    }
    // Both values reach the model together, exactly as parsed; accept() then closes the dialog and
    // deletes it.
    m_model.setSweepRange(*start, *end);
    accept();
}

} // namespace orvane
