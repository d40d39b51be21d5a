#pragma once

#include <string>

#include "kitchen/Tutorial.h"

// The restaurant-4 kitchen's tutorial: the hint overlay of Tutorial with its own step machine for
// the egg dishes and the coffee. Ids that arrive while a hint shows are dropped.
class Tutorial_Table4 : public Tutorial {
 public:
  void sendIDForTutorial(const std::string& id) override;

 private:
  bool hintShows() const;
};
