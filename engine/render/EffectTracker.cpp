/*
 * Turns the play counts, triggers and game time of animators and particle effects into a scale
 * factor and a list of sparkles. State is kept per object address, beside a Ref that shows whether
 * the same object still lives there. A changed play count or a consumed trigger stamps a start
 * time; what is shown then follows from the time since that stamp, so nothing advances between
 * calls.
 */
#include "engine/render/EffectTracker.h"

#include <cmath>
#include <cstdint>

#include "engine/ui/Animator.h"
#include "engine/ui/ParticleEffect.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979;

// A small integer hash, so sparkles land in the same places on every run.
float noise(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // The low 24 bits over 2^24 give a value from 0 up to but not including 1, which a float holds
  // exactly.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

}  // namespace

float EffectTracker::pulseScale(Animator& animator, double now) {
  auto [it, fresh] = animators_.try_emplace(&animator);
  AnimatorState& state = it->second;
  if (fresh || state.ref.get() != &animator) {
    // A new animator, or a new one where a freed one was.
    state = AnimatorState{Ref<Animator>(&animator), 0, -1.0e9, {}};
  }
  // The stored count starts at 0, so an animator that has already played pulses the first time it
  // is seen.
  if (animator.playCount() != state.playCount) {
    state.playCount = animator.playCount();
    state.pulseStart = now;
  }
  // Names stay in the set, so later calls go on asking the animator for triggers it has recorded
  // before.
  for (const auto& call : animator.history()) {
    if (call.kind == Animator::CallKind::SetTrigger) state.triggers.insert(call.name);
  }
  for (const auto& trigger : state.triggers) {
    if (animator.consumeTrigger(trigger)) state.pulseStart = now;
  }

  float scale = 1.0f;
  const double sincePulse = now - state.pulseStart;
  if (sincePulse >= 0.0 && sincePulse < kPulseSeconds) {
    // Half a sine wave: 0.15 s into the 0.3 s pulse the scale peaks at 1.12, and it is back at 1
    // by the end without a jump.
    scale += kPulseAmount * static_cast<float>(std::sin(kPi * sincePulse / kPulseSeconds));
  }
  if (animator.isPlaying()) {
    scale *= 1.0f + kBreathAmount * static_cast<float>(std::sin(2.0 * kPi * 0.8 * now));
  }
  return scale;
}

std::vector<EffectTracker::Sparkle> EffectTracker::sparkles(ParticleEffect& effect, double now) {
  auto [it, fresh] = effects_.try_emplace(&effect);
  EffectState& state = it->second;
  if (fresh || state.ref.get() != &effect) state = EffectState{Ref<ParticleEffect>(&effect), 0, -1.0e9};
  if (effect.playCount() != state.playCount) {
    state.playCount = effect.playCount();
    state.burstStart = now;
  }
  std::vector<Sparkle> out;
  if (!effect.isPlaying()) return out;

  const double sinceStart = now - state.burstStart;
  const float brightness = sinceStart >= 0.0 && sinceStart < kBurstSeconds ? 1.0f : 0.55f;
  constexpr double kPeriod = 0.9;
  for (int i = 0; i < kSparkles; ++i) {
    const auto index = static_cast<std::uint32_t>(i);
    const double phase = now / kPeriod + noise(index, 7);
    // The phase's whole part picks the place and its fraction the size. A sparkle moves when the
    // fraction wraps to 0, where the wave is 0 too, so the jump does not show. A phase of 2.25 is
    // cycle 2, a quarter through, with size 0.71. Going through int64 keeps a negative phase
    // defined.
    const auto cycle = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(phase)));
    const double t = phase - std::floor(phase);
    const float wave = static_cast<float>(std::sin(kPi * t));
    const Vec2 at{-0.1f + 1.2f * noise(index, cycle * 2 + 1), -0.1f + 1.2f * noise(index, cycle * 2 + 2)};
    out.push_back({at, wave, wave * brightness});
  }
  return out;
}

void EffectTracker::sweep() {
  std::erase_if(animators_, [](const auto& entry) { return entry.second.ref.get() == nullptr; });
  std::erase_if(effects_, [](const auto& entry) { return entry.second.ref.get() == nullptr; });
}

}  // namespace engine
