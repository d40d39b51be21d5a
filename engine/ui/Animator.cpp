/*
 * Keeps the animation state the game asks for, without drawing anything. Play, stop and the
 * parameter setters update their member and then go through record, which stamps the call with the
 * world's frame count and bounds the history. consumeTrigger clears a trigger without leaving a
 * history entry.
 */
#include "engine/ui/Animator.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/ValueEventList.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(Animator);
PANQUETTE_REGISTER_METHOD(Animator, play);
PANQUETTE_REGISTER_METHOD(Animator, stop);
PANQUETTE_REGISTER_METHOD(Animator, setTrigger);
PANQUETTE_REGISTER_METHOD(Animator, resetTrigger);

namespace {

// Value is deduced from the fallback, so its type must match the map's: an int 0 for floats_ would
// truncate the result. Using find means an unknown name adds no entry.
template <class Map, class Value>
Value lookup(const Map& map, const std::string& name, Value fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void Animator::record(CallKind kind, const std::string& name, std::string value) {
  // Appends first and trims after, so the 33rd call pushes out the first.
  history_.push_back({kind, name, std::move(value), world().time().frameCount()});
  while (history_.size() > kHistorySize) history_.pop_front();
}

void Animator::play(const std::string& clip) {
  if (clip.empty()) {
    logError("animator on ", gameObject().path(), ": play without a clip name ignored");
    return;
  }
  currentClip_ = clip;
  playing_ = true;
  // Counts a replay of the current clip too, which currentClip_ and playing_ alone wouldn't
  // reveal.
  ++playCount_;
  record(CallKind::Play, clip, {});
}

void Animator::stop() {
  playing_ = false;
  record(CallKind::Stop, {}, {});
}

void Animator::setTrigger(const std::string& name) {
  // Setting a trigger twice keeps one entry, so a single consume clears it, yet both calls are
  // recorded.
  triggers_.insert(name);
  record(CallKind::SetTrigger, name, {});
}

void Animator::resetTrigger(const std::string& name) {
  triggers_.erase(name);
  record(CallKind::ResetTrigger, name, {});
}

bool Animator::consumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

void Animator::setBool(const std::string& name, bool value) {
  bools_[name] = value;
  record(CallKind::SetBool, name, value ? "true" : "false");
}

bool Animator::getBool(const std::string& name) const { return lookup(bools_, name, false); }

void Animator::setInteger(const std::string& name, int value) {
  integers_[name] = value;
  record(CallKind::SetInteger, name, eventArgumentText(value));
}

int Animator::getInteger(const std::string& name) const { return lookup(integers_, name, 0); }

void Animator::setFloat(const std::string& name, float value) {
  floats_[name] = value;
  record(CallKind::SetFloat, name, eventArgumentText(value));
}

float Animator::getFloat(const std::string& name) const { return lookup(floats_, name, 0.0f); }

void Animator::onEnable() {
  if (!defaultClip_.empty()) play(defaultClip_);
}

}  // namespace engine
