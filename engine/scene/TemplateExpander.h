#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/SceneErrors.h"

namespace engine {

// Replaces template references ("template": "X") in a scene file's object descriptions with the
// template merged with the instance's own members. X comes from the file's "templates", else from
// <templatesDir>/X.json. Templates may use templates; a cycle is an error.
//
// Merging an instance over its template: plain members replace; "components" merge by type (the
// n-th component of a type merges into the n-th of that type, field by field, nested records member
// by member; extra ones are added); "children" merge by name in the same way (unknown names are
// added at the end).
//
// A hostile file cannot exhaust the stack or the memory: objects nest at most kMaxNesting levels
// deep, each template an instance goes through counting as a level, and the values copied out of
// templates are counted against kMaxCopiedValues (a template used twice by a template used twice,
// and so on, would otherwise grow without bound). The instance's own values are moved, not copied.
class TemplateExpander {
 public:
  // The shipped scenes nest objects about ten deep and hold under 10,000 values in all.
  static constexpr int kMaxNesting = 64;
  static constexpr std::size_t kMaxCopiedValues = 250'000;

  TemplateExpander(const nlohmann::json* fileTemplates, std::filesystem::path templatesDir,
                   SceneErrors& errors);

  // The object with every reference in and below it expanded; nullopt after reporting an error.
  // `where` is the object's path, for messages.
  std::optional<nlohmann::json> expand(nlohmann::json object, const std::string& where);

  // The template files read so far, with their text, moved out.
  std::vector<std::pair<std::filesystem::path, std::string>> takeSources() { return std::move(sources_); }

 private:
  std::optional<nlohmann::json> expandAt(nlohmann::json object, const std::string& where, int level);
  std::optional<nlohmann::json> instantiate(const std::string& name, const std::string& where, int level);
  // Counts the values a copy of `from` makes against kMaxCopiedValues, checking its depth as it
  // goes; false after reporting why it may not be copied.
  bool countValues(const nlohmann::json& from, int depth, const std::string& where);
  bool addToBudget(std::size_t count, const std::string& where);
  const nlohmann::json* findTemplate(const std::string& name, const std::string& where);

  const nlohmann::json* fileTemplates_;
  std::filesystem::path templatesDir_;
  SceneErrors& errors_;
  std::map<std::string, std::optional<nlohmann::json>> loadedFiles_;
  std::vector<std::pair<std::filesystem::path, std::string>> sources_;
  std::vector<std::string> chain_;  // the templates being expanded, outermost first
  std::size_t copied_ = 0;
  std::unordered_map<const nlohmann::json*, std::size_t> valueCounts_;  // of the bodies counted whole
  bool overBudget_ = false;                                             // reported once
};

}  // namespace engine
