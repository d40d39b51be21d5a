#include "app/DesktopLoop.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/render/Frontend.h"
#include "engine/services/FramePacer.h"

namespace app {

int DesktopLoop::run(GameApp& game, engine::Frontend& frontend, const Options& options, std::string& error) {
  constexpr int kScreenshotFrames = 60;
  const bool fixedSteps = options.screenshot.has_value();
  const int frames = options.frames ? *options.frames : (fixedSteps ? kScreenshotFrames : 0);
  engine::FramePacer pacer;

  for (int frame = 1;; ++frame) {
    if (frontend.pollEvents(game.world())) break;
    const double seconds = fixedSteps ? GameApp::kFrameSeconds : pacer.waitForNextFrame();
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
    if (last) break;
  }
  return 0;
}

}  // namespace app
