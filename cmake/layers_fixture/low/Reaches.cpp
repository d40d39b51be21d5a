// Up a layer, after lines that only look like includes.
// #include "top/Top.h" is written here in a comment only as text.
#include "base/Base.h"
#include "top/Top.h"
