/*
 * Gives the upgrade tests a small world with an economy, a dish catalogue and a manager, and
 * helpers that fill component fields by name. UpgradeWorld::add() creates a button through the
 * component registry, wires it and registers it with the manager; setField() and setLink() then
 * supply the class-specific pictures and links that add() leaves out. Both run a FieldSetter
 * through visitFields(), which writes to the matching field.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeItemsManager.h"

namespace upgradetest {

// Sets one declared field of a component by its scene name, as a scene file would: a list of
// sprite names or a link.
class FieldSetter : public engine::FieldVisitor {
 public:
  // The two constructors serve one use each: values for a list, a target for a link. A name that
  // matches neither changes nothing and reports no error, so a misspelt field shows only in later
  // checks.
  FieldSetter(std::string field, std::vector<std::string> values)
      : field_(std::move(field)), values_(std::move(values)) {}
  FieldSetter(std::string field, engine::Object* target) : field_(std::move(field)), target_(target) {}
  void visit(const char*, bool&) override {}
  void visit(const char*, int&) override {}
  void visit(const char*, float&) override {}
  void visit(const char*, std::string& s) override {
    // Strings are written only as elements of the chosen list; a plain string field arrives with
    // inList_ false and is skipped.
    if (inList_) s = values_[index_];
  }
  void visit(const char*, engine::Vec2&) override {}
  void visit(const char*, engine::Color&) override {}
  void visit(const char* name, engine::LinkAccess& link) override {
    if (name == field_) link.assign(target_);
  }
  void visit(const char* name, engine::ListAccess& list) override {
    if (name != field_) return;
    // The list needs its full size before its elements are visited. Each visitElement() call comes
    // back to the string overload, which reads index_ to pick the value; that is why the loop
    // counter is a member.
    list.resize(values_.size());
    inList_ = true;
    for (index_ = 0; index_ < values_.size(); ++index_) list.visitElement(index_, *this);
    inList_ = false;
  }
  void visit(const char*, engine::StructAccess&) override {}

 private:
  std::string field_;
  std::vector<std::string> values_;
  engine::Object* target_ = nullptr;
  std::size_t index_ = 0;
  bool inList_ = false;
};

inline void setField(engine::Component& c, const std::string& field, std::vector<std::string> values) {
  FieldSetter setter(field, std::move(values));
  c.visitFields(setter);
}
inline void setLink(engine::Component& c, const std::string& field, engine::Object* target) {
  FieldSetter setter(field, target);
  c.visitFields(setter);
}

// A map scene in miniature: the economy and dish catalogue singletons, a manager, and buttons
// built as the upgrade windows build them (image, click, badge holder, price plate, texts).
class UpgradeWorld {
 public:
  // The first frame runs before a button exists, so a test that needs a button's own first frame
  // has to advance another one.
  UpgradeWorld() {
    economy = &t.world().createObject("Economy").addComponent<GameEconomy>();
    products = &t.world().createObject("Products").addComponent<ProductsGame>();
    manager = &t.world().createObject("Manager").addComponent<UpgradeItemsManager>();
    t.advanceFrames(1);
  }

  void setLevel(int level) { economy->setPreffrenceValue(GameConstants::levelNumber, level); }
  int stored(const std::string& key) const { return economy->getPreffrenceValue(key); }

  template <class T = UpgradeItems>
  T& add(const std::string& className) {
    engine::GameObject& o = t.world().createObject(className);
    o.addComponent<engine::Image>();
    o.addComponent<engine::Button>();
    // The badge starts hidden, so a test that sees it shown knows the button turned it on.
    o.createChild("Holder").createChild("Badge").setActive(false);
    engine::GameObject& plate = o.createChild("Plate");
    plate.addComponent<engine::Image>();
    plate.createChild("Coin");
    auto& text = o.createChild("Price").addComponent<engine::Text>();
    auto& finish = o.createChild("Finish").addComponent<engine::Image>();
    auto created = engine::ComponentRegistry::create(className);
    // The cast is unchecked, so className has to name a class derived from UpgradeItems. The
    // object takes over ownership of the component.
    auto& item = static_cast<UpgradeItems&>(o.addComponent(std::move(created)));
    item.upgradeItemsManager = manager;
    // Slot 0 holds "/1", so the picture number is one above its index. The plate looks below
    // depend on their order too: locked, normal, affordable.
    item.upgradeImages = {className + "/1", className + "/2", className + "/3"};
    item.differentButtons = {"plate/locked", "plate/normal", "plate/affordable"};
    item.priceInfo = &plate;
    item.coinsInfoText = &text;
    item.finishUpgradeImage = &finish;
    manager->upgradeItems.emplace_back(&item);
    // Throws std::bad_cast when T does not fit the class that className created, instead of
    // handing out a wrong reference.
    return dynamic_cast<T&>(item);
  }

  static bool badgeShown(const UpgradeItems& item) { return item.badge()->activeSelf(); }
  static std::string plateLook(const UpgradeItems& item) {
    return item.priceInfo->getComponent<engine::Image>()->sprite();
  }

  // Owns the objects behind the raw pointers below, which are valid only as long as this world
  // lives.
  engine::testing::TestWorld t;
  GameEconomy* economy;
  ProductsGame* products;
  UpgradeItemsManager* manager;
};

}  // namespace upgradetest
