// Reading scene files costs time linear in their size, hostile ones included: a file nested far
// too deeply is refused after one scan, template instances and long child lists merge without
// copying or searching again, and a long build list is checked in one pass. Each benchmark reports
// its complexity over a range of sizes; an O(N^2) fit means a regression.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneLoader.h"
#include "engine/testing/TempDir.h"

namespace {

using engine::test::TempDir;

// Reserving the exact final size first keeps the string from growing step by step, so building
// even the largest input stays linear in n.
std::string repeated(const std::string& piece, long n) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) out += piece;
  return out;
}

// Writes the text once, outside the timed loop, so each iteration times a full read of the file
// from disk by validateScene. The errors are counted but never judged: a refused file is timed
// just as an accepted one is.
void validate(benchmark::State& state, const std::string& text) {
  engine::Log::setQuiet(true);
  TempDir dir;
  dir.write("Bench.json", text);
  for (auto _ : state) {
    const auto result = engine::validateScene(dir.path() / "Bench.json");
    benchmark::DoNotOptimize(result.errors.size());
  }
  // The complexity fit runs over the benchmark's argument, the number of repeated pieces, not over
  // bytes, so callers must build their text from the same range(0).
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Openers and closers are repeated equally often, so the JSON is well formed and depth is the only
// thing wrong with it: n = 2 gives one object "A" holding another, whose child list is empty.
void BM_RefuseDeeplyNestedScene(benchmark::State& state) {
  const long n = state.range(0);
  validate(state,
           R"({"objects": [)" + repeated(R"({"name": "A", "children": [)", n) + repeated("]}", n) + "]}");
}
BENCHMARK(BM_RefuseDeeplyNestedScene)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

// Each instance overrides only "Label", so "Icon" has to come from the template every time.
void BM_ExpandTemplateInstances(benchmark::State& state) {
  const long n = state.range(0);
  std::string objects;
  for (long i = 0; i < n; ++i) {
    // The std::string wrapper is needed because two character pointers cannot be added; the first
    // element gets no comma.
    objects += (i ? "," : "") + std::string(R"({"template": "Card", "name": "Card )") + std::to_string(i) +
               R"(", "children": [{"name": "Label", "active": false}]})";
  }
  validate(state, R"({"templates": {"Card": {"name": "Card", "components": [{"type": "Image"}],
      "children": [{"name": "Label"}, {"name": "Icon", "components": [{"type": "Image"}]}]}},
      "objects": [)" + objects +
                      "]}");
}
BENCHMARK(BM_ExpandTemplateInstances)->RangeMultiplier(4)->Range(1 << 6, 1 << 12)->Complexity();

// Overrides name the template's children in reverse: for n = 3, C2, C1, C0 against C0, C1, C2. A
// search from the front for each one would take 3 + 2 + 1 steps, growing with the square of n.
void BM_MergeLongChildList(benchmark::State& state) {
  const long n = state.range(0);
  std::string children;
  std::string overrides;
  for (long i = 0; i < n; ++i) {
    children += (i ? "," : "") + std::string(R"({"name": "C)") + std::to_string(i) + "\"}";
    overrides +=
        (i ? "," : "") + std::string(R"({"name": "C)") + std::to_string(n - 1 - i) + R"(", "tag": "t"})";
  }
  validate(state, R"({"templates": {"Row": {"name": "Row", "children": [)" + children +
                      R"(]}}, "objects": [{"template": "Row", "children": [)" + overrides + "]}]}");
}
BENCHMARK(BM_MergeLongChildList)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity();

// Object i links to object n - 1 - i, so with n = 4 O0 points at O3 and O3 at O0. Half the links
// therefore name a sibling that comes later in the file.
void BM_ResolveLinksAmongManySiblings(benchmark::State& state) {
  const long n = state.range(0);
  std::string objects;
  for (long i = 0; i < n; ++i) {
    objects += (i ? "," : "") + std::string(R"({"name": "O)") + std::to_string(i) +
               R"(", "components": [{"type": "InputField", "textComponent": "/O)" +
               std::to_string(n - 1 - i) + R"(#Text"}, {"type": "Text"}]})";
  }
  validate(state, R"({"objects": [)" + objects + "]}");
}
BENCHMARK(BM_ResolveLinksAmongManySiblings)->RangeMultiplier(4)->Range(1 << 8, 1 << 14)->Complexity();

// Has its own loop because the build list goes through SceneBuildList::read, not validateScene.
// The names S0, S1 and so on are all distinct.
void BM_ReadLongBuildList(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const long n = state.range(0);
  std::string names;
  for (long i = 0; i < n; ++i) names += (i ? ",\"S" : "\"S") + std::to_string(i) + "\"";
  TempDir dir;
  dir.write("build.json", R"({"scenes": [)" + names + "]}");
  for (auto _ : state) {
    const auto list = engine::SceneBuildList::read(dir.path() / "build.json");
    benchmark::DoNotOptimize(list.size());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_ReadLongBuildList)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity();

}  // namespace

BENCHMARK_MAIN();
