// The level table (assets/data/GameData.json) as the economy reads it: the text read straight into
// the table, which must refuse what the tree parser refuses with its message and otherwise read as
// the parsed tree does (members named twice, members out of order), every job, and the validator
// the tests run over the shipped table.
#include <algorithm>

#include "FuzzSupport.h"
#include "data/LevelTableReader.h"
#include "data/LevelTableValidator.h"
#include "engine/services/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto text = fuzz::text(data, size);
  const auto read = LevelTableReader::parse(text);
  const auto parsed = engine::JsonText::parse(text);
  fuzz::check(read.table.has_value() == parsed.value.has_value(),
              "refused exactly when the tree parser refuses");
  if (!parsed.value) {
    fuzz::check(read.error == parsed.error, "the tree parser's refusal");
    return 0;
  }
  fuzz::check(read.error.empty(), "no refusal for JSON");
  const LevelTable& table = *read.table;
  fuzz::check(table == LevelTableReader::read(*parsed.value), "the text reads as its parsed tree");
  fuzz::check(table.rootError() == LevelTableReader::checkRoot(*parsed.value), "the tree's layout");
  if (!table.rootError().empty()) return 0;
  const int levels = std::min(table.levelCount(), 200);
  for (int level = 0; level <= levels + 1; ++level) {
    const int jobs = std::min(table.jobCount(level), 8);
    for (int job = 0; job <= jobs + 1; ++job) {
      const auto one = table.readJob(level, job);
      fuzz::check(one.job.has_value() != !one.error.empty(), "a job or an error, never both or neither");
    }
  }
  (void)LevelTableValidator::validate(table, LevelTableValidator::Rules{});
  return 0;
}
