#include "app/DesktopLoop.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/render/Frontend.h"
#include "engine/services/FramePacer.h"

namespace app {

int DesktopLoop::run(GameApp& game, engine::Frontend& frontend, const Options& options, std::string& error) {
  constexpr int kScreenshotFrames = 60;
  const int frames = options.frames ? *options.frames : (options.screenshot ? kScreenshotFrames : 0);
  // A counted run is a machine's: its frames are fixed 1/60 s steps, so what it plays does not
  // depend on how busy the machine is. A screenshot is drawn as fast as it can be; any other run
  // keeps the window's steady pace.
  const bool fixedSteps = frames > 0;
  const bool paced = !options.screenshot;
  engine::FramePacer pacer;

  for (int frame = 1;; ++frame) {
    if (frontend.pollEvents(game.world())) break;
    const double real = paced ? pacer.waitForNextFrame() : GameApp::kFrameSeconds;
    const double seconds = fixedSteps ? GameApp::kFrameSeconds : real;
    if (options.beforeFrame) options.beforeFrame();
    game.frame(static_cast<float>(seconds));
    if (options.afterFrame) options.afterFrame();
    if (game.quitRequested()) break;
    frontend.draw(game.world());
    const bool last = frames > 0 && frame >= frames;
    if (last && options.screenshot) {
      const auto picture = frontend.readPixels();
      if (!picture || !picture->savePng(*options.screenshot)) {
        error = "cannot write the screenshot " + options.screenshot->string();
        return 1;
      }
      engine::logDebug("screenshot of frame ", frame, " written to ", options.screenshot->string());
    }
    frontend.present();
    if (frame == 1 && options.startedAt) {
      const std::chrono::duration<double, std::milli> delay =
          std::chrono::steady_clock::now() - *options.startedAt;
      engine::logDebug("first frame presented ", delay.count(), " ms after start");
    }
    if (last) break;
  }
  return 0;
}

}  // namespace app
