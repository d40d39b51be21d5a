/*
 * Drives one kitchen job from start to result. Before a frame it reads the table into a view, ends
 * the job if the screen or a time limit says so, and otherwise queues at most one tap; after the
 * frame it updates the customers' visits. The two calls alternate around each frame, as in
 * playHeadless, because visits are judged from the state a frame leaves behind. Tap pacing runs on
 * unscaled time.
 */
#include "app/bot/BotRunner.h"

#include "app/GameApp.h"
#include "app/bot/KitchenView.h"
#include "app/bot/TapAim.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Table.h"

namespace app::bot {
namespace {

constexpr double kDoubleTapGap = 0.15;

}  // namespace

BotRunner::BotRunner(GameApp& game, int level, int job, Options options)
    : game_(game), options_(options), startWall_(std::chrono::steady_clock::now()) {
  summary_.level = level;
  summary_.job = job;
  summary_.tapDelay = options.tapDelay;
  summary_.seed = game.seed();
  startGameTime_ = game.world().time().time();
  startRealTime_ = now();
  nextTapAt_ = startRealTime_;
  if (Table* table = KitchenView::findTable(game.world())) table_ = engine::Ref<Table>(table);
}

double BotRunner::now() const { return game_.world().time().unscaledTime(); }

bool BotRunner::beforeFrame() {
  if (finished_) return true;
  Table* table = table_.get();
  if (!table) {
    finish("unsupported kitchen");
    return true;
  }
  KitchenView::read(*table, view_);
  const KitchenView& view = view_;
  switch (view.screen) {
    case KitchenView::Screen::Complete:
    case KitchenView::Screen::Rate:
      finish("success");
      return true;
    case KitchenView::Screen::Fail:
      finish(table->sideTargetStatus ? "side target broken" : "task missed");
      return true;
    case KitchenView::Screen::ContinueOffer:
      // The offer wants an advert or a booster, which the bot does not spend: the task is missed.
      finish("task missed");
      return true;
    case KitchenView::Screen::Playing:
      break;
  }
  if (!KitchenBot::knows(view.restaurant)) {
    finish("unsupported kitchen");
    return true;
  }
  // Real time too, so a game left frozen cannot hold the bot for ever.
  if (game_.world().time().time() - startGameTime_ > options_.maxGameSeconds ||
      now() - startRealTime_ > 2.0 * options_.maxGameSeconds) {
    // With the default limit of 3600 s, the job ends after more than 3600 s of game time or 7200 s
    // of unscaled time.
    finish("undecided");
    return true;
  }

  auto* input = game_.world().system<engine::InputSystem>();
  const double t = now();
  if (engine::GameObject* target = followUp_.get(); target && t >= followUpAt_) {
    // Cleared before the aim is tried, so a target that cannot be hit costs this frame but does
    // not block later decisions.
    followUp_.reset();
    if (const auto point = TapAim::pointOn(game_.world(), *target)) {
      input->tapAt(*point);
      ++summary_.taps;
      nextTapAt_ = t + options_.tapDelay;
    }
    return false;
  }
  // A pending second tap holds back new decisions even when the delay has passed. With a delay of
  // 0.1, a double tap at 10.0 is followed at about 10.15, and the next decision waits until about
  // 10.25.
  if (followUp_ || t < nextTapAt_) return false;
  const auto tap = bot_.next(view, game_.world(), t);
  if (!tap) return false;
  engine::logDebug("bot: ", tap->what, " at (", tap->point.x, ", ", tap->point.y, ")");
  input->tapAt(tap->point);
  ++summary_.taps;
  bot_.tapped(*tap, view, t);
  nextTapAt_ = t + options_.tapDelay;
  if (tap->doubleTap) {
    followUp_ = engine::Ref<engine::GameObject>(tap->target);
    followUpAt_ = t + kDoubleTapGap;
  }
  return false;
}

void BotRunner::afterFrame() {
  if (!finished_) trackCustomers();
}

void BotRunner::stop() {
  if (!finished_) finish("undecided");
}

void BotRunner::closeVisit(Visit& visit) {
  if (!visit.open) return;
  visit.open = false;
  // Both flags stick once set during a visit, so a customer who timed out counts as lost even if
  // it was also seen paying.
  if (visit.paying && !visit.timedOut) {
    ++summary_.customersServed;
  } else {
    ++summary_.customersLost;
  }
}

// Finds or adds the customer's visit after dropping those whose handle is dead. The reference
// points into a vector this call may shrink or grow, so it holds only until the next call.
BotRunner::Visit& BotRunner::visitOf(const Customer& customer) {
  // A customer that is gone ended its visit unserved.
  for (auto it = visits_.begin(); it != visits_.end();) {
    if (it->first) {
      ++it;
      continue;
    }
    closeVisit(it->second);
    it = visits_.erase(it);
  }
  for (auto& [ref, visit] : visits_) {
    if (ref.get() == &customer) return visit;
  }
  return visits_.emplace_back(engine::Ref<const Customer>(&customer), Visit{}).second;
}

void BotRunner::trackCustomers() {
  const Table* table = table_.get();
  const CustomerManager* queue = table ? table->customerManager.get() : nullptr;
  if (!queue) return;
  for (const auto& ref : queue->customer) {
    const Customer* c = ref.get();
    if (!c) continue;
    Visit& visit = visitOf(*c);
    if (visit.open && (visit.number != c->visitNumber() || !c->isSent)) closeVisit(visit);
    if (!c->isSent) continue;
    // A closed visit is not reopened under the same number: after visit 3 closes, only a different
    // number starts a new one. The default number 0 therefore counts as already seen.
    if (!visit.open && visit.number != c->visitNumber()) visit = Visit{c->visitNumber(), false, false, true};
    if (!visit.open) continue;
    visit.timedOut = visit.timedOut || c->isTimeOut;
    visit.paying = visit.paying || c->isPaying();
  }
}

void BotRunner::finish(const std::string& result) {
  finished_ = true;
  summary_.result = result;
  summary_.wallMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startWall_).count();
  summary_.gameSeconds = game_.world().time().time() - startGameTime_;
  // If the table is gone, coins, dishes and thumbs stay at zero.
  if (const Table* table = table_.get()) {
    summary_.coins = table->currentCoins;
    summary_.dishes = table->serveDishes;
    summary_.thumbs = table->thumbsUp;
  }
  // Customers still seated when the job ended are neither.
  engine::logDebug("bot: level ", summary_.level, " job ", summary_.job, ": ", result);
}

BotSummary BotRunner::playHeadless(GameApp& game, int level, int job, Options options,
                                   std::optional<int> maxFrames) {
  BotRunner runner(game, level, job, options);
  for (int frame = 0; !runner.beforeFrame(); ++frame) {
    // The limit is tested after beforeFrame, so a job that ends on the last allowed frame keeps
    // its real result: with maxFrames at 600, the look after frame 600 can still report success.
    if ((maxFrames && frame >= *maxFrames) || game.quitRequested()) {
      runner.stop();
      break;
    }
    game.frame(GameApp::kFrameSeconds);
    runner.afterFrame();
  }
  return runner.summary();
}

}  // namespace app::bot
