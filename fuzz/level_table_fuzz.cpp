// The level table (assets/data/GameData.json) as the economy reads it: the text, the layout check,
// every job, and the validator the tests run over the shipped table.
#include <algorithm>

#include "FuzzSupport.h"
#include "data/LevelTableReader.h"
#include "data/LevelTableValidator.h"
#include "engine/services/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto parsed = engine::JsonText::parse(fuzz::text(data, size));
  if (!parsed.value) return 0;
  const nlohmann::json& table = *parsed.value;
  if (!LevelTableReader::checkRoot(table).empty()) return 0;
  const int levels = std::min(LevelTableReader::levelCount(table), 200);
  for (int level = 0; level <= levels + 1; ++level) {
    const int jobs = std::min(LevelTableReader::jobCount(table, level), 8);
    for (int job = 0; job <= jobs + 1; ++job) {
      const auto read = LevelTableReader::readJob(table, level, job);
      fuzz::check(read.job.has_value() != !read.error.empty(), "a job or an error, never both or neither");
    }
  }
  (void)LevelTableValidator::validate(table);
  return 0;
}
