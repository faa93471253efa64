// SPDX-License-Identifier: GPL-3.0-or-later
#include "SynthConfigMenu.h"

#include <QtGlobal>
#include <algorithm>

namespace orvane {

namespace {

constexpr int kPllFactor = 6;
// The menu shows these through the translation of its own context.
constexpr std::string_view kCustomFrequency =
    QT_TRANSLATE_NOOP("orvane::SynthConfigMenus", "Custom Frequency");

// The Standard item's caption for each chip: the crystal the builder fits.
constexpr std::array<std::pair<ChipKind, const char*>, 5> kStandardCaptions{{
    {ChipKind::AD9850, QT_TRANSLATE_NOOP("orvane::SynthConfigMenus", "Standard 100 MHz")},
    {ChipKind::AD9851, QT_TRANSLATE_NOOP("orvane::SynthConfigMenus", "Standard 30 MHz")},
    {ChipKind::AD9833, QT_TRANSLATE_NOOP("orvane::SynthConfigMenus", "Standard 25 MHz")},
    {ChipKind::AD9834, QT_TRANSLATE_NOOP("orvane::SynthConfigMenus", "Standard 75 MHz")},
    {ChipKind::Si5351A, QT_TRANSLATE_NOOP("orvane::SynthConfigMenus", "Standard 25 MHz")},
}};

const char* standardCaption(ChipKind chip)
{
    return std::ranges::find(kStandardCaptions, chip, &std::pair<ChipKind, const char*>::first)
        ->second;
}

template <typename Item, typename Value, std::size_t N>
std::optional<Item> itemFor(const std::array<Value, N>& values, Value value)
{
    const auto it = std::find(values.begin(), values.end(), value);
    if (it == values.end())
        return std::nullopt;
    return static_cast<Item>(it - values.begin());
}

// A typed text shown in a caption as typed: '&' would otherwise mark an access key.
std::string literalCaption(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += '&';
        out += c;
    }
    return out;
}

} // namespace

SynthConfigMenu::SynthConfigMenu(SynthConfig& config, FormatSingle formatSingle)
    : m_config(config), m_formatSingle(formatSingle)
{
}

bool SynthConfigMenu::sixTimesChip() const
{
    return chipSpec(chipOf(m_config)).sixTimesOption;
}

float SynthConfigMenu::crystalMHz() const
{
    const bool multiplied = sixTimesChip() && m_config.x6;
    return multiplied ? m_config.refClockMHz / kPllFactor : m_config.refClockMHz;
}

void SynthConfigMenu::setCustomCaption(float crystal)
{
    const std::string text = m_formatSingle(crystal);
    m_state.customCaption = "Custom " + text + " MHz";
    m_state.crystalText = text;
}

void SynthConfigMenu::restore(const StoredSynthSettings& stored)
{
    m_config.portBase = stored.baseAddress;
    m_state.port = itemFor<LptPort>(kPortBases, stored.baseAddress);

    m_config.outputMultiplier = stored.multiplier;
    m_state.mode = itemFor<OutputMode>(kOutputMultipliers, stored.multiplier);

    // A clock no tuning word can use counts as unreadable.
    m_config.refClockMHz =
        usableClock(stored.clockFreq) ? stored.clockFreq : StoredSynthSettings{}.clockFreq;

    m_config.is9850 = stored.is9850;
    m_config.ddsChip = stored.ddsChip;
    const bool sixTimes = sixTimesChip();
    m_state.standardCaption = standardCaption(chipOf(m_config));
    m_state.standardChecked = true;
    m_state.customChecked = false;
    m_state.pllOptionsEnabled = sixTimes;
    m_config.x6 = sixTimes && stored.pllOn;
    m_config.controlPrefix = sixTimes ? kPrefixX6 : kPrefixAllZero;

    m_config.customClock = stored.customFreqFlag;
    if (stored.customFreqFlag) {
        m_state.customChecked = true;
        m_state.standardChecked = false;
        setCustomCaption(crystalMHz());
        // A crystal without the multiplier drives the AD9851 directly.
        if (sixTimes && !m_config.x6)
            m_config.controlPrefix = kPrefixAllZero;
    } else {
        m_state.customCaption = kCustomFrequency;
    }
}

SynthChange SynthConfigMenu::selectPort(LptPort port)
{
    m_state.port = port;
    m_config.portBase = kPortBases[static_cast<std::size_t>(port)];
    return {{SynthSetting::BaseAddress}};
}

SynthChange SynthConfigMenu::selectOutputMode(OutputMode mode)
{
    // No send: the new mode applies from the next frequency change.
    m_state.mode = mode;
    m_config.outputMultiplier = kOutputMultipliers[static_cast<std::size_t>(mode)];
    return {{SynthSetting::Multiplier}};
}

void SynthConfigMenu::useStandardClock()
{
    // The AD9851's standard clock is its 30 MHz crystal times 6, with the multiplier on.
    const bool sixTimes = sixTimesChip();
    if (sixTimes)
        m_config.x6 = true;
    m_config.refClockMHz = chipSpec(chipOf(m_config)).standardClocksMHz.front();
    m_config.controlPrefix = sixTimes ? kPrefixX6 : kPrefixAllZero;
    m_state.standardChecked = true;
    m_state.customChecked = false;
    m_state.customCaption = kCustomFrequency;
}

SynthChange SynthConfigMenu::selectChip(ChipKind chip)
{
    // The custom-clock flag stays as it was: only the Standard item and Save change it.
    // 9850_Checked keeps telling the AD9850 from the AD9851; the other chips are named in
    // DDS_Chip, which is removed again when one of those two is chosen.
    SynthChange change{{SynthSetting::ClockFreq}, true};
    const bool named = !chipSpec(chip).settingsToken.empty();
    if (named || m_config.ddsChip)
        change.saved.push_back(SynthSetting::DdsChip);
    if (named) {
        m_config.ddsChip = chip;
    } else {
        m_config.ddsChip.reset();
        m_config.is9850 = chip == ChipKind::AD9850;
        change.saved.insert(change.saved.begin() + 1, SynthSetting::Chip9850);
    }
    m_state.standardCaption = standardCaption(chip);
    if (sixTimesChip()) {
        m_state.pllOptionsEnabled = true;
        change.pllOptionsSet = true;
    }
    useStandardClock();
    return change;
}

SynthChange SynthConfigMenu::selectStandardFrequency()
{
    const bool optionsSet = sixTimesChip();
    useStandardClock();
    m_config.customClock = false;
    return {{SynthSetting::ClockFreq, SynthSetting::CustomFreqFlag}, true, optionsSet};
}

bool SynthConfigMenu::openCustomFrequency(bool x6Selected)
{
    if (!sixTimesChip()) {
        m_state.pllOptionsEnabled = false;
        m_config.x6 = false;
        m_state.crystalText = m_formatSingle(m_config.refClockMHz);
        return true;
    }
    // The option as the user last left it, even if that dialog was cancelled: the text is the
    // crystal that gives the present clock with that option.
    m_state.crystalText =
        m_formatSingle(x6Selected ? m_config.refClockMHz / kPllFactor : m_config.refClockMHz);
    return false;
}

std::optional<SynthChange> SynthConfigMenu::saveCrystal(double typedMHz, std::string_view typedText,
                                                        bool x6Selected)
{
    const bool multiplied = sixTimesChip() && x6Selected;
    const double clockMHz = multiplied ? typedMHz * kPllFactor : typedMHz;
    // Checked in double first: a number beyond what a single holds has no single to become.
    if (!(clockMHz > 0) || !(clockMHz <= kHighestClockMHz) ||
        !usableClock(static_cast<float>(clockMHz)))
        return std::nullopt;
    const auto clock = static_cast<float>(clockMHz);

    SynthChange change;
    m_config.x6 = x6Selected;
    m_config.refClockMHz = clock;
    m_config.controlPrefix = multiplied ? kPrefixX6 : kPrefixAllZero;
    change.saved.push_back(SynthSetting::ClockFreq);
    if (sixTimesChip())
        change.saved.push_back(SynthSetting::PllOn);

    m_state.customChecked = true;
    m_state.standardChecked = false;
    m_config.customClock = true;
    change.saved.push_back(SynthSetting::CustomFreqFlag);

    m_state.customCaption = "Custom " + literalCaption(typedText) + " MHz";
    m_state.crystalText = typedText;
    change.resend = true;
    return change;
}

} // namespace orvane
