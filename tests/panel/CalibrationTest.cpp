// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "panel/calibration/CalibrationAssistant.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <fstream>

namespace orvane::test {
namespace {

// The card's 125 MHz oscillator really runs 47.3 ppm high.
constexpr double kNominalMHz = 125.0;
// The true clock works out to 125.0059125 MHz, 5,912.5 Hz above nominal; every expected reading
// below is scaled from it.
constexpr double kTrueMHz = kNominalMHz * (1 + 47.3e-6);
// One step of a 32-bit tuning word at the nominal 125 MHz clock, about 0.0291 Hz. Tests use it as
// the tolerance for landing exactly on a frequency.
constexpr double kWordStepHz = 125e6 / 4294967296.0;

std::string millihertz(double hertz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", hertz);
    return text;
}

// The panel on a band from 1 to 40 MHz at 14,074,000 Hz, its AD9850 on a 125 MHz crystal typed in
// the Reference Oscillator dialog, switched on.
class CalibrationTest : public PanelTest {
protected:
    // The band and clock settings are written before any test calls start(), so the panel finds
    // them when it starts.
    void SetUp() override
    {
        writeBand(1, bandRecord(1, "HF", 1000000, 40000000));
        writeSetting("Last_Frequency", "14074000");
        writeSetting("Clock_Freq", "125");
        writeSetting("Custom Freq Flag", "True");
    }
    // Starting alone leaves the card unloaded; switching on makes it take the displayed frequency,
    // which madeHz then measures.
    void startOn()
    {
        start();
        switchOn();
    }
    // What the card really makes, with its true oscillator.
    double madeHz() { return card().outputMHz(kTrueMHz) * 1e6; }
    // Holds no value while the setting is absent, which is what the refusal tests expect.
    std::optional<std::string> stored() { return settings.read("Reference_Measured_Hz"); }
    QLabel* mark() { return control<QLabel>("ReferenceMark"); }

    // Records a failure, without stopping the test, when the menu item opens no assistant under
    // that object name.
    CalibrationAssistant& openAssistant()
    {
        item("mnuCalibrate")->trigger();
        auto* assistant = p().findChild<CalibrationAssistant*>("CalibrationAssistant");
        EXPECT_NE(assistant, nullptr);
        return *assistant;
    }
    // Finds a control by object name among the assistant's children; records a failure and returns
    // null when there is none.
    template <class T = QWidget> T* in(CalibrationAssistant& assistant, const char* name)
    {
        T* found = assistant.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            ADD_FAILURE() << "no control " << name << " in the assistant";
        return found;
    }
    // Selecting all and deleting first makes the typed text replace what the box held instead of
    // being appended to it.
    void typeInto(CalibrationAssistant& assistant, const char* name, const std::string& text)
    {
        auto* box = in<QLineEdit>(assistant, name);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromStdString(text));
    }
    void push(CalibrationAssistant& assistant, const char* name)
    {
        click(in<QAbstractButton>(assistant, name));
    }
    QString message(CalibrationAssistant& assistant)
    {
        return in<QLabel>(assistant, "CalibrationMessage")->text();
    }
    // An enabled Save button is the sign that the last reading was accepted.
    bool saveOffered(CalibrationAssistant& assistant)
    {
        return in<QPushButton>(assistant, "CalibrationSave")->isEnabled();
    }
};

// Covers a counter reading from first use through a restart.
TEST_F(CalibrationTest, ACounterReadingIsSavedAppliedShownAndKeptAcrossARestart)
{
    startOn();
    // Uncalibrated, the error at 14,074,000 Hz is 14,074,000 × 47.3e-6, about 665.7 Hz, so it must
    // exceed 600 Hz.
    EXPECT_GT(std::abs(madeHz() - 14074000), 600.0) << "uncalibrated, 47.3 ppm off";
    EXPECT_FALSE(mark()->isVisible());

    CalibrationAssistant& assistant = openAssistant();
    // The output fields read as a person types a frequency, not as 1e+07.
    EXPECT_EQ(in<QLineEdit>(assistant, "CounterFrequency")->text(), "10000000");
    EXPECT_EQ(in<QLineEdit>(assistant, "CheckFrequency")->text(), "20000000");
    push(assistant, "CounterPutOut");
    // 10 MHz on the fast crystal comes out at 10,000,473 Hz.
    EXPECT_NEAR(madeHz(), 10e6 * (1 + 47.3e-6), 1.0) << "10 MHz is the default";
    // The reading typed is what the card really made, as a counter would show it.
    typeInto(assistant, "CounterReading", millihertz(madeHz()));
    push(assistant, "CounterUse");
    ASSERT_TRUE(saveOffered(assistant)) << message(assistant).toStdString();
    const QString result = in<QLabel>(assistant, "CalibrationResult")->text();
    EXPECT_TRUE(result.contains("+47.300 ppm")) << result.toStdString();
    EXPECT_TRUE(result.contains("28 MHz")) << result.toStdString();

    // The check at 20 MHz agrees with the first reading to well under a part in 10^9.
    push(assistant, "CheckPutOut");
    // The card is now at the 20 MHz check frequency, so this reading is about 20,000,946 Hz.
    typeInto(assistant, "CheckReading", millihertz(madeHz()));
    push(assistant, "CheckUse");
    EXPECT_TRUE(in<QLabel>(assistant, "CheckResult")->text().contains("ppb"));

    push(assistant, "CalibrationSave");
    ASSERT_TRUE(stored());
    // The saved reference is in hertz, about 125,005,912.5, within a hundredth of a hertz.
    EXPECT_NEAR(std::stod(*stored()), kTrueMHz * 1e6, 0.01);
    EXPECT_EQ(mark()->text(), "Ref +47.300 ppm");
    EXPECT_TRUE(mark()->isVisible());
    // Once the measured clock is used, the tuning word puts the output within one word step of the
    // display.
    EXPECT_NEAR(madeHz(), 14074000, kWordStepHz) << "back on the displayed frequency, exactly";
    EXPECT_EQ(display(), 14074000);

    // Destroying the panel and starting it again shows the setting alone restores the calibration.
    panel.reset();
    startOn();
    EXPECT_NEAR(madeHz(), 14074000, kWordStepHz);
    EXPECT_EQ(mark()->text(), "Ref +47.300 ppm");
}

// Covers readings that must be refused while nothing changes.
TEST_F(CalibrationTest, AReadingThatCannotBeTheCrystalIsRefusedAndNothingChanges)
{
    startOn();
    // The word the card holds before the assistant opens; after Cancel it must hold it again.
    const std::uint32_t word = card().tuningWord();
    CalibrationAssistant& assistant = openAssistant();
    push(assistant, "CounterPutOut");
    // Besides the empty, non-numeric, zero and negative readings, 10011000 and 9989000 lie 1,100
    // ppm above and below the 10 MHz asked for.
    for (const char* reading : {"", "abc", "10 MHz", "0", "-10000473", "10011000", "9989000"}) {
        typeInto(assistant, "CounterReading", reading);
        push(assistant, "CounterUse");
        EXPECT_FALSE(saveOffered(assistant)) << reading;
        EXPECT_FALSE(message(assistant).isEmpty()) << reading;
    }
    push(assistant, "CalibrationCancel");
    EXPECT_FALSE(stored());
    EXPECT_FALSE(p().model().config().measuredReferenceMilliHz);
    EXPECT_EQ(card().tuningWord(), word) << "back on the displayed frequency, uncalibrated";
}

TEST_F(CalibrationTest, KnownStationByZeroBeatInFineStepsOrByTheBeatNote)
{
    startOn();
    CalibrationAssistant& assistant = openAssistant();
    auto* stations = in<QComboBox>(assistant, "StationList");
    stations->setCurrentIndex(stations->findText("WWV / WWVH 10 MHz"));
    EXPECT_EQ(in<QLineEdit>(assistant, "StationFrequency")->text(), "10000000");
    push(assistant, "StationPutOut");

    // Down towards zero beat as one listening would: the largest step the beat still exceeds.
    auto* step = in<QComboBox>(assistant, "FineStep");
    // At most 60 presses, stopping once the beat is within 0.06 Hz of zero.
    for (int presses = 0; presses < 60 && std::abs(madeHz() - 10e6) > 0.06; ++presses) {
        const double beat = madeHz() - 10e6;
        // Starting at the last step and walking down keeps the largest step not larger than the
        // beat. The item data hold the steps in hertz.
        int index = step->count() - 1;
        while (index > 0 && step->itemData(index).toDouble() > std::abs(beat))
            --index;
        step->setCurrentIndex(index);
        push(assistant, beat > 0 ? "FineDown" : "FineUp");
    }
    ASSERT_NEAR(madeHz(), 10e6, 0.06);
    // A beat note of zero says the card is now exactly on the station.
    typeInto(assistant, "BeatNote", "0");
    push(assistant, "StationUse");
    ASSERT_TRUE(assistant.found()) << message(assistant).toStdString();
    // A residual 0.06 Hz at 10 MHz scales by 125/10 at the reference, giving a tolerance of 0.75
    // Hz.
    EXPECT_NEAR(*assistant.found(), kTrueMHz * 1e6, 125e6 * 0.06 / 10e6);

    // At 5 MHz without tuning: the beat note heard, the card above the station.
    stations->setCurrentIndex(stations->findText("WWV / WWVH 5 MHz"));
    push(assistant, "StationPutOut");
    // Untuned at 5 MHz, the card sits 5e6 × 47.3e-6 = 236.5 Hz above the station, and that beat is
    // what is typed.
    typeInto(assistant, "BeatNote", millihertz(madeHz() - 5e6));
    // Index 0 of the side list is taken as the card being above the station.
    in<QComboBox>(assistant, "BeatSide")->setCurrentIndex(0);
    push(assistant, "StationUse");
    ASSERT_TRUE(assistant.found());
    EXPECT_NEAR(*assistant.found(), kTrueMHz * 1e6, 0.02);
    push(assistant, "CalibrationSave");
    // After saving, the card is back on 14,074,000 Hz.
    EXPECT_NEAR(madeHz(), 14074000, kWordStepHz);
}

TEST_F(CalibrationTest, AFreqCalRunGivesTheSlopeAndLeavesTheInterceptToTheReceiver)
{
    startOn();
    // WSJT-X hears each station at the card's error below where it should be, plus its
    // receiver's own 2 Hz, with a little noise, three measurements a station.
    const std::filesystem::path file = dir.path / "fmt.all";
    {
        std::ofstream out(file);
        const double noise[] = {0.15, -0.1, -0.05};
        int second = 0;
        for (int kHz : {2500, 5000, 7850, 10000, 15000, 20000})
            for (double n : noise) {
                // At 10,000 kHz with noise 0.15 the offset is -473 + 2 + 0.15 = -470.85 Hz. The
                // -47.3 ppm slope and the 2 Hz intercept are kept apart by the fit.
                const double offset = -kHz * 1e3 * 47.3e-6 + 2.0 + n;
                char line[96];
                // The columns are time, kHz, 1, 1500, the tone heard, the offset, -20 and 15.
                // Incrementing second gives each of the 18 lines its own time.
                std::snprintf(line, sizeof line, "%06d %6d  1  1500 %9.3f %8.3f  -20  15\n",
                              120000 + second++, kHz, 1500 + offset, offset);
                out << line;
            }
    }
    CalibrationAssistant& assistant = openAssistant();
    // The third tab holds the FreqCal controls used below.
    in<QTabWidget>(assistant, "CalibrationMethods")->setCurrentIndex(2);
    typeInto(assistant, "FreqCalFile", file.string());
    push(assistant, "FreqCalRead");
    ASSERT_TRUE(assistant.found()) << message(assistant).toStdString();
    // The reference comes from the slope of noisy data, so 2 Hz is allowed.
    EXPECT_NEAR(*assistant.found(), kTrueMHz * 1e6, 2.0);
    const QString fit = in<QLabel>(assistant, "FreqCalFit")->text();
    EXPECT_TRUE(fit.contains("Slope -47.3")) << fit.toStdString();
    // The 2 Hz intercept is attributed to the receiver, not to the card's crystal.
    EXPECT_TRUE(fit.contains("not of the reference")) << fit.toStdString();
    EXPECT_TRUE(in(assistant, "FreqCalPlot")->isVisible());

    push(assistant, "CalibrationSave");
    ASSERT_TRUE(stored());
    // The noisy fit leaves a small residual, so 0.3 Hz is allowed here rather than one word step.
    EXPECT_NEAR(madeHz(), 14074000, 0.3);
}

TEST_F(CalibrationTest, FreqCalFilesThatAreNoRunAreRefused)
{
    startOn();
    // The files cover an empty file, a log in another format, a truncated second line, and a
    // single measurement.
    const std::pair<const char*, const char*> files[] = {
        {"empty.all", ""},
        {"ALL.TXT", "231213_120000    14.074 Rx FT8    -12  0.1 1234 CQ K1ABC FN42\n"},
        {"short.all", "120000 2500 1 1500 1499.9 -0.1 -20 25\n120015 5000 1 15"},
        {"one.all", "120000 2500 1 1500 1499.9 -0.1 -20 25\n"},
    };
    CalibrationAssistant& assistant = openAssistant();
    for (const auto& [name, text] : files) {
        // The temporary stream flushes and closes at the end of this statement, before the
        // assistant reads the file.
        std::ofstream(dir.path / name) << text;
        typeInto(assistant, "FreqCalFile", (dir.path / name).string());
        push(assistant, "FreqCalRead");
        EXPECT_FALSE(saveOffered(assistant)) << name;
        EXPECT_FALSE(message(assistant).isEmpty()) << name;
    }
    typeInto(assistant, "FreqCalFile", (dir.path / "missing.all").string());
    push(assistant, "FreqCalRead");
    // A path with no file gets its own message.
    EXPECT_TRUE(message(assistant).contains("no file"));
    EXPECT_FALSE(stored());
}

TEST_F(CalibrationTest, AStoredValueThatCannotBeUsedIsSaidAndLeftAsItIs)
{
    // A non-number, 126 MHz (8,000 ppm from 125), and a negative value: each is reported and kept
    // untouched.
    for (const char* text : {"12abc", "126000000", "-125005912.5"}) {
        writeSetting("Reference_Measured_Hz", text);
        startOn();
        EXPECT_TRUE(noticeLine().contains("not a frequency")) << text;
        EXPECT_FALSE(mark()->isVisible()) << text;
        // The nominal clock leaves the output about 665.7 Hz high, at about 14,074,665.7 Hz.
        EXPECT_NEAR(madeHz(), 14074000 * (1 + 47.3e-6), 1.0) << "the nominal clock, " << text;
        EXPECT_EQ(stored(), text);
        // Each value is written and the panel started fresh, so every iteration sees only its own
        // setting.
        panel.reset();
    }
}

TEST_F(CalibrationTest, AnotherClockAsksWhetherTheCalibrationStillApplies)
{
    // Starts already calibrated to the true clock.
    writeSetting("Reference_Measured_Hz", millihertz(kTrueMHz * 1e6));
    startOn();
    EXPECT_NEAR(madeHz(), 14074000, kWordStepHz);

    // Types a new crystal into the Reference Oscillator dialog and confirms it.
    auto typeCrystal = [this](const char* crystal) {
        item("mnuPgmCustFreq")->trigger();
        auto* box = control<QLineEdit>("RefOscTextBox");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, crystal);
        click(control<QAbstractButton>("RefOscButton"));
    };
    // The answer queued for the next question: keep the measured reference.
    system.answers = {SystemServices::Answer::Yes};
    typeCrystal("125.0001");
    // The calibration is still kept, and exactly one question was asked.
    EXPECT_EQ(system.questions.size(), 1);
    EXPECT_TRUE(stored());
    EXPECT_NEAR(madeHz(), 14074000, kWordStepHz) << "still the measured reference";

    // Answering No discards the calibration and hides the mark.
    system.answers = {SystemServices::Answer::No};
    typeCrystal("125.0002");
    EXPECT_FALSE(stored());
    EXPECT_FALSE(mark()->isVisible());

    // A calibration that cannot belong to the new chip's crystal goes without a question.
    writeSetting("Reference_Measured_Hz", millihertz(kTrueMHz * 1e6));
    panel.reset();
    startOn();
    // The question count before switching chips, so any new question would show.
    const int asked = static_cast<int>(system.questions.size());
    // Switching chips drops the calibration without asking and clears both the setting and the
    // model's copy.
    item("mnuSet9851")->trigger();
    EXPECT_EQ(system.questions.size(), asked);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(p().model().config().measuredReferenceMilliHz);
}

} // namespace
} // namespace orvane::test
