// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceOscillatorDialog.h"

#include "toolkit/Twips.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace orvane {

namespace {

// The font is taken by value, so the caller's font is left unchanged and the adjusted copy is
// returned.
QFont boldTwelvePoint(QFont font)
{
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

// The template keeps the widget's concrete type, so callers get a QLabel*, QLineEdit* and so on
// without a cast.
template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// With CustomizeWindowHint, only the listed hints apply: a title bar and a close button, with no
// minimize or maximize.
ReferenceOscillatorDialog::ReferenceOscillatorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Reference Oscillator"));
    setFixedSize(twipsToPixels(4710), twipsToPixels(2055));

    auto* label1 =
        place(new QLabel(tr(" Xtal Frequency"), this), "Label1", twipsRect(240, 430, 1935, 420));
    label1->setFont(boldTwelvePoint(font()));

    // The box holds a single space until the owner calls setCrystalText.
    m_refOscTextBox = place(new QLineEdit(QStringLiteral(" "), this), "RefOscTextBox",
                            twipsRect(2280, 360, 1455, 495));
    m_refOscTextBox->setFont(boldTwelvePoint(font()));
    label1->setBuddy(m_refOscTextBox);

    m_pll1 = place(new QRadioButton(tr("X1"), this), "PLL1", twipsRect(3840, 240, 600, 405));
    m_pll6 = place(new QRadioButton(tr("X6"), this), "PLL6", twipsRect(3840, 720, 600, 400));
    // The group is exclusive by default, so checking one option unchecks the other.
    auto* options = new QButtonGroup(this);
    options->addButton(m_pll1);
    options->addButton(m_pll6);
    m_pll1->setChecked(true);

    auto* cancel =
        place(new QPushButton(tr("Cancel"), this), "RefOscCancel", twipsRect(480, 1200, 1455, 495));
    auto* save =
        place(new QPushButton(tr("Save"), this), "RefOscButton", twipsRect(2760, 1200, 1455, 495));
    // Enter in the box saves, Escape cancels.
    cancel->setAutoDefault(false);
    save->setDefault(true);

    // Room for the refusal of a frequency that cannot be used, under the buttons.
    m_refusal = place(new QLabel(this), "RefOscRefusal", twipsRect(240, 1725, 4230, 300));
    // A copy of the label's palette is changed and set back, which colours only this label's text.
    QPalette red = m_refusal->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_refusal->setPalette(red);
    // The label stays hidden until showRefusal fills it.
    m_refusal->hide();

    connect(save, &QPushButton::clicked, this, &ReferenceOscillatorDialog::saveClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited fires only on the user's typing, not on setText, so setCrystalText leaves a shown
    // refusal in place while the first keystroke hides it.
    connect(m_refOscTextBox, &QLineEdit::textEdited, m_refusal, &QWidget::hide);

    // Centred on the screen once, when loaded; afterwards it keeps where the user put it.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The move makes the two centres meet; for example, an area centre of (960,540) and a rect
    // centre of (200,100) move the dialog to (760,440).
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

QString ReferenceOscillatorDialog::crystalText() const
{
    return m_refOscTextBox->text();
}

void ReferenceOscillatorDialog::setCrystalText(const QString& text)
{
    m_refOscTextBox->setText(text);
}

bool ReferenceOscillatorDialog::x6Selected() const
{
    return m_pll6->isChecked();
}

// A disabled option can still be checked, so the stored X1/X6 choice shows even where it cannot be
// changed.
void ReferenceOscillatorDialog::setOptions(bool enabled, bool x6)
{
    m_pll1->setEnabled(enabled);
    m_pll6->setEnabled(enabled);
    (x6 ? m_pll6 : m_pll1)->setChecked(true);
}

// A refusal left from the last entry is hidden first; raise and activate bring an already open
// dialog to the front.
void ReferenceOscillatorDialog::showForEntry()
{
    m_refusal->hide();
    show();
    raise();
    activateWindow();
    m_refOscTextBox->setFocus();
}

void ReferenceOscillatorDialog::showRefusal(const QString& message)
{
    m_refusal->setText(message);
    m_refusal->show();
    m_refOscTextBox->setFocus();
    // With the text selected, the next keystroke replaces the refused frequency.
    m_refOscTextBox->selectAll();
}

} // namespace orvane
