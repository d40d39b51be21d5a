#pragma once

#include <chrono>

namespace engine {

// Keeps the window's frames on a steady schedule (60 a second by default), whatever the display's
// refresh rate: a frame that finishes early sleeps until its slot. A frame that runs late starts
// the schedule afresh, so a stall is not followed by a burst of catch-up frames.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double framesPerSecond = 60.0);

  // Waits for the next frame's slot and returns the real seconds since the previous one (one
  // frame's worth the first time).
  double waitForNextFrame();

  double frameSeconds() const { return frame_.count(); }

 private:
  std::chrono::duration<double> frame_;
  Clock::time_point next_;
  Clock::time_point last_;
  bool started_ = false;
};

}  // namespace engine
