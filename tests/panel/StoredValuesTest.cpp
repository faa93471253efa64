// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file holding the most extreme text a hand can write, and the panel
// then used as a person would: started, switched on, stepped, swept, scanned and closed. Under
// the sanitizer build any overflow or undefined conversion on the way ends the test program.

#include "PanelFixture.h"
#include "panel/model/StepTable.h"
#include "panel/model/SynthConfigMenu.h"
#include "panel/remote/RemoteSettings.h"
#include "settings/SettingsKeys.h"
#include "synth/TuningWord.h"

#include <QStringList>
#include <algorithm>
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

// The log's lines while it lives.
class LoggedLines {
public:
    LoggedLines()
    {
        sink() = &m_lines;
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { *sink() << text; });
    }
    ~LoggedLines()
    {
        qInstallMessageHandler(m_previous);
        sink() = nullptr;
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    // The lines that begin with `start`.
    qsizetype startingWith(const QString& start) const
    {
        return std::ranges::count_if(m_lines,
                                     [&](const QString& line) { return line.startsWith(start); });
    }
    const QStringList& lines() const { return m_lines; }

private:
    static QStringList*& sink()
    {
        static QStringList* lines = nullptr;
        return lines;
    }
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Each key with values it cannot be used with (nothing, zero, negative, beyond its type or its
// range, NaN, text, a multiplier or port the hardware does not have) and values that are kept
// although no menu item offers them. The panel is switched on twice, tuned by the keypad and
// swept: an unusable value is named once, a kept one never, and the word the card takes is the
// one for the frequency shown, from a port, clock and output scaling the hardware has.
TEST_F(StoredValues, AnUnusableStoredValueIsNamedOnceAndNoLoadIsEverWrong)
{
    struct Case {
        std::string_view key;
        std::vector<std::string_view> unusable;
        std::vector<std::string_view> kept;
        std::string_view alsoKey = {}; // a setting without which the key is not read
        std::string_view alsoValue = {};
    };
    const Case cases[] = {
        {keys::kBaseAddress,
         {"0", "-1", "1", "4", "889", "65532", "2147483647", "nan", "LPT1"},
         {"632", "956"}},
        {keys::kMultiplier, {"0", "-1", "3", "8", "32767", "40000", "nan", "X2"}, {"2", "4"}},
        {keys::kClockFreq,
         {"0", "-1", "-100", "3.4e38", "1e39", "5000", "nan", "inf", "fast"},
         {"125", "30", "4000"}},
        {keys::kSweepStep, {"0", "-1", "-1000000", "2147483648", "nan", "wide"}, {"5", "250000"}},
        {keys::kSweepTime, {"-1", "-2147483648", "slow"}, {"5", "2000", "1e3"}},
        {keys::kDwellSetting, {"-1", "-1000", "3000000000", "long"}, {"1500", "20000"}},
        {keys::kStepIndex, {"0", "7", "-1", "40000", "fine"}, {"3", "6"}},
        {keys::kAppNumber, {"16", "-1", "40000", "forty"}, {"0", "2"}},
        {keys::kLastFrequency, {"-1", "-3006000000", "1e300", "nan", "here"}, {"7100000"}},
        {keys::k9850Checked, {"yes", "AD9850"}, {"true", "FALSE", "0"}},
        {keys::kPllOn, {"on"}, {"True"}, keys::k9850Checked, "False"},
        {keys::kCustomFreqFlag, {"custom"}, {"False"}},
        {keys::kAutoHide, {"off"}, {"false"}},
        {keys::kRemotePort, {"0", "-1", "65536", "rigctl"}, {"4533"}},
    };
    const BandConfig band = bandRecord(1, "40m", 7000000, 7300000);
    writeBand(1, band);
    for (const Case& c : cases) {
        std::vector<std::pair<std::string_view, bool>> values;
        for (std::string_view value : c.unusable)
            values.emplace_back(value, true);
        for (std::string_view value : c.kept)
            values.emplace_back(value, false);
        for (const auto& [value, unusable] : values) {
            SCOPED_TRACE(std::string(c.key) + "=" + std::string(value));
            panel.reset();
            std::filesystem::remove(dir.path / "Orvane.conf");
            settings = SettingsStore(dir.path / "Orvane.conf", [](const std::string&) {});
            writeSetting(keys::kAppNumber, "1");
            writeSetting(keys::kLastFrequency, "7040000");
            // A stored clock is only used as a typed crystal.
            writeSetting(keys::kCustomFreqFlag, "True");
            if (!c.alsoKey.empty())
                writeSetting(c.alsoKey, c.alsoValue);
            writeSetting(c.key, value);
            const LoggedLines log;
            start();
            switchOn();
            switchOn(); // off
            switchOn();
            if (p().model().band().activeBand == 1) {
                type("7050000");
                enter();
            }
            const SynthConfig& config = p().model().config();
            EXPECT_TRUE(std::ranges::find(kPortBases, config.portBase) != kPortBases.end());
            EXPECT_TRUE(std::ranges::find(kOutputMultipliers, config.outputMultiplier) !=
                        kOutputMultipliers.end());
            EXPECT_TRUE(usableClock(config.refClockMHz));
            const SimulatedCard& card = port.sim.card(static_cast<std::uint16_t>(config.portBase));
            const double shownMHz = display() / 1e6;
            const double word = tuningWord(shownMHz, config.outputMultiplier, config.refClockMHz);
            if (refusalFor(shownMHz, word, config.refClockMHz) == LoadRefusal::None) {
                if (shownMHz > 0) {
                    EXPECT_NE(card.tuningWord(), 0u);
                }
                EXPECT_EQ(card.tuningWord(), static_cast<std::uint32_t>(word));
            }

            click(sweepButton());
            clock.advance(200);
            click(sweepButton());
            // The last step's word: never beyond the sweep's end (the band's), never below its
            // start.
            if (card.tuningWord() != 0) {
                const auto wordFor = [&](double hertz) {
                    return tuningWord(hertz / 1e6, config.outputMultiplier, config.refClockMHz);
                };
                EXPECT_GE(card.tuningWord(), wordFor(band.startFreq));
                EXPECT_LE(card.tuningWord(), wordFor(band.endFreq));
            }
            p().close();
            EXPECT_EQ(log.startingWith(QString::fromLatin1("Setting %1 holds")
                                           .arg(QLatin1StringView(c.key.data(), c.key.size()))),
                      unusable ? 1 : 0)
                << log.lines().join(QLatin1Char('\n')).toStdString();
            // Saved within the band it belongs to (none is active after an empty record).
            if (p().model().band().activeBand == 1) {
                const double saved = settings.readDouble(keys::kLastFrequency, -1);
                EXPECT_GE(saved, band.startFreq);
                EXPECT_LE(saved, band.endFreq);
            }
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
