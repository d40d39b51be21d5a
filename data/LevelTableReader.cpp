/*
 * Turns JSON text into level parts in one pass over the parser's events, without keeping a tree.
 * TableBuilder holds a stack of the containers it is inside; place decides from the innermost one
 * what an arriving value means, key notes which member comes next, and close checks a customer or
 * record once it is complete. A bad record leaves its message in its own job and the parse goes
 * on. readParts tries this first and falls back to engine::JsonText for refusals, while read
 * writes a parsed value out as text and sends it through the same builder.
 */
#include "data/LevelTableReader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/services/JsonText.h"

namespace {

using nlohmann::json;

// The members of a job record, in the order they are checked; the first eight are integers.
enum Member : std::uint8_t {
  // The values index kMemberNames, and the first eight also index kRanges and the integer arrays
  // of RecordRead, so a new member has to take the same position in each table it belongs to.
  kTime,
  kDishes,
  kThumbsUp,
  kCoins,
  kKey,
  kCustomerTime,
  kSideTarget,
  kGpNumber,
  kUnlockItems,
  kCustomers,
  kUnknown
};
constexpr int kIntegerMembers = 8;
constexpr std::array<std::string_view, kUnknown> kMemberNames = {
    "Time",  "Dishes",       "Thumbs Up", "Coins", "Key", "Customer Time", "Side Target Number",
    "GP_NO", "Unlock Items", "Customers"};
struct Range {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
};
// In member order: "Key" takes 0 or 1, "Side Target Number" and "GP_NO" take 0 to 3, and the
// others take any int.
constexpr std::array<Range, kIntegerMembers> kRanges = {Range{},     Range{}, Range{},     Range{},
                                                        Range{0, 1}, Range{}, Range{0, 3}, Range{0, 3}};
constexpr int kMaxOrdersPerCustomer = 3;
// A parsed tree always reads back; this is only for a value built deeper than a parse allows.
constexpr const char* kTooDeepToRead = "the table nests too deep to be read";

// A value as the reader tells it apart: a 32-bit integer, a string, or anything else.
struct Value {
  enum Type : std::uint8_t { kInteger, kString, kOther } type = kOther;
  int integer = 0;
  // Points at the parser's own string, which is lent just for the event, so order copies it.
  const std::string* text = nullptr;
};
enum class Shape : std::uint8_t { kScalar, kList, kObject };

// What a member or an order slot held when last given (a member named twice counts with its last value).
enum class Seen : std::uint8_t { kAbsent, kRight, kWrong };

struct RecordRead {
  std::array<Seen, kIntegerMembers> integerSeen{};
  std::array<int, kIntegerMembers> integers{};
  bool anyUnknown = false;
  std::string firstUnknown;  // by name, as a parsed object lists its members
  Seen unlockSeen = Seen::kAbsent;
  bool unlockValid = true;
  std::vector<int> unlock;
  Seen customersSeen = Seen::kAbsent;
  // Empty while the customers read so far are good; finishCustomer stops adding once it is set.
  std::string customerError;  // the first customer that cannot be read
  std::vector<std::string> orders;
  std::vector<std::uint8_t> orderCounts;
};

struct CustomerRead {
  std::size_t number = 0;  // 1-based, for messages
  bool object = false;
  std::array<Seen, kMaxOrdersPerCustomer> orderSeen{};
  std::array<std::string, kMaxOrdersPerCustomer> orders;
  // A set, so that a stray member named twice adds one to the member count.
  std::unordered_set<std::string> otherMembers;
};

// The containers the reader is inside, each with the count of its values so far.
enum class Frame : std::uint8_t {
  kSkip,
  kRoot,
  kLevels,
  kLevel,
  kEntry,
  kRecord,
  kUnlock,
  kCustomers,
  kCustomer
};
struct Open {
  Frame frame;
  std::size_t values = 0;
};

// Builds the table from the parser's events. Returning false stops the parse: on a syntax error,
// or where the text nests deeper than engine::JsonText accepts (its message is then taken from it).
class TableBuilder {
 public:
  bool null() { return scalar(Value{}); }
  bool boolean(bool) { return scalar(Value{}); }
  // The parser hands negative integers to this event and the rest to number_unsigned. In either, a
  // number outside int becomes kOther, so 2147483648 is later refused as not a 32-bit integer
  // instead of wrapping.
  bool number_integer(json::number_integer_t v) {
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return scalar(Value{});
    return scalar(Value{Value::kInteger, static_cast<int>(v), nullptr});
  }
  bool number_unsigned(json::number_unsigned_t v) {
    if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) return scalar(Value{});
    return scalar(Value{Value::kInteger, static_cast<int>(v), nullptr});
  }
  // A number written with a fraction or exponent comes here, so 5.0 does not pass as the integer
  // 5.
  bool number_float(json::number_float_t, const json::string_t&) { return scalar(Value{}); }
  bool string(json::string_t& s) { return scalar(Value{Value::kString, 0, &s}); }
  bool binary(json::binary_t&) { return scalar(Value{}); }
  bool start_object(std::size_t) { return open(Shape::kObject); }
  bool start_array(std::size_t) { return open(Shape::kList); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(json::string_t& name);
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  LevelTableReader::Parts finish();

 private:
  bool scalar(const Value& value) {
    (void)place(Shape::kScalar, value);
    return true;
  }
  bool open(Shape shape) {
    if (stack_.size() >= static_cast<std::size_t>(engine::JsonText::kMaxDepth)) return false;
    // place runs before the push, so it still sees the parent on top and counts the new container
    // among the parent's values.
    stack_.push_back(Open{place(shape, Value{}), 0});
    return true;
  }
  bool close();
  // Takes a value into the container it is in; for a list or object, the frame to read it with.
  Frame place(Shape shape, const Value& value);
  Frame member(Shape shape, const Value& value);
  void order(Shape shape, const Value& value);
  void finishCustomer();
  void finishRecord(LevelTable::Job& job);

  std::vector<Open> stack_;
  bool rootIsList_ = false;
  bool rootHasValues_ = false;
  bool levelsAreList_ = false;
  std::vector<LevelTable::Level> levels_;
  Member member_ = kUnknown;
  int orderSlot_ = -1;  // the customer member being read: "Order 1" .. "Order 3" as 0 .. 2, else -1
  RecordRead record_;
  CustomerRead customer_;
};

Frame TableBuilder::place(Shape shape, const Value& value) {
  // An empty stack means the root itself; a root that is no list is skipped whole, and finish
  // reports it.
  if (stack_.empty()) {
    rootIsList_ = shape == Shape::kList;
    return rootIsList_ ? Frame::kRoot : Frame::kSkip;
  }
  Open& in = stack_.back();
  const std::size_t index = in.values++;
  switch (in.frame) {
    case Frame::kSkip:
      return Frame::kSkip;
    case Frame::kRoot:
      rootHasValues_ = true;
      if (index != 0 || shape != Shape::kList) return Frame::kSkip;
      levelsAreList_ = true;
      return Frame::kLevels;
    case Frame::kLevels:
      // An entry is added even when it is skipped, so levels_[L] stays root[0][L]; entry 0 and
      // entries that are no list remain empty levels.
      levels_.emplace_back();
      return index > 0 && shape == Shape::kList ? Frame::kLevel : Frame::kSkip;
    case Frame::kLevel:
      // The slot is added before its content is known, so job numbers match positions; record
      // stays false unless the entry's first element turns out to be an object.
      levels_.back().emplace_back();
      return shape == Shape::kList ? Frame::kEntry : Frame::kSkip;
    case Frame::kEntry:
      if (index != 0 || shape != Shape::kObject) return Frame::kSkip;
      levels_.back().back().record = true;
      // One RecordRead serves the records in turn, so what the last one left has to go.
      record_ = RecordRead{};
      member_ = kUnknown;
      return Frame::kRecord;
    case Frame::kRecord:
      return member(shape, value);
    case Frame::kUnlock:
      if (shape == Shape::kScalar && value.type == Value::kInteger) {
        record_.unlock.push_back(value.integer);
      } else {
        record_.unlockValid = false;
      }
      return Frame::kSkip;
    case Frame::kCustomers:
      customer_.number = index + 1;
      customer_.object = shape == Shape::kObject;
      // orders is not cleared: a string in it is read only where orderSeen says this customer set
      // it.
      customer_.orderSeen = {};
      customer_.otherMembers.clear();
      if (customer_.object) return Frame::kCustomer;
      // No end event will reach finishCustomer for a value that is no object, so it is called
      // here.
      finishCustomer();
      return Frame::kSkip;
    case Frame::kCustomer:
      order(shape, value);
      return Frame::kSkip;
  }
  return Frame::kSkip;
}

bool TableBuilder::key(json::string_t& name) {
  const Frame frame = stack_.back().frame;
  if (frame == Frame::kRecord) {
    member_ = kUnknown;
    for (std::size_t m = 0; m < kMemberNames.size(); ++m) {
      if (kMemberNames[m] == name) member_ = static_cast<Member>(m);
    }
    // Of several unknown members the smallest name is kept, so "Alpha" is reported even if "Beta"
    // came first in the text.
    if (member_ == kUnknown && (!record_.anyUnknown || name < record_.firstUnknown)) {
      record_.anyUnknown = true;
      record_.firstUnknown = name;
    }
  } else if (frame == Frame::kCustomer) {
    orderSlot_ = -1;
    constexpr std::string_view stem = "Order ";
    // "Order 2" has seven characters and ends in 2, giving slot 1; "Order 4" and "Order 10" count
    // as other members.
    if (name.size() == stem.size() + 1 && name.starts_with(stem) && name.back() >= '1' &&
        name.back() < '1' + kMaxOrdersPerCustomer) {
      orderSlot_ = name.back() - '1';
    } else {
      customer_.otherMembers.insert(name);
    }
  }
  return true;
}

Frame TableBuilder::member(Shape shape, const Value& value) {
  const bool integer = shape == Shape::kScalar && value.type == Value::kInteger;
  switch (member_) {
    case kUnlockItems:
      // A repeated member starts over, so the values of an earlier list do not mix with those of
      // the last one.
      record_.unlockSeen = shape == Shape::kList ? Seen::kRight : Seen::kWrong;
      record_.unlockValid = true;
      record_.unlock.clear();
      return shape == Shape::kList ? Frame::kUnlock : Frame::kSkip;
    case kCustomers:
      record_.customersSeen = shape == Shape::kList ? Seen::kRight : Seen::kWrong;
      record_.customerError.clear();
      record_.orders.clear();
      record_.orderCounts.clear();
      return shape == Shape::kList ? Frame::kCustomers : Frame::kSkip;
    case kUnknown:
      return Frame::kSkip;
    default:
      // A wrong value leaves 0 in integers, which is not mistaken for a real 0 because integerSeen
      // is tested first.
      record_.integerSeen[member_] = integer ? Seen::kRight : Seen::kWrong;
      record_.integers[member_] = value.integer;
      return Frame::kSkip;
  }
}

void TableBuilder::order(Shape shape, const Value& value) {
  if (orderSlot_ < 0) return;
  const bool text = shape == Shape::kScalar && value.type == Value::kString;
  customer_.orderSeen[orderSlot_] = text ? Seen::kRight : Seen::kWrong;
  if (text) customer_.orders[orderSlot_] = *value.text;
}

void TableBuilder::finishCustomer() {
  if (!record_.customerError.empty()) return;
  const std::string where = "customer " + std::to_string(customer_.number) + ": ";
  if (!customer_.object) {
    record_.customerError = where + "not an object";
    return;
  }
  // Members count by name whether or not their value is right. With "Order 1" and "Note" the count
  // is 2, and the loop below then reports "Order 2" as missing.
  std::size_t count = customer_.otherMembers.size();
  for (const Seen seen : customer_.orderSeen) count += seen != Seen::kAbsent ? 1 : 0;
  if (count < 1 || count > kMaxOrdersPerCustomer) {
    record_.customerError = where + "has " + std::to_string(count) + " members, expected 1 to 3 orders";
    return;
  }
  // "Order 1" .. "Order k" for k members also refuses any member of another name.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "Order " + std::to_string(i + 1);
    if (customer_.orderSeen[i] == Seen::kAbsent) {
      record_.customerError = where + "missing \"" + name + "\"";
      return;
    }
    if (customer_.orderSeen[i] == Seen::kWrong) {
      record_.customerError = where + "\"" + name + "\" is not a string";
      return;
    }
  }
  // Reached only when the whole customer is good, so orders and orderCounts grow together and the
  // counts add up to the orders.
  for (std::size_t i = 0; i < count; ++i) record_.orders.push_back(std::move(customer_.orders[i]));
  record_.orderCounts.push_back(static_cast<std::uint8_t>(count));
}

std::string recordError(const RecordRead& r) {
  // The order of the tests settles which of several faults is named. Within a member, absence and
  // type come before the range, since the number means something only then.
  if (r.anyUnknown) return "unknown member \"" + r.firstUnknown + "\"";
  for (int m = 0; m < kIntegerMembers; ++m) {
    const std::string name(kMemberNames[m]);
    if (r.integerSeen[m] == Seen::kAbsent) return "missing \"" + name + "\"";
    if (r.integerSeen[m] == Seen::kWrong) return "\"" + name + "\" is not a 32-bit integer";
    if (r.integers[m] < kRanges[m].min || r.integers[m] > kRanges[m].max) {
      return "\"" + name + "\" is " + std::to_string(r.integers[m]) + ", expected " +
             std::to_string(kRanges[m].min) + " to " + std::to_string(kRanges[m].max);
    }
  }
  if (r.unlockSeen == Seen::kAbsent) return "missing \"Unlock Items\"";
  if (r.unlockSeen == Seen::kWrong) return "\"Unlock Items\" is not a list";
  if (!r.unlockValid) return "\"Unlock Items\" holds a value that is not a 32-bit integer";
  if (r.customersSeen == Seen::kAbsent) return "missing \"Customers\"";
  if (r.customersSeen == Seen::kWrong) return "\"Customers\" is not a list";
  return r.customerError;
}

void TableBuilder::finishRecord(LevelTable::Job& job) {
  RecordRead& r = record_;
  // Set before the return below: a record refused for, say, a missing "Time" still takes part in
  // the search for the level's key job.
  job.winsKey = r.integerSeen[kKey] == Seen::kRight && r.integers[kKey] == 1;
  job.error = recordError(r);
  if (!job.error.empty()) return;
  LevelJob& read = job.job;
  read.targetTime = r.integers[kTime];
  read.targetDishes = r.integers[kDishes];
  read.targetThumbsUp = r.integers[kThumbsUp];
  read.targetCoins = r.integers[kCoins];
  read.targetKeys = r.integers[kKey];
  read.targetCustomerTime = r.integers[kCustomerTime];
  read.sideTarget = r.integers[kSideTarget];
  read.gpNumber = r.integers[kGpNumber];
  read.unlockItemNumbers = std::move(r.unlock);
  job.orders = std::move(r.orders);
  job.orderCounts = std::move(r.orderCounts);
}

bool TableBuilder::close() {
  const Frame frame = stack_.back().frame;
  stack_.pop_back();
  if (frame == Frame::kCustomer) finishCustomer();
  // The current job is the last slot of the last level, because place adds slots as entries begin.
  if (frame == Frame::kRecord) finishRecord(levels_.back().back());
  return true;
}

LevelTableReader::Parts TableBuilder::finish() {
  // The tests follow checkRoot in order and wording, so a text and a parsed value are refused
  // alike.
  if (!rootIsList_ || !rootHasValues_) return {"the root is not a non-empty list", {}};
  if (!levelsAreList_) return {"root[0], the level list, is not a list", {}};
  if (levels_.size() < 2) return {"the level list holds no level", {}};
  return {{}, std::move(levels_)};
}

// The table of a JSON text; nullopt when the text is not JSON or nests too deep.
std::optional<LevelTableReader::Parts> readText(std::string_view text) {
  TableBuilder builder;
  if (!json::sax_parse(text.data(), text.data() + text.size(), &builder)) return std::nullopt;
  return builder.finish();
}

}  // namespace

std::optional<LevelTableReader::Parts> LevelTableReader::readParts(std::string_view text,
                                                                   std::string& error) {
  // The parser takes a NUL byte for the end of the text while JsonText's depth check reads on, so
  // such a text is left to JsonText whole.
  if (text.find('\0') == std::string_view::npos) {
    if (auto parts = readText(text)) return parts;
  }
  // The refusal's wording is the tree parser's, so a damaged table reads the same either way.
  const auto parsed = engine::JsonText::parse(text);
  if (!parsed.value) {
    error = parsed.error;
    return std::nullopt;
  }
  // Reached when the tree parser accepts a text that the direct read did not, or that was not
  // tried because of a NUL. Invalid UTF-8 in a string is replaced in the dump, which would
  // otherwise throw.
  if (auto parts = readText(parsed.value->dump(-1, ' ', false, json::error_handler_t::replace))) return parts;
  return Parts{kTooDeepToRead, {}};
}

LevelTableReader::Parsed LevelTableReader::parse(std::string_view text) {
  Parsed result;
  // An unusable root still gives a table, which carries the reason in rootError; error is filled
  // only when no table comes back.
  if (auto parts = readParts(text, result.error)) {
    result.table = LevelTable(std::move(parts->rootError), std::move(parts->levels));
  }
  return result;
}

LevelTable LevelTableReader::read(const json& table) {
  // Writing the value out lets one builder serve both inputs, at the cost of a full dump and read
  // for each call.
  auto parts = readText(table.dump(-1, ' ', false, json::error_handler_t::replace));
  if (!parts) return LevelTable(kTooDeepToRead, {});
  return LevelTable(std::move(parts->rootError), std::move(parts->levels));
}

std::string LevelTableReader::checkRoot(const json& table) {
  // Emptiness is tested before table[0] is touched, as indexing a const array does no bounds check
  // that could be relied on.
  if (!table.is_array() || table.empty()) return "the root is not a non-empty list";
  if (!table[0].is_array()) return "root[0], the level list, is not a list";
  if (table[0].size() < 2) return "the level list holds no level";
  return {};
}

int LevelTableReader::levelCount(const json& table) {
  if (!checkRoot(table).empty()) return 0;
  return static_cast<int>(table[0].size()) - 1;
}

int LevelTableReader::jobCount(const json& table, int level) {
  if (level < 1 || level > levelCount(table)) return 0;
  const json& jobs = table[0][level];
  return jobs.is_array() ? static_cast<int>(jobs.size()) : 0;
}

LevelTableReader::Result LevelTableReader::readJob(const json& table, int level, int job) {
  return read(table).readJob(level, job);
}
