/*
 * Loads scenes written as JSON text into a world and checks the objects, links and errors that
 * come out. Each test writes its file to the fixture's temp folder, loads it, then looks objects
 * up by path and reads their Probe fields. Order of waking is read from Waker's journal, which
 * must stay empty wherever a load fails or a scene is only validated. Loads that should succeed go
 * through the fixture's load(), while those that should fail call SceneLoader directly and inspect
 * the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SceneFixtures.h"
#include "engine/core/StateDump.h"
#include "engine/scene/SceneLoader.h"

namespace engine::testing_scene {
namespace {

using nlohmann::json;

struct SceneLoaderTest : ::testing::Test, SceneFolder {
  // Loads a file that must succeed.
  void load(const std::string& name, const std::string& text) {
    const SceneLoadResult result = SceneLoader::load(world, write(name, text));
    // A failed ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_TRUE(result.ok()) << result.message();
  }
  // The index counts the object's Probes in component order, SpecialProbes among them; at() throws
  // if there are too few.
  Probe& probe(const std::string& path, std::size_t index = 0) {
    GameObject* object = world.find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->getComponents<Probe>().at(index);
  }
};

TEST_F(SceneLoaderTest, FieldsOfEveryKindLoadAndDumpBackAsAuthored) {
  // The fractions are all sums of powers of two, such as 0.25 and 0.75, so they pass through float
  // and back to JSON exactly and can be compared with ==. A value like 0.1 would not.
  const json box = json::parse(R"({
    "name": "Box", "active": true, "tag": "crate", "position": [10, -20], "scale": [2, 0.5], "rotation": 45,
    "size": [300, 200],
    "components": [ { "type": "Probe", "enabled": false, "flag": true, "count": -3, "speed": 0.25,
      "sprite": "c/body", "offset": [1.5, -2], "color": [0.5, 0.25, 1, 0.75], "mood": 2,
      "target": "/Box/Child", "peer": "/Box/Child#SpecialProbe", "items": ["/Box", null, "/Box/Child"],
      "numbers": [4, 5], "style": {"size": 3, "tint": [0, 0, 0, 1], "font": "serif"},
      "styles": [{"size": 2, "tint": [1, 0, 0, 0.5], "font": "mono"}] } ],
    "children": [ { "name": "Child", "active": false, "components": [ {"type": "SpecialProbe"} ] } ] })");
  const json plain = json::parse(R"({"name": "Plain", "components": [
    {"type": "Probe", "color": [0.5, 0.5, 0.5], "styles": [{"font": "mono"}]} ]})");
  // The JSON library turns a brace list into an object only if every element is a pair starting
  // with a string. The outer list is one; {box, plain} starts with an object and so becomes the
  // array of objects.
  ASSERT_NO_FATAL_FAILURE(load("Fields", json{{"objects", {box, plain}}}.dump()));

  json dumped = dumpObject(*world.find("/Box"), true);
  // Members are compared one at a time, so what else the dump holds, such as the children, does
  // not matter here.
  for (const char* member : {"name", "active", "tag", "position", "scale", "rotation", "size"}) {
    EXPECT_EQ(dumped[member], box[member]) << member;
  }
  json component = dumped["components"][0];
  // The type is dropped from both sides, leaving the fields and enabled to be compared as a whole.
  // A field missing from the dump, or one too many, fails the test.
  component.erase("type");
  json authored = box["components"][0];
  authored.erase("type");
  EXPECT_EQ(component, authored);
  // An inactive object can still be found by path.
  EXPECT_FALSE(world.find("/Box/Child")->activeSelf());
  EXPECT_EQ(probe("/Box").mood, Mood::Angry);

  // Absent fields keep the class's defaults; a colour given as [r, g, b] is opaque.
  Probe defaults;
  // Starts from a Probe that no scene has touched and changes just the two fields that Plain
  // gives, so any other difference means that loading disturbed a default.
  json expected = dumpFields(defaults);
  expected["color"] = {0.5, 0.5, 0.5, 1.0};
  // An element of a list fills its gaps from the defaults of Style: only the font was given, and
  // size 1 and opaque white come from the struct.
  expected["styles"] = {{{"size", 1.0}, {"tint", {1.0, 1.0, 1.0, 1.0}}, {"font", "mono"}}};
  EXPECT_EQ(dumpFields(probe("/Plain")), expected);
}

// Paths start at the object that holds the component: "." is itself, ".." its parent, a bare name
// its child, and a leading slash starts from the top. After "#" comes a component class, which
// derived classes satisfy too, so "Kid#Probe" finds the SpecialProbe on Kid. A's links to /C/Deep
// and ../C point to objects that come later in the file, so links cannot be resolved while objects
// are still being read.
TEST_F(SceneLoaderTest, LinksResolveForwardRelativeAbsoluteAndByClass) {
  ASSERT_NO_FATAL_FAILURE(load("Links", R"({"objects": [
    {"name": "A", "components": [{"type": "Probe", "target": "/C/Deep", "peer": "Kid",
                                  "items": [".", "../C", "Kid#Probe", "#Probe"]}],
     "children": [{"name": "Kid", "components": [{"type": "SpecialProbe", "target": "..", "peer": "/C#SpecialProbe"}]}]},
    {"name": "C", "components": [{"type": "Probe", "target": "Deep", "peer": null}, {"type": "SpecialProbe"}],
     "children": [{"name": "Deep"}]}
  ]})"));
  GameObject* a = world.find("/A");
  GameObject* kid = world.find("/A/Kid");
  GameObject* c = world.find("/C");
  GameObject* deep = world.find("/C/Deep");
  Probe& pa = probe("/A");
  EXPECT_EQ(pa.target.get(), deep);                             // forward, absolute
  EXPECT_EQ(pa.peer.get(), kid->getComponent<SpecialProbe>());  // an object path takes its component
  ASSERT_EQ(pa.items.size(), 4u);
  EXPECT_EQ(pa.items[0].get(), a);
  EXPECT_EQ(pa.items[1].get(), c);
  EXPECT_EQ(pa.items[2].get(), kid);  // a component path, held as its object
  // "#Probe" has no path before the class and so means the holder itself.
  EXPECT_EQ(pa.items[3].get(), a);
  Probe& pk = probe("/A/Kid");
  EXPECT_EQ(pk.target.get(), a);
  // "#SpecialProbe" skips C's first component, a plain Probe.
  EXPECT_EQ(pk.peer.get(), c->getComponent<SpecialProbe>());
  EXPECT_EQ(probe("/C").target.get(), deep);
  // A null link is allowed and stays empty; it is no error.
  EXPECT_FALSE(probe("/C").peer);
}

TEST_F(SceneLoaderTest, ObjectsWakeInFileOrderOnlyAfterEveryLinkIsSet) {
  ASSERT_NO_FATAL_FAILURE(load("Wake", R"({"objects": [
    {"name": "First", "components": [{"type": "Waker", "label": "first", "partner": "/Second"}]},
    {"name": "Second", "components": [{"type": "Waker", "label": "second", "partner": "/First"}],
     "children": [{"name": "Inner", "components": [{"type": "Waker", "label": "inner", "partner": ".."}]}]},
    {"name": "Sleeper", "active": false, "components": [{"type": "Waker", "label": "sleeper"}]}
  ]})"));
  // Comparing the whole journal also proves what did not happen: the inactive Sleeper has no
  // entry, and there are no ticks because the world has not run a frame. First already sees the
  // name of Second, which wakes after it, and Inner follows its parent.
  EXPECT_EQ(Waker::journal,
            (std::vector<std::string>{"first:awake:Second", "second:awake:First", "inner:awake:Second"}));
}

TEST_F(SceneLoaderTest, TemplatesMergeOverridesAndUseNestedTemplates) {
  // Hat lives in a file of its own under templates, whereas Customer and Vip are defined inside
  // the scene; both sorts are found by plain name.
  dir.write("templates/Hat.json",
            R"({"name": "Hat", "components": [{"type": "Probe", "sprite": "hat", "target": "../Bubble"}]})");
  ASSERT_NO_FATAL_FAILURE(load("Shop", R"({
    "templates": {
      "Customer": {"name": "Customer", "position": [5, 5],
        "components": [{"type": "Probe", "sprite": "c/body", "count": 1, "style": {"size": 2, "font": "serif"}},
                       {"type": "Probe", "sprite": "c/second"}],
        "children": [{"name": "Bubble", "components": [{"type": "Probe", "target": ".."}]},
                     {"template": "Hat"}]},
      "Vip": {"template": "Customer", "name": "Vip", "components": [{"type": "SpecialProbe", "sprite": "vip"}]}
    },
    "objects": [
      {"template": "Customer", "name": "Customer 1"},
      {"template": "Customer", "name": "Customer 2", "position": [100, 0],
       "components": [{"type": "Probe", "sprite": "c/other", "style": {"size": 4}}, {"type": "Probe", "count": 9},
                      {"type": "Probe", "sprite": "extra"}],
       "children": [{"name": "Bubble", "active": false}, {"name": "Tail"}]},
      {"template": "Vip"}
    ]})"));

  // With nothing overridden but the name, the template's position and components come through as
  // they are.
  EXPECT_EQ(world.find("/Customer 1")->localPosition(), Vec2(5, 5));
  EXPECT_EQ(probe("/Customer 1").sprite, "c/body");
  EXPECT_EQ(probe("/Customer 1/Hat").sprite, "hat");

  GameObject* second = world.find("/Customer 2");
  EXPECT_EQ(second->localPosition(), Vec2(100, 0));
  // Overriding components pair up with the template's by type and order. The first Probe changes
  // the first, the second changes the second, and the third finds no partner and is added, making
  // 3.
  ASSERT_EQ(second->getComponents<Probe>().size(), 3u);
  EXPECT_EQ(probe("/Customer 2", 0).sprite, "c/other");
  // The override names only sprite and style, so count stays at the template's 1.
  EXPECT_EQ(probe("/Customer 2", 0).count, 1);
  EXPECT_EQ(probe("/Customer 2", 0).style.size, 4.0f);
  // Nested objects merge member by member: size becomes 4 while font keeps "serif".
  EXPECT_EQ(probe("/Customer 2", 0).style.font, "serif");
  EXPECT_EQ(probe("/Customer 2", 1).sprite, "c/second");
  EXPECT_EQ(probe("/Customer 2", 1).count, 9);
  EXPECT_EQ(probe("/Customer 2", 2).sprite, "extra");
  // Children pair up by name. Bubble is merged in place and Tail is new, so the template's order
  // comes first and the addition last.
  ASSERT_EQ(second->childCount(), 3u);
  EXPECT_EQ(second->child(0)->name(), "Bubble");
  EXPECT_FALSE(second->child(0)->activeSelf());
  EXPECT_EQ(second->child(1)->name(), "Hat");
  EXPECT_EQ(second->child(2)->name(), "Tail");

  // Relative links inside a template point into each instance, through nested templates too.
  EXPECT_EQ(probe("/Customer 1/Bubble").target.get(), world.find("/Customer 1"));
  EXPECT_EQ(probe("/Customer 2/Bubble").target.get(), second);
  // Hat.json has no Bubble of its own. Its "../Bubble" is resolved where the hat ends up, next to
  // the Bubble of this very customer.
  EXPECT_EQ(probe("/Customer 2/Hat").target.get(), world.find("/Customer 2/Bubble"));

  GameObject* vip = world.find("/Vip");
  ASSERT_NE(vip, nullptr);
  // Pairing goes by the exact type: SpecialProbe overrides neither Probe of Customer, though it
  // derives from that class, so it is added as the third.
  EXPECT_EQ(vip->getComponents<Probe>().size(), 3u);
  EXPECT_EQ(vip->getComponent<SpecialProbe>()->sprite, "vip");
  EXPECT_NE(vip->find("Hat"), nullptr);
}

// A scene whose /Canvas/Panel holds the given component.
std::string panelWith(const std::string& component) {
  // The component text is spliced in unparsed, so it can be wrong in any way a case needs. The
  // Waker on Canvas is a target for the link cases and would write to the journal if a failed
  // scene ever woke.
  return R"({"objects": [{"name": "Canvas", "components": [{"type": "Waker"}],
             "children": [{"name": "Panel", "components": [)" +
         component + "]}]}]}";
}

TEST_F(SceneLoaderTest, BadFilesFailWholeWithFileObjectAndFieldNamed) {
  struct Case {
    std::string text;
    // All of these must appear in the first error, not spread over several.
    std::vector<std::string> mentions;  // besides the file
  };
  dir.write("templates/Broken.json", "{\"name\": ");
  // Values are not converted to fit: 1.5 is no integer and 1 is no bool. In the last case X uses
  // A, whose child uses B, which uses A again, so the cycle is reported at /X/B, where the
  // expansion would start over.
  const std::vector<Case> cases = {
      {R"({"objects": [)", {"malformed JSON"}},
      {panelWith(R"({"type": "Imagee"})"),
       {"/Canvas/Panel: components[0].type: unknown component type \"Imagee\""}},
      {panelWith(R"({"type": "Probe", "sprit": "x"})"), {"/Canvas/Panel: Probe.sprit: unknown field"}},
      {panelWith(R"({"type": "Probe", "count": "three"})"),
       {"/Canvas/Panel: Probe.count: expected an integer"}},
      {panelWith(R"({"type": "Probe", "count": 1.5})"), {"/Canvas/Panel: Probe.count: expected an integer"}},
      {panelWith(R"({"type": "Probe", "enabled": 1})"),
       {"/Canvas/Panel: Probe.enabled: expected true or false"}},
      {panelWith(R"({"type": "Probe", "style": {"size": "big"}})"),
       {"/Canvas/Panel: Probe.style.size: expected a number"}},
      {panelWith(R"({"type": "Probe", "style": {"weight": 1}})"),
       {"/Canvas/Panel: Probe.style.weight: unknown field"}},
      {panelWith(R"({"type": "Probe", "styles": [{"size": 1}, {"size": 2, "weight": 1}]})"),
       {"/Canvas/Panel: Probe.styles[1].weight: unknown field"}},
      {panelWith(R"({"type": "Probe", "styles": [{"font": "a"}, {"size": "big"}], "sprit": "x"})"),
       {"/Canvas/Panel: Probe.styles[1].size: expected a number"}},
      {panelWith(R"({"type": "Probe", "numbers": [1, "x"]})"),
       {"/Canvas/Panel: Probe.numbers[1]: expected an integer"}},
      {panelWith(R"({"type": "Probe", "offset": [1]})"), {"/Canvas/Panel: Probe.offset: expected [x, y]"}},
      {panelWith(R"({"type": "Probe", "color": [1, 0]})"),
       {"/Canvas/Panel: Probe.color: expected [r, g, b]"}},
      {panelWith(R"({"type": "Probe", "target": 5})"), {"/Canvas/Panel: Probe.target: expected a link path"}},
      {panelWith(R"({"type": "Probe", "target": "../Nope"})"),
       {"/Canvas/Panel: Probe.target:", "names no object"}},
      {panelWith(R"({"type": "Probe", "items": ["/Canvas", "Gone"]})"),
       {"/Canvas/Panel: Probe.items[1]:", "no object"}},
      {panelWith(R"({"type": "Probe", "peer": "/Canvas"})"),
       {"/Canvas/Panel: Probe.peer:", "has no Probe component"}},
      {panelWith(R"({"type": "Probe", "peer": "/Canvas#Waker"})"),
       {"Probe.peer:", "names a Waker component, not a Probe"}},
      {panelWith(R"({"type": "Probe", "target": "/Canvas#Nope"})"),
       {"Probe.target:", "unknown component class \"Nope\""}},
      {R"({"objects": [{"name": "Canvas", "position": "left"}]})", {"/Canvas: position: expected [x, y]"}},
      {R"({"objects": [{"name": "Canvas", "postion": [0, 0]}]})", {"/Canvas: postion: unknown member"}},
      {R"({"objects": [{"name": "Canvas", "children": [{"active": true}]}]})", {"/Canvas: children[0].name"}},
      {R"({"objects": [{"name": "G", "template": "Ghost"}]})", {"/G: template: unknown template \"Ghost\""}},
      {R"({"objects": [{"name": "G", "template": "Broken"}]})",
       {"/G: template:", "Broken.json: malformed JSON"}},
      {R"({"templates": {"A": {"name": "A", "children": [{"template": "B"}]}, "B": {"name": "B", "template": "A"}},
          "objects": [{"name": "X", "template": "A"}]})",
       {"/X/B: template: template cycle: \"A\" -> \"B\" -> \"A\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogLines log;
    World fresh;
    // One object is there beforehand, so the count of 1 below shows both that the file left
    // nothing and that the world kept what it had.
    fresh.createObject("Existing");
    const SceneLoadResult result = SceneLoader::load(fresh, write("Bad", c.text));
    ASSERT_FALSE(result.ok());
    for (const auto& mention : c.mentions) {
      // Where a case holds two mistakes, as with the big size in styles[1] and the later "sprit",
      // this also fixes which is reported first.
      EXPECT_NE(result.errors.front().find(mention), std::string::npos) << result.message();
    }
    EXPECT_NE(result.errors.front().find("Bad.json: "), std::string::npos);
    // The error goes to the log as well as into the result, so a caller that ignores the result
    // still leaves a trace.
    EXPECT_TRUE(log.anyErrorContains(result.errors.front()));
    ASSERT_EQ(fresh.sceneRoot().childCount(), 1u);  // nothing of the file is left
    EXPECT_TRUE(result.objects.empty());
  }
  // The journal is not cleared between cases, so this one check covers them all.
  EXPECT_TRUE(Waker::journal.empty());
  LogLines log;
  // An absent file is reported like any other bad one, through the result.
  const SceneLoadResult missing = SceneLoader::load(world, dir.path() / "Nowhere.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("Nowhere.json: scene file not found"), std::string::npos);
}

TEST_F(SceneLoaderTest, ValidateSceneChecksWithoutKeepingOrWakingAnything) {
  const auto good =
      write("Good", R"({"objects": [{"name": "A", "components": [{"type": "Waker", "partner": "/A"}]}]})");
  const auto bad = write("Bad", panelWith(R"({"type": "Probe", "target": "/Nope"})"));
  // The call takes no world, yet A's link to "/A" resolves, so links are checked against the
  // objects of the file itself.
  EXPECT_TRUE(validateScene(good).ok());
  const SceneLoadResult result = validateScene(bad);
  // Exactly one error: the bad link is not reported a second time by another step.
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_NE(result.errors[0].find("/Canvas/Panel: Probe.target"), std::string::npos);
  EXPECT_TRUE(Waker::journal.empty());
}

}  // namespace
}  // namespace engine::testing_scene
