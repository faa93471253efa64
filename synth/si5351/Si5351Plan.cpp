// SPDX-License-Identifier: GPL-3.0-or-later
#include "Si5351Plan.h"

#include <algorithm>

namespace orvane::si5351 {

namespace {

constexpr int kLowestDivider = 4;
constexpr int kHighestDivider = 2048;
constexpr int kHighestR = 128;
// The middle of the PLL's range: a new divider is chosen to put the PLL there, so that the
// frequency can move 20 % either way before the divider has to change.
constexpr std::int64_t kPllMiddleMilliHz = 750'000'000'000;
constexpr std::uint32_t kHighestP3 = (1u << 20) - 1;
// The PLL multiplies by 15 to 90.
constexpr std::int64_t kLowestPllRatio = 15;
constexpr std::int64_t kHighestPllRatio = 90;

constexpr std::uint8_t kAllOutputsDisabled = 0xff;
constexpr std::uint8_t kClock0Enabled = 0xfe;
constexpr std::uint8_t kCrystalSources = 0x00;
constexpr std::uint8_t kSpreadSpectrumOff = 0x00;

// The fraction n/d (0 <= n < d) as p/q with q <= kHighestP3, the closest there is: the last
// convergent of its continued fraction under the bound, or the best semiconvergent after it.
void closestFraction(std::int64_t n, std::int64_t d, std::uint32_t& p, std::uint32_t& q)
{
    if (d <= kHighestP3) {
        p = static_cast<std::uint32_t>(n);
        q = static_cast<std::uint32_t>(d);
        return;
    }
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    std::int64_t num = n, den = d;
    while (den != 0) {
        const std::int64_t a = num / den;
        const std::int64_t q2 = q0 + a * q1;
        if (q2 > kHighestP3)
            break;
        const std::int64_t p2 = p0 + a * p1;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        const std::int64_t rest = num - a * den;
        num = den;
        den = rest;
    }
    if (den == 0) { // exact within the bound
        p = static_cast<std::uint32_t>(p1);
        q = static_cast<std::uint32_t>(q1);
        return;
    }
    const std::int64_t k = (kHighestP3 - q0) / q1;
    const std::int64_t ps = p0 + k * p1;
    const std::int64_t qs = q0 + k * q1;
    // |ps/qs - n/d| against |p1/q1 - n/d|, both times d, exactly.
    const auto distance = [&](std::int64_t pp, std::int64_t qq) {
        Wide e = Wide{pp} * d - Wide{n} * qq;
        return (e < 0 ? -e : e);
    };
    if (distance(ps, qs) * q1 < distance(p1, q1) * qs) {
        p = static_cast<std::uint32_t>(ps);
        q = static_cast<std::uint32_t>(qs);
    } else {
        p = static_cast<std::uint32_t>(p1);
        q = static_cast<std::uint32_t>(q1);
    }
}

Divider newDivider(std::int64_t milliHz)
{
    Divider divider;
    while (divider.r < kHighestR && milliHz * divider.r < kRDividerBelowMilliHz)
        divider.r *= 2;
    if (milliHz >= kDivideBy4FromMilliHz) {
        divider.multisynth = kLowestDivider;
        return divider;
    }
    // The even divider nearest the middle of the PLL's range; with even dividers 2 apart and
    // the range 1.5 times its bottom, one of the two beside it always fits.
    const std::int64_t output = milliHz * divider.r;
    const std::int64_t even = 2 * ((kPllMiddleMilliHz + output) / (2 * output));
    divider.multisynth = static_cast<int>(std::clamp<std::int64_t>(even, 6, kHighestDivider));
    if (!allows(divider, milliHz))
        divider.multisynth += divider.multisynth * output < kPllLowestMilliHz ? 2 : -2;
    return divider;
}

void put(std::vector<RegisterWrite>& writes, std::uint8_t first, const Block& block)
{
    writes.push_back({first, {block.begin(), block.end()}});
}

} // namespace

bool allows(const Divider& divider, std::int64_t milliHz)
{
    const int ms = divider.multisynth;
    if (ms < kLowestDivider || ms > kHighestDivider || ms % 2 != 0 || divider.r < 1 ||
        divider.r > kHighestR || (divider.r & (divider.r - 1)) != 0)
        return false;
    // Above 150 MHz only the divide-by-4 mode is left; below, 4 is that mode too, and fine.
    if (milliHz >= kDivideBy4FromMilliHz && ms != kLowestDivider)
        return false;
    const std::int64_t pll = milliHz * ms * divider.r;
    return pll >= kPllLowestMilliHz && pll <= kPllHighestMilliHz;
}

std::optional<Plan> planFor(std::int64_t milliHz, std::int64_t crystalMilliHz,
                            const std::optional<Divider>& current)
{
    if (!inRange(milliHz) || !usableCrystal(crystalMilliHz))
        return std::nullopt;
    Plan plan;
    plan.divider = current && allows(*current, milliHz) ? *current : newDivider(milliHz);
    if (!allows(plan.divider, milliHz))
        return std::nullopt;
    // The registers hold 128 times the ratio as p1 + 512 + p2/p3: the fraction the ratio needs
    // is found at that scale, 128 times finer than a + b/c with the same p3 bound.
    const std::int64_t scaled = 128 * milliHz * plan.divider.multisynth * plan.divider.r;
    std::int64_t whole = scaled / crystalMilliHz;
    std::uint32_t p2 = 0, p3 = 1;
    closestFraction(scaled % crystalMilliHz, crystalMilliHz, p2, p3);
    if (p2 == p3) { // the closest was the next whole number
        ++whole;
        p2 = 0;
        p3 = 1;
    }
    if (whole < 128 * kLowestPllRatio || whole > 128 * kHighestPllRatio ||
        (whole == 128 * kHighestPllRatio && p2 != 0))
        return std::nullopt;
    plan.pll = {static_cast<std::uint32_t>(whole - 512), p2, p3};
    return plan;
}

Block dividerBlock(const Divider& divider)
{
    if (divider.multisynth == kLowestDivider)
        return encodeBlock({0, 0, 1}, static_cast<std::uint8_t>(rField(divider.r) | kDivideBy4));
    return encodeBlock({static_cast<std::uint32_t>(128 * divider.multisynth - 512), 0, 1},
                       rField(divider.r));
}

std::vector<RegisterWrite> startWrites(const Plan& plan, const Settings& settings, bool outputOn)
{
    std::vector<RegisterWrite> writes;
    writes.push_back({kOutputEnable, {kAllOutputsDisabled}});
    writes.push_back({kClock0Control, std::vector<std::uint8_t>(kOutputCount, kClockPowerDown)});
    writes.push_back({kPllInputSource, {kCrystalSources}});
    writes.push_back({kCrystalLoad, {crystalLoad(settings.load)}});
    writes.push_back({kSpreadSpectrum, {kSpreadSpectrumOff}});
    put(writes, kPllA, encodeBlock(plan.pll));
    put(writes, kMultisynth0, dividerBlock(plan.divider));
    writes.push_back({kPllReset, {kResetPllA}});
    if (outputOn) {
        const auto on = outputOnWrites(settings);
        writes.insert(writes.end(), on.begin(), on.end());
    }
    return writes;
}

std::vector<RegisterWrite> stepWrites(const Plan& from, const Plan& to)
{
    std::vector<RegisterWrite> writes;
    const Block before = encodeBlock(from.pll);
    const Block after = encodeBlock(to.pll);
    if (from.divider != to.divider) {
        put(writes, kPllA, after);
        put(writes, kMultisynth0, dividerBlock(to.divider));
        writes.push_back({kPllReset, {kResetPllA}});
        return writes;
    }
    std::size_t first = 0;
    while (first < before.size() && before[first] == after[first])
        ++first;
    if (first == before.size())
        return writes;
    std::size_t last = before.size() - 1;
    while (before[last] == after[last])
        --last;
    writes.push_back({static_cast<std::uint8_t>(kPllA + first),
                      {after.begin() + static_cast<std::ptrdiff_t>(first),
                       after.begin() + static_cast<std::ptrdiff_t>(last) + 1}});
    return writes;
}

std::vector<RegisterWrite> outputOffWrites()
{
    return {{kOutputEnable, {kAllOutputsDisabled}}, {kClock0Control, {kClockPowerDown}}};
}

std::vector<RegisterWrite> outputOnWrites(const Settings& settings)
{
    return {{kClock0Control, {clock0Control(settings)}}, {kOutputEnable, {kClock0Enabled}}};
}

void applyWrites(const std::vector<RegisterWrite>& writes, RegisterFile& registers)
{
    for (const RegisterWrite& write : writes) {
        for (std::size_t i = 0; i < write.bytes.size(); ++i)
            registers[(write.first + i) & 0xff] = write.bytes[i];
    }
}

} // namespace orvane::si5351
