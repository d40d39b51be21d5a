/*
 * An empty type whose header reaches down to the low layer.
 */
#pragma once
#include "low/Local.h"
struct Top {};
