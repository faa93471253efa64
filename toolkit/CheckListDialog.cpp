// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckListDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

CheckListDialog::CheckListDialog(const QString& title, const QString& text,
                                 const QStringList& items, const QString& confirm, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    auto* question = new QLabel(text, this);
    question->setWordWrap(true);
    column->addWidget(question);
    for (const QString& item : items) {
        auto* box = new QCheckBox(item, this);
        box->setObjectName(QStringLiteral("Choice%1").arg(m_boxes.size()));
        box->setChecked(true);
        column->addWidget(box);
        m_boxes.push_back(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* confirmButton = buttons->addButton(confirm, QDialogButtonBox::AcceptRole);
    confirmButton->setObjectName("ConfirmButton");
    confirmButton->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

std::vector<int> CheckListDialog::chosen() const
{
    std::vector<int> checked;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->isChecked())
            checked.push_back(static_cast<int>(i));
    return checked;
}

} // namespace orvane
