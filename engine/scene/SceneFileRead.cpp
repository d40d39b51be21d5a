/*
 * Turns one scene file into a cache entry in two stages: the top-level members are checked, then
 * each object description is expanded through one shared TemplateExpander. Errors gather in the
 * caller's SceneErrors, which is tested after each stage, so an entry is returned only when both
 * passed without any.
 */
#include "engine/scene/SceneFileRead.h"

#include <optional>
#include <set>
#include <utility>

#include "engine/scene/TemplateExpander.h"
#include "engine/services/JsonQuickParse.h"
#include "engine/services/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

const std::set<std::string> kFileMembers = {"name", "templates", "objects"};

}  // namespace

std::string SceneFileRead::displayName(const json& desc) {
  // The order matters: an instance with its own "name" goes by that, and {"template": "Customer"}
  // alone gives "Customer".
  for (const char* key : {"name", "template"}) {
    if (desc.is_object() && desc.contains(key) && desc[key].is_string()) return desc[key].get<std::string>();
  }
  return "?";
}

std::shared_ptr<SceneFileCache::Entry> SceneFileRead::read(const std::filesystem::path& file,
                                                           SceneErrors& errors, std::string& sceneName) {
  std::optional<std::string> text = SceneFileCache::readText(file);
  if (!text) {
    // The error_code overload keeps exists() from throwing on a filesystem error; such an error
    // counts as not found.
    std::error_code ec;
    errors.add("", "",
               std::filesystem::exists(file, ec) ? "cannot read the scene file" : "scene file not found");
    return nullptr;
  }
  JsonText::Parsed parsed = JsonQuickParse::parse(*text);
  if (!parsed.value) {
    errors.add("", "", parsed.error);
    return nullptr;
  }
  json& root = *parsed.value;
  if (!root.is_object()) {
    errors.add("", "", std::string("expected a scene object, got ") + root.type_name());
    return nullptr;
  }
  for (const auto& [key, value] : root.items()) {
    // Checking goes on after this error, so an unknown member and a wrongly typed "name" are both
    // reported in one run.
    if (!kFileMembers.count(key)) errors.add("", key, "unknown member of the scene file");
  }
  if (auto name = root.find("name"); name != root.end()) {
    if (name->is_string()) {
      sceneName = name->get<std::string>();
    } else {
      errors.add("", "name", std::string("expected a string, got ") + name->type_name());
    }
  }
  const json* templates = nullptr;
  if (auto it = root.find("templates"); it != root.end()) {
    if (!it->is_object()) {
      errors.add("", "templates", std::string("expected an object of templates, got ") + it->type_name());
    } else {
      templates = &*it;
    }
  }
  auto objects = root.find("objects");
  if (objects == root.end() || !objects->is_array()) {
    errors.add("", "objects", "expected a list of objects");
    return nullptr;
  }
  if (!errors.empty()) return nullptr;

  // `templates` points into the parsed root, which has to outlive the expander; the loop below
  // moves from "objects" only, leaving the templates intact.
  TemplateExpander expander(templates, file.parent_path() / "templates", errors);
  auto entry = std::make_shared<SceneFileCache::Entry>();
  // The descriptions are moved out of the parsed file, which is dropped on return.
  for (auto& object : *objects) {
    std::string where = "/";
    where += displayName(object);
    // A failed object is skipped and the loop continues, which lets later objects report their
    // errors too; the check after the loop then drops the whole entry.
    if (auto expanded = expander.expand(std::move(object), where))
      entry->objects.push_back(std::move(*expanded));
  }
  if (!errors.empty()) return nullptr;
  // Without a "name" member this is whatever the caller had put in sceneName.
  entry->sceneName = sceneName;
  entry->sources.emplace_back(file, std::move(*text));
  for (auto& source : expander.takeSources()) entry->sources.push_back(std::move(source));
  return entry;
}

}  // namespace engine
