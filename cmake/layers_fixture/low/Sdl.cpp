// SDL outside the front end.
#include <SDL.h>
