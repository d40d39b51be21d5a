#pragma once

#include <string>
#include <vector>

#include "kitchen/Tutorial.h"

namespace testsupport {

// The kitchen's tutorial with its step machine replaced by a record of the ids it is sent.
class RecordingTutorial : public Tutorial {
 public:
  void sendIDForTutorial(const std::string& id) override { ids.push_back(id); }
  std::vector<std::string> ids;
};

}  // namespace testsupport
