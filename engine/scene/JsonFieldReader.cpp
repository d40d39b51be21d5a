#include "engine/scene/JsonFieldReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/services/JsonText.h"

namespace engine {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(Pass pass, const json& json, std::string prefix,
                                 std::set<std::string> reserved, ErrorSink errors, LinkSetter links)
    : pass_(pass), reserved_(std::move(reserved)), errors_(std::move(errors)), links_(std::move(links)) {
  stack_.push_back(Frame{&json, std::move(prefix)});
}

const json* JsonFieldReader::lookup(const char* name, std::string& fieldPath) {
  Frame& frame = stack_.back();
  if (frame.node->is_array()) {
    if (frame.nextIndex >= frame.node->size()) return nullptr;
    fieldPath = frame.path + "[" + std::to_string(frame.nextIndex) + "]";
    return &(*frame.node)[frame.nextIndex++];
  }
  if (!frame.node->is_object()) return nullptr;
  frame.seen.insert(name);
  auto it = frame.node->find(name);
  if (it == frame.node->end()) return nullptr;
  fieldPath = frame.path + "." + name;
  return &*it;
}

void JsonFieldReader::wrongType(const std::string& fieldPath, const char* expected, const json& got) {
  errors_(fieldPath, std::string("expected ") + expected + ", got " + got.type_name());
}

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
  std::string path;
  const json* v = lookup(name, path);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_boolean()) return wrongType(path, "true or false", *v);
  value = v->get<bool>();
}

void JsonFieldReader::visit(const char* name, int& value) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_number()) return wrongType(path, "an integer", *v);
  const double d = v->get<double>();
  if (v->is_number_float() && std::trunc(d) != d)
    return errors_(path, "expected an integer, got " + JsonText::brief(*v));
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    return errors_(path, "integer out of range: " + JsonText::brief(*v));
  }
  value = v->is_number_float() ? static_cast<int>(d) : v->get<int>();
}

void JsonFieldReader::visit(const char* name, float& value) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_number()) return wrongType(path, "a number", *v);
  const float f = v->get<float>();
  if (!std::isfinite(f)) return errors_(path, "number out of range: " + JsonText::brief(*v));
  value = f;
}

void JsonFieldReader::visit(const char* name, std::string& value) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v || pass_ != Pass::Values) return;
  if (!v->is_string()) return wrongType(path, "a string", *v);
  value = v->get<std::string>();
}

void JsonFieldReader::visit(const char* name, Vec2& value) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v || pass_ != Pass::Values) return;
  float xy[2];
  if (!readNumbers(*v, 2, 2, xy)) return errors_(path, "expected [x, y], got " + JsonText::brief(*v));
  value = {xy[0], xy[1]};
}

void JsonFieldReader::visit(const char* name, Color& value) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v || pass_ != Pass::Values) return;
  float rgba[4] = {0, 0, 0, 1};
  if (!readNumbers(*v, 3, 4, rgba))
    return errors_(path, "expected [r, g, b] or [r, g, b, a], got " + JsonText::brief(*v));
  value = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void JsonFieldReader::visit(const char* name, LinkAccess& link) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v) return;
  if (pass_ == Pass::Values) {
    if (!v->is_string() && !v->is_null()) wrongType(path, "a link path or null", *v);
    return;
  }
  if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
    link.clear();
    return;
  }
  if (!links_) return;
  if (std::string problem = links_(v->get<std::string>(), link); !problem.empty()) errors_(path, problem);
}

void JsonFieldReader::visit(const char* name, ListAccess& list) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v) return;
  if (!v->is_array()) {
    if (pass_ == Pass::Values) wrongType(path, "a list", *v);
    return;
  }
  if (pass_ == Pass::Values) list.resize(v->size());
  stack_.push_back(Frame{v, path});
  const std::size_t n = std::min(list.size(), v->size());
  for (std::size_t i = 0; i < n; ++i) list.visitElement(i, *this);
  stack_.pop_back();
}

void JsonFieldReader::visit(const char* name, StructAccess& record) {
  std::string path;
  const json* v = lookup(name, path);
  if (!v) return;
  if (!v->is_object()) {
    if (pass_ == Pass::Values) wrongType(path, "an object of fields", *v);
    return;
  }
  stack_.push_back(Frame{v, path});
  record.visitFields(*this);
  if (pass_ == Pass::Values) reportUnknown(stack_.back(), {});
  stack_.pop_back();
}

void JsonFieldReader::reportUnknown(const Frame& frame, const std::set<std::string>& reserved) {
  for (const auto& [key, value] : frame.node->items()) {
    if (!frame.seen.count(key) && !reserved.count(key)) errors_(frame.path + "." + key, "unknown field");
  }
}

void JsonFieldReader::reportUnknownFields() {
  if (pass_ == Pass::Values && stack_.size() == 1 && stack_.front().node->is_object()) {
    reportUnknown(stack_.front(), reserved_);
  }
}

}  // namespace engine
