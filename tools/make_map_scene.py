#!/usr/bin/env python3
"""Writes assets/scenes/Levels Upgrades 1.1.json, the level map: the four restaurants as buildings
on one wide view, a level list per restaurant with its level stones, the loading panel, and the
map's screens (target screen, upgrade dialog, notices, shop, energy) from their template.

Standard library only; run it and commit the output (never edit the JSON by hand). With --check it
writes nothing and exits 1 naming each file that differs from what it would write. Portrait design
units: 1080 x 1920, origin at the centre, y up.

The map also carries the run-long services of the scene "Boot" (economy, dish catalogue, sound,
achievements, adverts, analytics), so it can be started directly; when the game comes from
another scene, the kept singletons make these copies destroy themselves.

Buildings in play order: building b holds the levels of RANGES[b]; a level of building b needs
REQUIRED_KEYS[b] keys to open and its keys label counts up to SLOT_KEYS[b].
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folders beside the tools
from generated_files import emit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "assets", "scenes")
TEMPLATES = os.path.join(SCENES, "templates")
NAME = "Levels Upgrades 1.1"

M = "map/"
C = "common/"
INK = (0.36, 0.23, 0.16)
# The stones' numbers: dark enough to read on every stone, a locked one drawn dimmed included.
STONE_INK = (0.16, 0.1, 0.06)
WHITE = (1, 1, 1)

RANGES = [(1, 10), (11, 30), (31, 50), (51, 90)]
REQUIRED_KEYS = [0, 10, 30, 50]
SLOT_KEYS = [10, 30, 50, 90]
TITLES = ["Sunny Side Cafe", "Grill House", "Harbour Kitchen", "Sweet Corner"]

# The wide view: the city is 1800 wide; scrollview_movement brings each area into the screen.
CITY_SIZE = (1800, 1920)
CITY_START_X = 349
BUILDING_POSITIONS = [(-420, -560), (60, -120), (-520, 320), (-100, 700)]
BUILDING_SIZE = (420, 400)

# A level list: the title bar on top, the scroll view below it, stones along a winding path. The
# map's counters keep the top band of the screen (y above TOP_BAR_BOTTOM), so the header's name,
# keys and close sit below it.
HEADER_HEIGHT = 340
TOP_BAR_BOTTOM = 830
VIEW_SIZE = (1080, 1920 - HEADER_HEIGHT)
VIEW_Y = -HEADER_HEIGHT / 2
STONE_SIZE = (170, 160)
STONE_SPACING = 240
STONE_MARGIN = 220
STONE_SWING = 260

# Where the map's own screens come from (their tool writes the template). Until it exists the map
# has no target screen, upgrade dialog or notices: a level tap then selects the job and stops.
SCREENS_TEMPLATE = "Map Screens"
HUB = "/Map#LevelAndUpgradeManager"


# --- small builders --------------------------------------------------------------------------

def obj(name, position=None, size=None, components=None, children=None, active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(position[0], 2), round(position[1], 2)]
    if scale is not None:
        o["scale"] = [scale, scale]
    if size is not None:
        o["size"] = [round(size[0], 2), round(size[1], 2)]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def image(sprite, **fields):
    c = {"type": "Image", "sprite": sprite}
    c.update(fields)
    return c


def deco(sprite, **fields):
    return image(sprite, raycastTarget=False, **fields)


def text(value, size=44, color=INK, bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": list(color)}
    if bold:
        c["bold"] = True
    return c


def call(target, method, argument=""):
    c = {"target": target, "method": method}
    if argument != "":
        c["argument"] = str(argument)
    return c


def button_component(calls, interactable=True):
    c = {"type": "Button", "onClick": {"calls": calls}}
    if not interactable:
        c["interactable"] = False
    return c


# --- the level stones ------------------------------------------------------------------------

def content_height(count):
    return max(VIEW_SIZE[1], 2 * STONE_MARGIN + (count - 1) * STONE_SPACING)


def stone_place(k, count):
    """Local position of the k-th stone (0-based) in its list's content, and its scroll value."""
    height = content_height(count)
    from_bottom = STONE_MARGIN + k * STONE_SPACING
    x = STONE_SWING * math.sin(k * 0.9)
    y = from_bottom - height / 2
    span = height - VIEW_SIZE[1]
    value = 0.0 if span <= 0 else min(1.0, max(0.0, (from_bottom - VIEW_SIZE[1] / 2) / span))
    return (x, y), round(value, 4)


def level_stone(building, level, k, count):
    position, scroll = stone_place(k, count)
    fields = {
        "type": "Level",
        "levelManager": "/Map#LevelManager",
        "starParent": "Stars",
        "profilePic": "Pin",
        "circle": "Ring",
        "particles": "Sparkles",
        "nextKeyDoor": ["../../../Header/Gate"] if k == 0 and building > 0 else [],
        "text": "Number",
        "keyObject": "Key",
        "keyMovePosition": [],
        "requiredKeys": REQUIRED_KEYS[building],
        "slotKeys": SLOT_KEYS[building],
        "valueOfScroll": scroll,
        "isAutoKeyAdded": False,
        "completeLevelStone": M + "stone_complete",
        "unlockLevelStone": M + "stone_current",
        "lockImage": M + "stone_locked",
        "selfImage": ".#Image",
        "keyStatus": "../../../Header/Keys/Count#Text",
    }
    stars = [obj("Star %d" % (s + 1), ((s - 1) * 48, -6 if s == 1 else 0), (52, 52), [deco(M + "star")],
                 active=False) for s in range(3)]
    return obj("Level %d" % level, position, STONE_SIZE,
               [image(M + "stone_locked"), button_component([], interactable=False), fields],
               [
                   # The glow stays the second child (the layout shows it by index); the ring and the
                   # sparkles draw under the number, which is dark so it reads on every stone.
                   obj("Stars", (0, -92), (150, 56), children=stars),
                   obj("Glow", (0, 0), (250, 250), [deco(M + "glow")], active=False),
                   obj("Ring", (0, 0), (230, 230), [deco(M + "ring")], active=False),
                   obj("Sparkles", (0, 0), (200, 200), [{"type": "ParticleEffect"}], active=False),
                   obj("Number", (0, 6), (150, 80), [text(str(level), 56, STONE_INK, bold=True)]),
                   obj("Key", (62, 58), (64, 64), [deco(M + "key"), {"type": "Animator", "defaultClip": "Shine"}]),
                   obj("Pin", (0, 150), (100, 125), [deco(M + "player_pin")], active=False),
               ])


def level_list(building):
    first, last = RANGES[building]
    count = last - first + 1
    height = content_height(count)
    stones = [level_stone(building, level, level - first, count) for level in range(first, last + 1)]
    centre = 960 - HEADER_HEIGHT / 2
    below_bar = TOP_BAR_BOTTOM - centre  # the header's local y of the counters' lower edge
    header = obj("Header", (0, centre), (1080, HEADER_HEIGHT), [image(M + "list_header")], [
        obj("Title", (-60, below_bar - 60), (700, 90), [text(TITLES[building], 60, WHITE, bold=True)]),
        obj("Keys", (-60, below_bar - 155), (260, 90), [deco(M + "keys_badge")], [
            obj("Count", (30, 0), (180, 70), [text("0/%d" % SLOT_KEYS[building], 40, INK, bold=True)]),
        ]),
        obj("Gate", (-380, below_bar - 110), (200, 134), [deco(M + "gate_open")], active=False),
        obj("Close", (440, below_bar - 75), (130, 130),
            [image(C + "button_close"), button_component([call("/Map#SelectionScene_CustumTovel", "hideLevelLists")])]),
    ])
    scroll = obj("Scroll", (0, VIEW_Y), VIEW_SIZE, [
        {"type": "ScrollRect", "content": "Content", "horizontal": False, "vertical": True,
         "verticalScrollbar": "../Scrollbar#Scrollbar"},
    ], [obj("Content", (0, (height - VIEW_SIZE[1]) / 2), (1080, height), children=stones)])
    bar = obj("Scrollbar", (510, VIEW_Y), (24, VIEW_SIZE[1] - 40),
              [image("", color=[0.36, 0.23, 0.16, 0.35]),
               {"type": "Scrollbar", "direction": 2, "size": round(min(1.0, VIEW_SIZE[1] / height), 4)}])
    return obj("Levels %d" % building, (0, 0), (1080, 1920),
               [deco(M + "list_bg_%d" % building)], [scroll, bar, header])


# --- the wide view with the buildings --------------------------------------------------------

def building(b):
    x, y = BUILDING_POSITIONS[b]
    calls = [call("/Map#SelectionScene_CustumTovel", "GetRestrauntNum", b),
             call("/Map#SelectionScene_CustumTovel", "BuildingBtnClicked", b)]
    kids = [obj("Name", (0, -240), (420, 70), [text(TITLES[b], 44, INK, bold=True)])]
    if b > 0:
        kids.append(obj("Lock", (0, 0), BUILDING_SIZE,
                        [image(M + "building_lock"),
                         button_component([call("/Map#SelectionScene_CustumTovel", "lockedBuildingTapped", b)])]))
    return obj("Building %d" % b, (x, y), BUILDING_SIZE,
               [image(M + "building_%d" % b), button_component(calls, interactable=(b == 0))], kids)


def world():
    car = obj("Car", (-200, -860), (260, 150), [
        deco(M + "car"),
        {"type": "MoveLeftRight", "Left_X_Pos": -700, "Right_X_Pos": 700, "tempScale": 1, "tyre1": "Tyre 1",
         "tyre2": "Tyre 2", "carHorn": "sounds/button_click"},
        button_component([call(".#MoveLeftRight", "StartCar")]),
    ], [obj("Tyre 1", (-70, -50), (56, 56), [deco(M + "tyre")]), obj("Tyre 2", (70, -50), (56, 56), [deco(M + "tyre")])])
    city = obj("City", (CITY_START_X, 0), CITY_SIZE, [deco(M + "map_background")],
               [building(b) for b in range(4)] + [car])
    return obj("World", (0, 0), (1080, 1920), [{"type": "scrollview_movement"}], [city])


def loading_panel():
    return obj("Loading", (0, 0), (1080, 1920), [image(C + "dialog_dim")], [
        obj("Title", (0, 200), (900, 120), [text("Loading...", 80, WHITE, bold=True)]),
        obj("Bar", (0, 0), (800, 70), [deco(M + "loading_bar_bg")], [
            obj("Fill", (0, 0), (780, 50), [deco(M + "loading_bar_fill", fillMethod=1, fillAmount=0)]),
        ]),
        obj("Percent", (0, -90), (400, 80), [text("0%", 50, WHITE, bold=True)]),
        obj("Tip", (0, -260), (900, 200), [text("", 44, WHITE)]),
    ], active=False)


def unavailable_notice():
    return obj("Unavailable", (0, 0), (1080, 1920), [image(C + "dialog_dim")], [
        obj("Panel", (0, 0), (760, 460), [image(C + "dialog_panel_small")], [
            obj("Text", (0, 60), (660, 240), [text("", 44, INK, bold=True)]),
        ]),
        obj("OK", (0, -160), (300, 120), [image(C + "button_ok"), button_component([call(HUB, "closeUnavailableNotice")])]),
    ], active=False)


def screens_instance():
    """The map's screens over everything else, with their links back to the hub."""
    if not os.path.exists(os.path.join(TEMPLATES, SCREENS_TEMPLATE + ".json")):
        return None
    return {
        "template": SCREENS_TEMPLATE,
        "components": [{"type": "UpgradesAndLevelUI", "levelAndUpgradeManager": HUB}],
        "children": [
            {"name": "Upgrade Windows", "children": [
                {"name": "Upgrade Manager",
                 "components": [{"type": "UpgradeItemsManager", "levelAndUpgradeManager": HUB}]}]},
            {"name": "Boosters", "components": [{"type": "BoostsManager", "levelAndUpgradeManager": HUB}]},
            {"name": "Achievements",
             "components": [{"type": "AchievmentAndMissionManager", "levelAnUpgradeManager": HUB}]},
        ],
    }


def map_root():
    screens = screens_instance()
    s = "Map Screens"
    hub = {
        "type": "LevelAndUpgradeManager",
        "levelManager": ".#LevelManager",
        "loadingScreen": "Loading",
        "fillLoadingImage": "Loading/Bar/Fill#Image",
        "LoadingText": "Loading/Percent#Text",
        "worldNumber": 0,
        "unavailableNotice": "Unavailable",
        "unavailableNoticeText": "Unavailable/Panel/Text#Text",
    }
    selection = {
        "type": "SelectionScene_CustumTovel",
        "levelManager": ".#LevelManager",
        "ui": ".#LevelAndUpgradeManager",
        "scrollObject": ["Levels %d" % b for b in range(4)],
        "mainBtns": ["World/City/Building %d#Image" % b for b in range(4)],
        "bbq": "World/City/Building 1",
        "seaFood": "World/City/Building 2",
        "desert": "World/City/Building 3",
        "building1_Lock": "World/City/Building 1/Lock",
        "building2_Lock": "World/City/Building 2/Lock",
        "building3_Lock": "World/City/Building 3/Lock",
        "keysText": ["Keys Bar/Count#Text"],
        "BlackBG_Scroller": "Black Backdrop",
    }
    if screens:
        hub.update({
            "upgradesAndLevelUI": s + "#UpgradesAndLevelUI",
            "upgradeItemsManager": s + "/Upgrade Windows/Upgrade Manager#UpgradeItemsManager",
            "energyHandler": s + "/Energy#EnergyHandler",
            "BoostsManager": s + "/Boosters#BoostsManager",
            "achievementAndMissionManager": s + "/Achievements#AchievmentAndMissionManager",
        })
        selection["targetScreen"] = s + "/Target Holder/TargetScreen"
    level_refs = []
    for b, (first, last) in enumerate(RANGES):
        level_refs += ["Levels %d/Scroll/Content/Level %d#Level" % (b, level) for level in range(first, last + 1)]
    manager = {
        "type": "LevelManager",
        "levelAndUpgradeManager": ".#LevelAndUpgradeManager",
        "level": level_refs,
        "scrollValueBar": ["Levels %d/Scrollbar#Scrollbar" % b for b in range(4)],
    }
    children = [
        world(),
        obj("Keys Bar", (-380, 860), (260, 90), [deco(M + "keys_badge")], [
            obj("Count", (30, 0), (180, 70), [text("0", 44, INK, bold=True)]),
        ]),
        obj("Locate", (440, -820), (140, 140),
            [image(M + "locate"), button_component([call("../World#scrollview_movement", "moveMaptoPostion")])]),
        obj("Black Backdrop", (0, 0), (1080, 1920), [image(C + "dialog_dim")], active=False),
    ] + [level_list(b) for b in range(4)]
    if screens:
        children.append(screens)
    children += [unavailable_notice(), loading_panel()]
    return obj("Map", (0, 0), (1080, 1920), [hub, manager, selection], children)


def boot_objects():
    """The run-long services, exactly as the scene "Boot" holds them."""
    with open(os.path.join(SCENES, "Boot.json")) as f:
        return json.load(f)["objects"]


def scene():
    return {"name": NAME, "objects": boot_objects() + [map_root()]}


def text_of(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


if __name__ == "__main__":
    sys.exit(emit({os.path.join(SCENES, NAME + ".json"): text_of(scene())}, sys.argv[1:]))
