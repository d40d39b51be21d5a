/*
 * Keeps a list of pending notifications in memory and mirrors it to a JSON file, so that it
 * survives a restart. The constructor loads the file, and each later change to the list rewrites
 * it whole. The pump calls showDue from the frame loop; that takes the due entries out of the
 * list, saves, and then passes them to the display callback. Reading is strict: one bad entry
 * discards the complete schedule.
 */
#include "platform/DesktopNotificationScheduler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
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

// A whole number that `T` holds as it is; a bigger one would be narrowed into another value.
template <typename T>
bool fits(const nlohmann::json& value) {
  // The parser stores non-negative numbers as unsigned and negative ones as signed, so each kind
  // has its own range check. For a 32-bit int, 3000000000 is above 2147483647 and is refused here.
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
}

}  // namespace

DesktopNotificationScheduler::DesktopNotificationScheduler(std::filesystem::path file,
                                                           const engine::WallClock& clock, Display display)
    : file_(std::move(file)), clock_(clock), display_(std::move(display)) {
  load();
}

void DesktopNotificationScheduler::schedule(const LocalNotification& notification) {
  // Refusing at the limit also keeps the saved file readable, since parse rejects a longer list.
  if (pending_.size() >= kMaxPending) {
    engine::logError("notifications: ", kMaxPending, " are pending already; \"", notification.title,
                     "\" is not scheduled");
    return;
  }
  // Stored as an absolute time: a delay of 60 at clock 1000000 falls due at 1060000.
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
  // Saved before anything is displayed, so that a game ending during the loop below does not find
  // the same entries at its next start.
  save();
  for (const auto& p : due) {
    if (!display_ || !display_(p.notification)) {
      engine::logWarning("notifications: the desktop did not show \"", p.notification.title, "\"");
    }
  }
}

std::optional<std::vector<DesktopNotificationScheduler::Pending>> DesktopNotificationScheduler::parse(
    const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an array and
  // so ends as nullopt.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_array() || document.size() > kMaxPending) return std::nullopt;
  std::vector<Pending> read;
  for (const auto& entry : document) {
    // A missing key yields a null value, which fails the number and string tests, so the typed
    // reads below find what they expect.
    if (!entry.is_object() || !fits<int>(entry.value("id", nlohmann::json())) ||
        !fits<std::int64_t>(entry.value("due", nlohmann::json())) ||
        !entry.value("title", nlohmann::json()).is_string() ||
        !entry.value("message", nlohmann::json()).is_string() ||
        !entry.value("icon", nlohmann::json()).is_string()) {
      return std::nullopt;
    }
    Pending p;
    p.notification.id = entry["id"].get<int>();
    p.dueMilliseconds = entry["due"].get<std::int64_t>();
    p.notification.title = entry["title"].get<std::string>();
    p.notification.message = entry["message"].get<std::string>();
    p.notification.smallIcon = entry["icon"].get<std::string>();
    read.push_back(std::move(p));
  }
  return read;
}

void DesktopNotificationScheduler::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const auto size = std::filesystem::file_size(file_, ec);
  std::string text;
  // An oversized or unreadable file leaves the text empty; parse refuses that, so both cases end
  // in the error branch below.
  if (!ec && size <= kMaxFileBytes) {
    std::ifstream in(file_, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto read = parse(text);
  if (!read) {
    engine::logError("notifications: the schedule ", file_.string(), " is damaged; it is dropped");
    return;
  }
  pending_ = std::move(*read);
}

void DesktopNotificationScheduler::save() const {
  nlohmann::json document = nlohmann::json::array();
  for (const auto& p : pending_) document.push_back(toJson(p));
  // Written beside the real file and then renamed over it, so a write that fails here leaves the
  // previous schedule in place.
  auto temporary = file_;
  temporary += ".tmp";
  {
    // The enclosing block closes the stream before the rename, so buffered text goes out first.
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
  // nextCheck_ starts at 0, so the first update checks at once and shows what fell due while the
  // game was closed. A check at 12.3 allows the next from 13.3.
  if (now < nextCheck_) return;
  nextCheck_ = now + 1.0;
  scheduler_.showDue();
}
