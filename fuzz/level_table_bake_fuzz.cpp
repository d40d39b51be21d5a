// The baked level table (GameData.baked beside the programs) as a program reads it at start: any
// bytes either are refused with a reason or decode to a table that every job can be asked of and
// that bakes back to the very same bytes. The input is tried as a whole file and, so the fuzzer
// gets past the sum, as the table inside a sound file.
#include <string>

#include "FuzzSupport.h"
#include "LevelTableJobs.h"
#include "data/LevelTableBake.h"

namespace {

void decodeAndAsk(std::string_view bytes) {
  std::string why;
  const auto baked = LevelTableBake::decode(bytes, why);
  if (!baked) {
    fuzz::check(!why.empty(), "a refusal says why");
    return;
  }
  fuzz::check(LevelTableBake::encode(baked->parts, baked->text) == bytes,
              "the table bakes back to its bytes");
  const LevelTable table(baked->parts.rootError, baked->parts.levels);
  fuzz::askEveryJob(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto bytes = fuzz::text(data, size);
  decodeAndAsk(bytes);
  decodeAndAsk(LevelTableBake::seal("[]", bytes));
  return 0;
}
