// SPDX-License-Identifier: GPL-3.0-or-later
// Orvane in German: the catalogue built from translations/orvane_de.ts, loaded as the program
// loads it, leaves no text of the window in English but the keys' captions, which stay as the
// hardware prints them; Qt's own buttons come in German beside ours.
#include "toolkit/Translations.h"

#include "PanelFixture.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <map>

namespace orvane::test {
namespace {

class Translations : public PanelTest {
protected:
    void TearDown() override { removeTranslations(); }

    static void removeTranslations()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Every text the window shows or speaks, by where it is: menus and their entries, the face's
    // labels and keys with their tooltips, the status line and the title.
    std::map<QString, QString> windowTexts()
    {
        std::map<QString, QString> texts;
        texts[QStringLiteral("title")] = p().windowTitle();
        // Menu entries by their place: menu 2, its entry 3, and so on.
        const std::function<void(QMenu*, const QString&)> menu = [&](QMenu* m,
                                                                     const QString& path) {
            const QList<QAction*> actions = m->actions();
            for (qsizetype i = 0; i < actions.size(); ++i) {
                const QString where = path + QLatin1Char('/') + QString::number(i);
                texts[where] = actions[i]->text();
                if (actions[i]->menu())
                    menu(actions[i]->menu(), where);
            }
        };
        const QList<QAction*> bar = p().menuBar()->actions();
        for (qsizetype i = 0; i < bar.size(); ++i) {
            const QString where = QStringLiteral("menu ") + QString::number(i);
            texts[where] = bar[i]->text();
            menu(bar[i]->menu(), where);
        }
        for (QWidget* w : p().findChildren<QWidget*>()) {
            const QString where = w->metaObject()->className() + QLatin1Char(' ') + w->objectName();
            if (auto* label = qobject_cast<QLabel*>(w))
                texts[where + QStringLiteral(" text")] = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                texts[where + QStringLiteral(" text")] = button->text();
            texts[where + QStringLiteral(" tooltip")] = w->toolTip();
            texts[where + QStringLiteral(" name")] = w->accessibleName();
        }
        return texts;
    }

    std::map<QString, QString> startIn(const char* locale)
    {
        removeTranslations();
        installTranslations(QLocale(QString::fromLatin1(locale)), {ORVANE_BUILT_TRANSLATIONS});
        start();
        auto texts = windowTexts();
        // Switching on writes the step, offset and band captions afresh.
        switchOn();
        for (auto& [where, text] : windowTexts())
            texts[QStringLiteral("on: ") + where] = text;
        panel.reset();
        return texts;
    }
};

TEST_F(Translations, TheGermanWindowLeavesOnlyTheKeysCaptionsInEnglish)
{
    writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
    const auto english = startIn("en_US");
    const auto german = startIn("de_DE");
    ASSERT_EQ(german.size(), english.size());
    ASSERT_TRUE(std::equal(english.begin(), english.end(), german.begin(),
                           [](const auto& a, const auto& b) { return a.first == b.first; }))
        << "the same controls in both";
    // What may read the same in both: the keys' captions as printed on the hardware, numbers,
    // units, port and chip names (no word of small letters), and the words German shares.
    const auto sharedByBoth = [](QString text) {
        for (const char* word : {"Orvane", "Standby", "Standard", "Band"})
            text.remove(QLatin1String(word));
        return !text.contains(QRegularExpression(QStringLiteral("[a-z]{3,}")));
    };
    int translated = 0;
    for (const auto& [where, text] : english) {
        SCOPED_TRACE(where.toStdString());
        const QString& shown = german.at(where);
        if (shown != text)
            ++translated;
        else
            EXPECT_TRUE(sharedByBoth(text)) << "untranslated: " << text.toStdString();
    }
    EXPECT_GT(translated, 50);
    for (const auto& [where, text] : german) {
        if (where.endsWith(QStringLiteral(" PwrButton text")) ||
            where.endsWith(QStringLiteral(" ScanButton text"))) {
            EXPECT_TRUE(text == "PWR" || text == "SCAN\nMEM" || text == "SCAN MEM")
                << "as the hardware prints it: " << text.toStdString();
        }
    }
}

TEST_F(Translations, QtsOwnButtonsSpeakTheLanguageToo)
{
    EXPECT_EQ(installTranslations(QLocale(QStringLiteral("de_DE")), {ORVANE_BUILT_TRANSLATIONS}),
              2);
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

TEST_F(Translations, ALanguageWithoutACatalogueShowsTheTextsAsWritten)
{
    EXPECT_EQ(installTranslations(QLocale(QStringLiteral("fr_FR")), {ORVANE_BUILT_TRANSLATIONS}), 1)
        << "Qt's French, no Orvane French";
    start();
    EXPECT_EQ(control<QLabel>("NoBandLine")->text(), "No band yet: Band > New creates one");
}

} // namespace
} // namespace orvane::test
