"""Restaurant 1, steak and tikka with juice and cake (levels 11 to 30): its layout and its
stations, for tools/make_kitchen_scene.py, which writes assets/scenes/"Kitchen 1.json".

LAYOUT is what the shared parts need of this restaurant (kitchens/shared.py says how each is used);
kitchen() builds the restaurant's own object "Kitchen": its controller, managers and stations.

Station object names are saved state ("Unlock_Item_Status" + object name) and unique across the
four kitchens: they carry the "T1 " prefix and are never renamed once shipped.

The controller's unlockItemsbyLevel list: the "Unlock Items" numbers of the level table
(tools/levels/restaurant1.py) index it, so its order is part of the level data and only ever grows
at its end:

    0  T1 Juice Corner   the juicer with its three juice holders
    1  T1 Tomato         tomato salad bowl
    2  T1 Brown Sauce    brown sauce bottle
    3  T1 Cake Corner    the cake maker with its three cake holders
    4  T1 Red Sauce      red sauce bottle

The steak and the tikka, the lettuce, the first stove and the first plate of each kind are always
there; the second and third stoves and plates, and the second and third holders, come with the
upgrades (their unlock numbers below).
"""
from kitchens.builders import obj, image, deco, levels
from kitchens import shared

T1 = "table1/"
T4 = "table4/"  # the timer, smoke and dustbin pictures are shared with restaurant 4
K = "/Kitchen"
TABLE = K + "/T1 Table"
QUEUE = K + "/T1 Customer Queue"
STOVE_MANAGER = K + "/T1 Stove Manager"
PLATE_MANAGER = K + "/T1 Plate Manager"
ITEM_MANAGER = K + "/T1 Item Manager"
HOLDER_MANAGER = K + "/T1 Holder Manager"
MAKER_MANAGER = K + "/T1 Maker Manager"
SHELF = K + "/Shelf"
JUICE_CORNER = K + "/T1 Juice Corner"
CAKE_CORNER = K + "/T1 Cake Corner"
JUICER = JUICE_CORNER + "/T1 Juicer"
CAKE_MAKER = CAKE_CORNER + "/T1 Cake Maker"
STOVES = K + "/Stoves"
PLATES = K + "/Plates"
SIDE_TARGET_ANCHOR = K + "/T1 UseForSidetutprial"

KINDS = ["Steak", "Tikka"]


def stove_path(kind, index):
    return STOVES + "/T1 %s Stove %d" % (kind, index + 1)


def plate_path(kind, index):
    return PLATES + "/T1 %s Plate Stand %d/T1 %s Plate %d" % (kind, index + 1, kind, index + 1)


# Tutorial hint targets, by the target index of the restaurant-1 steps (assets/data/TutorialSteps.json).
TUTORIAL_TARGETS = [
    SHELF + "/T1 Steak",                   # 0 "Tap on steak."
    stove_path("Steak", 0),                # 1 "Tap on cooked steak."
    plate_path("Steak", 0),                # 2 "Tap on plate." (steak)
    SHELF + "/T1 Tikka",                   # 3 "Tap on shashlik."
    stove_path("Tikka", 0),                # 4 "Tap on cooked shashlik."
    plate_path("Tikka", 0),                # 5 "Tap on plate." (tikka)
    CAKE_MAKER,                            # 6 "Tap on cake." (the machine)
    CAKE_CORNER + "/T1 Cake Holder 1",     # 7 "Tap on cake." (the slice)
    JUICE_CORNER + "/T1 Juice Holder 1",   # 8 "Tap on juice."
    SHELF + "/T1 Lettuce",                 # 9 "Tap on salad." (steak)
    SHELF + "/T1 Tomato",                  # 10 "Tap on salad." (tikka)
    SHELF + "/T1 Brown Sauce",             # 11 "Tap on sauce." (steak)
    SHELF + "/T1 Red Sauce",               # 12 "Tap on sauce." (tikka)
    SIDE_TARGET_ANCHOR,                    # 13 the side-target hint
]

LAYOUT = {
    "index": 1,
    "scene": "Kitchen 1",
    "prefix": "T1 ",
    "table": TABLE,
    "customer_queue": QUEUE,
    "background": T1 + "kitchen_background",
    "counter": {"sprite": T1 + "kitchen_counter_front", "y": 55, "size": (1080, 220)},
    "customers": {
        "y": 246,
        "scale": 0.9,
        "in_x": 820,
        "out_x": -820,
        "walk_speed": 600.0,
        "seats_x": [-405, -135, 135, 405],
        "bodies": [(1, True), (2, False), (3, True), (4, False), (5, True), (6, False)],
    },
    "dustbin": {"position": (455, -800), "sprite": T4 + "dustbin", "lid": T4 + "dustbin_lid_closed"},
    "tutorial": {
        "type": "Tutorial",
        "targets": TUTORIAL_TARGETS,
        "bar_y": 85,
    },
    "tips": [
        "Tap the steak, then the cooked steak, then its plate.",
        "Steak goes on the iron plate, tikka on the copper one.",
        "Lettuce and brown sauce dress the steak; tomato and red sauce the tikka.",
        "The juicer pours a new juice after each juice is served.",
        "Tap the cake maker to cut fresh cake slices.",
        "A dish nobody ordered goes to the bin when you tap it twice.",
        "Upgrade stoves and plates on the map to cook more at once.",
    ],
    "order_pictures": {
        "table1SteakPlateSprite": T1 + "order_steak_plate",
        "table1TikkaPlateSprite": T1 + "order_tikka_plate",
        "table1SteakSprite": T1 + "order_steak",
        "table1TikkaSprite": T1 + "order_tikka",
        "table1SaladCucumberSprite": T1 + "order_lettuce",
        "table1SaladTomatoSprite": T1 + "order_tomato",
        "table1SauceRedSprite": T1 + "order_red_sauce",
        "table1SauceBrownSprite": T1 + "order_brown_sauce",
        "table1juiceSprite": T1 + "order_juice",
        "table1CakeSprite": T1 + "order_cake",
    },
    "music": "kitchen1_music",
}

UNLOCK_ITEMS = ["T1 Juice Corner", "T1 Tomato", "T1 Brown Sauce", "T1 Cake Corner", "T1 Red Sauce"]

# Level 11's first job is the first-level tutorial; the levels that bring a new dish open every job
# with a patient tutorial customer (juice 12, lettuce 13, tomato 14, brown sauce 15, cake 16, red
# sauce 17).
TUTORIAL_LEVEL = 11
UNLOCK_ITEM_TUTORIAL_LEVELS = [12, 13, 14, 15, 16, 17]

# --- stations --------------------------------------------------------------------------------

STOVE_Y = -175
STOVE_SCALE = 0.5
STOVE_X = {"Steak": [-445, -290, -135], "Tikka": [20, 175, 330]}
STOVE_UNLOCK = [0, 1, 2]  # "UNLOCK_TABLE_1_PATTY_STOVE_" / "UNLOCK_TABLE_1_TIKKA_STOVE_" needed

PLATE_Y = -355
PLATE_SCALE = 0.44
PLATE_X = {"Steak": [-445, -280, -115], "Tikka": [50, 215, 380]}
PLATE_UNLOCK = [0, 1, 2]  # "UNLOCK_TABLE_1_STEAK_PLATES_" / "UNLOCK_TABLE_1_TIKKA_PLATES_" needed

MACHINE_Y = -560
JUICER_POS = (-450, -545)
JUICER_SCALE = 0.45
JUICE_HOLDERS = [(-320, -600), (-200, -600), (-80, -600)]
CAKE_MAKER_POS = (80, -560)
CAKE_MAKER_SCALE = 0.5
CAKE_HOLDERS = [(215, -600), (335, -600), (455, -600)]
HOLDER_UNLOCK = [0, 1, 2]  # the machine's upgrade level needed
HOLDER_SCALE = 0.72

SHELF_Y = -805
SHELF_BOARD_Y = -880

# Shelf, left to right.
SHELF_ITEMS = [
    # name, class, shelf sprite stem, in-plate sprite stem
    ("T1 Steak", "Table1_Steak", T1 + "shelf_steak_bowl", T1 + "steak_in_plate"),
    ("T1 Tikka", "Table1_Tikka", T1 + "shelf_tikka_bowl", T1 + "tikka_in_plate"),
    ("T1 Lettuce", "Table1_Salad_Lettuce", T1 + "shelf_lettuce_bowl", T1 + "lettuce_in_plate"),
    ("T1 Tomato", "Table1_Salad_Tomato", T1 + "shelf_tomato_bowl", T1 + "tomato_in_plate"),
    ("T1 Brown Sauce", "Table1_Sauce_Brown", T1 + "shelf_brown_sauce", T1 + "brown_sauce_in_plate"),
    ("T1 Red Sauce", "Table1_Sauce_Red", T1 + "shelf_red_sauce", T1 + "red_sauce_in_plate"),
]
ALWAYS_SHOWN = {"T1 Steak", "T1 Tikka", "T1 Lettuce"}
SHELF_X0 = -440
SHELF_STEP = 148
BOWL_SIZE = (150, 125)

TIMER = {
    "counterImages": [T4 + "timer_bg_cooking", T4 + "timer_bg_burning"],
    "counterChildImages": [T4 + "timer_fill_cooking", T4 + "timer_fill_burning"],
    "counterChild1Images": [T4 + "timer_icon_cooking", T4 + "timer_icon_burning"],
}


def timer(position, size, scale):
    return obj("Timer", position, size, [deco(T4 + "timer_bg_cooking")], [
        obj("Fill", (0, 0), size, [deco(T4 + "timer_fill_cooking", fillMethod=3, fillOrigin=2, fillAmount=0)]),
        obj("Icon", (0, 0), size, [deco(T4 + "timer_icon_cooking")]),
    ], active=False, scale=scale)


def stove(kind, index):
    comp = {
        "type": "Table1_%sStove" % kind,
        "stoveManager": STOVE_MANAGER,
        "timer": "Timer",
        "lockOfStove": "Lock",
        "smoke": ["Steam", "Smoke"],
        "unlockParticles": "Unlock Sparkle",
        "positionOfItem": "Item Spot",
        "isLocked": True,
        "isFree": False,
        "unlockedNumber": STOVE_UNLOCK[index],
        "scaleOfItem": 0.95,
    }
    comp.update(TIMER)
    children = [
        obj("Item Spot", (0, 40), (10, 10)),
        obj("Steam", (0, 150), (160, 160), [deco(T4 + "smoke_cooking")], active=False),
        obj("Smoke", (0, 150), (160, 160), [deco(T4 + "smoke_burnt")], active=False),
        obj("Unlock Sparkle", (0, 0), (300, 300), [{"type": "ParticleEffect"}], active=False),
        obj("Lock", (0, 0), (320, 300), [deco(T1 + "stove_locked")]),
        timer((115, 100), (240, 240), 0.7),
    ]
    return obj("T1 %s Stove %d" % (kind, index + 1), (STOVE_X[kind][index], STOVE_Y), (320, 300),
               [deco(T1 + "%s_stove" % kind.lower()), comp], children, scale=STOVE_SCALE)


def plate_stand(kind, index):
    plate = {
        "type": "Table1_%sPlate" % kind,
        "plateManager": PLATE_MANAGER,
        "originalPosition": "../Home",
        "positionOfItems": "Items",
        "parentOfItems": "Items",
        "isClickable": True,
        "isLocked": True,
        "unlockedNumber": PLATE_UNLOCK[index],
    }
    low = kind.lower()
    return obj("T1 %s Plate Stand %d" % (kind, index + 1), (PLATE_X[kind][index], PLATE_Y), (380, 250),
               [deco(T1 + "%s_plate_stand" % low)], [
                   obj("Home", (0, 0), (10, 10)),
                   obj("T1 %s Plate %d" % (kind, index + 1), (0, 0), (340, 220),
                       [image(T1 + "%s_plate" % low), {"type": "Animator"}, plate],
                       [obj("Items", (0, 6), (10, 10), children=[obj("Base", (0, 0), (10, 10))])]),
               ], active=False, scale=PLATE_SCALE)


def shelf_item(index):
    name, cls, stem, in_plate = SHELF_ITEMS[index]
    comp = {
        "type": cls,
        "itemManager": ITEM_MANAGER,
        "isClickable": True,
        "itemUpgradeRaw": levels(stem),
        "itemUpgradeInPlate": levels(in_plate),
        "unlockParticles": "Unlock Sparkle",
    }
    children = [obj("Unlock Sparkle", (0, 0), (200, 200), [{"type": "ParticleEffect"}], active=False)]
    if cls in ("Table1_Steak", "Table1_Tikka"):
        meat = cls[len("Table1_"):].lower()
        stages = lambda lv: [T1 + "%s_raw_%s" % (meat, lv), T1 + "%s_cooked_%s" % (meat, lv),
                             T1 + "%s_burnt_%s" % (meat, lv)]
        comp.update({"byDefaultUnlock": True, "imagesTransforamtion": stages("lv0"), "Upgraded0mages": stages("lv0"),
                     "Upgraded1Images": stages("lv1"), "upgraded2Images": stages("lv2")})
        # The copies show their cooked picture in their first child, faded in on the stove.
        children.insert(0, obj("Cooked", (0, 0), (240, 160), [deco(T1 + "%s_cooked_lv0" % meat, color=[1, 1, 1, 0])]))
    elif name in ALWAYS_SHOWN:
        comp["byDefaultUnlock"] = True
    return obj(name, (SHELF_X0 + SHELF_STEP * index, SHELF_Y), BOWL_SIZE,
               [image(stem + "_lv0", preserveAspect=True), {"type": "Animator"}, comp], children,
               active=name in ALWAYS_SHOWN)


def holders(kind, cls, positions, sprite, enabled):
    out = []
    for i, pos in enumerate(positions):
        out.append(obj("T1 %s Holder %d" % (kind, i + 1), pos, (160, 70), [
            image(sprite, enabled=enabled),
            {"type": cls, "table": TABLE, "readyToServeItemHolderManager": HOLDER_MANAGER,
             "isFree": False, "isLocked": True, "unlockNumber": HOLDER_UNLOCK[i], "reachingTime": 0.2,
             "positionOfItem": ["Approach", "Rest"]},
        ], [obj("Approach", (0, 150), (10, 10)), obj("Rest", (0, 55), (10, 10))], active=False, scale=HOLDER_SCALE))
    return out


def juice_corner():
    machine = {
        "type": "Table1_Juicer",
        "makerManager": MAKER_MANAGER,
        "readyToServeItem": "Glass",
        "timer": "Timer",
        "unlockParticles": "Unlock Sparkle",
        "upgradeImage": levels(T1 + "juicer"),
        "poringImages": "Pour#Image",
        "spriteOfPouring": [T1 + "juice_pour_lv0_1", T1 + "juice_pour_lv0_2"],
        "spriteOf0Pouring": [T1 + "juice_pour_lv0_1", T1 + "juice_pour_lv0_2"],
        "spriteOf1Pouring": [T1 + "juice_pour_lv1_1", T1 + "juice_pour_lv1_2"],
        "spriteOf2Pouring": [T1 + "juice_pour_lv2_1", T1 + "juice_pour_lv2_2"],
        "isLocked": False,
        "copiesToMake": 1,
    }
    glass = {
        "type": "Table1_Juice",
        "table": TABLE,
        "maker": JUICER,
        "upgradeImages": levels(T1 + "juice_glass_empty"),
        "upgradeTableImages": levels(T1 + "juice_glass_full"),
        "servingImage": T1 + "juice_glass_full_lv0",
        "fillImages": levels(T1 + "juice_glass_fill"),
        "isDrink": True,
        "isClickable": True,
    }
    machine_obj = obj("T1 Juicer", JUICER_POS, (300, 400), [deco(T1 + "juicer_lv0"), machine], [
        obj("Pour", (0, -31), (40, 70), [deco(T1 + "juice_pour_lv0_1")], active=False),
        obj("Glass", (0, -70), (140, 140), [image(T1 + "juice_glass_empty_lv0"), {"type": "Animator"}, glass], [
            obj("Fill", (0, 0), (140, 140), [deco(T1 + "juice_glass_fill_lv0", fillMethod=2, fillOrigin=0,
                                                   fillAmount=0)]),
        ]),
        timer((110, 150), (300, 300), 0.7),
        obj("Unlock Sparkle", (0, 0), (300, 300), [{"type": "ParticleEffect"}], active=False),
    ], scale=JUICER_SCALE)
    return obj("T1 Juice Corner", (0, 0), (10, 10),
               children=[machine_obj] + holders("Juice", "Tabl1_JuiceHolder", JUICE_HOLDERS, T1 + "juice_holder", False),
               active=False)


def cake_corner():
    machine = {
        "type": "Table1_CakeMaker",
        "makerManager": MAKER_MANAGER,
        "readyToServeItem": "Slice",
        "timer": "Timer",
        "unlockParticles": "Unlock Sparkle",
        "upgradeImage": levels(T1 + "cake_maker"),
        "isClickable": True,
        "copiesToMake": 1,
        "cake1CuttAnimation": [T1 + "cake_cut_lv0_%d" % i for i in range(1, 4)],
        "cake2CuttAnimation": [T1 + "cake_cut_lv1_%d" % i for i in range(1, 7)],
        "cake3CuttAnimation": [T1 + "cake_cut_lv2_%d" % i for i in range(1, 10)],
    }
    slice_ = {
        "type": "Table1_Cake",
        "table": TABLE,
        "maker": CAKE_MAKER,
        "upgradeImages": levels(T1 + "cake_slice"),
        "upgradeTableImages": levels(T1 + "cake_slice"),
        "servingImage": T1 + "cake_slice_lv0",
        "isClickable": True,
    }
    machine_obj = obj("T1 Cake Maker", CAKE_MAKER_POS, (300, 300), [image(T1 + "cake_maker_lv0"), machine], [
        # The template the slices are copied from; it waits hidden in the machine.
        obj("Slice", (0, -40), (140, 140), [image(T1 + "cake_slice_lv0"), {"type": "Animator"}, slice_],
            active=False),
        timer((110, 110), (300, 300), 0.5),
        obj("Unlock Sparkle", (0, 0), (300, 300), [{"type": "ParticleEffect"}], active=False),
    ], scale=CAKE_MAKER_SCALE)
    return obj("T1 Cake Corner", (0, 0), (10, 10),
               children=[machine_obj] + holders("Cake", "Tabl1_CakeHolder", CAKE_HOLDERS, T1 + "cake_holder", True),
               active=False)


def path_of_unlock(name):
    if name == "T1 Juice Corner":
        return JUICE_CORNER
    if name == "T1 Cake Corner":
        return CAKE_CORNER
    return SHELF + "/" + name


def kitchen():
    table = shared.table_component("Table1", LAYOUT, (PLATE_MANAGER, STOVE_MANAGER, QUEUE, ITEM_MANAGER,
                                                     HOLDER_MANAGER, MAKER_MANAGER),
                                   [path_of_unlock(n) for n in UNLOCK_ITEMS], TUTORIAL_LEVEL,
                                   UNLOCK_ITEM_TUTORIAL_LEVELS)
    # The managers hand out in array order: the first stove and plate of each kind first.
    stoves = [stove_path(k, i) for i in range(3) for k in KINDS]
    plates = [plate_path(k, i) for i in range(3) for k in KINDS]
    juice_holders = [JUICE_CORNER + "/T1 Juice Holder %d" % (i + 1) for i in range(len(JUICE_HOLDERS))]
    cake_holders = [CAKE_CORNER + "/T1 Cake Holder %d" % (i + 1) for i in range(len(CAKE_HOLDERS))]
    managers = [
        obj("T1 Table", components=[table]),
        obj("T1 Customer Queue", components=[{
            "type": "Table1_CustomerManager", "table": TABLE,
            "customerStayPosition": shared.seat_paths(LAYOUT),
            "customer": shared.customer_paths(LAYOUT)}]),
        obj("T1 Stove Manager", components=[{"type": "Table1_StoveManager", "table": TABLE, "stoves": stoves}]),
        obj("T1 Plate Manager", components=[{"type": "Table1_PlateManager", "table": TABLE, "plates": plates}]),
        obj("T1 Item Manager", components=[{
            "type": "Table1_ItemManager", "table": TABLE, "items": [SHELF + "/" + s[0] for s in SHELF_ITEMS]}]),
        obj("T1 Holder Manager", components=[{
            "type": "Table1_ReadyToServeItemHolderManager", "readyToServeHolder": juice_holders + cake_holders}]),
        obj("T1 Maker Manager", components=[{"type": "MakerManager", "table": TABLE, "makers": [JUICER, CAKE_MAKER]}]),
        shared.seats(LAYOUT),
    ]
    stations = [
        obj("Stoves", children=[stove(k, i) for k in KINDS for i in range(3)]),
        obj("Plates", children=[plate_stand(k, i) for k in KINDS for i in range(3)]),
        juice_corner(),
        cake_corner(),
        obj("Shelf", children=[obj("Board", (0, SHELF_BOARD_Y), (1080, 60), [deco(T1 + "kitchen_shelf")])]
            + [shelf_item(i) for i in range(len(SHELF_ITEMS))]),
        shared.dustbin(LAYOUT),
        # Where the side-target hint points: the target bar of the head-up display, seen from the
        # kitchen (the tutorial moves its bar to the side-target place for a target so named).
        obj("T1 UseForSidetutprial", (0, 560), (400, 120)),
    ]
    return obj("Kitchen", children=managers + stations)
