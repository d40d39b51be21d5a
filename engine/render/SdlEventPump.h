#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class SdlWindow;
class World;

// Hands the window's events to the engine: the left mouse button and the first finger down become
// the input system's pointer at their design point (a press on the letterbox bars is none; moves and
// the release are followed onto them), the mouse wheel turns at the mouse's point, Escape and the Android
// back key press the back key, focus lost and gained (and a phone's background and foreground) are the app's
// pause and resume, F11 switches full screen in and out, typed text and Backspace and Enter go to the text
// field being edited, and closing the window quits.
class SdlEventPump {
 public:
  // Reads every pending event. True once a quit was asked for (now or before).
  bool poll(World& world, SdlWindow& window);

 private:
  // The finger that is the pointer; the others are ignored until it lifts.
  std::optional<std::int64_t> finger_;
  bool mouseDown_ = false;
};

}  // namespace engine
