/*
 * Turns two draw lists into a small set of disjoint rectangles to redraw. compare walks both lists
 * side by side and adds the bounds of commands without a partner, then settle alternates merge and
 * enclose until neither has more to do. Rectangles are clipped to the output on the way in, and
 * empty ones are dropped there. The lists are only read; the rectangles are the sole state and are
 * rebuilt by each compare.
 */
#include "engine/render/DamageRegion.h"

#include <limits>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Widened before multiplying, so a large rectangle does not overflow int.
std::int64_t areaOf(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Rectangles this close are drawn as one: a pass over a rectangle costs some calls whatever its size.
constexpr std::int64_t kNearby = 24 * 24;

}  // namespace

std::int64_t DamageRegion::area() const {
  std::int64_t sum = 0;
  for (const auto& r : rects_) sum += areaOf(r);
  return sum;
}

void DamageRegion::add(const SDL_Rect& rect, const SDL_Rect& output) {
  SDL_Rect clipped;
  if (SDL_IntersectRect(&rect, &output, &clipped) == SDL_TRUE) rects_.push_back(clipped);
}

void DamageRegion::compare(const DrawList& previous, const DrawList& current) {
  rects_.clear();
  const auto& before = previous.commands();
  const auto& now = current.commands();
  const SDL_Rect& output = current.output();
  // A scene command shows only inside its own list's design area, so just that part counts as
  // damage; other commands count with their full bounds.
  auto damaged = [&](const DrawList& list, const DrawList::Command& c) {
    if (!c.scene) {
      add(c.bounds, output);
      return;
    }
    SDL_Rect shown;
    if (SDL_IntersectRect(&c.bounds, &list.area(), &shown) == SDL_TRUE) add(shown, output);
  };
  auto same = [&](std::size_t i, std::size_t j) { return current.same(now[j], previous, before[i]); };

  // A common subsequence of the two lists, found greedily: a pixel that no unmatched command
  // touches is covered by the same commands in the same order in both frames.
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < now.size()) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    // How many commands to skip in either list to reach a match. With A B C before and A C now, B
    // meets C: skipping one old command matches, so only B is damaged.
    std::size_t skipBefore = 0, skipNow = 0;
    for (std::size_t k = 1; k <= kLookAhead && i + k < before.size(); ++k) {
      if (same(i + k, j)) {
        skipBefore = k;
        break;
      }
    }
    for (std::size_t k = 1; k <= kLookAhead && j + k < now.size(); ++k) {
      if (same(i, j + k)) {
        skipNow = k;
        break;
      }
    }
    // The shorter skip wins, and a tie skips in the old list. Zero means no match was found within
    // reach.
    if (skipBefore && (!skipNow || skipBefore <= skipNow)) {
      for (std::size_t k = 0; k < skipBefore; ++k) damaged(previous, before[i + k]);
      i += skipBefore;
    } else if (skipNow) {
      for (std::size_t k = 0; k < skipNow; ++k) damaged(current, now[j + k]);
      j += skipNow;
    } else {
      // Neither command turns up in the other list nearby, so both count: the old one for the
      // pixels it leaves, the new one for those it now draws.
      damaged(previous, before[i++]);
      damaged(current, now[j++]);
    }
  }
  // Whatever is left in one list after the other ran out has no partner.
  for (; i < before.size(); ++i) damaged(previous, before[i]);
  for (; j < now.size(); ++j) damaged(current, now[j]);
  settle(current);
}

void DamageRegion::settle(const DrawList& list) {
  // Growing can make rectangles overlap or cut new commands: repeat until neither happens. Each
  // round only grows them, within the output, so this ends.
  do {
    merge();
  } while (enclose(list));
}

void DamageRegion::merge() {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t a = 0; a < rects_.size() && !merged; ++a) {
      for (std::size_t b = a + 1; b < rects_.size(); ++b) {
        const SDL_Rect u = unite(rects_[a], rects_[b]);
        // Two 10x10 rectangles in a row with a gap of 20 unite to 400 pixels, within 100 + 100 +
        // 576, and become one. With a gap of 70 the union is 900 and they stay apart.
        if (SDL_HasIntersection(&rects_[a], &rects_[b]) ||
            areaOf(u) <= areaOf(rects_[a]) + areaOf(rects_[b]) + kNearby) {
          rects_[a] = u;
          rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(b));
          // The search starts over, since the grown rectangle may now reach ones already passed
          // and the erase has shifted the indexes.
          merged = true;
          break;
        }
      }
    }
  }
  while (rects_.size() > kMaxRects) {
    std::size_t bestA = 0, bestB = 1;
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < rects_.size(); ++a) {
      for (std::size_t b = a + 1; b < rects_.size(); ++b) {
        // The pixels a merge would add that neither rectangle holds. The pair that adds fewest is
        // joined, even when far apart.
        const std::int64_t cost = areaOf(unite(rects_[a], rects_[b])) - areaOf(rects_[a]) - areaOf(rects_[b]);
        if (cost < bestCost) {
          bestCost = cost;
          bestA = a;
          bestB = b;
        }
      }
    }
    rects_[bestA] = unite(rects_[bestA], rects_[bestB]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    // The merged one may now overlap others.
    merge();
  }
}

bool DamageRegion::enclose(const DrawList& list) {
  bool grew = false;
  for (auto& rect : rects_) {
    bool changed = true;
    // Growing over one command can cut another that was checked earlier, so the list is scanned
    // again until a whole pass changes nothing.
    while (changed) {
      changed = false;
      for (const auto& c : list.commands()) {
        if (c.clipSafe) continue;
        SDL_Rect shown;
        if (SDL_IntersectRect(&c.bounds, c.scene ? &list.area() : &list.output(), &shown) != SDL_TRUE)
          continue;
        // Only a command partly inside matters: one that is untouched is not drawn here, and one
        // wholly inside is not cut.
        if (!SDL_HasIntersection(&rect, &shown) || contains(rect, shown)) continue;
        rect = unite(rect, shown);
        changed = true;
        grew = true;
      }
    }
  }
  return grew;
}

}  // namespace engine
