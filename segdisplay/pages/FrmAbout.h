// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// The control's About window: what Glintar is, its version, its licence, and an OK button.

#include <QDialog>

namespace glintar {

class FrmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // The words the About window and the maker's page share (rich text).
    static QString text();
};

} // namespace glintar
