/*
 * Declares the concrete upgrade buttons as short classes over CatalogueUpgrade. The macro turns
 * the class name into the string the constructor looks up in the catalogue, so a renamed class
 * finds its row only if the row's name changes with it. The Restaurant argument picks the base
 * class while tableNumber is copied from the row, so the two have to agree. The optional argument
 * adds a public method: one kind passes a machine's picture to changeUpgradeImages, the other
 * rewrites the order picture through writeOrderPicture.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"
#include "upgrades/table2/Table2_Upgrades.h"
#include "upgrades/table3/Table3_Upgrades.h"
#include "upgrades/table4/Table4_Upgrades.h"

// Declares an upgrade button class of a restaurant under the name scenes and saves use for it.
// Everything else about the button (balance, family, scene fields) is its row in the catalogue,
// which also registers the class. Members the class has beyond its family follow the base.
#define PANQUETTE_UPGRADE_BUTTON(Class, Restaurant, ...) \
  class Class : public CatalogueUpgrade<Restaurant> {    \
   public:                                               \
    static constexpr const char* kClassName = #Class;    \
    Class() : CatalogueUpgrade(kClassName) {}            \
    __VA_ARGS__                                          \
  }

// A serving-price button's receiving end of its machine's picture.
#define PANQUETTE_TAKES_MACHINE_PICTURE(method) \
  void method(const std::string& picture) { changeUpgradeImages(picture); }
// A side part's refresh of the order picture that another item's count chooses.
#define PANQUETTE_LOADS_ORDER_PICTURE(method) \
  void method() { writeOrderPicture(); }

// The 62 buttons in the order of the map's windows.
// Restaurant 4.
PANQUETTE_UPGRADE_BUTTON(Table4_Coffee_MachineUpgrade, Table4_Upgrades);
// The added method replaces the button's own image and all entries of upgradeImages with the given
// picture, then refreshes. The step on offer therefore makes no difference: at unlockedNumber 2
// the refresh reads entry 1, which now holds that picture too.
PANQUETTE_UPGRADE_BUTTON(Table4_Cup_Upgrade, Table4_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeGlassUpgradeImages));
// With no third argument the macro's variable part is empty and the class has only its name and
// constructor. Leaving out the comma as well is standard from C++20 and a compiler extension
// before that.
PANQUETTE_UPGRADE_BUTTON(Table4_Egg_StoveUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_Egg_PlatesUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_EggUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_BreadAddonUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_ChoclateUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_SprinklesUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_StrawberryUpgrade, Table4_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table4_YellowjamUpgrade, Table4_Upgrades);

// Restaurant 1.
PANQUETTE_UPGRADE_BUTTON(Table1_Cake_MakerUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Juicer_MachineUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Cake_CoinsUpgrade, Table1_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeCakeUpgradeImages));
// A picture handed in here changes only the button's fields in memory; the stored purchase count
// is not touched.
PANQUETTE_UPGRADE_BUTTON(Table1_Glass_CoinsUpgrade, Table1_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeGlassUpgradeImages));
PANQUETTE_UPGRADE_BUTTON(Table1_Steak_StoveUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Tikka_StoveUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Steak_PlatesUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Tikka_PlatesUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Salad_LettuceUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Salad_TomatoUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Sauce_BrownUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_Sauce_RedUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_SteakUpgrade, Table1_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table1_TikkaUpgrade, Table1_Upgrades);

// Restaurant 2.
PANQUETTE_UPGRADE_BUTTON(Table2_JugUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_Vegi_Cup_MakerUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_Glass_CoinsUpgrade, Table2_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeGlassUpgradeImages));
PANQUETTE_UPGRADE_BUTTON(Table2_Vegi_Cup_CoinsUpgrade, Table2_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeCupUpgradeImages));
PANQUETTE_UPGRADE_BUTTON(Table2_Lobster_StoveUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_Octopus_StoveUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_Lobster_PlatesUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_Octopus_PlatesUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_LobsterUpgrade, Table2_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table2_OctopusUpgrade, Table2_Upgrades);
// loadOrders makes the protected writeOrderPicture callable from outside. It writes only the
// picture in ProductsGame and leaves the button's look alone. Where the row's rule uses this
// button's own step, that is the unlockedNumber of the last refresh, so after a change to its
// stored count refresh the button first.
PANQUETTE_UPGRADE_BUTTON(Table2_PastaUpgrade, Table2_Upgrades, PANQUETTE_LOADS_ORDER_PICTURE(loadOrders));
PANQUETTE_UPGRADE_BUTTON(Table2_Sauce_WhiteUpgrade, Table2_Upgrades,
                         PANQUETTE_LOADS_ORDER_PICTURE(loadOrders));
// Unlike a refresh, this call does not test isUnlocked: a locked button writes a picture too, for
// the unlockedNumber it holds, whose default of 1 means entry 0.
PANQUETTE_UPGRADE_BUTTON(Table2_Salad_CucumberUpgrade, Table2_Upgrades,
                         PANQUETTE_LOADS_ORDER_PICTURE(loadOrders));
PANQUETTE_UPGRADE_BUTTON(Table2_Salad_Onion_Upgrade, Table2_Upgrades,
                         PANQUETTE_LOADS_ORDER_PICTURE(loadOrders));

// Restaurant 3.
PANQUETTE_UPGRADE_BUTTON(Table3_Chicken_SteamerUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Ice_Cream_MakerUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_JuicerMachineUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Pie_MakerUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Glass_CoinsUpgrade, Table3_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeGlassUpgradeImages));
PANQUETTE_UPGRADE_BUTTON(Table3_Ice_Cream_CoinsUpgrade, Table3_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeIceCreamUpgradeImages));
// The method name does not follow the class name here; a caller has to use changeCupUpgradeImages,
// as on Table2_Vegi_Cup_CoinsUpgrade.
PANQUETTE_UPGRADE_BUTTON(Table3_Pie_CoinsUpgrade, Table3_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeCupUpgradeImages));
PANQUETTE_UPGRADE_BUTTON(Table3_Empanada_FryerUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Soup_StoveUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Empanada_PlatesUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Soup_PlatesUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_EmpanadaUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_GreenSauceUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Red_SauceUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_SoupUpgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Chicken_Upgrade, Table3_Upgrades,
                         PANQUETTE_TAKES_MACHINE_PICTURE(changeChickenUpgradeImages));
PANQUETTE_UPGRADE_BUTTON(Table3_Corn_Upgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Tomato_Upgrade, Table3_Upgrades);
// loadImages has the same body as loadOrders of restaurant 2. Where the row's rule looks at
// another item's count, call it after that count changes: going from 0 to 1 moves the choice to
// another set or entry, and nothing in this class watches that count.
PANQUETTE_UPGRADE_BUTTON(Table3_PistaUpgrade, Table3_Upgrades, PANQUETTE_LOADS_ORDER_PICTURE(loadImages));
PANQUETTE_UPGRADE_BUTTON(Table3_MangoUpgrade, Table3_Upgrades, PANQUETTE_LOADS_ORDER_PICTURE(loadImages));
PANQUETTE_UPGRADE_BUTTON(Table3_StrawberryUpgrade, Table3_Upgrades,
                         PANQUETTE_LOADS_ORDER_PICTURE(loadImages));
PANQUETTE_UPGRADE_BUTTON(Table3_Cream_Upgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Pie_Mango_Upgrade, Table3_Upgrades);
PANQUETTE_UPGRADE_BUTTON(Table3_Pie_Strawberry_Upgrade, Table3_Upgrades);
