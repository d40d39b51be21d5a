// Down a layer, beside itself and the standard library: all let through.
#include <vector>

#include "Local.h"
#include "base/Base.h"
  #  include "low/Local.h"
