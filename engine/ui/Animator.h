#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Animation state of an object for the front end to draw: the clip being played and the named
// parameters (triggers, bools, integers, floats) that drive it. Headless it only records, so tests
// read what the game asked for; the last kHistorySize calls are kept in order.
// Fields: defaultClip (played whenever the animator becomes active and enabled; empty: none).
class Animator : public Component {
 public:
  static constexpr std::size_t kHistorySize = 32;

  enum class CallKind { Play, Stop, SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat };
  struct Call {
    CallKind kind;
    std::string name;    // clip or parameter; empty for Stop
    std::string value;   // "true"/"false", the number, or empty
    std::int64_t frame;  // the world's frame count at the call
  };

  const std::string& defaultClip() const { return defaultClip_; }
  void setDefaultClip(const std::string& clip) { defaultClip_ = clip; }

  // Starts a clip from its beginning (again, if it is already the current one). Empty is refused.
  void play(const std::string& clip);
  // Stops playing; the current clip name stays for reading.
  void stop();
  const std::string& currentClip() const { return currentClip_; }
  bool isPlaying() const { return playing_; }
  // How many times play() started a clip.
  int playCount() const { return playCount_; }

  // A trigger stays set until reset or consumed (by whatever draws the transition).
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool isTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  // Clears the trigger; true when it was set.
  bool consumeTrigger(const std::string& name);

  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;  // false when never set
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;  // 0 when never set
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;  // 0 when never set

  // Oldest first.
  const std::deque<Call>& history() const { return history_; }
  void clearHistory() { history_.clear(); }

  void onEnable() override;
  void visitFields(FieldVisitor& v) override { v("defaultClip", defaultClip_); }

 private:
  void record(CallKind kind, const std::string& name, std::string value);

  std::string defaultClip_;
  std::string currentClip_;
  bool playing_ = false;
  int playCount_ = 0;
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> integers_;
  std::map<std::string, float> floats_;
  std::deque<Call> history_;
};

}  // namespace engine
