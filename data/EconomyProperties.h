#pragma once

// The economy's price and timer properties: (property, GameConstants key member, default field,
// initial value). Each property reads the integer stored under its key, or its default field while
// nothing is stored, and its set replaces the stored value. Prices are coins an item adds to its
// dish; timers are whole seconds.
#define PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(X)                                                      \
  X(PRICE_OF_TABLE_1_STEAK, priceOfTable1Steak, priceOfTable1Steak, 5)                                       \
  X(PRICE_OF_TABLE_1_TIKKA, priceOfTable1Tikka, priceOfTable1Tikka, 5)                                       \
  X(PRICE_OF_TABLE_1_SALAD_TOMATO, priceOfTable1_Salad_Tomato, priceOfTable1SaladTomato, 3)                  \
  X(PRICE_OF_TABLE_1_SALAD_LETTUCE, priceOfTable1_Salad_Lettuce, priceOfTable1SaladLettuce, 3)               \
  X(PRICE_OF_TABLE_1_SAUCE_RED, priceOfTable1_Sauce_Red, priceOfTable1SauceRed, 3)                           \
  X(PRICE_OF_TABLE_1_SAUCE_BROWN, priceOfTable1_Sauce_Brown, priceOfTable1SauceBrown, 2)                     \
  X(PRICE_OF_TABLE_1_JUICE, priceOfTable1Juice, priceOfTable1Juice, 6)                                       \
  X(PRICE_OF_TABLE_1_CAKE, priceOfTable1Cake, priceOfTable1Cake, 6)                                          \
  X(TIMER_OF_COOKING_TABLE_1_PATTY_STOVE, timerOfTable1CookingPattyStove, timerOfTable1CookingPattyStove, 5) \
  X(TIMER_OF_BURNING_TABLE_1_PATTY_STOVE, timerOfTable1BurningPattyStove, timerOfTable1BurningPattyStove, 6) \
  X(TIMER_OF_COOKING_TABLE_1_TIKKA_STOVE, timerOfTable1CookingTikkaStove, timerOfTable1CookingTikkaStove, 5) \
  X(TIMER_OF_BURNING_TABLE_1_TIKKA_STOVE, timerOfTable1BurningTikkaStove, timerOfTable1BurningTikkaStove, 6) \
  X(TIMER_OF_TABLE_1_JUICER_MACHINE, timerOfTable1JuicerMachine, timerOfTable1JuicerMachine, 5)              \
  X(TIMER_OF_TABLE_1_CAKE_MAKER, timerOfTable1CakeMaker, timerOfTable1CakeMaker, 5)                          \
  X(PRICE_OF_TABLE_2_SALAD_CUCUMBER, priceOfTable2_Salad_Cucumber, priceOfTable2SaladCucumber, 3)            \
  X(PRICE_OF_TABLE_2_SALAD_ONION, priceOfTable2_Salad_Onion, priceOfTable2SaladOnion, 1)                     \
  X(PRICE_OF_TABLE_2_SAUCE_WHITE, priceOfTable2_Sauce_White, priceOfTable2SauceWhite, 3)                     \
  X(PRICE_OF_TABLE_2_PASTA, priceOfTable2_Pasta, priceOfTable2Pasta, 2)                                      \
  X(PRICE_OF_TABLE_2_LOBSTER, priceOfTable2_Lobster, priceOfTable2Lobster, 5)                                \
  X(PRICE_OF_TABLE_2_OCTOPUS, priceOfTable2_Octopus, priceOfTable2Octopus, 5)                                \
  X(PRICE_OF_TABLE_2_JUICE, priceOfTable2Juice, priceOfTable2Juice, 6)                                       \
  X(PRICE_OF_TABLE_2_VEGI_CUP, priceOfTable2_VegiCup, priceOfTable2_VegiCup, 6)                              \
  X(TIMER_OF_TABLE_2_VEGI_CUP_MAKER, timerOfTable2_Vegi_CupMaker, timerOfTable2_Vegi_CupMaker, 5)            \
  X(TIMER_OF_TABLE_2_JUG, timerOfTable2_Jug, timerOfTable2Jug, 5)                                            \
  X(TIMER_OF_COOKING_TABLE_2_LOBSTER_STOVE, timerOfTable2CookingLobsterStove,                                \
    timerOfTable2CookingLobsterStove, 5)                                                                     \
  X(TIMER_OF_BURNING_TABLE_2_LOBSTER_STOVE, timerOfTable2BurningLobsterStove,                                \
    timerOfTable2BurningLobsterStove, 6)                                                                     \
  X(TIMER_OF_COOKING_TABLE_2_OCTOPUS_STOVE, timerOfTable2CookingOctopusStove,                                \
    timerOfTable2CookingOctopusStove, 5)                                                                     \
  X(TIMER_OF_BURNING_TABLE_2_OCTOPUS_STOVE, timerOfTable2BurningOctopusStove,                                \
    timerOfTable2BurningOctopusStove, 6)                                                                     \
  X(PRICE_OF_TABLE_3_JUICE, priceOfTable3Juice, priceOfTable3Juice, 10)                                      \
  X(PRICE_OF_TABLE_3_SOUP, priceOfTable3_Soup, priceOfTable3_Soup, 5)                                        \
  X(PRICE_OF_TABLE_3_EMPANADA, priceOfTable3_Empanada, priceOfTable3_Empanada, 8)                            \
  X(PRICE_OF_TABLE_3_GREEN_SAUCE, priceOfTable3GreenSauce, priceOfTable3GreenSauce, 5)                       \
  X(PRICE_OF_TABLE_3_RED_SAUCE, priceOfTable3_Red_Sauce, priceOfTable3_Red_Sauce, 6)                         \
  X(PRICE_OF_TABLE_3_CHICKEN, priceOfTable3_Chicken, priceOfTable3_Chicken, 12)                              \
  X(PRICE_OF_TABLE_3_CORN, priceOfTable3_Corn, priceOfTable3_Corn, 8)                                        \
  X(PRICE_OF_TABLE_3_TOMATO, priceOfTable3_Tomato, priceOfTable3_Tomato, 8)                                  \
  X(PRICE_OF_TABLE_3_PIE, priceOfTable3_Pie, priceOfTable3_Pie, 10)                                          \
  X(PRICE_OF_TABLE_3_ICE_CREAM, priceOfTable3IceCream, priceOfTable3IceCream, 10)                            \
  X(PRICE_OF_TABLE_3_PISTA, priceOfTable3Pista, priceOfTable3Pista, 5)                                       \
  X(PRICE_OF_TABLE_3_MANGO, priceOfTable3Mango, priceOfTable3Mango, 6)                                       \
  X(PRICE_OF_TABLE_3_STRAWBERRY, priceOfTable3Strawberry, priceOfTable3Strawberry, 6)                        \
  X(PRICE_OF_TABLE_3_CREAM, priceOfTable3_Cream, priceOfTable3_Cream, 5)                                     \
  X(PRICE_OF_TABLE_3_PIE_STRAWBERRY, priceOfTable3_PieStrawberry, priceOfTable3_PieStrawberry, 6)            \
  X(PRICE_OF_TABLE_3_PIE_MANGO, priceOfTable3_PieMango, priceOfTable3_PieMango, 6)                           \
  X(TIMER_OF_TABLE_3_JUICER, timerOfTable3_Juicer, timerOfTable3_Juicer, 8)                                  \
  X(TIMER_OF_TABLE_3_PIE_MAKER, timerOfTable3_Pie_CupMaker, timerOfTable3_Pie_CupMaker, 8)                   \
  X(TIMER_OF_TABLE_3_ICE_CREAM_MAKER, timerOfTable3_IceCream, timerOfTable3_IceCream, 8)                     \
  X(TIMER_OF_TABLE_3_CHICKEN_STEAMER, timerOfTable3ChickenSteamer, timerOfTable3ChickenSteamer, 8)           \
  X(TIMER_OF_COOKING_TABLE_3_SOUP_STOVE, timerOfTable3CookingSoupStove, timerOfTable3CookingSoupStove, 4)    \
  X(TIMER_OF_BURNING_TABLE_3_SOUP_STOVE, timerOfTable3BurningSoupStove, timerOfTable3BurningSoupStove, 7)    \
  X(TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER, timerOfTable3EmpanadaFryer, timerOfTable3EmpanadaFryer, 8)      \
  X(TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER, timerOfTable3BurningEmpanadaFryer,                              \
    timerOfTable3BurningEmpanadaFryer, 7)                                                                    \
  X(PRICE_OF_TABLE_4_EGG, priceOfTable4Egg, priceOfTable4Egg, 5)                                             \
  X(PRICE_OF_TABLE_4_COFFEE, priceOfTable4Coffee, priceOfTable4Coffee, 6)                                    \
  X(PRICE_OF_TABLE_4_EGG_SPRINKLES, priceOfTable4_Egg_Sprinkles, priceOfTable4EggBlueberries, 3)             \
  X(PRICE_OF_TABLE_4_EGG_BREADADDON, priceOfTable4_Egg_BreadAddon, priceOfTable4EggBreadAddon, 3)            \
  X(PRICE_OF_TABLE_4_EGG_YELLOWJAM, priceOfTable4_Egg_YellowJam, priceOfTable4EggYellowjam, 3)               \
  X(PRICE_OF_TABLE_4_EGG_STRAWBERRY, priceOfTable4_Egg_Strawberry, priceOfTable4EggStrawberry, 3)            \
  X(PRICE_OF_TABLE_4_CHOCLATE, priceOfTable4_Choclate, priceOfTable4Choclate, 3)                             \
  X(TIMER_OF_COOKING_TABLE_4_EGG_STOVE, timerOfTable4CookingEggStove, timerOfTable4CookingEggStove, 5)       \
  X(TIMER_OF_BURNING_TABLE_4_EGG_STOVE, timerOfTable4BurningEggStove, timerOfTable4BurningEggStove, 6)       \
  X(TIMER_OF_TABLE_4_COFFEE_MACHINE, timerOfTable4CoffeeMachine, timerOfTable4CoffeeMachine, 5)              \
  X(TIMER_OF_TABLE_4_BREAD_MAKER, timerOfTable4BreadMaker, timerOfTable4BreadMaker, 5)                       \
  X(PRICE_OF_CUP_CAKE, priceOfCupCake, priceOfCupCake, 0)                                                    \
  X(INSTANT_COOKING_TIME, instantCooking, instantCookingTime, 0)

// The totals whose set adds its argument to the stored value: (property, GameConstants key member).
#define PANQUETTE_ECONOMY_ADDING_TOTALS(X)                                    \
  X(GET_KEYS, keyValue)                                                       \
  X(SET_GET_TOTAL_COINS_OF_GAME, totalCoins)                                  \
  X(SET_GET_TOTAL_GEMS_OF_GAME, totalGems)                                    \
  X(SET_GET_TOTAL_ENERGY_OF_GAME, totalEnergy)                                \
  X(SET_GET_TOTAL_CUPCAKE_OF_GAME, totalCupCakes)                             \
  X(SET_GET_TOTAL_BOOST_NO_BURN, numberOfNoBurnBoosts)                        \
  X(SET_GET_TOTAL_BOOST_INSTANT_COOK, numberOfInstantCookBoosts)              \
  X(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, numberOfCustomerBoosts)            \
  X(SET_GET_TOTAL_BOOST_DOUBLE_COINS, numberOfDoubleCoinsBoosts)              \
  X(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, numberOfAutoServeCustomerBoosts) \
  X(SET_GET_EXTRA_CUSTOMERS, numberOfExtraCustomerBoosts)                     \
  X(SET_GET_EXTRA_TIME, numberOfExtraTimeBoosts)

// The two energy-timer properties, whose set replaces the stored value.
#define PANQUETTE_ECONOMY_REPLACING_TOTALS(X)                \
  X(SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY, minSavedForEnergy) \
  X(SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY, secSavedForEnergy)
