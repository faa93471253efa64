#include "MemoryUnit.h"

#include "BandMenus.h"
#include "DisplayControl.h"
#include "FrontPanel.h"
#include "panel/model/MemoryCells.h"

#include <QLabel>

namespace orvane {

void MemoryUnit::memoryClick(bool pressed)
{
    if (!pressed) {
        releaseSteps();
        return;
    }
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.handle(ModeEvent::MemoryReadPressed);
    // Whatever the display shows, an entry never ENTERed included, is what a release returns to.
    m.state().vfoRegister = m.displayHertz();
    m.state().memReadIndex = 1;
    showMemoryCell(1);
    FrontPanel::bringToFront(p.memoryBox);
    p.memoryBox->show();
    m.setDecPoint();
    m.reportActivity(PanelModel::Activity::Began);
    sendIfPositive();
    p.glintar1->announce(QStringLiteral("Memory select"));
}

void MemoryUnit::releaseSteps()
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.handle(ModeEvent::MemoryReadReleased);
    p.memoryBox->hide();
    m.setDisplayValue(m.state().vfoRegister);
    m.setDecPoint();
    m.reportActivity(PanelModel::Activity::Ended);
    sendIfPositive();
    p.glintar1->announce(QStringLiteral("Memory select off"));
}

void MemoryUnit::commit()
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.state().vfoRegister = m.displayHertz();
    m.state().memReadIndex = 1;
    p.memoryBox->setText({});
    // Released from code, which runs no click handler: the release steps run here, once.
    releaseSteps();
}

void MemoryUnit::mwClick()
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.handle(ModeEvent::MemoryWriteBegun);
    m.state().memWriteFrequency = m.displayHertz();
    p.memoryBox->setText(QString::fromStdString(cellLabel(1)));
    m.state().memWriteIndex = 1;
    FrontPanel::bringToFront(p.memoryBox);
    p.memoryBox->show();
    showMemoryCell(1);
    m.setDecPoint();
    p.glintar1->announce(QStringLiteral("Write to memory"));
}

void MemoryUnit::showMemoryCell(int k)
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    if (!BandTable::validSlot(m.band().activeBand) || k < 1 || k > kMemoryCells)
        return;
    p.memoryBox->setText(QString::fromStdString(cellLabel(k)));
    m.setDisplayValue(m.bands().slot(m.band().activeBand).memCell(k));
}

void MemoryUnit::stepReadIndex(bool up)
{
    int& index = m_panel.model().state().memReadIndex;
    index = up ? cellAbove(index) : cellBelow(index);
    showMemoryCell(index);
    m_panel.model().setDecPoint();
    sendIfPositive();
}

void MemoryUnit::stepWriteIndex(bool up)
{
    int& index = m_panel.model().state().memWriteIndex;
    index = up ? cellAbove(index) : cellBelow(index);
    showMemoryCell(index);
    m_panel.model().setDecPoint();
}

void MemoryUnit::store()
{
    PanelModel& m = m_panel.model();
    m.setDisplayValue(m.state().memWriteFrequency);
    m.setDecPoint();
    m_panel.bandMenus->storeMemoryCell(); // ends V>M and hides MemoryBox
}

void MemoryUnit::abortWrite()
{
    m_panel.model().handle(ModeEvent::MemoryWriteEnded);
    m_panel.memoryBox->hide();
}

void MemoryUnit::sendIfPositive()
{
    m_panel.model().tune(PanelModel::Send::IfPositive);
}

} // namespace orvane
