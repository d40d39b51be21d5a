"""Restaurant 2, lobster and octopus with pasta, juice and vegetable cups (levels 31 to 50): its
layout and its stations, for tools/make_kitchen_scene.py, which writes assets/scenes/"Kitchen 2.json".

LAYOUT is what the shared parts need of this restaurant (kitchens/shared.py says how each is used);
kitchen() builds the restaurant's own object "Kitchen": its controller, managers and stations.

Station object names are saved state ("Unlock_Item_Status" + object name) and unique across the
four kitchens: they carry the "T2 " prefix and are never renamed once shipped.

The controller's unlockItemsbyLevel list: the "Unlock Items" numbers of the level table
(tools/levels/) index it, so its order is part of the level data and only ever grows at its end:

    0  T2 Lobster        the lobster on the shelf (the lobster stoves and plates come with it)
    1  T2 Cucumber       the whole cucumber; its slice tray opens with it
    2  T2 White Sauce    white sauce bowl
    3  T2 Onion          onion bowl
    4  T2 Pasta          pasta bowl
    5  T2 Juice Corner   the jug and its glasses
    6  T2 Cup Corner     the vegetable-cup press and its holders

The octopus, the first octopus stove and plate are always there; the other stoves, plates, glasses
and cup holders come with the upgrades (their unlock numbers below).
"""
from kitchens.builders import obj, image, deco, levels
from kitchens import shared

T2 = "table2/"
T4 = "table4/"
K = "/Kitchen"
TABLE = K + "/T2 Table"
QUEUE = K + "/T2 Customer Queue"
STOVE_MANAGER = K + "/T2 Stove Manager"
PLATE_MANAGER = K + "/T2 Plate Manager"
ITEM_MANAGER = K + "/T2 Item Manager"
HOLDER_MANAGER = K + "/T2 Holder Manager"
MAKER_MANAGER = K + "/T2 Maker Manager"
SHELF = K + "/Shelf"
JUICE = K + "/T2 Juice Corner"
JUG = JUICE + "/T2 Jug"
CUPS = K + "/T2 Cup Corner"
PRESS = CUPS + "/T2 Cup Press"
TRAY = K + "/T2 Cucumber Tray"

# The restaurant's pictures (assets/sprites/table2/INDEX.md); the timers, smoke, locked cover and
# dustbin are the other kitchens'. A name maps to one picture, or to a list by level.
T1 = "table1/"


def by_main(stem, add_on_levels=(0, 1, 2)):
    """An add-on's in-plate pictures for main-dish levels 0, 1 and 2, each by the add-on's level."""
    return [["%s_d%d_lv%d" % (T2 + stem, d, l) for l in add_on_levels] for d in range(3)]


def stages(item, level):
    return [T2 + "%s_%s_lv%d" % (item, stage, level) for stage in ("raw", "cooked", "burnt")]


ART = {
    "background": T2 + "kitchen_background",
    "counter": T2 + "kitchen_counter_front",
    "shelf": T2 + "kitchen_shelf",
    "dustbin": T4 + "dustbin",
    "dustbin_lid": T4 + "dustbin_lid_closed",
    "octopus_stove": T2 + "octopus_stove",
    "lobster_stove": T2 + "lobster_stove",
    "stove_locked": T1 + "stove_locked",
    "pan": T2 + "lobster_pan",
    "smoke_cooking": T4 + "smoke_cooking",
    "smoke_burnt": T4 + "smoke_burnt",
    "timer_bg": [T4 + "timer_bg_cooking", T4 + "timer_bg_burning"],
    "timer_fill": [T4 + "timer_fill_cooking", T4 + "timer_fill_burning"],
    "timer_icon": [T4 + "timer_icon_cooking", T4 + "timer_icon_burning"],
    "octopus_plate_stand": T2 + "octopus_plate_stand",
    "lobster_plate_stand": T2 + "lobster_plate_stand",
    "octopus_plate": T2 + "octopus_plate",
    "lobster_plate": T2 + "lobster_plate",
    "octopus_shelf": levels(T2 + "shelf_octopus_bowl"),
    "lobster_shelf": levels(T2 + "shelf_lobster_bowl"),
    "octopus_stages": [stages("octopus", lv) for lv in range(3)],
    "lobster_stages": [stages("lobster", lv) for lv in range(3)],
    "octopus_in_plate": levels(T2 + "octopus_in_plate"),
    "lobster_in_plate": levels(T2 + "lobster_in_plate"),
    "cucumber_shelf": levels(T2 + "shelf_cucumber"),
    "cucumber_cutting": [[T2 + "cucumber_cut_lv%d_%d" % (lv, f) for f in (1, 2, 3)] for lv in range(3)],
    "cucumber_slice_tray": levels(T2 + "cucumber_slice"),
    "cucumber_slice_plate": by_main("cucumber_in_plate"),
    "tray": T2 + "cucumber_tray",
    # The onion counts its level from 1: two pictures, the second repeated for a third entry.
    "onion_shelf": [T2 + "shelf_onion_bowl_lv1", T2 + "shelf_onion_bowl_lv2", T2 + "shelf_onion_bowl_lv2"],
    "onion_in_plate": by_main("onion_in_plate", (1, 2, 2)),
    "pasta_shelf": levels(T2 + "shelf_pasta_bowl"),
    "pasta_in_plate": by_main("pasta_in_plate"),
    "sauce_shelf": levels(T2 + "shelf_white_sauce"),
    "sauce_in_plate": by_main("white_sauce_in_plate"),
    "jug": levels(T2 + "jug"),
    "jug_pour": [[T2 + "jug_pour_lv%d_%d" % (lv, f) for f in (1, 2)] for lv in range(3)],
    "glass": levels(T2 + "juice_glass_empty"),
    "glass_full": levels(T2 + "juice_glass_full"),
    "juice": levels(T2 + "juice_glass_fill"),
    "glass_holder": T2 + "juice_holder",
    "press_top": levels(T2 + "vegi_maker_top"),
    "press_base": levels(T2 + "vegi_maker_base"),
    "press_handle": [[T2 + "vegi_handle_lv%d_%d" % (lv, f) for f in (1, 2, 3, 4)] for lv in range(3)],
    "cup": levels(T2 + "vegi_cup"),
    "cup_holder": T2 + "vegi_cup_holder",
    "order_octopus_plate": T2 + "order_octopus_plate",
    "order_lobster_plate": T2 + "order_lobster_plate",
    "order_octopus": T2 + "order_octopus",
    "order_lobster": T2 + "order_lobster",
    "order_cucumber": T2 + "order_cucumber",
    "order_onion": T2 + "order_onion",
    "order_pasta": T2 + "order_pasta",
    "order_sauce": T2 + "order_white_sauce",
    "order_juice": T2 + "order_juice",
    "order_cup": T2 + "order_vegi_cup",
}

# Tutorial hint targets, by the target index of the hint chains (assets/data/TutorialSteps.json).
TUTORIAL_TARGETS = [
    SHELF + "/T2 Octopus",                                            # 0 "Tap on fish."
    K + "/Stoves/T2 Octopus Stove 1",                                 # 1 "Tap on cooked fish."
    K + "/Plates/T2 Octopus Plate Stand 1/T2 Octopus Plate 1",        # 2 "Tap on plate."
    SHELF + "/T2 Lobster",                                            # 3 "Tap on lobster."
    K + "/Stoves/T2 Lobster Stove 1",                                 # 4 "Tap on cooked lobster."
    K + "/Plates/T2 Lobster Plate Stand 1/T2 Lobster Plate 1",        # 5 "Tap on plate."
    PRESS,                                                            # 6 "Tap on machine."
    CUPS + "/T2 Cup Holder 1",                                        # 7 "Tap on salad cup"
    JUICE + "/T2 Glass Holder 1/T2 Glass 1",                          # 8 "Tap on juice."
    SHELF + "/T2 Cucumber",                                           # 9 "Tap on cucumber" (whole)
    TRAY,                                                             # 10 "Tap on cucumber" (slice)
    SHELF + "/T2 White Sauce",                                        # 11 "Tap on sauce."
    SHELF + "/T2 Onion",                                              # 12 "Tap on lemones"
    SHELF + "/T2 Pasta",                                              # 13 "Tap on noodles"; also the side targets
]

LAYOUT = {
    "index": 2,
    "scene": "Kitchen 2",
    "prefix": "T2 ",
    "table": TABLE,
    "customer_queue": QUEUE,
    "background": ART["background"],
    "counter": {"sprite": ART["counter"], "y": 55, "size": (1080, 220)},
    "customers": {
        "y": 246,
        "scale": 0.9,
        "in_x": 820,
        "out_x": -820,
        "walk_speed": 600.0,
        "seats_x": [-405, -135, 135, 405],
        "bodies": [(2, False), (1, True), (4, False), (3, True), (6, False), (5, True)],
    },
    "dustbin": {"position": (458, -790), "sprite": ART["dustbin"], "lid": ART["dustbin_lid"]},
    "tutorial": {"type": "Tutorial", "targets": TUTORIAL_TARGETS, "bar_y": 85},
    "tips": [
        "Tap the octopus, then the cooked octopus, then the plate.",
        "Cut the cucumber first: its slices wait on the tray for the octopus.",
        "The lobster takes white sauce; pasta goes with the sauce.",
        "The jug fills every empty glass by itself.",
        "Tap the press to make vegetable cups.",
        "Serve quickly in a row for combo coins!",
        "Upgrade stoves and plates on the map to cook more at once.",
    ],
    "order_pictures": {
        "table2OctopusPlateSprite": ART["order_octopus_plate"],
        "table2LobsterPlateSprite": ART["order_lobster_plate"],
        "table2OctopusSprite": ART["order_octopus"],
        "table2LobsterSprite": ART["order_lobster"],
        "table2SaladCucumberSprite": ART["order_cucumber"],
        "table2SaladOnionsSprite": ART["order_onion"],
        "table2PastaSprite": ART["order_pasta"],
        "table2SauceWhiteSprite": ART["order_sauce"],
        "table2juiceSprite": ART["order_juice"],
        "table2VegiCupSprite": ART["order_cup"],
    },
    "music": "kitchen2_music",
}

UNLOCK_ITEMS = ["T2 Lobster", "T2 Cucumber", "T2 White Sauce", "T2 Onion", "T2 Pasta", "T2 Juice Corner",
                "T2 Cup Corner"]

# Level 31's first job opens with the tutorial; the levels that bring a new dish with a hint (chain
# or one-shot) open with it on every job.
TUTORIAL_LEVEL = 31
UNLOCK_ITEM_TUTORIAL_LEVELS = [32, 33, 34, 35, 36, 37]

# --- stations --------------------------------------------------------------------------------

UNLOCKS = [0, 1, 2]       # the stored count each of the three units of a kind needs

STOVE_Y = -175
STOVE_SCALE = 0.5
STOVE_X = {"Octopus": [-425, -255, -85], "Lobster": [85, 255, 425]}

PLATE_Y = -370
PLATE_SCALE = 0.45
PLATE_X = STOVE_X

TRAY_POS = (-345, -545)
TRAY_SLOTS = [-100, 0, 100]

PRESS_POS = (-120, -560)
PRESS_SCALE = 0.42
CUP_HOLDERS = [(-250, -670), (-130, -670), (-10, -670)]

JUG_HOME = (190, -530)
GLASSES_X = [180, 300, 420]
GLASS_Y = -655

SHELF_Y = -810
SHELF_BOARD_Y = -885
SHELF_X0 = -440
SHELF_STEP = 148
BOWL_SIZE = (150, 125)

# Shelf, left to right: name, class, shelf pictures, in-plate pictures (per level).
SHELF_ITEMS = [
    ("T2 Octopus", "Table2_Octopus", "octopus_shelf", "octopus_in_plate"),
    ("T2 Lobster", "Table2_Lobster", "lobster_shelf", "lobster_in_plate"),
    ("T2 Cucumber", "Table2_Salad_Cucumber", "cucumber_shelf", "cucumber_slice_plate"),
    ("T2 Onion", "Table2_Salad_Onion", "onion_shelf", "onion_in_plate"),
    ("T2 Pasta", "Table2_Pasta", "pasta_shelf", "pasta_in_plate"),
    ("T2 White Sauce", "Table2_Sauce_White", "sauce_shelf", "sauce_in_plate"),
]


def timer(size, scale=0.7):
    return obj("Timer", (70, 75), (size, size), [deco(ART["timer_bg"][0])], [
        obj("Fill", (0, 0), (size, size), [deco(ART["timer_fill"][0], fillMethod=3, fillOrigin=2, fillAmount=0)]),
        obj("Icon", (0, 0), (size, size), [deco(ART["timer_icon"][0])]),
    ], active=False, scale=scale)


def stove(kind, index):
    name = "T2 %s Stove %d" % (kind, index + 1)
    comp = {
        "type": "Table2_%sStove" % kind,
        "stoveManager": STOVE_MANAGER,
        "timer": "Timer",
        "lockOfStove": "Lock",
        "smoke": ["Steam", "Smoke"],
        "unlockParticles": "Unlock Sparkle",
        "positionOfItem": "Spot",
        "counterImages": ART["timer_bg"],
        "counterChildImages": ART["timer_fill"],
        "counterChild1Images": ART["timer_icon"],
        "isLocked": True,
        "isFree": False,
        "unlockedNumber": UNLOCKS[index],
        "scaleOfItem": 1.0,
    }
    children = []
    if kind == "Lobster":
        comp["pan"] = "Pan"
        children.append(obj("Pan", (0, 38), (300, 220), [deco(ART["pan"])], active=False))
    children += [
        obj("Spot", (0, 38), (10, 10)),
        obj("Steam", (0, 150), (160, 160), [deco(ART["smoke_cooking"])], active=False),
        obj("Smoke", (0, 150), (160, 160), [deco(ART["smoke_burnt"])], active=False),
        obj("Unlock Sparkle", (0, 0), (300, 300), [{"type": "ParticleEffect"}], active=False),
        obj("Lock", (0, 0), (320, 300), [deco(ART["stove_locked"])]),
        timer(240),
    ]
    return obj(name, (STOVE_X[kind][index], STOVE_Y), (320, 300), [deco(ART[kind.lower() + "_stove"]), comp],
               children, scale=STOVE_SCALE)


def plate_stand(kind, index):
    plate = {
        "type": "Table2_%sPlate" % kind,
        "plateManager": PLATE_MANAGER,
        "originalPosition": "../Home",
        "positionOfItems": "Items",
        "parentOfItems": "Items",
        "isClickable": True,
        "isLocked": True,
        "unlockedNumber": UNLOCKS[index],
    }
    sprite = ART[kind.lower() + "_plate"]
    return obj("T2 %s Plate Stand %d" % (kind, index + 1), (PLATE_X[kind][index], PLATE_Y), (380, 250),
               [deco(ART[kind.lower() + "_plate_stand"])], [
                   obj("Home", (0, 0), (10, 10)),
                   obj("T2 %s Plate %d" % (kind, index + 1), (0, 0), (340, 220),
                       [image(sprite), {"type": "Animator"}, plate],
                       [obj("Items", (0, 6), (10, 10), children=[obj("Base", (0, 0), (10, 10))])]),
               ], active=False, scale=PLATE_SCALE)


def tray():
    comp = {
        "type": "Table2_Cucumber_Plate",
        "plateManager": PLATE_MANAGER,
        "originalPosition": "Slices",
        "positionOfItems": "Slices",
        "parentOfItems": "Slices",
        "positions": ["Slot %d" % (i + 1) for i in range(len(TRAY_SLOTS))],
        "isClickable": True,
        "isLocked": False,
    }
    return obj("T2 Cucumber Tray", TRAY_POS, (340, 140), [image(ART["tray"]), {"type": "Animator"}, comp],
               [obj("Slot %d" % (i + 1), (x, 0), (10, 10)) for i, x in enumerate(TRAY_SLOTS)]
               + [obj("Slices", (0, 0), (10, 10))], active=False)


def shelf_item(index):
    name, cls, shelf, in_plate = SHELF_ITEMS[index]
    cooking = cls in ("Table2_Octopus", "Table2_Lobster")
    comp = {
        "type": cls,
        "itemManager": ITEM_MANAGER,
        "isClickable": True,
        "itemUpgradeRaw": ART[shelf],
        "unlockParticles": "Unlock Sparkle",
    }
    children = [obj("Unlock Sparkle", (0, 0), (200, 200), [{"type": "ParticleEffect"}], active=False)]
    if cooking:
        by_level = ART["octopus_stages" if cls == "Table2_Octopus" else "lobster_stages"]
        comp.update({"itemUpgradeInPlate": ART[in_plate], "imagesTransforamtion": list(by_level[0]),
                     "Upgraded0mages": by_level[0], "Upgraded1Images": by_level[1], "upgraded2Images": by_level[2]})
        comp["byDefaultUnlock"] = cls == "Table2_Octopus"
        # The copies show their cooked picture in their first child, faded in on the stove.
        children.insert(0, obj("Cooked", (0, 0), (240, 160), [deco(by_level[0][1], color=[1, 1, 1, 0])]))
    else:
        # The add-on's plate picture follows the level of the main dish it goes with.
        d0, d1, d2 = ART[in_plate]
        comp.update({"itemUpgradeInPlate": d0, "upgrade1InPlateSprites": d1, "upgrade2InPateSprites": d2})
    if cls == "Table2_Salad_Cucumber":
        cutting = ART["cucumber_cutting"]
        comp.update({
            "cucumberPlate": TRAY,
            "inTray": ART["cucumber_slice_tray"],
            "animationOfCutting": list(cutting[0]),
            "animationOfCutting1": cutting[0],
            "animationOfCutting2": cutting[1],
            "animationOfCutting3": cutting[2],
        })
    return obj(name, (SHELF_X0 + SHELF_STEP * index, SHELF_Y), BOWL_SIZE,
               [image(ART[shelf][0], preserveAspect=True), {"type": "Animator"}, comp], children,
               active=cls == "Table2_Octopus")


def juice_corner():
    jug = {
        "type": "Table2_Jug",
        "makerManager": MAKER_MANAGER,
        "timer": "Timer",
        "originalPosition": "../Jug Home",
        "upgradeImage": ART["jug"],
        "pouringImages": "Pour#Image",
        "spriteOfPouring": list(ART["jug_pour"][0]),
        "spriteOf0Pouring": ART["jug_pour"][0],
        "spriteOf1Pouring": ART["jug_pour"][1],
        "spriteOf2Pouring": ART["jug_pour"][2],
        "isLocked": False,
        "copiesToMake": 1,
    }
    # The spout is at the picture's upper left; tilted, the stream hangs straight under it.
    jug_obj = obj("T2 Jug", JUG_HOME, (200, 240), [deco(ART["jug"][0]), jug], [
        obj("Pour", (-95, 30), (40, 70), [deco(ART["jug_pour"][0][0])], active=False, rotation=-61),
        timer(300, 0.35),
    ], scale=0.55)
    holders = []
    for i, x in enumerate(GLASSES_X):
        holder_name = "T2 Glass Holder %d" % (i + 1)
        glass = {
            "type": "Table2_Juice",
            "table": TABLE,
            "readyToserveItemHolder": JUICE + "/" + holder_name,
            "positionOfJug": "../Jug Spot",
            "upgradeImages": ART["glass"],
            "upgradeTableImages": ART["glass_full"],
            "servingImage": ART["glass_full"][0],
            "fillImages": ART["juice"],
            "isClickable": True,
            "isDrink": True,
        }
        holders.append(obj(holder_name, (x, GLASS_Y), (110, 60), [
            image(ART["glass_holder"], raycastTarget=False),
            {"type": "Table2_JuiceHolder", "readyToServeItemHolderManager": HOLDER_MANAGER,
             "glass": JUICE + "/%s/T2 Glass %d" % (holder_name, i + 1),
             "isFree": False, "isLocked": True, "unlockNumber": UNLOCKS[i], "reachingTime": 0.2,
             "positionOfItem": ["Jug Spot", "Jug Spot"]},
        ], [
            obj("Jug Spot", (55, 140), (10, 10)),
            obj("T2 Glass %d" % (i + 1), (0, 52), (140, 140), [image(ART["glass"][0]), {"type": "Animator"}, glass], [
                obj("Juice", (0, 0), (140, 140), [deco(ART["juice"][0], fillMethod=2, fillOrigin=0, fillAmount=0)]),
                obj("Front", (0, 0), (140, 140), [deco(ART["glass"][0])]),
            ], scale=0.75),
        ], active=False))
    return obj("T2 Juice Corner", (0, 0), (10, 10),
               children=[obj("Jug Home", JUG_HOME, (10, 10))] + holders + [jug_obj], active=False)


def cup_corner():
    cup = {
        "type": "Table2_VegiCup",
        "table": TABLE,
        "maker": PRESS,
        "upgradeImages": ART["cup"],
        "upgradeTableImages": ART["cup"],
        "servingImage": ART["cup"][0],
        "isClickable": True,
    }
    press = {
        "type": "Table2_Vegi_CupMaker",
        "makerManager": MAKER_MANAGER,
        "readyToServeItem": "Cup",
        "timer": "Timer",
        "upgradeImage": ART["press_top"],
        "upgradeBaseSprite": ART["press_base"],
        "pressHandleSprite": list(ART["press_handle"][0]),
        "pressHandle1Sprite": ART["press_handle"][0],
        "pressHandle2Sprite": ART["press_handle"][1],
        "pressHandle3Sprite": ART["press_handle"][2],
        "handlePress": "Handle#Image",
        "topImage": "Top#Image",
        "baseImage": "Base#Image",
        "vegiAnimation": "Top#Animator",
        "isClickable": True,
        "copiesToMake": 1,
    }
    press_obj = obj("T2 Cup Press", PRESS_POS, (300, 400), [image(ART["press_top"][0], color=[1, 1, 1, 0]), press], [
        obj("Base", (0, -120), (300, 160), [deco(ART["press_base"][0])]),
        obj("Top", (0, 80), (300, 240), [deco(ART["press_top"][0]), {"type": "Animator"}]),
        obj("Handle", (190, 60), (140, 160), [deco(ART["press_handle"][0][0])]),
        obj("Cup", (0, -138), (140, 140), [image(ART["cup"][0]), {"type": "Animator"}, cup], active=False),
        timer(300, 0.35),
    ], scale=PRESS_SCALE)
    holders = []
    for i, pos in enumerate(CUP_HOLDERS):
        holders.append(obj("T2 Cup Holder %d" % (i + 1), pos, (110, 60), [
            image(ART["cup_holder"], raycastTarget=False),
            {"type": "Table2_Vegi_CupHolder", "readyToServeItemHolderManager": HOLDER_MANAGER,
             "isFree": False, "isLocked": True, "unlockNumber": UNLOCKS[i], "reachingTime": 0.2,
             "positionOfItem": ["Approach", "Rest"]},
        ], [obj("Approach", (0, 120), (10, 10)), obj("Rest", (0, 45), (10, 10))]))
    return obj("T2 Cup Corner", (0, 0), (10, 10), children=[press_obj] + holders, active=False)


def path_of_unlock(name):
    if name == "T2 Juice Corner":
        return JUICE
    if name == "T2 Cup Corner":
        return CUPS
    return SHELF + "/" + name


def kitchen():
    table = shared.table_component("Table2", LAYOUT, (PLATE_MANAGER, STOVE_MANAGER, QUEUE, ITEM_MANAGER,
                                                     HOLDER_MANAGER, MAKER_MANAGER),
                                   [path_of_unlock(n) for n in UNLOCK_ITEMS], TUTORIAL_LEVEL,
                                   UNLOCK_ITEM_TUTORIAL_LEVELS)
    table["tableJug"] = JUG
    stoves = ["/Kitchen/Stoves/T2 %s Stove %d" % (k, i + 1) for k in ("Octopus", "Lobster") for i in range(3)]
    plates = ["/Kitchen/Plates/T2 %s Plate Stand %d/T2 %s Plate %d" % (k, i + 1, k, i + 1)
              for k in ("Octopus", "Lobster") for i in range(3)] + [TRAY]
    holders = ([CUPS + "/T2 Cup Holder %d" % (i + 1) for i in range(len(CUP_HOLDERS))]
               + [JUICE + "/T2 Glass Holder %d" % (i + 1) for i in range(len(GLASSES_X))])
    managers = [
        obj("T2 Table", components=[table]),
        obj("T2 Customer Queue", components=[{
            "type": "Table2_CustomerManager", "table": TABLE,
            "customerStayPosition": shared.seat_paths(LAYOUT),
            "customer": shared.customer_paths(LAYOUT)}]),
        obj("T2 Stove Manager", components=[{"type": "Table2_StoveManager", "table": TABLE, "stoves": stoves}]),
        obj("T2 Plate Manager", components=[{"type": "Table2_PlateManager", "table": TABLE, "plates": plates}]),
        obj("T2 Item Manager", components=[{
            "type": "Table2_ItemManager", "table": TABLE, "items": [SHELF + "/" + s[0] for s in SHELF_ITEMS]}]),
        obj("T2 Holder Manager", components=[{
            "type": "Table2_ReadyToServeItemHolderManager", "table": TABLE, "readyToServeHolder": holders}]),
        obj("T2 Maker Manager", components=[{"type": "MakerManager", "table": TABLE, "makers": [PRESS, JUG]}]),
        shared.seats(LAYOUT),
    ]
    stations = [
        obj("Stoves", children=[stove(k, i) for k in ("Octopus", "Lobster") for i in range(3)]),
        obj("Plates", children=[plate_stand(k, i) for k in ("Octopus", "Lobster") for i in range(3)]),
        tray(),
        cup_corner(),
        juice_corner(),
        obj("Shelf", children=[obj("Board", (0, SHELF_BOARD_Y), (1080, 60), [deco(ART["shelf"])])]
            + [shelf_item(i) for i in range(len(SHELF_ITEMS))]),
        shared.dustbin(LAYOUT),
    ]
    return obj("Kitchen", children=managers + stations)
