// Preference store speed: single durable writes to the SQLite store (goal: 5,000/s or more) and
// reads, which memory serves (goal: well under a microsecond).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temp folder holding `keys` entries "Unlock_Item_Status<i>", removed at the end.
class BenchStore {
 public:
  explicit BenchStore(int keys) {
    engine::Log::setQuiet(true);
    std::string pattern = (fs::temp_directory_path() / "panquette-prefs-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_ = engine::SqlitePreferenceStore::open(dir_ / "preferences.db");
    store_->batch([&] {
      for (int i = 0; i < keys; ++i) store_->setInt(key(i), i);
    });
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  // Closes the store, so that another connection has the file to itself; the folder stays.
  void close() { store_.reset(); }
  static std::string key(int i) { return "Unlock_Item_Status" + std::to_string(i); }
  engine::SqlitePreferenceStore& operator*() { return *store_; }
  engine::SqlitePreferenceStore* operator->() { return store_.get(); }

 private:
  fs::path dir_;
  std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

constexpr int kKeys = 500;

void BM_SqliteSetInt(benchmark::State& state) {
  BenchStore store(kKeys);
  int i = 0;
  // Values above the seeded ones, so that every set changes its key (a set of the held value
  // writes nothing).
  for (auto _ : state) {
    store->setInt(BenchStore::key(i % kKeys), kKeys + i);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt)->UseRealTime();

void BM_SqliteSetString(benchmark::State& state) {
  BenchStore store(kKeys);
  const std::string value(64, 's');
  int i = 0;
  for (auto _ : state) {
    store->setString("name" + std::to_string(i % kKeys), value + std::to_string(i));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetString)->UseRealTime();

// Ten writes made durable together, as at the end of a level.
void BM_SqliteBatchOfTen(benchmark::State& state) {
  BenchStore store(kKeys);
  int i = 0;
  for (auto _ : state) {
    store->batch([&] {
      for (int k = 0; k < 10; ++k) store->setInt(BenchStore::key((i + k) % kKeys), kKeys + i);
    });
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_SqliteBatchOfTen)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
  BenchStore store(kKeys);
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back(BenchStore::key(i));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->getInt(keys[i++ % keys.size()], -1));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetAbsentKey(benchmark::State& state) {
  BenchStore store(kKeys);
  const std::string key = "First_Level_Status77";
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key, 0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetAbsentKey);

void BM_SqliteGetString(benchmark::State& state) {
  BenchStore store(kKeys);
  store->setString("PlayerName", std::string(64, 'n'));
  const std::string key = "PlayerName";
  for (auto _ : state) benchmark::DoNotOptimize(store->getString(key));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetString);

void BM_SqliteOpen(benchmark::State& state) {
  BenchStore store(kKeys);
  const fs::path file = store->file();
  for (auto _ : state) benchmark::DoNotOptimize(engine::SqlitePreferenceStore::open(file));
}
BENCHMARK(BM_SqliteOpen)->Unit(benchmark::kMillisecond);

// A game's start and quit on its save: open, set a few keys to the values they hold, close.
void BM_SqliteStartWithNothingNew(benchmark::State& state) {
  BenchStore store(kKeys);
  const fs::path file = store->file();
  store.close();
  for (auto _ : state) {
    auto save = engine::SqlitePreferenceStore::open(file);
    for (int i = 0; i < 8; ++i) save->setInt(BenchStore::key(i), i);
  }
}
BENCHMARK(BM_SqliteStartWithNothingNew)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
