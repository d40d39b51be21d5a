#include "engine/scene/TemplateExpander.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/scene/SceneNames.h"

namespace engine {
namespace {

using nlohmann::json;

// The member `key` of an object when it is a string, else null.
const json* stringMember(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? &*it : nullptr;
}

// Field values replace, except records (JSON objects), which merge member by member.
void mergeFields(json& base, const json& over) {
  for (const auto& [key, value] : over.items()) {
    auto it = base.find(key);
    if (it != base.end() && it->is_object() && value.is_object()) {
      mergeFields(*it, value);
    } else {
      base[key] = value;
    }
  }
}

void mergeObject(json& base, const json& over);

// Merges each element of `over` into the n-th element of `base` with the same key (the n-th of
// `over` with that key), or appends it.
template <class Merge>
void mergeByKey(json& base, const json& over, const char* key, Merge merge) {
  std::map<std::string, std::size_t> seen;
  for (const auto& element : over) {
    const json* k = stringMember(element, key);
    if (!k) {
      base.push_back(element);
      continue;
    }
    const std::size_t wanted = seen[k->get<std::string>()]++;
    std::size_t found = 0;
    bool merged = false;
    for (auto& candidate : base) {
      const json* candidateKey = stringMember(candidate, key);
      if (!candidateKey || *candidateKey != *k) continue;
      if (found++ == wanted) {
        merge(candidate, element);
        merged = true;
        break;
      }
    }
    if (!merged) base.push_back(element);
  }
}

void mergeObject(json& base, const json& over) {
  for (const auto& [key, value] : over.items()) {
    auto it = base.find(key);
    if (key == "components" && it != base.end() && it->is_array() && value.is_array()) {
      mergeByKey(*it, value, "type", mergeFields);
    } else if (key == "children" && it != base.end() && it->is_array() && value.is_array()) {
      mergeByKey(*it, value, "name", mergeObject);
    } else {
      base[key] = value;
    }
  }
}

std::string chainText(const std::vector<std::string>& chain, const std::string& last) {
  std::string out;
  for (const auto& name : chain) out += "\"" + name + "\" -> ";
  return out + "\"" + last + "\"";
}

}  // namespace

TemplateExpander::TemplateExpander(const json* fileTemplates, std::filesystem::path templatesDir,
                                   SceneErrors& errors)
    : fileTemplates_(fileTemplates), templatesDir_(std::move(templatesDir)), errors_(errors) {}

const json* TemplateExpander::findTemplate(const std::string& name, const std::string& where) {
  if (fileTemplates_ && fileTemplates_->is_object()) {
    if (auto it = fileTemplates_->find(name); it != fileTemplates_->end()) return &*it;
  }
  if (!isPlainSceneName(name)) {
    errors_.add(where, "template", "bad template name \"" + name + "\"");
    return nullptr;
  }
  auto [slot, inserted] = loadedFiles_.try_emplace(name);
  if (inserted) {
    const std::filesystem::path file = templatesDir_ / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      errors_.add(
          where, "template",
          "unknown template \"" + name + "\" (not in the file's templates, no " + file.string() + ")");
      return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      slot->second = json::parse(text.str());
    } catch (const json::exception& e) {
      errors_.add(where, "template", "template file " + file.string() + " is not valid JSON: " + e.what());
      return nullptr;
    }
  }
  return slot->second ? &*slot->second : nullptr;
}

std::optional<json> TemplateExpander::expand(const json& object, const std::string& where) {
  if (!object.is_object()) return object;  // the builder reports what is wrong with it
  json own = object;
  std::optional<json> result;
  if (auto ref = own.find("template"); ref != own.end()) {
    if (!ref->is_string()) {
      errors_.add(where, "template", std::string("expected a template name, got ") + ref->type_name());
      return std::nullopt;
    }
    const std::string name = ref->get<std::string>();
    if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
      errors_.add(where, "template", "template cycle: " + chainText(chain_, name));
      return std::nullopt;
    }
    const json* body = findTemplate(name, where);
    if (!body) return std::nullopt;
    if (!body->is_object()) {
      errors_.add(where, "template", "template \"" + name + "\" is not an object");
      return std::nullopt;
    }
    chain_.push_back(name);
    result = expand(*body, where);
    chain_.pop_back();
    if (!result) return std::nullopt;
    own.erase("template");
  }
  // The instance's own children may be template instances themselves: expand them before merging.
  if (auto children = own.find("children"); children != own.end() && children->is_array()) {
    for (auto& child : *children) {
      const json* childName = stringMember(child, "name");
      if (!childName) childName = stringMember(child, "template");
      const std::string childWhere = where + "/" + (childName ? childName->get<std::string>() : "?");
      auto expanded = expand(child, childWhere);
      if (!expanded) return std::nullopt;
      child = std::move(*expanded);
    }
  }
  if (!result) return own;
  mergeObject(*result, own);
  return result;
}

}  // namespace engine
