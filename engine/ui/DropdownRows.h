#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Dropdown;

// Shows a dropdown's option rows while its list is open, where the dropdown takes the taps on
// them: row i is a copy of `row`, under this object, as big as the dropdown and centred at
// (0, -(i + 1) * its height) from this object's position, which the scene puts on the dropdown's
// (a later sibling of it, so the rows draw over what lies below). A copy's Text (on the row or a
// child) shows the option. The rows are rebuilt when the options change.
// Fields: dropdown (link), row (link to a hidden template object).
class DropdownRows : public Component {
 public:
  Ref<Dropdown> dropdown;
  Ref<GameObject> row;

  // The rows shown now (empty while the list is closed).
  const std::vector<Ref<GameObject>>& rows() const { return rows_; }

  void update() override;
  void visitFields(FieldVisitor& v) override;

 private:
  void build();
  void clear();

  std::vector<Ref<GameObject>> rows_;
  std::vector<std::string> shown_;  // the options the rows were built for
};

}  // namespace engine
