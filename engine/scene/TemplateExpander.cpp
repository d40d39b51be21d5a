/*
 * Expands an object depth first: expandAt() finishes the object's own children, then resolves its
 * template reference through instantiate(), which copies the template body, expands that copy with
 * expandAt() again, and hands it back for the instance to be merged over. The two recurse into
 * each other, sharing the chain of open templates, the running count of copied values and the
 * cache of loaded files. An error is reported where it is found and returns nullopt through every
 * caller, so one bad child discards the whole object.
 */
#include "engine/scene/TemplateExpander.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneNames.h"
#include "engine/services/JsonQuickParse.h"
#include "engine/services/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

// The member `key` of an object when it is a string, else null.
const json* stringMember(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? &*it : nullptr;
}

// Field values replace, except records (JSON objects), which merge member by member. `over`'s
// values are moved.
void mergeFields(json& base, json&& over) {
  // Only records merge; a list, a null or a plain value replaces what was there. Base {"size":
  // {"x": 1, "y": 2}} under {"size": {"x": 5}} becomes {"size": {"x": 5, "y": 2}}.
  for (auto it = over.begin(); it != over.end(); ++it) {
    auto found = base.find(it.key());
    if (found != base.end() && found->is_object() && it->is_object()) {
      mergeFields(*found, std::move(*it));
    } else {
      base[it.key()] = std::move(*it);
    }
  }
}

void mergeObject(json& base, json&& over);

// Merges each element of `over` into the n-th element of `base` with the same key (the n-th of
// `over` with that key), or appends it. The elements of `base` are indexed by key once, so long
// lists merge in linear time.
template <class Merge>
void mergeByKey(json& base, json&& over, const char* key, Merge merge) {
  // Keys are copied: a merge may replace the very string a view would point into.
  std::unordered_map<std::string, std::vector<std::size_t>> positions;
  // Only the elements present at the start are indexed, so elements appended below are never merge
  // targets. Positions are used because push_back may reallocate the list and would invalidate
  // references.
  for (std::size_t i = 0; i < base.size(); ++i) {
    if (const json* k = stringMember(base[i], key)) positions[k->get<std::string>()].push_back(i);
  }
  std::unordered_map<std::string, std::size_t> seen;
  for (auto& element : over) {
    if (const json* k = stringMember(element, key)) {
      std::string name = k->get<std::string>();
      // Counts occurrences from 0. With base types [A, B, A] and three A's in `over`, the first
      // two merge into elements 0 and 2, and the third is appended.
      const std::size_t wanted = seen[name]++;
      if (auto it = positions.find(name); it != positions.end() && wanted < it->second.size()) {
        merge(base[it->second[wanted]], std::move(element));
        continue;
      }
    }
    // Elements without a string key also end up here, since nothing can be matched to them.
    base.push_back(std::move(element));
  }
}

void mergeObject(json& base, json&& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    auto found = base.find(key);
    // When either side is missing or is not a list, the instance's value replaces the member
    // whole, even for "components" and "children".
    const bool bothLists = found != base.end() && found->is_array() && it->is_array();
    if (key == "components" && bothLists) {
      mergeByKey(*found, std::move(*it), "type", mergeFields);
    } else if (key == "children" && bothLists) {
      mergeByKey(*found, std::move(*it), "name", mergeObject);
    } else {
      base[key] = std::move(*it);
    }
  }
}

// For the cycle message: chain [A, B] with last A reads "A" -> "B" -> "A".
std::string chainText(const std::vector<std::string>& chain, const std::string& last) {
  std::string out;
  for (const auto& name : chain) out += "\"" + name + "\" -> ";
  return out + "\"" + last + "\"";
}

}  // namespace

// The templates and the error list are referred to, not copied: both must outlive the expander,
// and the templates must stay unchanged because body counts are cached by address.
TemplateExpander::TemplateExpander(const json* fileTemplates, std::filesystem::path templatesDir,
                                   SceneErrors& errors)
    : fileTemplates_(fileTemplates), templatesDir_(std::move(templatesDir)), errors_(errors) {}

// The file's own templates win over a template file of the same name, and their names need not be
// plain since no path is built from them. The returned pointer stays valid through later loads:
// map nodes do not move on insertion.
const json* TemplateExpander::findTemplate(const std::string& name, const std::string& where) {
  if (fileTemplates_ && fileTemplates_->is_object()) {
    if (auto it = fileTemplates_->find(name); it != fileTemplates_->end()) return &*it;
  }
  if (!isPlainSceneName(name)) {
    errors_.add(where, "template", "bad template name \"" + name + "\"");
    return nullptr;
  }
  // The slot is created empty before the file is read. A file that fails leaves it empty, so later
  // uses of the name return null without reading or reporting again.
  auto [slot, inserted] = loadedFiles_.try_emplace(name);
  if (inserted) {
    const std::filesystem::path file = templatesDir_ / (name + ".json");
    std::optional<std::string> text = SceneFileCache::readText(file);
    if (!text) {
      errors_.add(
          where, "template",
          "unknown template \"" + name + "\" (not in the file's templates, no " + file.string() + ")");
      return nullptr;
    }
    JsonText::Parsed parsed = JsonQuickParse::parse(*text);
    if (!parsed.value) {
      errors_.add(where, "template", "template file " + file.string() + ": " + parsed.error);
      return nullptr;
    }
    slot->second = std::move(parsed.value);
    sources_.emplace_back(file, std::move(*text));
  }
  return slot->second ? &*slot->second : nullptr;
}

std::optional<json> TemplateExpander::expand(json object, const std::string& where) {
  return expandAt(std::move(object), where, 0);
}

// The level grows by one for a child and by one for a template body: an object at level 0 using X
// has X's body expanded at level 1 and that body's children at level 2. Level 64 is still
// accepted, 65 is refused.
std::optional<json> TemplateExpander::expandAt(json object, const std::string& where, int level) {
  if (level > kMaxNesting) {
    errors_.add(where, "",
                "objects nest deeper than " + std::to_string(kMaxNesting) +
                    " levels (each template an object comes from counts as a level)");
    return std::nullopt;
  }
  if (!object.is_object()) return object;  // the builder reports what is wrong with it
  // The instance's own children may be template instances themselves: expand them before merging.
  if (auto children = object.find("children"); children != object.end() && children->is_array()) {
    for (auto& child : *children) {
      const json* childName = stringMember(child, "name");
      if (!childName) childName = stringMember(child, "template");
      const std::string childWhere = where + "/" + (childName ? childName->get<std::string>() : "?");
      auto expanded = expandAt(std::move(child), childWhere, level + 1);
      if (!expanded) return std::nullopt;
      child = std::move(*expanded);
    }
  }
  auto ref = object.find("template");
  if (ref == object.end()) return object;
  if (!ref->is_string()) {
    errors_.add(where, "template", std::string("expected a template name, got ") + ref->type_name());
    return std::nullopt;
  }
  // Copied before the erase, which invalidates `ref`. The member is erased so that the merge does
  // not write a "template" back into the expanded result.
  const std::string name = ref->get<std::string>();
  object.erase(ref);
  std::optional<json> result = instantiate(name, where, level + 1);
  if (!result) return std::nullopt;
  mergeObject(*result, std::move(object));
  return result;
}

std::optional<json> TemplateExpander::instantiate(const std::string& name, const std::string& where,
                                                  int level) {
  // The chain holds only templates still being expanded, so two siblings may use the same one. The
  // test comes before the lookup and the copy, ending a cycle at its first repeat.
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
  // A body is counted once; each further copy only adds its count.
  if (auto known = valueCounts_.find(body); known != valueCounts_.end()) {
    if (!addToBudget(known->second, where)) return std::nullopt;
  } else {
    // The difference in copied_ is this body's own size. Templates it refers to are not included;
    // they are counted when they are instantiated in turn.
    const std::size_t before = copied_;
    if (!countValues(*body, 0, where)) return std::nullopt;
    valueCounts_.emplace(body, copied_ - before);
  }
  // The copy is made only after the budget has accepted its size.
  json copy = *body;
  // No return stands between the push and the pop, so the chain is restored when the expansion
  // fails too.
  chain_.push_back(name);
  std::optional<json> result = expandAt(std::move(copy), where, level);
  chain_.pop_back();
  return result;
}

// The budget runs over the expander's whole life, across expand() calls. Once exceeded it stays
// so, and every later request fails without another message.
bool TemplateExpander::addToBudget(std::size_t count, const std::string& where) {
  if (overBudget_) return false;
  copied_ += count;
  if (copied_ > kMaxCopiedValues) {
    overBudget_ = true;
    errors_.add(where, "template",
                "the templates expand to more than " + std::to_string(kMaxCopiedValues) +
                    " values (a template used too often, or inside too many others)");
    return false;
  }
  return true;
}

// Containers count as well as their contents, but keys do not: {"name": "a", "pos": [1, 2]} counts
// 5, for the object, the string, the list and its two numbers.
bool TemplateExpander::countValues(const json& from, int depth, const std::string& where) {
  if (!addToBudget(1, where)) return false;
  // Files are refused at this depth when read; this guards descriptions made in code.
  if (depth > JsonText::kMaxDepth) {
    errors_.add(where, "template",
                "a template value is nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels");
    return false;
  }
  // The containers are walked directly: the library's own iterators cost more than the count.
  if (from.is_object()) {
    for (const auto& member : from.get_ref<const json::object_t&>()) {
      if (!countValues(member.second, depth + 1, where)) return false;
    }
  } else if (from.is_array()) {
    for (const auto& element : from.get_ref<const json::array_t&>()) {
      if (!countValues(element, depth + 1, where)) return false;
    }
  }
  return true;
}

}  // namespace engine
