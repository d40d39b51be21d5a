#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/testing/LayoutProbe.h"

namespace engine {
class World;
}

namespace engine::testing {

// One thing a player would see wrong on the screen as it stands.
struct LayoutIssue {
  enum class Kind {
    TextDoesNotFit,  // a word broken across lines, or more lines than the box holds
    LowContrast,     // the text's colour is too close to what is drawn behind it
    CutByEdge,       // part of the object lies past the edge of the screen
    EffectOverText,  // a decorative effect is drawn over a text or a button
    Covered,         // an object that must stay in sight is hidden under a later one
  };
  Kind kind;
  std::string path;     // the object the issue is about
  std::string message;  // a sentence naming the object's path and the numbers behind it
};

struct LayoutOptions {
  // Pixels per design unit the texts are measured at: the desktop window (540 x 960) and a
  // full-size phone screen. Font hinting makes widths differ a little between sizes.
  std::vector<float> screenScales{0.5f, 1.0f};
  // What the renderer clears the design area to, seen where nothing is drawn.
  Color backdrop{0x26 / 255.0f, 0x24 / 255.0f, 0x2a / 255.0f, 1.0f};
  // The lowest contrast ratio a text may have against what lies behind it.
  double minContrast = 3.0;
  // Objects (absolute paths, each with its subtree) that are meant to run past the screen's edge.
  std::vector<std::string> bleeds;
  // Names (or parts of names) of decorative pictures that count as effects, beside every playing
  // particle effect: an effect must sit behind the texts and buttons it overlaps.
  std::vector<std::string> effectNames{"Sunburst", "Glow", "Shine", "Rays", "Sparkle"};
  // Objects (absolute paths) that must stay in sight: more than half of one hidden under later
  // pictures is reported.
  std::vector<std::string> keepUncovered;
  // Design units an edge or a box may be missed by before it counts.
  float tolerance = 1.0f;
};

// Walks the world's visible objects in draw order, as the renderer does (what a RectMask cuts off
// is not seen), and reports per object:
// texts that do not fit their box at their font size, texts of too little contrast against the
// pictures under them, objects cut by the screen's edge, effects drawn over texts or buttons, and
// objects of `keepUncovered` hidden under later ones. Issues come in draw order.
std::vector<LayoutIssue> checkLayout(World& world, LayoutProbe& probe, const LayoutOptions& options = {});

// The issues one to a line, for a test's failure message.
std::string describe(const std::vector<LayoutIssue>& issues);

// The WCAG contrast ratio of two opaque colours (1 to 21).
double contrastRatio(Color a, Color b);

}  // namespace engine::testing
