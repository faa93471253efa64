// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;

namespace orvane {

// A question answered by ticking some of a list: a line of text, one check box per item (all
// checked to begin with, named "Choice0", "Choice1", ...), a confirm button and Cancel.
class CheckListDialog : public QDialog {
    Q_OBJECT
public:
    CheckListDialog(const QString& title, const QString& text, const QStringList& items,
                    const QString& confirm, QWidget* parent = nullptr);

    // The indexes of the checked items, in the list's order.
    std::vector<int> chosen() const;

private:
    std::vector<QCheckBox*> m_boxes;
};

} // namespace orvane
