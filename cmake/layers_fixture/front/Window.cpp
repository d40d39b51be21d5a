#include <SDL.h>

#include "base/Base.h"
