// The desktop's notification schedule file, as a crash or a hand edit could leave it.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/DesktopNotificationScheduler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const std::string text(fuzz::text(data, size));
  const auto read = DesktopNotificationScheduler::parse(text);
  if (!read) return 0;
  fuzz::check(read->size() <= DesktopNotificationScheduler::kMaxPending, "the schedule is capped");
  // Every accepted entry holds the numbers the file wrote, not narrowed ones.
  const auto document = nlohmann::json::parse(text);
  for (std::size_t i = 0; i < read->size(); ++i) {
    const auto& entry = document.at(i);
    fuzz::check(entry.at("id") == (*read)[i].notification.id, "an id keeps its value");
    fuzz::check(entry.at("due") == (*read)[i].dueMilliseconds, "a due time keeps its value");
    fuzz::check(entry.at("title") == (*read)[i].notification.title, "a title keeps its text");
  }
  return 0;
}
