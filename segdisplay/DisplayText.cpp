// SPDX-License-Identifier: LGPL-3.0-or-later
#include "segdisplay/DisplayText_p.h"
#include "segdisplay/geometry/CellLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace glintar {

namespace {

// The significant digits a double is trusted to: rounding works on the value as it reads in
// this many digits, not on the binary fraction behind it.
constexpr int kSignificantDigits = 15;

// |x| as decimal digits and the count of them that lie before the point (may be 0 or negative).
struct Decimal {
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int pointPos = 0;
};

Decimal toDecimal(double ax)
{
    Decimal d;
    if (ax == 0) {
        d.digits[0] = '0';
        d.count = 1;
        d.pointPos = 1;
        return d;
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.' && d.count < kSignificantDigits)
            d.digits[static_cast<std::size_t>(d.count++)] = c;
    int exponent = 0;
    const auto expText = text.substr(e + 1);
    const char* first = expText.data() + (expText.front() == '+' ? 1 : 0);
    std::from_chars(first, expText.data() + expText.size(), exponent);
    d.pointPos = exponent + 1;
    return d;
}

// Adds one to the decimal digits digits[0, count); digits[0] must be a spare '0' for the carry.
void increment(char* digits, std::size_t count)
{
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
}

} // namespace

bool ShortText::append(std::string_view text)
{
    if (text.size() > kCapacity - m_size)
        return false;
    std::memcpy(m_chars.data() + m_size, text.data(), text.size());
    m_size += text.size();
    return true;
}

bool ShortText::append(std::size_t count, char ch)
{
    if (count > kCapacity - m_size)
        return false;
    std::fill_n(m_chars.data() + m_size, count, ch);
    m_size += count;
    return true;
}

std::optional<ShortText> formatFixed(double x, int decimals)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    const Decimal d = toDecimal(std::fabs(x));

    // n = |x| * 10^places rounded half away from zero, as digits behind a spare '0' for a carry.
    const long keep = static_cast<long>(d.pointPos) + static_cast<long>(places);
    std::array<char, ShortText::kCapacity> n;
    if (keep >= static_cast<long>(n.size()))
        return std::nullopt;
    std::size_t length = 1;
    n[0] = '0';
    if (keep <= 0) {
        n[length++] = (keep == 0 && d.digits[0] >= '5') ? '1' : '0';
    } else {
        for (long i = 0; i < keep; ++i)
            n[length++] = i < d.count ? d.digits[static_cast<std::size_t>(i)] : '0';
        if (keep < d.count && d.digits[static_cast<std::size_t>(keep)] >= '5')
            increment(n.data(), length);
    }
    // The digits without leading zeros, then padded to at least one before the point.
    std::size_t first = 0;
    while (first < length && n[first] == '0')
        ++first;
    const std::string_view digits(n.data() + first, length - first);
    const std::size_t width = std::max(digits.size(), places + 1);

    ShortText text;
    bool fits = x >= 0 || text.append(1, '-');
    const std::size_t zeros = width - digits.size();
    const std::size_t whole = width - places;
    // Zeros and digits, the point after the first `whole` of them.
    for (std::size_t at = 0; at < width; ++at) {
        if (at == whole)
            fits = fits && text.append(1, '.');
        fits = fits && text.append(1, at < zeros ? '0' : digits[at - zeros]);
    }
    if (!fits)
        return std::nullopt;
    return text;
}

std::optional<ShortText> buildNumberText(double value, const NumberFormat& format)
{
    const auto digits = formatFixed(std::fabs(value), format.decimals);
    if (!digits)
        return std::nullopt;
    const long p = digits->view().find('.') != std::string_view::npos ? 1 : 0;
    const long u = std::min(format.cellCount, kMaxCells) - 1;
    const auto length = static_cast<long>(digits->size());
    const std::size_t zeros =
        format.leadingZeros && length - p < u ? static_cast<std::size_t>(u + p - length) : 0;

    ShortText text;
    bool fits = true;
    switch (format.signMode) {
    case SignMode::Always: fits = text.append(1, value >= 0 ? '+' : '-'); break;
    case SignMode::LeadingSign:
        if (format.leadingZeros)
            fits = text.append(1, '0');
        break;
    case SignMode::NegativeOnly:
        if (value < 0)
            fits = text.append(1, '-');
        else if (format.leadingZeros)
            fits = text.append(1, '0');
        break;
    }
    if (!(fits && text.append(zeros, '0') && text.append(digits->view())))
        return std::nullopt;
    return text;
}

ShortText buildTimeText(int dateType, const DateTime& now)
{
    char buf[96];
    const DateTime& t = now;
    int length = 0;
    switch (static_cast<DateType>(dateType)) {
    case DateType::TimeOnly:
        length = std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
        break;
    case DateType::English1:
        length = std::snprintf(buf, sizeof buf, "%02d-%02d-%04d%02d:%02d:%02d", t.day, t.month,
                               t.year, t.hour, t.minute, t.second);
        break;
    case DateType::English2:
        length = std::snprintf(buf, sizeof buf, "%02d-%02d-%04d%02d:%02d:%02d", t.month, t.day,
                               t.year, t.hour, t.minute, t.second);
        break;
    default:
        length = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d%02d:%02d:%02d", t.year, t.month,
                               t.day, t.hour, t.minute, t.second);
        break;
    }
    ShortText text;
    text.append(std::string_view(buf, static_cast<std::size_t>(std::clamp(length, 0, 95))));
    return text;
}

} // namespace glintar
