#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "harness/JournalingStore.h"
#include "harness/StoreJournal.h"

namespace harness {
namespace {

using nlohmann::json;

// Feeds the journal the lines a store made before a kill: "a" committed, then a batch of "b" and
// "c" whose end never came.
StoreJournal killedInABatch() {
  StoreJournal journal(json{{"coins", 5}});
  for (const char* line :
       {R"({"op":"set","key":"a","int":1})", R"({"op":"done"})", R"({"op":"begin"})",
        R"({"op":"set","key":"b","float":2.5})", R"({"op":"set","key":"c","string":"x"})"}) {
    EXPECT_TRUE(journal.read(line)) << line;
  }
  return journal;
}

// The save after a kill holds what was committed, or that and the whole batch under way; anything
// else is named.
TEST(StoreJournal, AllowsWhatWasCommittedOrThatWithTheWholeChangeUnderWay) {
  struct Case {
    const char* name;
    json disk;
    const char* problem;  // nullptr: the disk is allowed
  };
  const Case cases[] = {
      {"committed only", {{"coins", 5}, {"a", 1}}, nullptr},
      {"with the whole batch", {{"coins", 5}, {"a", 1}, {"b", 2.5}, {"c", "x"}}, nullptr},
      {"half the batch", {{"coins", 5}, {"a", 1}, {"b", 2.5}}, "landed in part"},
      {"a committed write lost", {{"coins", 5}}, "committed key \"a\" vanished"},
      {"a balance gone down", {{"coins", 4}, {"a", 1}}, "key \"coins\" is 4, committed 5"},
      {"a key from nowhere", {{"coins", 5}, {"a", 1}, {"z", 1}}, "key \"z\" appeared from nowhere"},
  };
  const StoreJournal journal = killedInABatch();
  EXPECT_TRUE(journal.inBatch());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = journal.check(c.disk);
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(c.problem), std::string::npos) << all;
  }
  EXPECT_FALSE(StoreJournal(json::object()).read("not json"));
}

// The writing end and the reading end agree: after each returned change the journal's committed
// state is the store's, a batch that throws leaves nothing under way, and deletes count.
TEST(StoreJournal, FollowsAJournalingStoreChangeForChange) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  JournalingStore store(std::make_unique<engine::MemoryPreferenceStore>(), fds[1]);
  StoreJournal journal(json::object());
  std::string pending;
  auto drain = [&] {
    char chunk[4096];
    // Everything written so far fits in the pipe; read what is there without blocking.
    while (true) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fds[0], &set);
      timeval none{0, 0};
      if (select(fds[0] + 1, &set, nullptr, nullptr, &none) <= 0) break;
      const ssize_t n = read(fds[0], chunk, sizeof chunk);
      if (n <= 0) break;
      pending.append(chunk, static_cast<std::size_t>(n));
    }
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      ASSERT_TRUE(journal.read(pending.substr(0, end)));
    }
  };

  store.setInt("coins", 10);
  store.batch([&] {
    store.setInt("coins", 4);
    store.batch([&] { store.setString("upgrade", "stove 2"); });
  });
  drain();
  EXPECT_EQ(journal.committed(), store.toJson());
  EXPECT_FALSE(journal.changeUnderWay());

  EXPECT_THROW(store.batch([&] {
    store.setInt("coins", 0);
    throw std::runtime_error("the purchase failed");
  }),
               std::runtime_error);
  store.setFloat("speed", 1.25f);
  store.deleteKey("upgrade");
  drain();
  EXPECT_EQ(journal.committed(), store.toJson());
  EXPECT_EQ(journal.committed(), (json{{"coins", 4}, {"speed", 1.25}}));
  EXPECT_FALSE(journal.changeUnderWay());
  EXPECT_EQ(journal.batches(), 2);

  store.deleteAll();
  drain();
  EXPECT_EQ(journal.committed(), json::object());
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace harness
