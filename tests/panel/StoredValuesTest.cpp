// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file holding the most extreme text a hand can write, and the panel
// then used as a person would: started, switched on, stepped, swept, scanned and closed. Under
// the sanitizer build any overflow or undefined conversion on the way ends the test program.

#include "PanelFixture.h"
#include "panel/model/StepTable.h"
#include "panel/remote/RemoteSettings.h"
#include "settings/SettingsKeys.h"

#include <functional>
#include <limits>

namespace orvane::test {
namespace {

namespace keys = settings_keys;

constexpr std::string_view kKeys[] = {
    keys::kFormLeft,     keys::kFormTop,        keys::kAutoHide,  keys::kBaseAddress,
    keys::kDwellSetting, keys::kSweepTime,      keys::kSweepStep, keys::kMultiplier,
    keys::kClockFreq,    keys::k9850Checked,    keys::kPllOn,     keys::kCustomFreqFlag,
    keys::kAppNumber,    keys::kLastFrequency,  keys::kStepIndex, keys::kRemoteEnabled,
    keys::kRemotePort,   keys::kRemoteAllowAll,
};

constexpr std::string_view kExtremes[] = {
    "2147483647", "-2147483648", "9223372036854775807",
    "1e300",      "-1e300",      "1e-300",
    "3.4e38",     "-3.4e38",     "nan",
    "inf",        "-inf",        "0",
    "-1",         "7",           "65536",
};

class StoredValues : public PanelTest {
protected:
    // Everything a person does on a panel in a minute: no step of it may end the program.
    void useThePanel()
    {
        switchOn();
        if (p().model().switchedOn()) {
            EXPECT_TRUE(tuningStep(p().model().state().stepIndex))
                << "STEP has a step to cycle from";
        }
        click(stepButton());
        click(stepButton(), Qt::RightButton);
        click(key(KeypadUnit::kUp));
        click(key(KeypadUnit::kDown), Qt::RightButton);
        click(sweepButton());
        clock.advance(50);
        click(sweepButton());
        click(scanButton());
        clock.advance(3000);
        click(scanButton());
        click(memoryButton());
        click(key(KeypadUnit::kUp));
        click(memoryButton());
        type("7100000");
        enter();
    }
};

TEST_F(StoredValues, AnyValueInAnyKeyLeavesAPanelThatWorks)
{
    BandConfig band = bandRecord(1, "40m", 7000000, 7300000);
    band.memCell(1) = 7010000;
    writeBand(1, band);
    for (std::string_view name : kKeys) {
        for (std::string_view value : kExtremes) {
            SCOPED_TRACE(std::string(name) + "=" + std::string(value));
            panel.reset();
            std::filesystem::remove(dir.path / "Orvane.conf");
            settings = SettingsStore(dir.path / "Orvane.conf", [](const std::string&) {});
            writeSetting(keys::kAppNumber, "1");
            writeSetting(keys::kLastFrequency, "7040000");
            writeSetting(name, value);
            start();

            useThePanel();
            if (!p().model().link().addressable()) {
                EXPECT_FALSE(p().model().switchedOn()) << "no port, so no card to switch on";
            } else if (p().model().band().activeBand == 1) {
                EXPECT_EQ(p().model().state().vfoRegister, 7100000) << "the keypad still tunes";
            }
            p().close();
            takeWrites();
        }
    }
}

TEST_F(StoredValues, AnyNumberInAnyFieldOfABandFileLeavesAPanelThatWorks)
{
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* what;
        std::function<void(BandConfig&)> edit;
    };
    const Case cases[] = {
        {"widest range",
         [](BandConfig& b) {
             b.startFreq = 1;
             b.endFreq = kHighest;
         }},
        {"range at the top",
         [](BandConfig& b) {
             b.startFreq = kHighest - 1;
             b.endFreq = kHighest;
         }},
        {"reversed range",
         [](BandConfig& b) {
             b.startFreq = kHighest;
             b.endFreq = 1;
         }},
        {"offset at the top",
         [](BandConfig& b) {
             b.offsetOn = 1;
             b.offsetFreq = kHighest;
         }},
        {"offset at the bottom",
         [](BandConfig& b) {
             b.offsetOn = 1;
             b.offsetFreq = kLowest;
         }},
        {"correction at the top", [](BandConfig& b) { b.vfoCorrection = kHighest; }},
        {"correction at the bottom", [](BandConfig& b) { b.vfoCorrection = kLowest; }},
        {"cells at both ends",
         [](BandConfig& b) {
             b.memCell(1) = kHighest;
             b.memCell(2) = kLowest;
             b.memCell(20) = -1;
         }},
        {"flag beyond true", [](BandConfig& b) { b.offsetOn = -32768; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.reset();
        BandConfig band = bandRecord(1, "40m", 7000000, 7300000);
        c.edit(band);
        writeBand(1, band);
        writeSetting(keys::kAppNumber, "1");
        writeSetting(keys::kLastFrequency, "7040000");
        start();
        useThePanel();
        p().close();
        takeWrites();
    }
}

} // namespace
} // namespace orvane::test
