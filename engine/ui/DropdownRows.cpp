/*
 * Builds one copy of a template row per option while the dropdown is expanded, and destroys the
 * copies when it closes. update polls the dropdown, so no event has to be wired up.
 */
#include "engine/ui/DropdownRows.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(DropdownRows);

void DropdownRows::visitFields(FieldVisitor& v) {
  v("dropdown", dropdown);
  v("row", row);
}

void DropdownRows::update() {
  const bool open = dropdown && dropdown->isExpanded();
  if (!open) {
    clear();
    return;
  }
  // shown_ is the option list the rows were built from; a difference means they are out of date.
  if (rows_.empty() || shown_ != dropdown->options()) build();
}

void DropdownRows::clear() {
  for (const Ref<GameObject>& r : rows_) {
    if (r) r->destroy();
  }
  rows_.clear();
  shown_.clear();
}

void DropdownRows::build() {
  clear();
  if (!row) return;
  shown_ = dropdown->options();
  const Vec2 size = dropdown->gameObject().size();
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    GameObject& copy = world().instantiate(*row, &gameObject());
    // For a height of 20 the rows sit at -20, -40 and so on, the spacing optionIndexAt expects.
    copy.setLocalPosition({0.0f, -static_cast<float>(i + 1) * size.y});
    copy.setSize(size);
    Text* label = copy.getComponent<Text>();
    // Looks on the copy itself, then on its direct children only.
    for (std::size_t c = 0; !label && c < copy.childCount(); ++c) label = copy.child(c)->getComponent<Text>();
    if (label) label->setText(shown_[i]);
    copy.setActive(true);
    rows_.emplace_back(&copy);
  }
}

}  // namespace engine
