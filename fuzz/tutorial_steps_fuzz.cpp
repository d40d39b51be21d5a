// The tutorial step table (assets/data/TutorialSteps.json), read through the text resources as the
// tutorial reads it.
#include "FuzzSupport.h"
#include "engine/services/TextResources.h"
#include "kitchen/TutorialStepTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  fuzz::writeFile("data/TutorialSteps.json", fuzz::text(data, size));
  const engine::TextResources resources({fuzz::scratch()});
  const TutorialStepTable table = TutorialStepTable::load(&resources);
  // Every id the table holds can be found again.
  for (const auto& chain : table.chains()) fuzz::check(table.chain(chain.id) != nullptr, "chain id found");
  for (const auto& shot : table.oneShots())
    fuzz::check(table.oneShot(shot.id) != nullptr, "one-shot id found");
  return 0;
}
