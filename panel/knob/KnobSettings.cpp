// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnobSettings.h"

#include "settings/SettingsStore.h"

namespace orvane {

namespace {

// The stored text for the direction; readKnobOptions accepts only these two, compared exactly.
constexpr std::string_view kReversed = "reversed";
constexpr std::string_view kNormal = "normal";

} // namespace

// A key that is absent leaves the KnobOptions default in place: the first knob found, no reversal,
// grab on and the knob's default buttons.
KnobOptions readKnobOptions(const SettingsStore& settings)
{
    namespace keys = settings_keys;
    KnobOptions options;
    options.device = settings.read(keys::kKnobDevice).value_or("");
    // Read with 1 as the default and 1 to kMostDetents as the range, the same bounds as the
    // dialog's spin box.
    options.setup.detentsPerStep =
        settings.readInt32(keys::kKnobDetents, 1, {1, KnobOptions::kMostDetents});
    if (const auto text = settings.read(keys::kKnobAcceleration)) {
        // Text that is none of the three names is reported and the setup's own acceleration is
        // kept.
        if (const auto acceleration = parseAcceleration(*text))
            options.setup.acceleration = *acceleration;
        else
            settings.reportUnusable(keys::kKnobAcceleration, "is none of off, gentle, fast",
                                    "tuning without acceleration");
    }
    if (const auto text = settings.read(keys::kKnobDirection)) {
        if (*text == kReversed || *text == kNormal)
            options.setup.reversed = *text == kReversed;
        else
            settings.reportUnusable(keys::kKnobDirection, "is neither normal nor reversed");
    }
    options.grab = settings.readBool(keys::kKnobGrab, true);
    // A map that does not parse leaves `buttons` empty, so the knob's default buttons apply, as
    // the report says.
    if (const auto text = settings.read(keys::kKnobButtons)) {
        options.buttons = parseButtonMap(*text);
        if (!options.buttons)
            settings.reportUnusable(keys::kKnobButtons, "names a button or key there is not",
                                    "the knob's own buttons in order");
    }
    return options;
}

void writeKnobOptions(SettingsStore& settings, const KnobOptions& options)
{
    namespace keys = settings_keys;
    // The batch lives for the whole function, so every write below is made inside it.
    const SettingsStore::Batch batch(settings);
    settings.write(keys::kKnobDevice, options.device);
    settings.writeWhole(keys::kKnobDetents, options.setup.detentsPerStep);
    settings.write(keys::kKnobAcceleration, accelerationName(options.setup.acceleration));
    settings.write(keys::kKnobDirection, options.setup.reversed ? kReversed : kNormal);
    settings.writeBool(keys::kKnobGrab, options.grab);
    // With no map the key is removed rather than left, so the next read takes the defaults again.
    if (options.buttons)
        settings.write(keys::kKnobButtons, buttonMapText(*options.buttons));
    else
        settings.remove(keys::kKnobButtons);
}

} // namespace orvane
