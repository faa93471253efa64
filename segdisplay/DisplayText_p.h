// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// What the display shows, as text: the number and clock texts and how a text lands on the cells.
// Pure text work, no toolkit, so the rules can be checked against worked examples directly.

#include "toolkit/LocalTime.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

namespace glintar {

// A text of bounded length held in place, so that building and comparing what the display shows
// never goes to the heap. It holds any number the display formats: the 309 digits of the largest
// double, up to a hundred decimals or leading zeros, a sign and a point.
class ShortText {
public:
    static constexpr std::size_t kCapacity = 512;

    std::string_view view() const { return {m_chars.data(), m_size}; }
    std::size_t size() const { return m_size; }
    // False, and the text left as it was, when the characters do not fit.
    bool append(std::string_view text);
    bool append(std::size_t count, char ch);

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ShortText& text)
    {
        return out << text.view();
    }

private:
    std::array<char, kCapacity> m_chars; // the first m_size are the text
    std::size_t m_size = 0;
};

// Sign handling in digital mode (PlusMinuMode).
enum class SignMode {
    NegativeOnly = 0, // "-" in front of negative values only
    Always = 1,       // "+" or "-" in front of every value
    LeadingSign = 2,  // the sign is painted in its own position left of the cells
};

// x with exactly `decimals` places, no grouping, at least one digit before the point, "." as
// separator, a half rounded away from zero, a negative x keeps its "-". Rounds the value as it
// reads in 15 significant digits, so 2.675 gives 2.68 as a person expects. Empty for NaN and
// infinities: there is no text for them, and for a number too long to hold.
std::optional<ShortText> formatFixed(double x, int decimals);

struct NumberFormat {
    int decimals = 0;
    int cellCount = 7; // LEDBitNum
    bool leadingZeros = false;
    SignMode signMode = SignMode::NegativeOnly;
};

// The text of digital mode for `value`. Empty when the value has no text (NaN, infinity). Leading
// zeros fill at most the cells a layout can have.
std::optional<ShortText> buildNumberText(double value, const NumberFormat& format);

// A local date and time as the clock shows it: what the clock seam reads.
using DateTime = orvane::LocalTime;

// What time/date mode shows (DateType).
enum class DateType {
    TimeOnly = 0, // hh:mm:ss
    Chinese = 1,  // yyyy-mo-ddhh:mm:ss
    English1 = 2, // dd-mo-yyyyhh:mm:ss
    English2 = 3, // mo-dd-yyyyhh:mm:ss
};

// The text of time/date mode. A date type outside 0..3 (only a loaded bag can hold one) shows
// the date as type 1 does, so that the text still fills the 16 cells laid out for a date.
ShortText buildTimeText(int dateType, const DateTime& now);

// Whether a character has a segment form; the others take no cell.
using DrawablePredicate = bool (*)(char);

// One step of painting a text onto the cells, in the order the steps are painted.
struct TextStep {
    enum class Kind { Character, Point };
    Kind kind;
    int cell; // for a point: the cell whose right-hand gap holds it
    char ch;
    bool operator==(const TextStep&) const = default;
};

// DrawText's walk: the text read from its last character backwards and right-aligned on
// `cellCount` cells, each step handed to `step` in the order the steps are painted. "." and ":"
// become points in the gap right of the cell the next character fills; characters without a
// segment form are skipped and take no cell; cells the text does not reach show a space;
// characters that do not fit are dropped on the left.
template <class Step>
void walkText(std::string_view text, int cellCount, DrawablePredicate drawable, Step&& step)
{
    const int u = cellCount - 1;
    int i = 0;
    auto k = static_cast<long>(text.size());
    while (i <= u) {
        const char ch = k <= 0 ? ' ' : text[static_cast<std::size_t>(k - 1)];
        --k;
        if (ch == '.' || ch == ':') {
            step(TextStep{TextStep::Kind::Point, u - i, ch});
            continue;
        }
        // Past the text's start only blanks remain; a space always has a (dark) form, even
        // for a predicate that forgets it, so the walk always ends.
        if (k < 0 || drawable(ch)) {
            step(TextStep{TextStep::Kind::Character, u - i, ch});
            ++i;
        }
    }
}

} // namespace glintar
