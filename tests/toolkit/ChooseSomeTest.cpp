// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CheckListDialog.h"
#include "toolkit/QtSystemServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// The real check-box dialog, shown modally by the system services and answered by a user who
// unticks some boxes and presses a button.
struct Answer {
    std::vector<int> untick;
    const char* button;
    std::vector<int> chosen;
};

class ChooseSome : public testing::TestWithParam<Answer> {};

TEST_P(ChooseSome, TheTickedItemsComeBackOnlyWhenConfirmed)
{
    const Answer& answer = GetParam();
    QtSystemServices services(nullptr);
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CheckListDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal check-box dialog";
            QCoreApplication::exit(1); // let the dialog's own loop end rather than hang
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), "Create Things");
        for (int i : answer.untick) {
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("Choice%1").arg(i));
            EXPECT_TRUE(box && box->isChecked()) << "box " << i << " starts ticked";
            if (box)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            EXPECT_FALSE(box && box->isChecked()) << "box " << i << " unticked";
        }
        auto* button = dialog->findChild<QPushButton*>(answer.button);
        if (!button) {
            ADD_FAILURE() << "no " << answer.button;
            dialog->reject();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        answered = true;
    });
    const std::vector<int> chosen =
        services.chooseSome("Create Things", "Which?", {"one", "two", "three"}, "Create");
    EXPECT_TRUE(answered);
    EXPECT_EQ(chosen, answer.chosen);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChooseSome,
                         testing::Values(Answer{{}, "ConfirmButton", {0, 1, 2}},
                                         Answer{{1}, "ConfirmButton", {0, 2}},
                                         Answer{{0, 1, 2}, "ConfirmButton", {}},
                                         Answer{{}, "CancelButton", {}},
                                         Answer{{0}, "CancelButton", {}}));

} // namespace
} // namespace orvane
