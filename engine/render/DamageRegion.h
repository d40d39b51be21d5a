#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

// The pixels where one frame's drawing differs from the last: the rectangles of the commands that
// came, went or changed between two draw lists, merged into a few, and grown until none cuts a
// command that must be drawn whole. Playing the new list inside each rectangle over last frame's
// pixels gives what playing it whole would.
class DamageRegion {
 public:
  // Past this many rectangles the two whose merging adds least become one.
  static constexpr std::size_t kMaxRects = 12;
  // A command is looked for this far ahead in the other list before it counts as changed.
  static constexpr std::size_t kLookAhead = 24;

  // The damage between `previous` and `current`, two lists of one output and design area.
  void compare(const DrawList& previous, const DrawList& current);

  const std::vector<SDL_Rect>& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }
  // Pixels inside the rectangles (they do not overlap).
  std::int64_t area() const;

  // Adds a rectangle (clipped to `output`); then merge() before use.
  void add(const SDL_Rect& rect, const SDL_Rect& output);
  // Merges overlapping and nearby rectangles, and the closest ones past kMaxRects, then grows them
  // over every command of `list` they cut that is not clip-safe, until the rectangles neither
  // overlap nor cut such a command.
  void settle(const DrawList& list);

 private:
  void merge();
  bool enclose(const DrawList& list);

  std::vector<SDL_Rect> rects_;
};

}  // namespace engine
