// The save: a preference database as a damaged disk or a hand-edited copy could leave it.
#include <system_error>

#include "FuzzSupport.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/prefs/SqliteSalvage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  namespace fs = std::filesystem;
  const fs::path folder = fuzz::scratch() / "save";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fuzz::writeFile("save/prefs.db", fuzz::text(data, size));
  const fs::path file = folder / "prefs.db";

  (void)engine::SqliteSalvage::read(file);
  {
    // Whatever the file held, the store opens, and progress can grow again from there.
    auto store = engine::SqlitePreferenceStore::open(file);
    fuzz::check(store != nullptr, "a store always opens");
    fuzz::check(store->persistent(), "a store in a writable folder keeps its changes");
    store->setInt("fuzz coins", 7);
  }
  auto again = engine::SqlitePreferenceStore::open(file);
  fuzz::check(again->getInt("fuzz coins") == 7, "a write after a damaged open is kept");
  return 0;
}
