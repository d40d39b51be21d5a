#include "platform/DesktopNotificationScheduler.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/WallClock.h"

namespace {

constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

nlohmann::json toJson(const DesktopNotificationScheduler::Pending& p) {
  return {{"id", p.notification.id},
          {"due", p.dueMilliseconds},
          {"title", p.notification.title},
          {"message", p.notification.message},
          {"icon", p.notification.smallIcon}};
}

}  // namespace

DesktopNotificationScheduler::DesktopNotificationScheduler(std::filesystem::path file,
                                                           const engine::WallClock& clock, Display display)
    : file_(std::move(file)), clock_(clock), display_(std::move(display)) {
  load();
}

void DesktopNotificationScheduler::schedule(const LocalNotification& notification) {
  if (pending_.size() >= kMaxPending) {
    engine::logError("notifications: ", kMaxPending, " are pending already; \"", notification.title,
                     "\" is not scheduled");
    return;
  }
  pending_.push_back({notification, clock_.localMilliseconds() + notification.delaySeconds * 1000});
  engine::logDebug("notification scheduled: ", notification.title, " in ", notification.delaySeconds, " s");
  save();
}

void DesktopNotificationScheduler::cancelAll() {
  pending_.clear();
  save();
}

void DesktopNotificationScheduler::showDue() {
  const std::int64_t now = clock_.localMilliseconds();
  std::vector<Pending> due;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.dueMilliseconds > now) return false;
    due.push_back(p);
    return true;
  });
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(),
                   [](const Pending& a, const Pending& b) { return a.dueMilliseconds < b.dueMilliseconds; });
  save();
  for (const auto& p : due) {
    if (!display_ || !display_(p.notification)) {
      engine::logWarning("notifications: the desktop did not show \"", p.notification.title, "\"");
    }
  }
}

void DesktopNotificationScheduler::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const auto size = std::filesystem::file_size(file_, ec);
  nlohmann::json document;
  if (!ec && size <= kMaxFileBytes) {
    std::ifstream in(file_, std::ios::binary);
    document = nlohmann::json::parse(in, nullptr, false);
  }
  bool good = document.is_array() && document.size() <= kMaxPending;
  std::vector<Pending> read;
  for (const auto& entry : good ? document : nlohmann::json::array()) {
    if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer() ||
        !entry.value("due", nlohmann::json()).is_number_integer() ||
        !entry.value("title", nlohmann::json()).is_string() ||
        !entry.value("message", nlohmann::json()).is_string() ||
        !entry.value("icon", nlohmann::json()).is_string()) {
      good = false;
      break;
    }
    Pending p;
    p.notification.id = entry["id"].get<int>();
    p.dueMilliseconds = entry["due"].get<std::int64_t>();
    p.notification.title = entry["title"].get<std::string>();
    p.notification.message = entry["message"].get<std::string>();
    p.notification.smallIcon = entry["icon"].get<std::string>();
    read.push_back(std::move(p));
  }
  if (!good) {
    engine::logError("notifications: the schedule ", file_.string(), " is damaged; it is dropped");
    return;
  }
  pending_ = std::move(read);
}

void DesktopNotificationScheduler::save() const {
  nlohmann::json document = nlohmann::json::array();
  for (const auto& p : pending_) document.push_back(toJson(p));
  auto temporary = file_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
      engine::logError("notifications: the schedule cannot be written to ", file_.string());
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file_, ec);
  if (ec) engine::logError("notifications: the schedule cannot be written to ", file_.string());
}

void DesktopNotificationPump::afterUpdate(engine::World& world) {
  const double now = world.time().unscaledTime();
  if (now < nextCheck_) return;
  nextCheck_ = now + 1.0;
  scheduler_.showDue();
}
