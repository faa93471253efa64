// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryUnit.h"

#include "panel/model/MemoryCells.h"
#include "panel/model/PanelModel.h"

#include <QCoreApplication>

namespace orvane {

void MemoryUnit::memoryClick(bool pressed)
{
    if (!pressed) {
        releaseSteps();
        return;
    }
    PanelModel& m = m_model;
    m.handle(ModeEvent::MemoryReadPressed);
    // Whatever the display shows, an entry never ENTERed included, is what a release returns to.
    m.state().vfoRegister = m.displayHertz();
    m.state().memReadIndex = 1;
    m.showMemoryCell(1);
    m.raiseArea(TextArea::MemoryBox);
    m.showArea(TextArea::MemoryBox);
    m.setDecPoint();
    m.reportActivity(PanelModel::Activity::Began);
    sendIfPositive();
    m.announce(QCoreApplication::translate("orvane::MemoryUnit", "Memory select"));
}

void MemoryUnit::releaseSteps()
{
    PanelModel& m = m_model;
    m.handle(ModeEvent::MemoryReadReleased);
    m.hideArea(TextArea::MemoryBox);
    m.setDisplayValue(m.state().vfoRegister);
    m.setDecPoint();
    m.reportActivity(PanelModel::Activity::Ended);
    sendIfPositive();
    m.announce(QCoreApplication::translate("orvane::MemoryUnit", "Memory select off"));
}

void MemoryUnit::commit()
{
    PanelModel& m = m_model;
    m.state().vfoRegister = m.displayHertz();
    m.state().memReadIndex = 1;
    m.setAreaText(TextArea::MemoryBox, {});
    // M>V is released from code, which runs no click handler: the release steps run here, once.
    releaseSteps();
}

void MemoryUnit::mwClick()
{
    PanelModel& m = m_model;
    m.handle(ModeEvent::MemoryWriteBegun);
    m.state().memWriteFrequency = m.displayHertz();
    m.setAreaText(TextArea::MemoryBox, QString::fromStdString(cellLabel(1)));
    m.state().memWriteIndex = 1;
    m.raiseArea(TextArea::MemoryBox);
    m.showArea(TextArea::MemoryBox);
    m.showMemoryCell(1);
    m.setDecPoint();
    m.announce(QCoreApplication::translate("orvane::MemoryUnit", "Write to memory"));
}

void MemoryUnit::stepReadIndex(bool up)
{
    int& index = m_model.state().memReadIndex;
    index = up ? cellAbove(index) : cellBelow(index);
    m_model.showMemoryCell(index);
    m_model.setDecPoint();
    sendIfPositive();
}

void MemoryUnit::stepWriteIndex(bool up)
{
    int& index = m_model.state().memWriteIndex;
    index = up ? cellAbove(index) : cellBelow(index);
    m_model.showMemoryCell(index);
    m_model.setDecPoint();
}

void MemoryUnit::store()
{
    m_model.setDisplayValue(m_model.state().memWriteFrequency);
    m_model.setDecPoint();
    m_model.storeMemoryCell(); // ends V>M and hides MemoryBox
}

void MemoryUnit::abortWrite()
{
    m_model.handle(ModeEvent::MemoryWriteEnded);
    m_model.hideArea(TextArea::MemoryBox);
}

void MemoryUnit::sendIfPositive()
{
    m_model.tune(PanelModel::Send::IfPositive);
}

} // namespace orvane
