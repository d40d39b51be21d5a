#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Maker;
class ReadyToServeItemHolder;
class ReadyToServeItems;
class Table;

// The steps every restaurant's machines, ready dishes and holders share: the timer dial of a
// cycle, the pouring frames, a finished dish copied from the machine's template, and a ready
// dish's pictures, id, tap and serve.
namespace machine_steps {

// How a machine's dial moves: it grows to `first`, settles to `second`, and when its fill is full
// shrinks to `end` and hides.
struct DialScales {
  engine::Vec2 first;
  engine::Vec2 second;
  engine::Vec2 end;
};

// Shows the machine's timer dial and runs its fill to full in `seconds`; `hidden` runs (if the
// machine is still there) once the dial has hidden again.
void runDial(Maker& machine, const DialScales& scales, float seconds, std::function<void()> hidden = {});

// Whether the machine can run a cycle: tweens and a dish template; false (logged) without either.
bool canWork(Maker& machine, const char* what);

// The template's fill is the cycle's clock: it runs to full in `seconds`, then `done` runs (if
// the machine is still there); a template without a fill ends the cycle at once (logged).
void runTemplateClock(Maker& machine, float seconds, std::function<void()> done);

// The pouring stream: shows it, then shows frames 0 and 1 in turn, 0.1 s each, until stopped.
engine::Routine pour(engine::Ref<engine::Image> stream, const std::vector<std::string>& frames,
                     std::string machine);

// How a finished dish is dressed before it is handed on.
struct CopyStyle {
  bool servingPicture = false;  // the copy's image takes its serving picture
  bool hideFill = false;        // the copy's first child (its fill) is hidden
  bool clickable = false;       // the dish's isClickable is set
};

// One dish copied from the machine's template at the template's place, under the machine at half
// scale, shown and tappable, handed to the maker manager (destroyed without one).
void makeDish(Maker& machine, const CopyStyle& style);

// The image of the object's first child, if any.
engine::Image* firstChildImage(engine::GameObject* object);

// A ready dish's pictures for its machine's level: serving picture, own picture and, when given,
// its first child's fill picture, at natural size. Levels past the lists are clamped (logged).
void dishPictures(ReadyToServeItems& dish, int level, const std::vector<std::string>* fillImages);

// A ready dish's ingredient list (its one id), dish id from the restaurant's catalogue and price.
void dishId(ReadyToServeItems& dish, const std::string& ingredientId, int restaurant, int price);

// The tap of a ready dish: off its holder (or untappable) only "Click Item"; else the hint closes
// once its tutorial key is 1 and the dish goes to the customers through the level controller.
void dishTap(ReadyToServeItems& dish, bool onHolder, Table* table, const std::string& tutorialKey);

// The dish reached its customer: its holder is free, its machine restarts when `restartsMaker`,
// and the dish is destroyed (hidden under auto-serve).
void dishServed(ReadyToServeItems& dish, ReadyToServeItemHolder* holder, bool restartsMaker);

// A holder's switch-on once the machine level under `levelKey` reaches its number; `enableImage`
// enables its own image first.
void switchOnHolder(ReadyToServeItemHolder& holder, const std::string& levelKey, bool enableImage);

}  // namespace machine_steps
