#pragma once

#include <string>
#include <vector>

// One job of one level of the level table, as read from "GameData".
struct LevelJob {
  int targetTime = 0;          // "Time": seconds; 0 limits the job by its customers instead
  int targetDishes = 0;        // "Dishes"
  int targetThumbsUp = 0;      // "Thumbs Up"
  int targetCoins = 0;         // "Coins"
  int targetKeys = 0;          // "Key": 1 when the job wins the level's key
  int targetCustomerTime = 0;  // "Customer Time": patience of every customer
  int sideTarget = 0;          // "Side Target Number": 0 none, 1 no angry customer, 2 no burn, 3 no disposal
  int gpNumber = 0;            // "GP_NO": restaurant 0..3 = the Table1_ .. Table4_ restaurant
  int keyNumber = -1;          // index of the level's last job with "Key" 1; -1 when none has it
  std::vector<int> unlockItemNumbers;               // "Unlock Items"
  std::vector<std::vector<std::string>> customers;  // dish ids per customer, in sending order

  bool operator==(const LevelJob&) const = default;
};
