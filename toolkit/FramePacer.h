// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "toolkit/Timer.h"

#include <chrono>
#include <functional>
#include <memory>

namespace orvane {

// Shows a changing state at most once per frame. A change after a quiet frame shows as soon as
// the work under way is done (the event loop's next pass: whatever made the change, a load to
// the card, finishes first); changes during the frame that follows are held, and the last of them
// shows when that frame ends, or at flush(). A state that changes a thousand times a second (the
// sweep) so costs the screen, and whoever listens to it, no more than the frame rate, and what
// shows is never more than one frame behind.
class FramePacer {
public:
    using Duration = std::chrono::steady_clock::duration;
    // Twenty pictures a second, three frames of a 60 Hz screen: as fast as the eye follows a
    // number that keeps changing. Faster, the last digits are a blur and the first ones move no
    // smoother, while every picture costs the window, the display server and the listeners on
    // the accessibility bus alike.
    static constexpr Duration kDefaultFrame = std::chrono::milliseconds(50);

    FramePacer(Clock& clock, std::function<void()> show);
    ~FramePacer();

    // The screen's frame; applies from the next frame on.
    void setFrame(Duration frame) { m_frame = frame; }
    // The state changed: shown on the next pass, or when the frame under way ends.
    void changed();
    // A held change is shown now: ahead of a change of another kind that must come after it, or
    // because the changes have stopped and the last one must not wait for the frame's end.
    void flush();

private:
    void show();
    void frameEnded();

    Clock& m_clock;
    std::unique_ptr<Timer> m_frameEnd;
    std::function<void()> m_show;
    Duration m_frame = kDefaultFrame;
    // When the frame under way began; long ago before the first show.
    std::chrono::steady_clock::time_point m_shown = std::chrono::steady_clock::time_point::min();
    bool m_held = false;
};

} // namespace orvane
