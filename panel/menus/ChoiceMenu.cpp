// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceMenu.h"

#include "settings/SettingsStore.h"

#include <QMenu>
#include <limits>

namespace orvane {

// Keeps a menu of checkable items in step with one stored integer setting. A click on an item
// checks that item alone, runs onChoice and writes the value at once. restore reads the stored
// value within the range from m_lowest to the largest int32, then checks and applies it the same
// way but writes nothing. check compares by value, so a value no item carries leaves all items
// unchecked. The constructor only checks the default; onChoice first runs when restore is called.
ChoiceMenu::ChoiceMenu(QMenu& parent, const char* name, const char* caption,
                       std::span<const MenuChoice> choices, SettingsStore& settings,
                       std::string_view key, int defaultValue, int lowest,
                       std::function<void(int)> onChoice)
    : QObject(&parent), m_menu(parent.addMenu(tr(caption))), m_choices(choices),
      m_settings(settings), m_key(key), m_default(defaultValue), m_lowest(lowest),
      m_onChoice(std::move(onChoice))
{
    m_menu->setObjectName(name);
    for (const MenuChoice& choice : m_choices) {
        QAction* item = m_menu->addAction(tr(choice.caption));
        item->setObjectName(choice.item);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, value = choice.value] {
            check(value);
            m_onChoice(value);
            m_settings.writeWhole(m_key, value);
        });
        m_items.push_back(item);
    }
    check(m_default); // as designed, before start-up restores the stored choice
}

int ChoiceMenu::restore()
{
    const int value = m_settings.readInt32(m_key, m_default,
                                           {m_lowest, std::numeric_limits<std::int32_t>::max()});
    check(value);
    m_onChoice(value);
    return value;
}

QAction* ChoiceMenu::item(int value) const
{
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].value == value)
            return m_items[i];
    return nullptr;
}

void ChoiceMenu::check(int value)
{
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        m_items[i]->setChecked(m_choices[i].value == value);
}

} // namespace orvane
