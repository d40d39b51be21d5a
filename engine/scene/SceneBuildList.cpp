/*
 * Reads a JSON list of scene names and maps between a name and its position in that list. Reading
 * is all or nothing: names gather in a local vector and become a list object only after each entry
 * has passed, so positions match the file's own order.
 */
#include "engine/scene/SceneBuildList.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/scene/SceneNames.h"
#include "engine/services/JsonText.h"
#include "engine/services/LogText.h"

namespace engine {

SceneBuildList SceneBuildList::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    logError(file.string(), ": scene build list not found; scenes can only be loaded by name");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  JsonText::Parsed parsed = JsonText::parse(text.str());
  if (!parsed.value) {
    logError(file.string(), ": ", parsed.error);
    return {};
  }
  const nlohmann::json& root = *parsed.value;
  // The end iterator stands in when the root is not an object; the tests below must keep their
  // order, as the last one dereferences it.
  const auto scenes = root.is_object() ? root.find("scenes") : root.end();
  if (!root.is_object() || scenes == root.end() || !scenes->is_array()) {
    logError(file.string(), ": scenes: expected a list of scene names");
    return {};
  }
  std::vector<std::string> names;
  std::unordered_set<std::string_view> listed;  // views into the parsed root, which outlives it
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const auto& entry = (*scenes)[i];
    if (!entry.is_string() || !isPlainSceneName(entry.get_ref<const std::string&>())) {
      logError(file.string(), ": scenes[", i, "]: expected a scene name, got ", JsonText::brief(entry));
      return {};
    }
    // The insert fails on a repeat: ["A", "B", "A"] stops at i = 2.
    if (!listed.insert(entry.get_ref<const std::string&>()).second) {
      logError(file.string(), ": scenes[", i, "]: scene \"", logText(entry.get_ref<const std::string&>()),
               "\" is listed twice");
      return {};
    }
    names.push_back(entry.get<std::string>());
  }
  return SceneBuildList(std::move(names));
}

std::optional<std::string> SceneBuildList::nameAt(int index) const {
  // With two names, 0 and 1 give a name, while -1 and 2 give an empty optional.
  if (index < 0 || static_cast<std::size_t>(index) >= scenes_.size()) return std::nullopt;
  return scenes_[static_cast<std::size_t>(index)];
}

int SceneBuildList::indexOf(std::string_view name) const {
  // The match is exact, letter case included.
  const auto it = std::find(scenes_.begin(), scenes_.end(), name);
  return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

}  // namespace engine
