#pragma once

// Scenes are JSON files, assets/scenes/<Name>.json:
//
//   {
//     "name": "Main Menu",                      optional; the file name by default
//     "templates": { "Customer": {object} },    optional; reusable objects of this file
//     "objects": [ {object}, ... ]              the top-level objects, in scene order
//   }
//
// An object: "name" (required, no '/'), "active" (true), "tag" (""), "position" [x, y] ([0, 0]),
// "scale" [x, y] ([1, 1]), "rotation" degrees (0), "size" [w, h] ([100, 100]), "components" (a list)
// and "children" (a list of objects). Any other member is an error.
//
// A component: "type" (its registered class name), "enabled" (true), and the fields its class
// declares in visitFields, by name: booleans, integers (enums too), numbers, strings, [x, y],
// [r, g, b] or [r, g, b, a] colours, links, lists (arrays) and nested records (objects). Absent
// fields keep the class's defaults; a member the class does not declare is an error.
//
// A link is a path in the syntax of linkPath() (StateDump.h): "/A/B" from the top of the file,
// "B", "B/C", "../B" or "." from the object holding the component; a "#Class" suffix links that
// object's component of the class ("Panel/A#Item"). null, "" or absent: empty. Links are set once
// every object of the file exists, so they may point forward. Only the file's own objects can be
// linked.
//
// A template instance: { "template": "Customer", ...overrides }. It starts from the file's template
// of that name, else from templates/Customer.json next to the scene file (one object), and the
// instance's members are merged over it: plain members replace; "components" merge by type (the
// n-th of a type in the instance into the n-th of that type in the template, field by field, nested
// records member by member; extra ones are added); "children" merge by name the same way (unknown
// names are added). Templates may use templates; cycles are errors. Relative links in a template
// resolve inside each instance.
//
// A file with any error fails as a whole: nothing of it enters the world. Each error line names the
// file, the object path and the field: "<file>: /Canvas/Panel: Image.sprite: expected a string".
// Objects are woken (awake, onEnable) only after every field and link is set, top-level objects in
// file order.

#include <filesystem>

#include "engine/core/World.h"
#include "engine/scene/SceneLoadResult.h"

namespace engine {

class SceneLoader {
 public:
  // Builds the file and adds its objects under `parent` (the scene's top level when null), beside
  // what is there; the current scene is not cleared (SceneManager does that). Errors are logged too.
  static SceneLoadResult load(World& world, const std::filesystem::path& file, GameObject* parent = nullptr);
};

// Checks a scene file as load() would, in a world of its own that is dropped afterwards. Nothing is
// logged; the result holds the errors.
SceneLoadResult validateScene(const std::filesystem::path& file);

}  // namespace engine
