/*
 * Fills fields from a JSON value as their owner visits them by name, reporting errors with the
 * path of the offending value. Each visit goes through lookup(), which searches the top frame of a
 * stack; lists and records push a frame, visit their contents and pop it. The values pass writes
 * plain fields, sizes lists and notes whether links may be present. The other pass walks the same
 * fields but only sets links, so it relies on lists already being sized.
 */
#include "engine/scene/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/services/JsonText.h"

namespace engine {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(Pass pass, const json& json, std::string_view prefix,
                                 std::span<const std::string_view> reserved, ErrorSink errors,
                                 LinkSetter links)
    : pass_(pass), prefix_(prefix), reserved_(reserved), errors_(errors), links_(links) {
  stack_.reserve(4);
  found_.reserve(16);
  stack_.push_back(Frame{&json, nullptr, 0, 0, 0, nameBits(json)});
}

void JsonFieldReader::pushFrame(const json* node) {
  stack_.push_back(Frame{node, fieldName_, fieldIndex_, 0, found_.size(), nameBits(*node)});
}

// From a name's first two characters ('\0' past its end), which tell most field names apart.
std::uint64_t JsonFieldReader::nameBit(char first, char second) {
  const auto a = static_cast<unsigned char>(first);
  const auto b = static_cast<unsigned char>(second);
  // A name starting with `na` gives 110 * 7 + 97 = 867, and 867 & 63 = 35, so bit 35. Different
  // names may share a bit.
  return std::uint64_t{1} << ((a * 7u + b) & 63u);
}

std::uint64_t JsonFieldReader::nameBits(const json& node) {
  if (!node.is_object()) return 0;
  std::uint64_t bits = 0;
  // The members are walked in their own map: items() makes a text per member for list indices.
  for (const auto& [key, value] : node.get_ref<const json::object_t&>()) {
    bits |= nameBit(key.c_str()[0], key.empty() ? '\0' : key[1]);
  }
  return bits;
}

// In an array the name is ignored and each call takes the next element, so the order of calls
// matters. Null means there is nothing to read, and the plain visits then leave their field as it
// was.
const json* JsonFieldReader::lookup(const char* name) {
  Frame& frame = stack_.back();
  if (frame.node->is_array()) {
    if (frame.nextIndex >= frame.node->size()) return nullptr;
    fieldName_ = nullptr;
    fieldIndex_ = frame.nextIndex;
    return &(*frame.node)[frame.nextIndex++];
  }
  if (!frame.node->is_object()) return nullptr;
  // A clear bit proves the name absent and spares the search; a set bit may come from another
  // name, so find() still decides.
  if (!(frame.names & nameBit(name[0], name[0] ? name[1] : '\0'))) return nullptr;
  auto it = frame.node->find(std::string_view(name));
  if (it == frame.node->end()) return nullptr;
  fieldName_ = name;
  if (pass_ == Pass::Values) found_.push_back(&*it);
  return &*it;
}

// Built from the root outwards: prefix `P`, a frame named `items` and one with index 2 give
// `P.items[2]`.
std::string JsonFieldReader::framePath(std::size_t depth) const {
  if (depth == 0) return std::string(prefix_);
  const Frame& frame = stack_[depth];
  if (!frame.name) return framePath(depth - 1) + "[" + std::to_string(frame.index) + "]";
  return framePath(depth - 1) + "." + frame.name;
}

// Names the value lookup() found last, so an error about a list or record has to be reported
// before its contents are visited.
std::string JsonFieldReader::fieldPath() const {
  if (!fieldName_) return framePath(stack_.size() - 1) + "[" + std::to_string(fieldIndex_) + "]";
  return framePath(stack_.size() - 1) + "." + fieldName_;
}

void JsonFieldReader::wrongType(const char* expected, const json& got) {
  fail(std::string("expected ") + expected + ", got " + got.type_name());
}

// May leave `out` partly written on failure, so callers read into a local array and copy it on
// success. Elements past the value's size stay untouched, which lets a colour of three numbers
// keep its alpha of 1.
bool JsonFieldReader::readNumbers(const json& value, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
  for (const auto& element : value) {
    if (!element.is_number()) return false;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    out[i] = value[i].get<float>();
    if (!std::isfinite(out[i])) return false;
  }
  return true;
}

void JsonFieldReader::visit(const char* name, bool& value) {
  const json* v = lookup(name);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_boolean()) return wrongType("true or false", *v);
  value = v->get<bool>();
}

void JsonFieldReader::visit(const char* name, int& value) {
  const json* v = lookup(name);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_number()) return wrongType("an integer", *v);
  // A double holds every 32-bit int exactly, so one range check serves both kinds of number. 3.0
  // is accepted as 3, while 3.5 is refused and 1e10 is out of range.
  const double d = v->get<double>();
  if (v->is_number_float() && std::trunc(d) != d)
    return fail("expected an integer, got " + JsonText::brief(*v));
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    return fail("integer out of range: " + JsonText::brief(*v));
  }
  value = v->is_number_float() ? static_cast<int>(d) : v->get<int>();
}

void JsonFieldReader::visit(const char* name, float& value) {
  const json* v = lookup(name);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_number()) return wrongType("a number", *v);
  // A value such as 1e39 is finite as a double but becomes infinite as a float.
  const float f = v->get<float>();
  if (!std::isfinite(f)) return fail("number out of range: " + JsonText::brief(*v));
  value = f;
}

void JsonFieldReader::visit(const char* name, std::string& value) {
  const json* v = lookup(name);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_string()) return wrongType("a string", *v);
  value = v->get_ref<const std::string&>();
}

void JsonFieldReader::visit(const char* name, Vec2& value) {
  const json* v = lookup(name);
  if (!v || pass_ != Pass::Values) return;
  float xy[2];
  if (!readNumbers(*v, 2, 2, xy)) return fail("expected [x, y], got " + JsonText::brief(*v));
  value = {xy[0], xy[1]};
}

void JsonFieldReader::visit(const char* name, Color& value) {
  const json* v = lookup(name);
  if (!v || pass_ != Pass::Values) return;
  float rgba[4] = {0, 0, 0, 1};
  if (!readNumbers(*v, 3, 4, rgba))
    return fail("expected [r, g, b] or [r, g, b, a], got " + JsonText::brief(*v));
  value = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void JsonFieldReader::visit(const char* name, LinkAccess& link) {
  const json* v = lookup(name);
  if (!v) return;
  if (pass_ == Pass::Values) {
    mayHoldLinks_ = true;
    if (!v->is_string() && !v->is_null()) wrongType("a link path or null", *v);
    return;
  }
  // Null, an empty path and a wrong type all clear the link; the wrong type is reported only in
  // the values pass.
  if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
    link.clear();
    return;
  }
  if (!links_) return;
  if (std::string problem = links_(v->get_ref<const std::string&>(), link); !problem.empty()) fail(problem);
}

void JsonFieldReader::visit(const char* name, ListAccess& list) {
  const json* v = lookup(name);
  if (!v) return;
  if (!v->is_array()) {
    if (pass_ == Pass::Values) wrongType("a list", *v);
    return;
  }
  if (pass_ == Pass::Values) {
    list.resize(v->size());
    if (!v->empty()) mayHoldLinks_ = true;
  }
  pushFrame(v);
  // The list's size may differ from the JSON's, so only indices present in both are visited.
  const std::size_t n = std::min(list.size(), v->size());
  for (std::size_t i = 0; i < n; ++i) list.visitElement(i, *this);
  // Dropping the nested finds leaves the parent's own at the end of found_, where its check
  // expects them.
  found_.resize(stack_.back().foundBegin);
  stack_.pop_back();
}

void JsonFieldReader::visit(const char* name, StructAccess& record) {
  const json* v = lookup(name);
  if (!v) return;
  if (!v->is_object()) {
    if (pass_ == Pass::Values) wrongType("an object of fields", *v);
    return;
  }
  if (pass_ == Pass::Values) mayHoldLinks_ = true;
  pushFrame(v);
  record.visitFields(*this);
  // Has to come before the pop, as it checks the top frame. The reserved names apply to the root
  // only, hence none here.
  if (pass_ == Pass::Values) reportUnknown({});
  found_.resize(stack_.back().foundBegin);
  stack_.pop_back();
}

// Checks the members of the top frame against those visited in it.
void JsonFieldReader::reportUnknown(std::span<const std::string_view> reserved) {
  const Frame& frame = stack_.back();
  const auto found = std::span(found_).subspan(frame.foundBegin);
  for (const auto& [key, value] : frame.node->get_ref<const json::object_t&>()) {
    // A class visits few fields, so a plain search of them stays cheap on a hostile object.
    if (std::find(found.begin(), found.end(), &value) != found.end()) continue;
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    errors_(framePath(stack_.size() - 1) + "." + key, "unknown field");
  }
}

// To be called after the root's fields were visited, or their members would count as unknown.
void JsonFieldReader::reportUnknownFields() {
  if (pass_ == Pass::Values && stack_.size() == 1 && stack_.front().node->is_object())
    reportUnknown(reserved_);
}

}  // namespace engine
