// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpForm.h"

#include "HelpFindBar.h"
#include "ReadableColour.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace orvane {

QString manualHtml(const QLocale& locale)
{
    // In the user's language where the manual has been translated, else in English.
    QString path = QStringLiteral(":/orvane/help/Manual.html");
    for (QString language : locale.uiLanguages()) {
        const QString translated =
            QStringLiteral(":/orvane/help/Manual_%1.html").arg(language.replace(u'-', u'_'));
        if (QFile::exists(translated)) {
            path = translated;
            break;
        }
    }
    QFile manual(path);
    manual.open(QIODevice::ReadOnly); // compiled in: it cannot be missing
    return QString::fromUtf8(manual.readAll());
}

namespace {
QString headingStyleSheet(const QPalette& palette)
{
    // Blue titles and red sections, each as light or dark as the view's background needs.
    const QColor background = palette.color(QPalette::Base);
    return QStringLiteral("h1 { color: %1; } h2 { color: %2; }")
        .arg(readableOn(Qt::blue, background).name(), readableOn(Qt::red, background).name());
}
} // namespace

HelpForm::HelpForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(tr("Orvane Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsToPixels(12255), twipsToPixels(8460));

    // The view fills the window, so its scroll bar reaches every line of the manual.
    m_richTextBox1 = new QTextBrowser(this);
    m_richTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    m_richTextBox1->setOpenExternalLinks(true);
    showManualText();
    auto* findBar = new HelpFindBar(*m_richTextBox1, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_richTextBox1, 1);
    layout->addWidget(findBar);

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, findBar, &HelpFindBar::open);
    // Ctrl+W (and the platform's other Close keys) close it as any document window; Esc too,
    // once the find bar has had it (keyPressEvent).
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpForm::showManualText()
{
    const int scrolled = m_richTextBox1->verticalScrollBar()->value();
    m_richTextBox1->document()->setDefaultStyleSheet(headingStyleSheet(palette()));
    m_richTextBox1->setHtml(manualHtml());
    m_richTextBox1->verticalScrollBar()->setValue(scrolled);
}

void HelpForm::changeEvent(QEvent* event)
{
    // A switch between light and dark while the window is open recolours the headings.
    if (event->type() == QEvent::PaletteChange)
        showManualText();
    QWidget::changeEvent(event);
}

QRect placeWhollyOn(const QRect& available, const QRect& client, const QMargins& frame)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = client.size().boundedTo(available.size() - frameSize);
    const int frameWidth = size.width() + frameSize.width();
    const int frameHeight = size.height() + frameSize.height();
    const int frameTop = std::max(available.top(), std::min(client.top() - frame.top(),
                                                            available.bottom() + 1 - frameHeight));
    return {QPoint(available.left() + (available.width() - frameWidth) / 2 + frame.left(),
                   frameTop + frame.top()),
            size};
}

namespace {
// The frame the window system draws round `window`; none until it has framed the window.
QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}
} // namespace

void HelpForm::placeWhollyOnScreen()
{
    // Its whole frame inside the screen's free area, so that the title bar can be grabbed. Just
    // shown, the window manager has not framed it yet; the main window's frame, drawn by the
    // same manager, stands in for the one it will get.
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QMargins frame = frameOf(*this);
    if (frame.isNull() && parentWidget())
        frame = frameOf(*parentWidget()->window());
    setGeometry(placeWhollyOn(screen->availableGeometry(), geometry(), frame));
}

void HelpForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

HelpForm* HelpForm::showManual(QWidget* parent)
{
    // The open one is found among the parent's windows; one that was closed is hidden and only
    // waits to be deleted.
    HelpForm* help = nullptr;
    const QList<QWidget*> windows =
        parent ? parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
               : QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (auto* open = qobject_cast<HelpForm*>(window); open && open->isVisible())
            help = open;
    if (help) {
        help->show();
    } else {
        help = new HelpForm(parent);
        help->show();
        help->placeWhollyOnScreen();
    }
    help->raise();
    help->activateWindow();
    return help;
}

} // namespace orvane
