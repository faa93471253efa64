// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvane {

class FitPlot;

// Finds the frequency the card's oscillator really has, three ways: a counter's reading of an
// output, zero beat (or the beat note) with a standard-frequency station, or the slope of a
// WSJT-X FreqCal run. Each ends in the new reference, its error in ppm and what it moves on the
// bands; Save hands it to the owner, Cancel leaves everything as it was.
class CalibrationAssistant : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // Puts `hertz` out of the chip: the tuning word it got, or none (a message said why).
        std::function<std::optional<std::uint32_t>(double hertz)> putOut;
        double nominalHz = 0; // the oscillator the stored clock stands for
        double inUseHz = 0;   // the one the tuning words are worked out for now
        int factor = 1;       // the AD9851's 6x, when on
    };

    CalibrationAssistant(Host host, QWidget* parent = nullptr);

    // The reference found last, in hertz, while Save is offered.
    std::optional<double> found() const { return m_found; }

signals:
    void saved(qint64 milliHz);

private:
    // A frequency to put out and the reading of it: one for the counter, one for its check.
    struct Reading {
        QLineEdit* frequency = nullptr;
        QLineEdit* reading = nullptr;
        std::optional<std::uint32_t> word;
    };
    QWidget* counterPage();
    QWidget* stationPage();
    QWidget* freqCalPage();
    void addReadingRow(QWidget* page, Reading& row, const QString& name, double defaultHz);
    std::optional<double> referenceFrom(const Reading& row);
    void useCounter();
    void checkCounter();
    void putOutStation();
    void useStation();
    void readFreqCal();
    // Offers `referenceHz` for saving, or refuses it when it cannot be the card's oscillator.
    void offer(double referenceHz, double uncertaintyHz);
    void refuse(const QString& why);

    Host m_host;
    std::optional<double> m_found;
    Reading m_counter;
    Reading m_check;
    QComboBox* m_stations = nullptr;
    QLineEdit* m_stationFrequency = nullptr;
    QComboBox* m_fineStep = nullptr;
    QLabel* m_fineOffset = nullptr;
    double m_stationOffsetHz = 0;
    std::optional<std::uint32_t> m_stationWord;
    QLineEdit* m_beat = nullptr;
    QComboBox* m_beatSide = nullptr;
    QLineEdit* m_freqCalFile = nullptr;
    FitPlot* m_plot = nullptr;
    QLabel* m_fitText = nullptr;
    QLabel* m_checkText = nullptr;
    QLabel* m_result = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace orvane
