// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvane {

// The main window as power and auto-hide see it.
class PanelWindow {
public:
    virtual ~PanelWindow() = default;
    virtual void minimise() = 0;
    virtual void setCaption(const QString& caption) = 0;
};

} // namespace orvane
