#pragma once

namespace engine {
class GameObject;
}

// What the kitchen needs of the shop dialog it opens for the continue offer: its two curtains,
// which the in-level interface slides open and shut. The shop component implements it.
class InLevelShop {
 public:
  virtual ~InLevelShop() = default;
  virtual engine::GameObject* curtainLeft() const = 0;
  virtual engine::GameObject* curtainRight() const = 0;
};
