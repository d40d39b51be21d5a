#include "data/LevelTableReader.h"

#include <array>
#include <limits>
#include <string_view>

namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 10> kJobMembers = {
    "Time",  "Dishes",       "Thumbs Up", "Coins", "Key", "Customer Time", "Side Target Number",
    "GP_NO", "Unlock Items", "Customers"};
constexpr int kMaxOrdersPerCustomer = 3;

struct ReadError {
  std::string message;
};

bool isInt32(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

int readInt(const json& record, const char* member) {
  const auto it = record.find(member);
  if (it == record.end()) throw ReadError{std::string("missing \"") + member + "\""};
  if (!isInt32(*it)) throw ReadError{std::string("\"") + member + "\" is not a 32-bit integer"};
  return it->get<int>();
}

int readIntInRange(const json& record, const char* member, int min, int max) {
  const int value = readInt(record, member);
  if (value < min || value > max) {
    throw ReadError{std::string("\"") + member + "\" is " + std::to_string(value) + ", expected " +
                    std::to_string(min) + " to " + std::to_string(max)};
  }
  return value;
}

const json* jobRecord(const json& table, int level, int job) {
  if (!table.is_array() || table.empty() || !table[0].is_array()) return nullptr;
  const json& levels = table[0];
  if (level < 1 || static_cast<std::size_t>(level) >= levels.size() || !levels[level].is_array())
    return nullptr;
  const json& jobs = levels[level];
  if (job < 1 || static_cast<std::size_t>(job) > jobs.size()) return nullptr;
  const json& entry = jobs[job - 1];
  if (!entry.is_array() || entry.empty() || !entry[0].is_object()) return nullptr;
  return &entry[0];
}

std::vector<std::string> readCustomer(const json& customer, std::size_t index) {
  const std::string where = "customer " + std::to_string(index + 1) + ": ";
  if (!customer.is_object()) throw ReadError{where + "not an object"};
  const std::size_t count = customer.size();
  if (count < 1 || count > kMaxOrdersPerCustomer) {
    throw ReadError{where + "has " + std::to_string(count) + " members, expected 1 to 3 orders"};
  }
  std::vector<std::string> orders;
  orders.reserve(count);
  // Reading "Order 1" .. "Order k" for k members also rejects any member of another name.
  for (std::size_t i = 1; i <= count; ++i) {
    const std::string name = "Order " + std::to_string(i);
    const auto it = customer.find(name);
    if (it == customer.end()) throw ReadError{where + "missing \"" + name + "\""};
    if (!it->is_string()) throw ReadError{where + "\"" + name + "\" is not a string"};
    orders.push_back(it->get<std::string>());
  }
  return orders;
}

LevelJob readRecord(const json& record) {
  for (const auto& [name, value] : record.items()) {
    bool known = false;
    for (auto member : kJobMembers) known = known || member == name;
    if (!known) throw ReadError{"unknown member \"" + name + "\""};
  }
  LevelJob job;
  job.targetTime = readInt(record, "Time");
  job.targetDishes = readInt(record, "Dishes");
  job.targetThumbsUp = readInt(record, "Thumbs Up");
  job.targetCoins = readInt(record, "Coins");
  job.targetKeys = readIntInRange(record, "Key", 0, 1);
  job.targetCustomerTime = readInt(record, "Customer Time");
  job.sideTarget = readIntInRange(record, "Side Target Number", 0, 3);
  job.gpNumber = readIntInRange(record, "GP_NO", 0, 3);

  const auto unlock = record.find("Unlock Items");
  if (unlock == record.end()) throw ReadError{"missing \"Unlock Items\""};
  if (!unlock->is_array()) throw ReadError{"\"Unlock Items\" is not a list"};
  for (const auto& entry : *unlock) {
    if (!isInt32(entry)) throw ReadError{"\"Unlock Items\" holds a value that is not a 32-bit integer"};
    job.unlockItemNumbers.push_back(entry.get<int>());
  }

  const auto customers = record.find("Customers");
  if (customers == record.end()) throw ReadError{"missing \"Customers\""};
  if (!customers->is_array()) throw ReadError{"\"Customers\" is not a list"};
  for (std::size_t i = 0; i < customers->size(); ++i)
    job.customers.push_back(readCustomer((*customers)[i], i));
  return job;
}

}  // namespace

std::string LevelTableReader::checkRoot(const json& table) {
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
  Result result;
  if (const std::string rootError = checkRoot(table); !rootError.empty()) {
    result.error = rootError;
    return result;
  }
  const json* record = jobRecord(table, level, job);
  if (!record) {
    result.error =
        "no job record at root[0][" + std::to_string(level) + "][" + std::to_string(job - 1) + "][0]";
    return result;
  }
  try {
    LevelJob read = readRecord(*record);
    // The last job of the level that wins the key; a job whose record is unusable counts as none.
    for (int j = 1; j <= jobCount(table, level); ++j) {
      const json* other = jobRecord(table, level, j);
      if (!other) continue;
      const auto key = other->find("Key");
      if (key != other->end() && isInt32(*key) && key->get<int>() == 1) read.keyNumber = j - 1;
    }
    result.job = std::move(read);
  } catch (const ReadError& e) {
    result.error = e.message;
  }
  return result;
}
