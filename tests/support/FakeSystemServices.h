// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/SystemServices.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace orvane::test {

// Counts beeps, keeps notices and answers questions from a queue (Cancel when it runs dry).
class FakeSystemServices final : public SystemServices {
public:
    void beep() override { ++beeps; }
    Answer ask(const QString& title, const QString& text, Icon, Buttons) override
    {
        questions << title + ": " + text;
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void notify(const QString& text) override
    {
        notices << text;
        if (shown)
            shown(text);
    }
    // Keeps what was offered; answers with the next of `choices` (none chosen when it runs dry).
    std::vector<int> chooseSome(const QString& title, const QString&, const QStringList& items,
                                const QString&) override
    {
        offers.push_back({title, items});
        if (choices.empty())
            return {};
        std::vector<int> chosen = choices.front();
        choices.pop_front();
        return chosen;
    }

    bool windowPlacesKnown() const override { return placesKnown; }

    int beeps = 0;
    bool placesKnown = true; // false plays Wayland
    QStringList questions;
    QStringList notices;
    // Where a notice is shown, as the real services hand it to the status line.
    std::function<void(const QString&)> shown;
    std::deque<Answer> answers;
    struct Offer {
        QString title;
        QStringList items;
    };
    std::vector<Offer> offers;
    std::deque<std::vector<int>> choices;
};

} // namespace orvane::test
