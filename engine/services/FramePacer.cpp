/*
 * Paces a loop that calls waitForNextFrame() once per frame, keeping the next slot and the last
 * return time on a steady clock.
 */
#include "engine/services/FramePacer.h"

#include <thread>

namespace engine {

// Zero, negative and NaN rates all fail the comparison and give 60.
FramePacer::FramePacer(double framesPerSecond)
    : frame_(1.0 / (framesPerSecond > 0.0 ? framesPerSecond : 60.0)) {}

double FramePacer::waitForNextFrame() {
  const auto step = std::chrono::duration_cast<Clock::duration>(frame_);
  if (!started_) {
    started_ = true;
    last_ = Clock::now();
    next_ = last_ + step;
    return frame_.count();
  }
  const auto now = Clock::now();
  if (now < next_) {
    std::this_thread::sleep_until(next_);
    // Advances from the slot, not from the wake-up time, so waking 2 ms late does not push later
    // slots back.
    next_ += step;
  } else {
    next_ = now + step;
  }
  const auto current = Clock::now();
  const double elapsed = std::chrono::duration<double>(current - last_).count();
  last_ = current;
  return elapsed;
}

}  // namespace engine
