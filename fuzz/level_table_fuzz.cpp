// The level table (assets/data/GameData.json) as the economy reads it: the text read straight into
// the table, which must refuse what the tree parser refuses with its message and otherwise read as
// the parsed tree does (members named twice, members out of order), every job, and the validator
// the tests run over the shipped table.

#include "FuzzSupport.h"
#include "LevelTableJobs.h"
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
  fuzz::askEveryJob(table);
  (void)LevelTableValidator::validate(table, LevelTableValidator::Rules{});
  return 0;
}
