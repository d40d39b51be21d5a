// Headless scripts, the parser alone (it needs no SDL).
#include <cmath>

#include "FuzzSupport.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  std::string error;
  const auto script = app::Script::parse(fuzz::text(data, size), "fuzz.txt", error);
  fuzz::check(script.has_value() == error.empty(), "a script or an error, never both or neither");
  if (!script) return 0;
  // Commands of other kinds pass unchecked. The upper bound is inclusive, so an advance of exactly
  // kMaxAdvanceSeconds is accepted, while a NaN or an infinity already fails at isfinite.
  for (const auto& command : script->commands()) {
    if (command.kind == app::ScriptCommand::Kind::Advance) {
      fuzz::check(std::isfinite(command.seconds) && command.seconds >= 0.0 &&
                      command.seconds <= app::Script::kMaxAdvanceSeconds,
                  "advances are bounded");
    }
  }
  return 0;
}
