/*
 * Turns the dish catalogue and the scene's picture fields into lookups: a dish id to its
 * ingredients, collected ingredients back to a dish id, and an ingredient id to its order sprite.
 * Two static tables, expanded from the header's macros, map ids to member pointers, so one loop
 * can serve many separately named fields. On the first frame start fills the dish lists and then
 * the picture lists, and the lookups read only what those steps stored. Table numbers count from 0
 * here, while the numbered method names count from 1.
 */
#include "data/ProductsGame.h"

#include <string_view>

#include "data/DishCatalogue.h"
#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"

engine::Ref<ProductsGame> ProductsGame::instance;

// Early, so the other components of its scene find the data ready on their first frame.
PANQUETTE_REGISTER_COMPONENT_ORDER(ProductsGame, -100);
PANQUETTE_REGISTER_METHOD(ProductsGame, loadTableStuff);

namespace {

// Pairs a dish id with the member that holds its ingredients. The view points at a string literal
// made by the macro, so it stays valid for the whole run.
struct DishField {
  std::string_view id;
  std::vector<std::string> ProductsGame::*list;
};

// Dish ids to their lists, in catalogue order.
const DishField kDishFields[] = {
#define PANQUETTE_DISH_ENTRY(id) {#id, &ProductsGame::id},
    PANQUETTE_DISH_LISTS(PANQUETTE_DISH_ENTRY)
#undef PANQUETTE_DISH_ENTRY
};

struct PictureField {
  std::string ProductsGame::*sprite;
  int tableNumber;
  // Kept as a pointer so that the id is read when a picture list is built, not while this table is
  // being initialised.
  const std::string* ingredient;
};

const PictureField kPictureFields[] = {
#define PANQUETTE_PICTURE_ENTRY(field, table, ingredient) \
  {&ProductsGame::field, table, &GameConstants::ingredient},
    PANQUETTE_ORDER_PICTURES(PANQUETTE_PICTURE_ENTRY)
#undef PANQUETTE_PICTURE_ENTRY
};

// Compares whole ids one by one; an id outside PANQUETTE_DISH_LISTS gives null.
std::vector<std::string> ProductsGame::*listOf(std::string_view id) {
  for (const auto& field : kDishFields) {
    if (field.id == id) return field.list;
  }
  return nullptr;
}

}  // namespace

void ProductsGame::awake() { engine::claimSingleton(instance, *this); }

void ProductsGame::start() {
  // A copy that lost the claim in awake must not load anything.
  if (instance != this) return;
  loadTable1Ids();
  loadTable2Ids();
  loadTable3Ids();
  loadTable4Ids();
  loadOrderImages();
}

void ProductsGame::visitFields(engine::FieldVisitor& v) {
#define PANQUETTE_VISIT(field, table, ingredient) v(#field, field);
  PANQUETTE_ORDER_PICTURES(PANQUETTE_VISIT)
#undef PANQUETTE_VISIT
}

void ProductsGame::loadIdsOfTable(int tableNumber) {
  for (const auto& recipe : DishCatalogue::dishes()) {
    if (recipe.tableNumber != tableNumber) continue;
    auto member = listOf(recipe.id);
    if (!member) continue;
    auto& list = this->*member;
    // Appends without clearing, so each table may be loaded only once: a second run would double a
    // two-ingredient dish to four entries, and CompareList would then reject the right pair by its
    // count.
    list.insert(list.end(), recipe.ingredients.begin(), recipe.ingredients.end());
  }
}

void ProductsGame::loadTable1Ids() { loadIdsOfTable(0); }
void ProductsGame::loadTable2Ids() { loadIdsOfTable(1); }
void ProductsGame::loadTable3Ids() { loadIdsOfTable(2); }
void ProductsGame::loadTable4Ids() { loadIdsOfTable(3); }

void ProductsGame::loadOrderImages() {
  orderImages.clear();
  // These are references to the member lists, not copies, so a later loadTableStuff shows through
  // orderImages without running this again.
  orderImages.emplace_back(table1SpriteList);
  orderImages.emplace_back(table2SpriteList);
  orderImages.emplace_back(table3SpriteList);
  orderImages.emplace_back(table4SpriteList);
  loadTableStuff(0);
}

std::vector<ProductsGame::OrderPicture>* ProductsGame::pictureList(int tableNumber) {
  switch (tableNumber) {
    case 0:
      return &table1SpriteList;
    case 1:
      return &table2SpriteList;
    case 2:
      return &table3SpriteList;
    case 3:
      return &table4SpriteList;
    default:
      return nullptr;
  }
}

void ProductsGame::loadTableStuff(int tableNumber) {
  auto* list = pictureList(tableNumber);
  if (!list) return;
  list->clear();
  for (const auto& field : kPictureFields) {
    if (field.tableNumber != tableNumber) continue;
    const std::string& sprite = this->*field.sprite;
    // A field without a sprite gets no entry, so getSprite reports none for that ingredient
    // instead of returning an empty name.
    if (sprite.empty()) {
      engine::logDebug("ProductsGame: no order picture for ", *field.ingredient);
      continue;
    }
    list->push_back({*field.ingredient, sprite});
  }
}

const std::vector<std::string>* ProductsGame::getIngridientsList(const std::string& id,
                                                                 int tableNumber) const {
  const DishRecipe* recipe = DishCatalogue::find(id);
  // The id must belong to the restaurant asked for: a dish of table 1 requested with table 0 gives
  // null even though its list exists.
  if (!recipe || recipe->tableNumber != tableNumber) return nullptr;
  auto member = listOf(id);
  return member ? &(this->*member) : nullptr;
}

std::optional<std::string> ProductsGame::getSprite(const std::string& spriteName, int tableNumber) const {
  // Also covers calls before loadOrderImages, when orderImages is still empty. A valid table whose
  // pictures are not loaded yet passes this check and finds nothing in its empty list.
  if (tableNumber < 0 || tableNumber >= static_cast<int>(orderImages.size())) return std::nullopt;
  for (const auto& picture : orderImages[tableNumber].get()) {
    if (picture.name == spriteName) return picture.sprite;
  }
  return std::nullopt;
}

std::string ProductsGame::findIdsOfTable(int tableNumber, const std::vector<std::string>& ingridients) const {
  if (ingridients.empty()) return garbage;
  for (const auto& recipe : DishCatalogue::dishes()) {
    if (recipe.tableNumber != tableNumber) continue;
    auto member = listOf(recipe.id);
    const auto& dish = this->*member;
    // The first match in catalogue order wins. A dish of {a, b} matches the collected {b, a}, but
    // not {a}, because the counts 2 and 1 differ.
    if (!dish.empty() && CompareList(dish, ingridients)) return recipe.id;
  }
  return garbage;
}

std::string ProductsGame::findIdsOfTable1(const std::vector<std::string>& ingridients) const {
  return findIdsOfTable(0, ingridients);
}
std::string ProductsGame::findIdsOfTable2(const std::vector<std::string>& ingridients) const {
  return findIdsOfTable(1, ingridients);
}
std::string ProductsGame::findIdsOfTable3(const std::vector<std::string>& ingridients) const {
  return findIdsOfTable(2, ingridients);
}
std::string ProductsGame::findIdsOfTable4(const std::vector<std::string>& ingridients) const {
  return findIdsOfTable(3, ingridients);
}
