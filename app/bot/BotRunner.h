#pragma once

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "app/bot/BotSummary.h"
#include "app/bot/KitchenBot.h"
#include "app/bot/KitchenView.h"
#include "engine/core/Ref.h"

class Customer;
class Table;

namespace app {
class GameApp;
}

namespace app::bot {

// Plays the running kitchen with a KitchenBot through the engine's tap queue, one decision before
// each frame, no faster than one tap per `tapDelay` seconds (a double tap's second tap follows
// 0.15 s after the first, as a finger does). Keeps the count of customers served and lost and
// decides the result from the screen the level ends on.
class BotRunner {
 public:
  struct Options {
    double tapDelay = 0.0;           // seconds between taps (real time of the game's frames)
    double maxGameSeconds = 3600.0;  // a job still open after this is "undecided"
  };

  BotRunner(GameApp& game, int level, int job, Options options);

  // Looks at the kitchen and queues a tap when one is due. True once the job is over (or cannot be
  // played); the summary is then final.
  bool beforeFrame();
  // Bookkeeping of the frame that just ran.
  void afterFrame();
  // Ends the run where it stands: an open job is "undecided".
  void stop();
  bool finished() const { return finished_; }
  const BotSummary& summary() const { return summary_; }

  // Runs fixed 1/60 s frames until the job is over, `maxFrames` ran or the game quit.
  static BotSummary playHeadless(GameApp& game, int level, int job, Options options,
                                 std::optional<int> maxFrames = std::nullopt);

 private:
  struct Visit {
    int number = 0;
    bool timedOut = false;
    bool paying = false;
    bool open = false;
  };

  void finish(const std::string& result);
  void trackCustomers();
  void closeVisit(Visit& visit);
  Visit& visitOf(const Customer& customer);
  double now() const;

  GameApp& game_;
  Options options_;
  KitchenBot bot_;
  KitchenView view_;  // read again before each frame, into the same lists
  engine::Ref<Table> table_;
  BotSummary summary_;
  bool finished_ = false;
  double startGameTime_ = 0.0;
  double startRealTime_ = 0.0;
  std::chrono::steady_clock::time_point startWall_;
  double nextTapAt_ = 0.0;
  engine::Ref<engine::GameObject> followUp_;  // the second tap of a double tap goes here
  double followUpAt_ = 0.0;
  // Keyed by handle, so a customer freed and another made at its address never share a visit.
  std::vector<std::pair<engine::Ref<const Customer>, Visit>> visits_;
};

}  // namespace app::bot
