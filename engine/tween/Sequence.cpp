/*
 * Keeps child tweens and callbacks in a list sorted by time and plays them by moving a playhead
 * along it. Everything but a plain pause joins through add, which vets a tween, takes it over from
 * the TweenSystem and stretches the timeline. In play, position turns a cycle number and time into
 * one or more sweeps, and sweep sends each child it reaches to its own local time. The cycle and
 * time last played are remembered between calls, which is how a callback is known to be due.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Sequence::Sequence(TweenKey key, std::uint64_t id, TweenSystem& system)
    : Tween(key, id, nullptr, 0, {}, {}, {}, 0.0f, Ease::Linear), system_(system) {}

Sequence::~Sequence() = default;

void Sequence::add(double at, Tween* tween, Callback callback) {
  Entry entry;
  entry.at = at < 0.0 ? 0.0 : at;
  if (tween) {
    // Climbs through the parents, since holding one of them would make a loop of owners.
    for (const Tween* a = this; a; a = a->parent_) {
      if (a == tween) {
        logError("a sequence cannot hold itself or a sequence that holds it");
        return;
      }
    }
    if (tween->started_ || tween->parent_ || tween->killed_ || tween->finished_) {
      logError("only a fresh tween can join a sequence; it keeps running on its own");
      return;
    }
    // Taken over only after the checks, so a refused tween stays with the system.
    entry.tween = system_.adopt(*tween);
    if (!entry.tween) return;
    // Settled before span() is read below, because an endless loop has no end to set the
    // timeline's length by.
    if (tween->loops_ < 0) {
      logError("an endless loop inside a sequence plays once");
      tween->loops_ = 1;
    }
    if (tween->speedBased_) {
      logError("a speed-based tween inside a sequence takes its speed as its duration");
      tween->speedBased_ = false;
    }
    tween->parent_ = this;
    // A tween placed at 1.0 with a delay of 0.2 and a span of 0.5 ends at 1.7; the timeline grows
    // only if that is later than its present end.
    end_ = std::max(end_, entry.at + tween->delay_ + tween->span());
  } else {
    entry.callback = std::move(callback);
    end_ = std::max(end_, entry.at);
  }
  lastAt_ = entry.at;
  duration_ = end_;
  // upper_bound lands after entries of equal time, so they keep the order they were added in: a
  // new 0.5 among 0, 0.5, 0.5, 1 goes just before the 1.
  auto it = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                             [](double t, const Entry& e) { return t < e.at; });
  entries_.insert(it, std::move(entry));
}

Sequence& Sequence::append(Tween& tween) {
  add(end_, &tween, {});
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  // A pause stores no entry. With the end at 2, a pause of 0.5 moves it to 2.5, and a following
  // join still starts at 2, alongside the pause.
  lastAt_ = end_;
  end_ += seconds > 0.0f ? seconds : 0.0f;
  duration_ = end_;
  return *this;
}

Sequence& Sequence::appendCallback(Callback callback) {
  add(end_, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::join(Tween& tween) {
  add(lastAt_, &tween, {});
  return *this;
}

Sequence& Sequence::insert(float time, Tween& tween) {
  add(time, &tween, {});
  return *this;
}

Sequence& Sequence::insertCallback(float time, Callback callback) {
  add(time, nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::setTarget(Object& target) {
  Tween::setTarget(&target);
  return *this;
}

Sequence& Sequence::setDelay(float seconds) {
  Tween::setDelay(seconds);
  return *this;
}

Sequence& Sequence::setLoops(int count, LoopType type) {
  Tween::setLoops(count, type == LoopType::Incremental ? LoopType::Restart : type);
  return *this;
}

Sequence& Sequence::setUnscaled(bool unscaled) {
  Tween::setUnscaled(unscaled);
  return *this;
}

Sequence& Sequence::onStart(Callback callback) {
  Tween::onStart(std::move(callback));
  return *this;
}

Sequence& Sequence::onUpdate(Callback callback) {
  Tween::onUpdate(std::move(callback));
  return *this;
}

Sequence& Sequence::onComplete(Callback callback) {
  Tween::onComplete(std::move(callback));
  return *this;
}

void Sequence::rewindChildren() {
  // Last first, so a property driven by several tweens ends at the first one's start.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    Tween* child = entries_[i].tween.get();
    if (child && child->started_ && !child->killed_) child->rewind();
  }
}

void Sequence::rewind() {
  finished_ = false;
  rewindChildren();
  // Back to the unplayed state, so the next position starts from cycle 0 and calls at time 0 can
  // run again.
  playedCycle_ = -1;
  playedTime_ = -1.0;
}

void Sequence::sweep(double from, double to, bool fire) {
  if (to >= from) {
    // Indexes, not iterators: a call may add to this sequence.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // Checked at each step, as a callback or child just run may have killed the sequence or its
      // target.
      if (killed_ || !alive()) return;
      const double at = entries_[i].at;
      // Entries are sorted, so none after this one is due either.
      if (at > to + kTimeEpsilon) break;
      Tween* child = entries_[i].tween.get();
      if (!child) {
        // A call at exactly `from` belongs to the sweep before: going 0 to 0.5 and then 0.5 to 1,
        // a call at 0.5 runs in the first only.
        if (fire && from + kTimeEpsilon < at) {
          // Copied, because the call may insert entries and so move the stored one while it runs.
          const Callback callback = entries_[i].callback;
          call(callback);
        }
        continue;
      }
      if (child->killed_ || child->finished_) continue;
      if (!child->alive()) {
        child->killed_ = true;
        continue;
      }
      child->goTo(to - at, fire);
    }
    return;
  }
  // Backwards (a yoyo cycle): later tweens first, so the earliest one's value wins where
  // several drive the same property.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (killed_ || !alive()) return;
    Tween* child = entries_[i].tween.get();
    if (!child || child->killed_) continue;
    if (!child->alive()) {
      child->killed_ = true;
      continue;
    }
    const double at = entries_[i].at;
    const double endAt = at + child->delay_ + child->span();
    // Skips children the playhead does not touch. From 2 back to 1, one starting at 2.5 or ending
    // at 0.5 is left alone, while one lasting from 0.5 to 1.5 goes to its local time 0.5.
    if (at > from + kTimeEpsilon || endAt + kTimeEpsilon < to) continue;
    // The playhead is inside the child again, so it must not be skipped as finished on the next
    // forward sweep.
    if (to + kTimeEpsilon < endAt) child->finished_ = false;
    child->goTo(std::max(0.0, to - at), false);
  }
}

void Sequence::position(int cycle, double cycleTime, bool fire) {
  const double d = end_;
  const bool yoyo = loopType_ == LoopType::Yoyo;
  auto forwards = [yoyo](int c) { return !yoyo || c % 2 == 0; };
  if (playedCycle_ < 0) {
    playedCycle_ = 0;
    playedTime_ = -1.0;
  }
  if (cycle < playedCycle_) {
    // Only a yoyo parent plays a sequence backwards across its cycles: pick up at that cycle's end.
    playedCycle_ = cycle;
    playedTime_ = forwards(cycle) ? d : 0.0;
  }
  // Plays each cycle left behind to its end, so its last tween values and callbacks are not lost.
  while (playedCycle_ < cycle) {
    const bool fwd = forwards(playedCycle_);
    sweep(playedTime_, fwd ? d : 0.0, fire);
    if (killed_) return;
    // With cycle 10 as the goal and 1 reached here, the skip below adds 6, leaving 7, 8 and 9 to
    // play in full. Callbacks in skipped cycles do not run.
    ++playedCycle_;
    // A frame longer than many cycles skips the whole ones between (keeping a yoyo's direction).
    if (cycle - playedCycle_ > 3) playedCycle_ += ((cycle - playedCycle_ - 2) / 2) * 2;
    if (yoyo) {
      // After a forward cycle a yoyo turns round at the end; after a backward one, -1 lets calls
      // at 0 run again.
      playedTime_ = fwd ? d : -1.0;
    } else {
      rewindChildren();
      playedTime_ = -1.0;
    }
  }
  // A backward cycle mirrors the time: 0.5 into a cycle of length 2 is place 1.5.
  const double t = forwards(cycle) ? cycleTime : d - cycleTime;
  sweep(playedTime_, t, fire);
  playedTime_ = t;
}

}  // namespace engine
