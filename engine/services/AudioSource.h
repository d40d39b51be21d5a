#pragma once

#include <string>

#include "engine/services/AudioBackend.h"

namespace engine {

// A sound source as the game uses it: a clip with volume, loop, mute and enabled flags, played
// over a backend either as the effects source or as the music source. The source keeps its own
// state, so it reads back the same with any backend. The backend must outlive the source, and a
// backend has at most one music source.
//
// Effects source: play() plays its clip once (loop is ignored) and playOneShot() any clip; both
// overlap; stop() cuts whatever is sounding. isPlaying() is false: effect lengths are not tracked.
// Music source: play() makes the clip the backend's track with the source's loop flag and starts it
// from the beginning; setClip() while playing stops it first; loop changes apply at the next play().
// Its playOneShot() sounds on the backend's effects, under this source's own mute and enabled flags.
//
// Mute: a muted source's one-shots are dropped, and muted music keeps playing unheard. Disabled:
// the source stops and ignores play() and playOneShot() until enabled again (enabling does not
// start it).
class AudioSource {
 public:
  enum class Role { Effects, Music };

  AudioSource(AudioBackend& backend, Role role) : backend_(backend), role_(role) {}
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  Role role() const { return role_; }

  const std::string& clip() const { return clip_; }
  void setClip(const std::string& clip);
  float volume() const { return volume_; }
  // Clamped to [0, 1]; NaN reads as 0.
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  void play();
  void stop();
  // Plays a clip once at volumeScale times the source's volume, over anything already sounding.
  void playOneShot(const std::string& clip, float volumeScale = 1.0f);
  bool isPlaying() const;

 private:
  AudioBackend& backend_;
  Role role_;
  std::string clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool enabled_ = true;
  bool playing_ = false;
};

}  // namespace engine
