#pragma once

#include "upgrades/UpgradeButtons.h"  // declared there with the other upgrade buttons
