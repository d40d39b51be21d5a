// Behaviour every backend shares, run against the memory store and the SQLite store. reopen()
// is a no-op for memory and a close-and-open for SQLite, so each check also covers persistence.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using prefs_test::LogCapture;
using prefs_test::TempDir;

// Both backends offer a store member and reopen(), which is all the typed tests use of TypeParam.
struct MemoryBackend {
  std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
  void reopen() {}
};

// The folder is declared before the store, so it exists when the database is opened and is removed
// only after the store has closed it.
struct SqliteBackend {
  TempDir dir;
  std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::open(dir.path() / "prefs.db");
  void reopen() {
    // Closes first on purpose: a plain assignment would open the second store while the first
    // still held the file. Pointers and references to the old store dangle after this.
    store.reset();
    store = SqlitePreferenceStore::open(dir.path() / "prefs.db");
  }
};

template <class Backend>
class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Makes an error logged by a backend fail the test even when the values read back correctly. The
  // backend is a local of the test body and is gone by now, so errors logged while closing count
  // too.
  void TearDown() override { EXPECT_TRUE(log_.errors().empty()) << log_.joined(); }

  LogCapture log_;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends);

// What reading "k" should give; nullopt means the caller's default.
struct Expected {
  // Kept apart from the optionals because a key can be present and still give the default, when it
  // is read as a type it does not hold.
  bool present = false;
  std::optional<int> asInt;
  std::optional<float> asFloat;
  std::optional<std::string> asString;
};

// Fills one optional and leaves the others empty, so the expectation also says that the other two
// getters return their defaults.
Expected holdsInt(int value) {
  Expected e;
  e.present = true;
  e.asInt = value;
  return e;
}
Expected holdsFloat(float value) {
  Expected e;
  e.present = true;
  e.asFloat = value;
  return e;
}
Expected holdsString(std::string value) {
  Expected e;
  e.present = true;
  e.asString = std::move(value);
  return e;
}

// One sequence of writes and what reading "k" must give afterwards; the name appears in the trace
// of a failure.
struct SemanticsCase {
  const char* name;
  std::function<void(PreferenceStore&)> writes;
  Expected expected;
};

// Reads the key as all three types. After setInt("k", 42) that gives 42, -7.5 and "default". No
// case stores one of these defaults, so a fallback cannot pass for a stored value.
void expectReads(const PreferenceStore& store, const Expected& expected) {
  EXPECT_EQ(store.hasKey("k"), expected.present);
  EXPECT_EQ(store.getInt("k", -7), expected.asInt.value_or(-7));
  EXPECT_EQ(store.getFloat("k", -7.5f), expected.asFloat.value_or(-7.5f));
  EXPECT_EQ(store.getString("k", "default"), expected.asString.value_or("default"));
}

TYPED_TEST(PreferenceStoreTest, EachKeyHoldsOneValueOfOneType) {
  const std::vector<SemanticsCase> cases = {
      {"absent key reads the defaults", [](PreferenceStore&) {}, {}},
      {"int reads only as int", [](PreferenceStore& s) { s.setInt("k", 42); }, holdsInt(42)},
      {"float reads only as float", [](PreferenceStore& s) { s.setFloat("k", 2.5f); }, holdsFloat(2.5f)},
      {"string reads only as string", [](PreferenceStore& s) { s.setString("k", "text"); },
       holdsString("text")},
      {"a stored zero is not the default", [](PreferenceStore& s) { s.setInt("k", 0); }, holdsInt(0)},
      {"a stored empty string is not the default", [](PreferenceStore& s) { s.setString("k", ""); },
       holdsString("")},
      {"writing another type replaces the value",
       [](PreferenceStore& s) {
         // The int must be gone after the second write, not merely hidden: getInt has to give its
         // default again.
         s.setInt("k", 1);
         s.setString("k", "now text");
       },
       holdsString("now text")},
      {"string replaced by float",
       [](PreferenceStore& s) {
         s.setString("k", "text");
         s.setFloat("k", -1.5f);
       },
       holdsFloat(-1.5f)},
      {"the last write wins",
       [](PreferenceStore& s) {
         s.setInt("k", 1);
         s.setInt("k", 2);
       },
       holdsInt(2)},
      {"a deleted key is absent",
       [](PreferenceStore& s) {
         s.setInt("k", 1);
         s.deleteKey("k");
       },
       {}},
      {"deleting an absent key changes nothing", [](PreferenceStore& s) { s.deleteKey("k"); }, {}},
      {"keys are case-sensitive",
       [](PreferenceStore& s) {
         // Neither a difference in case nor a trailing space may match "k", which therefore stays
         // absent.
         s.setInt("K", 5);
         s.setInt("k ", 6);
       },
       {}},
      {"deleteAll removes every key",
       [](PreferenceStore& s) {
         s.setInt("k", 1);
         s.setString("other", "x");
         s.deleteAll();
       },
       {}},
      {"a key written after deleteAll stays",
       [](PreferenceStore& s) {
         s.setInt("k", 1);
         s.deleteAll();
         // Written after the wipe, so a deleteAll that took effect late would lose it.
         s.setInt("k", 3);
       },
       holdsInt(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh backend for each case keeps the keys of one from leaking into the next.
    TypeParam backend;
    c.writes(*backend.store);
    expectReads(*backend.store, c.expected);
    backend.reopen();
    // The same reads after a reopen show what was stored, where the first round could be answered
    // from memory.
    expectReads(*backend.store, c.expected);
  }
}

TYPED_TEST(PreferenceStoreTest, UnusualKeysAreDistinctAndRoundTrip) {
  const std::vector<std::string> keys = {
      "",
      "key",
      "Key",
      "key ",
      "it's",
      "\"quoted\"",
      "'); DROP TABLE preferences; --",
      "%_*?",
      "clé ключ 鍵 🍳",
      "e\xcc\x81",  // e + combining acute: not the same bytes as the precomposed letter
      "\xc3\xa9",
      std::string("nul\0inside", 10),
      "nul",
      std::string(5000, 'x'),
  };
  TypeParam backend;
  // The index serves as the value, so two keys folded into one show up: the later write wins and
  // the earlier key reads the wrong number.
  for (std::size_t i = 0; i < keys.size(); ++i) backend.store->setInt(keys[i], static_cast<int>(i));
  backend.reopen();
  // Catches merged keys by count. If the key with the embedded nul were cut at that byte, it would
  // become "nul" and 13 entries would be left instead of 14.
  EXPECT_EQ(backend.store->toJson().size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(backend.store->getInt(keys[i], -1), static_cast<int>(i)) << "key #" << i;
  }
}

TYPED_TEST(PreferenceStoreTest, ValuesKeepEveryBitAcrossReopen) {
  const std::vector<int> ints = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
  // Values that a detour through text or a careless conversion tends to change: the sign of zero,
  // a fraction with no exact binary form, the smallest denormal, both ends of the range and the
  // infinities.
  const std::vector<float> floats = {-0.0f,
                                     0.1f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  // The explicit length keeps the nul inside the second to last short string; without it the
  // literal would end after "a". The last entry is 1 MiB long.
  const std::vector<std::string> strings = {"", "quote ' and \"", std::string("a\0b", 3), "crème brûlée 🍳",
                                            std::string(1 << 20, 'z')};
  TypeParam backend;
  PreferenceStore* store = backend.store.get();
  for (std::size_t i = 0; i < ints.size(); ++i) store->setInt("i" + std::to_string(i), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
  for (std::size_t i = 0; i < strings.size(); ++i) {
    store->setString("s" + std::to_string(i), strings[i]);
  }
  // Kept out of the list because NaN is only required to come back as a NaN, not with the same
  // bits.
  store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());

  backend.reopen();
  // reopen() replaced the store object, so the old pointer must not be used any more.
  store = backend.store.get();
  for (std::size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(store->getInt("i" + std::to_string(i)), ints[i]);
  }
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Compares bits because -0.0f == 0.0f is true and would hide a lost sign. The default of 1.0f
    // is not in the list, so a missing key fails too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->getFloat("f" + std::to_string(i), 1.0f)),
              std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  }
  for (std::size_t i = 0; i < strings.size(); ++i) {
    // The non-empty default tells a stored empty string from a missing one.
    EXPECT_EQ(store->getString("s" + std::to_string(i), "default"), strings[i]) << "string #" << i;
  }
  EXPECT_TRUE(std::isnan(store->getFloat("nan", 1.0f)));
}

TYPED_TEST(PreferenceStoreTest, ToJsonKeepsEachType) {
  TypeParam backend;
  backend.store->setInt("coins", 120);
  backend.store->setFloat("volume", 0.5f);
  backend.store->setString("name", "Chef");
  backend.reopen();
  const nlohmann::json json = backend.store->toJson();
  // 0.5 is exact both as float and as double, so the widened value compares equal.
  EXPECT_EQ(json, (nlohmann::json{{"coins", 120}, {"volume", 0.5}, {"name", "Chef"}}));
  // The comparison above treats 120 and 120.0 as equal, so the stored types have to be checked on
  // their own.
  EXPECT_TRUE(json["coins"].is_number_integer());
  EXPECT_TRUE(json["volume"].is_number_float());
  EXPECT_TRUE(json["name"].is_string());
  // An empty store gives an empty object, not null.
  EXPECT_EQ(MemoryPreferenceStore().toJson(), nlohmann::json::object());
}

TYPED_TEST(PreferenceStoreTest, BatchLandsAllItsWrites) {
  TypeParam backend;
  PreferenceStore& store = *backend.store;
  store.setInt("old", 1);
  store.batch([&store] {
    store.setInt("coins", 10);
    store.setString("name", "Chef");
    store.deleteKey("old");
    // Reads inside the batch see its writes.
    EXPECT_EQ(store.getInt("coins"), 10);
    // The deletion is visible inside the batch as well, before anything is committed.
    EXPECT_FALSE(store.hasKey("old"));
  });
  const nlohmann::json expected = {{"coins", 10}, {"name", "Chef"}};
  EXPECT_EQ(store.toJson(), expected);
  backend.reopen();
  EXPECT_EQ(backend.store->toJson(), expected);
}

TYPED_TEST(PreferenceStoreTest, ThrowingBatchLeavesNoTrace) {
  TypeParam backend;
  PreferenceStore& store = *backend.store;
  store.setInt("kept", 1);
  store.setString("retyped", "old");
  store.setFloat("deleted", 2.0f);
  // Snapshot of everything before the batch, with one key each for an overwrite, a change of type
  // and a deletion.
  const nlohmann::json before = store.toJson();

  EXPECT_THROW(store.batch([&store] {
    store.setInt("added", 5);
    store.setInt("retyped", 6);
    store.setInt("kept", 2);
    store.deleteKey("deleted");
    // Wipes in the middle of the batch, so undoing it must bring back keys the batch never named
    // as well as those it changed.
    store.deleteAll();
    store.setString("after deleteAll", "x");
    // The second change to this key in one batch. The undo has to return to 1, the value before
    // the batch, not to the 2 written in between.
    store.setInt("kept", 3);
    throw std::runtime_error("out of coins");
  }),
               std::runtime_error);
  EXPECT_EQ(store.toJson(), before);
  // Checks through the getter too that the old type came back along with the value.
  EXPECT_EQ(store.getString("retyped"), "old");

  // The store keeps working, single writes and batches alike.
  store.setInt("later", 7);
  // Would fail if the abandoned batch had left its transaction open or the store still counting
  // itself inside a batch.
  store.batch([&store] { store.setInt("later batch", 8); });
  backend.reopen();
  nlohmann::json expected = before;
  expected["later"] = 7;
  expected["later batch"] = 8;
  EXPECT_EQ(backend.store->toJson(), expected);
}

TYPED_TEST(PreferenceStoreTest, NestedBatchJoinsTheOuterOne) {
  TypeParam backend;
  PreferenceStore& store = *backend.store;
  EXPECT_THROW(store.batch([&store] {
    store.setInt("outer", 1);
    // The inner batch ends normally, but its write is final only once the outer one ends, so the
    // throw below takes it along.
    store.batch([&store] { store.setInt("inner", 2); });
    throw std::logic_error("abandon");
  }),
               std::logic_error);
  EXPECT_EQ(store.toJson(), nlohmann::json::object());
  backend.reopen();
  EXPECT_EQ(backend.store->toJson(), nlohmann::json::object());
}

TYPED_TEST(PreferenceStoreTest, CaughtInnerFailureUndoesOnlyTheInnerBatch) {
  TypeParam backend;
  PreferenceStore& store = *backend.store;
  store.batch([&store] {
    store.setInt("outer", 1);
    try {
      store.batch([&store] {
        // Overwrites a key the outer batch has already written. Undoing the inner batch must
        // restore the outer's 1, not remove the key or go back to the state before both.
        store.setInt("outer", 99);
        store.setInt("inner", 2);
        throw std::runtime_error("inner fails");
      });
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.getInt("outer"), 1);
    // The outer batch is still open after the caught failure, and this write must land together
    // with its first one.
    store.setInt("after", 3);
  });
  const nlohmann::json expected = {{"outer", 1}, {"after", 3}};
  EXPECT_EQ(store.toJson(), expected);
  backend.reopen();
  EXPECT_EQ(backend.store->toJson(), expected);
}

}  // namespace
}  // namespace engine
