#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Frontend;
}

namespace app {

class GameApp;

// The windowed frame loop: input, one frame of the game, drawing, at a steady 60 frames a second
// until the player quits. With `frames` it stops after that many, each a fixed 1/60 s step of the
// game whatever the wall clock did; with `screenshot` it runs them (60 by default) as fast as it
// can, writes the last one as a PNG and stops.
class DesktopLoop {
 public:
  struct Options {
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    // Run around every frame of the game, after the player's input is in (the bot plays here).
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    // When the program started; the first frame's delay from it is logged (a debug line).
    std::optional<std::chrono::steady_clock::time_point> startedAt;
  };

  // The process's exit code: 0, or 1 (with `error` set) when the screenshot cannot be written.
  static int run(GameApp& game, engine::Frontend& frontend, const Options& options, std::string& error);
};

}  // namespace app
