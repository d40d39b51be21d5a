#pragma once

namespace engine {

class SdlWindow;
class World;

// Hands the window's events to the engine: a left click or a touch becomes a tap at its design
// point (none on the letterbox bars), Escape and the Android back key press the back key, focus
// lost and gained (and a phone's background and foreground) are the app's pause and resume, F11
// switches full screen in and out, typed text and Backspace and Enter go to the text field being
// edited, and closing the window quits.
class SdlEventPump {
 public:
  // Reads every pending event. True once a quit was asked for (now or before).
  static bool poll(World& world, SdlWindow& window);
};

}  // namespace engine
