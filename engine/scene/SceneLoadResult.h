#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// The outcome of loading or validating a scene file: the objects it created (in file order) or the
// errors that made it fail. Every error line names the file, the object path and the field.
struct SceneLoadResult {
  std::string sceneName;
  std::vector<std::string> errors;
  std::vector<Ref<GameObject>> objects;

  bool ok() const { return errors.empty(); }
  explicit operator bool() const { return ok(); }
  // All error lines, one per line.
  std::string message() const {
    std::string out;
    for (const auto& e : errors) {
      if (!out.empty()) out += '\n';
      out += e;
    }
    return out;
  }
};

}  // namespace engine
