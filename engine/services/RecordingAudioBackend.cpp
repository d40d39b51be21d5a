/*
 * Each override appends a line to calls_ and then forwards to SilentAudioBackend, so the inherited
 * state getters stay in step with the record. The line formats are what tests compare against, so
 * changing one changes their expected text.
 */
#include "engine/services/RecordingAudioBackend.h"

#include <sstream>

namespace engine {
namespace {

// Default stream formatting gives six significant digits without trailing zeros: 0.3f becomes
// "0.3", where std::to_string would give "0.300000".
std::string volumeText(float volume) {
  std::ostringstream out;
  out << volume;
  return out.str();
}

const char* onOff(bool value) { return value ? "on" : "off"; }

}  // namespace

void RecordingAudioBackend::playEffect(const std::string& clip, float volume) {
  calls_.push_back("playEffect " + clip + " " + volumeText(volume));
  // Kept apart from calls_ so that clip names can be compared without parsing the lines.
  effectClips_.push_back(clip);
  SilentAudioBackend::playEffect(clip, volume);
}

void RecordingAudioBackend::stopEffects() {
  calls_.push_back("stopEffects");
  SilentAudioBackend::stopEffects();
}

void RecordingAudioBackend::setMusic(const std::string& clip, bool loop) {
  calls_.push_back("setMusic " + clip + (loop ? " loop" : " once"));
  SilentAudioBackend::setMusic(clip, loop);
}

void RecordingAudioBackend::playMusic() {
  calls_.push_back("playMusic");
  SilentAudioBackend::playMusic();
}

void RecordingAudioBackend::stopMusic() {
  calls_.push_back("stopMusic");
  SilentAudioBackend::stopMusic();
}

void RecordingAudioBackend::setMusicVolume(float volume) {
  calls_.push_back("setMusicVolume " + volumeText(volume));
  SilentAudioBackend::setMusicVolume(volume);
}

void RecordingAudioBackend::setMusicMuted(bool muted) {
  // The std::string is needed: two character pointers cannot be joined with +.
  calls_.push_back(std::string("setMusicMuted ") + onOff(muted));
  SilentAudioBackend::setMusicMuted(muted);
}

void RecordingAudioBackend::setEffectsMuted(bool muted) {
  calls_.push_back(std::string("setEffectsMuted ") + onOff(muted));
  SilentAudioBackend::setEffectsMuted(muted);
}

}  // namespace engine
