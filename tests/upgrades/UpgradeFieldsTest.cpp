/*
 * Guards the field names under which scenes and saves refer to the buttons. A recording visitor is
 * passed to visitFields() and collects the names a component declares, in order. The first test
 * creates each catalogue class through the component registry and expects the names of
 * UpgradeItems followed by the class's own from kOwnFields. The second fills three picture sets by
 * name and checks that the right one is used, since declaration order and set number run in
 * opposite directions there.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "upgrades/UpgradeCatalogue.h"

namespace {

using C = GameConstants;
using Names = std::vector<std::string>;
using upgradetest::UpgradeWorld;

// Records the names a component declares, in order.
class NameRecorder : public engine::FieldVisitor {
 public:
  // Just the name is kept and the value stays untouched, so recording does not alter the
  // component. Each kind of field needs its own overload to be recorded.
  void visit(const char* n, bool&) override { names.emplace_back(n); }
  void visit(const char* n, int&) override { names.emplace_back(n); }
  void visit(const char* n, float&) override { names.emplace_back(n); }
  void visit(const char* n, std::string&) override { names.emplace_back(n); }
  void visit(const char* n, engine::Vec2&) override { names.emplace_back(n); }
  void visit(const char* n, engine::Color&) override { names.emplace_back(n); }
  // Links, lists and structs count as one name each. The recorder does not step into them, so the
  // length of a list or the members of a struct cannot affect the result.
  void visit(const char* n, engine::LinkAccess&) override { names.emplace_back(n); }
  void visit(const char* n, engine::ListAccess&) override { names.emplace_back(n); }
  void visit(const char* n, engine::StructAccess&) override { names.emplace_back(n); }
  Names names;
};

// The reference is non-const because visitFields() hands out writable fields. Names are copied
// into strings, so the result outlives a temporary component.
Names declaredNames(engine::Component& c) {
  NameRecorder r;
  c.visitFields(r);
  return r.names;
}

// The fields each button adds to the common ones, as the shipped scenes and old saves name them.
// A button missing here adds none.
const std::map<std::string, Names> kOwnFields = {
    {"Table1_Cake_MakerUpgrade",
     {"cakeCoinsUpgrade", "upgradedGlass", "upgradedCakeImages", "upgradeOrderImages"}},
    {"Table1_Juicer_MachineUpgrade",
     {"glassCoinsUpgrade", "upgradedGlass", "upgradedGlassImages", "upgradeOrderImages"}},
    {"Table1_Salad_LettuceUpgrade", {"upgradeOrderImages"}},
    {"Table1_Salad_TomatoUpgrade", {"upgradeOrderImages"}},
    {"Table1_Sauce_BrownUpgrade", {"upgradeOrderImages"}},
    {"Table1_Sauce_RedUpgrade", {"upgradeOrderImages"}},
    {"Table1_SteakUpgrade", {"upgradeOrderImages"}},
    {"Table1_TikkaUpgrade", {"upgradeOrderImages"}},
    {"Table2_JugUpgrade",
     {"glassCoinsUpgrade", "upgradedGlass", "upgradedGlassImages", "upgradeOrderImages"}},
    {"Table2_LobsterUpgrade", {"upgradeOrderImages"}},
    {"Table2_OctopusUpgrade", {"upgradeOrderImages"}},
    {"Table2_PastaUpgrade", {"upgradeOrder0Images", "upgradeOrder1Images", "upgradeOrder2Images"}},
    {"Table2_Salad_CucumberUpgrade", {"upgradeOrder0Images", "upgradeOrder1Images", "upgradeOrder2Images"}},
    {"Table2_Salad_Onion_Upgrade", {"upgradeOrder0Images", "upgradeOrder1Images", "upgradeOrder2Images"}},
    {"Table2_Sauce_WhiteUpgrade", {"upgradeOrder0Images", "upgradeOrder1Images", "upgradeOrder2Images"}},
    {"Table2_Vegi_Cup_MakerUpgrade",
     {"vegiCupCoinsUpgrade", "upgradedCup", "upgradedCupImages", "upgradeOrderImages"}},
    {"Table3_Chicken_SteamerUpgrade",
     {"table3_Chicken_Upgrade", "upgradeChicken", "upgradedChickenImages", "upgradeOrderImages"}},
    {"Table3_Corn_Upgrade", {"upgradeOrderImages"}},
    {"Table3_Cream_Upgrade", {"upgradeOrderImages"}},
    {"Table3_EmpanadaUpgrade", {"upgradeOrderImages"}},
    {"Table3_GreenSauceUpgrade", {"upgradeOrderImages"}},
    {"Table3_Ice_Cream_MakerUpgrade",
     {"iceCreamCoinsUpgrade", "upgradeIceCream", "upgradedGlassImages", "upgradeOrderImages"}},
    {"Table3_JuicerMachineUpgrade",
     {"glassCoinsUpgrade", "upgradedGlass", "upgradedGlassImages", "upgradeOrderImages"}},
    {"Table3_MangoUpgrade", {"upgrade2OrderImages", "upgrade1OrderImages", "upgradeOrderImages"}},
    {"Table3_Pie_MakerUpgrade",
     {"table_3_PieCoinsUpgrade", "upgradedPie", "upgradedPieImages", "upgradeOrderImages"}},
    {"Table3_Pie_Mango_Upgrade", {"upgradeOrderImages"}},
    {"Table3_Pie_Strawberry_Upgrade", {"upgradeOrderImages"}},
    {"Table3_PistaUpgrade", {"upgrade2OrderImages", "upgrade1OrderImages", "upgradeOrderImages"}},
    {"Table3_Red_SauceUpgrade", {"upgradeOrderImages"}},
    {"Table3_StrawberryUpgrade", {"upgrade2OrderImages", "upgrade1OrderImages", "upgradeOrderImages"}},
    {"Table3_Tomato_Upgrade", {"upgradeOrderImages"}},
    {"Table4_BreadAddonUpgrade", {"upgradeOrderImages"}},
    {"Table4_ChoclateUpgrade", {"upgradeOrderImages"}},
    {"Table4_Coffee_MachineUpgrade",
     {"glassCoinsUpgrade", "upgradedGlass", "upgradedGlassImages", "upgradeOrderImages"}},
    {"Table4_EggUpgrade", {"upgradeOrderImages"}},
    {"Table4_SprinklesUpgrade", {"upgradeOrderImages"}},
    {"Table4_StrawberryUpgrade", {"upgradeOrderImages"}},
    {"Table4_YellowjamUpgrade", {"upgradeOrderImages"}},
};

// Every button class is registered under its own name (scenes and saves name it so), and declares
// the common fields followed by exactly its own, in order.
TEST(UpgradeFields, EveryButtonIsRegisteredUnderItsNameWithTheFieldsScenesUse) {
  // The common part is taken from the base class instead of being listed, so a field added to
  // UpgradeItems needs no change here.
  const Names common = declaredNames(*engine::ComponentRegistry::create("UpgradeItems"));
  // The loop would pass trivially over an empty or shortened catalogue, so the size is fixed
  // first; a new button has to raise it.
  ASSERT_EQ(UpgradeCatalogue::rows().size(), 62u);
  for (const auto& row : UpgradeCatalogue::rows()) {
    const std::string name(row.className);
    SCOPED_TRACE(name);
    auto created = engine::ComponentRegistry::create(name);
    // The checks below go through this pointer, so null has to end the test here.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(std::string(created->typeName()), name);
    Names expected = common;
    // A class without an entry is compared with the common names alone, so a field it gained
    // unnoticed fails the check.
    if (auto own = kOwnFields.find(name); own != kOwnFields.end()) {
      expected.insert(expected.end(), own->second.begin(), own->second.end());
    }
    // Vectors compare in order, so a missing, extra, renamed or moved field fails. For
    // Table3_MangoUpgrade that means upgrade2OrderImages has to come first.
    EXPECT_EQ(declaredNames(*created), expected);
  }
}

// Restaurant 3's flavours declare their sets last first: each name still fills its own set.
TEST(UpgradeFields, TheIceCreamFlavoursFillTheSetTheirFieldNames) {
  UpgradeWorld w;
  // Mango opens at level 58, so at 60 the locked state plays no part.
  w.setLevel(60);
  UpgradeItems& mango = w.add("Table3_MangoUpgrade");
  for (const char* set : {"upgradeOrderImages", "upgrade1OrderImages", "upgrade2OrderImages"}) {
    const std::string n = set;
    // Filled in the reverse of the declared order, and each picture carries the name of its set,
    // so two swapped sets would show up in the final sprite.
    upgradetest::setField(mango, n, {n + "/0", n + "/1", n + "/2"});
  }
  // The ice cream maker's count picks the set. Mango's own count stays 0, so picture 0 of that set
  // is expected each time.
  for (const auto& [makerCount, picture] : std::map<int, std::string>{
           {0, "upgradeOrderImages/0"}, {1, "upgrade1OrderImages/0"}, {2, "upgrade2OrderImages/0"}}) {
    w.economy->setPreffrenceValue(C::upgradeTable3IceCreamMaker, makerCount);
    mango.updateStatusOfUpgrade();
    EXPECT_EQ(w.products->table3MangoSprite, picture) << makerCount;
  }
}

}  // namespace
