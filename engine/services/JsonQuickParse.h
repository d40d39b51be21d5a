#pragma once

#include <string_view>

#include "engine/services/JsonText.h"

namespace engine {

// JsonText::parse in one quick pass for the files the game reads at every start (scenes and their
// templates): a fast reader builds the value while it checks the nesting, and whatever it does not
// take as plainly valid (a malformed or too deep text, a number or a character it is unsure of) is
// handed to JsonText::parse, so the value, the refusals and their messages are the same.
class JsonQuickParse {
 public:
  JsonQuickParse() = delete;

  static JsonText::Parsed parse(std::string_view text, int maxDepth = JsonText::kMaxDepth);
};

}  // namespace engine
