#pragma once

#include "data/LevelTable.h"
#include "data/ParsedTextCache.h"

// The level table "GameData" read once per process, while its text stays the same.
using LevelTableCache = ParsedTextCache<LevelTable>;
