#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

class GameEconomy;
namespace engine {
class FieldVisitor;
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

// The machines that pour while they work (the juicer, the coffee machine) keep the same pouring
// fields: the stream, the working frames, three frame sets and the running pouring routine.
struct PouringFields {
  engine::Ref<engine::Image>& poringImages;
  std::vector<std::string>& spriteOfPouring;
  std::vector<std::string>& spriteOf0Pouring;
  std::vector<std::string>& spriteOf1Pouring;
  std::vector<std::string>& spriteOf2Pouring;
  engine::RoutineHandle& fillCoutine;
};

// The pouring fields as scenes author them (the routine handle is runtime only).
void visitPouringFields(engine::FieldVisitor& v, PouringFields pouring);

// The seconds of a pouring machine's next cycle into its timeToMake: 0 under instant making, else
// the economy's `timer` (the scene's value stays, logged, without an economy).
void pouringTime(Maker& machine, int (GameEconomy::*timer)() const, const char* what);

// The start of a cycle on a pouring machine that may work: the pouring sound, isWorking, the
// pouring frames of `startPouring` while the machine is shown, the dial (`dialHidden` once it has
// hidden) and the template's fill as the cycle's clock, which runs `done`.
void startPouringCycle(Maker& machine, PouringFields pouring,
                       const std::function<engine::Routine()>& startPouring, const DialScales& dial,
                       std::function<void()> dialHidden, std::function<void()> done);

// The end of a pouring cycle: the frames stop and the stream hides, the done sound, `dishes` dishes
// dressed as `style`, isWorking cleared and the template's fill back to 0.
void endPouringCycle(Maker& machine, PouringFields pouring, int dishes, const CopyStyle& style);

// A pouring machine's upgrade to the level stored under `levelKey`: unlockNumber, its picture
// (the level clamped to upgradeImage, logged), copiesToMake = level + 1, its dish's upgrade and
// the level's pouring frames (3: the third set, 2: the second, else the first). `levelLog`, when
// given, opens a debug line of the level as read. Returns the level as clamped.
int upgradePouringMachine(Maker& machine, PouringFields pouring, const std::string& levelKey,
                          const char* levelLog = nullptr);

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
