#pragma once

#include <cstdint>

namespace orvane {

class FrontPanel;
struct LoadResult;

// The display as the panel's frequency register, as far as the window shows it: the
// out-of-range error, the reason a load was refused, and the offset and tuning-word views.
class DisplayRegister {
public:
    explicit DisplayRegister(FrontPanel& panel);

    // An entry outside the band: beep, the violated limit blinking, "Out of Range". Neither the
    // VFO register nor the synthesizer changes.
    void showRangeError(std::int32_t limit);
    // Ends the blinking and empties the error text; clears the range flags.
    void clearRangeError();

    // View > Frequency Offset.
    void toggleOffsetView();

private:
    // After each load the panel tried: the tuning-word views, or why nothing was sent.
    void showLoad(const LoadResult& load);
    void showRefusal(bool refused);

    FrontPanel& m_panel;
    bool m_refusalShown = false;
};

} // namespace orvane
