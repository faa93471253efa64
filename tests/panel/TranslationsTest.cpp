// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Translations.h"

#include "PanelFixture.h"

#include <QTranslator>

namespace orvane::test {
namespace {

// A catalogue made for this test (orvane_de.ts, compiled by lrelease in the build) stands for a
// translation a user has installed.
class Translations : public PanelTest {
protected:
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_F(Translations, TheCatalogueOfTheUsersLanguageIsLoadedWhenThereIsOne)
{
    struct Case {
        const char* locale;
        const char* shown;
    };
    const Case cases[] = {{"de_DE", "Noch kein Band: Band > Neu legt eines an"},
                          {"de_AT", "Noch kein Band: Band > Neu legt eines an"},
                          {"fr_FR", "No band yet: Band > New creates one"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        installTranslations(QLocale(c.locale),
                            {QString::fromStdString(dir.path.string()), ORVANE_TEST_TRANSLATIONS});
        start();
        EXPECT_EQ(control<QLabel>("NoBandLine")->text(), c.shown);
        panel.reset();
        TearDown();
    }
}

} // namespace
} // namespace orvane::test
