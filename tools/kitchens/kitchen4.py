"""Restaurant 4, egg and coffee (levels 1 to 10): its layout and its stations, for
tools/make_kitchen_scene.py, which writes assets/scenes/"Kitchen 4.json".

LAYOUT is what the shared parts need of this restaurant (kitchens/shared.py says how each is used);
kitchen() builds the restaurant's own object "Kitchen": its controller, managers and stations.

Station object names are saved state ("Unlock_Item_Status" + object name) and unique across the
four kitchens: they carry the "T4 " prefix and are never renamed once shipped.

The controller's unlockItemsbyLevel list: the "Unlock Items" numbers of the level table
(tools/make_gamedata.py) index it, so its order is part of the level data and only ever grows at
its end:

    0  T4 Bread          bread basket, the base of every topped egg
    1  T4 Chocolate      chocolate bowl
    2  T4 Yellow Jam     yellow jam bowl (the tutorial's "Cheese Bowl")
    3  T4 Sprinkles      sprinkles bowl (the tutorial's "BlueBerries Bowl")
    4  T4 Coffee Corner  the coffee machine with its two cup holders
    5  T4 Strawberry     strawberry bowl

The egg, the first egg stove and the first egg plate are always there; the second and third stoves
and plates, and the second cup holder, come with the upgrades (their unlock numbers below).
"""
from kitchens.builders import obj, image, deco, levels
from kitchens import shared

T4 = "table4/"
K = "/Kitchen"
TABLE = K + "/T4 Table"
QUEUE = K + "/T4 Customer Queue"
STOVE_MANAGER = K + "/T4 Stove Manager"
PLATE_MANAGER = K + "/T4 Plate Manager"
ITEM_MANAGER = K + "/T4 Item Manager"
HOLDER_MANAGER = K + "/T4 Holder Manager"
MAKER_MANAGER = K + "/T4 Maker Manager"
SHELF = K + "/Shelf"
CORNER = K + "/T4 Coffee Corner"
MACHINE = CORNER + "/T4 Coffee Machine"

# Tutorial hint targets, by the index of GameConstants::tutorialText_table4.
TUTORIAL_TARGETS = [
    SHELF + "/T4 Egg",                          # 0 "Tap on Egg Bowl."
    K + "/Stoves/T4 Egg Stove 1",               # 1 "Tap on Cooked Egg."
    K + "/Plates/T4 Egg Plate Stand 1/T4 Egg Plate 1",  # 2 "Tap on Plate."
    SHELF + "/T4 Bread",                        # 3 "Tap on Bread."
    CORNER + "/T4 Coffee Holder 1",             # 4 "Tap on Juice Glass." (the coffee's place)
    SHELF + "/T4 Sprinkles",                    # 5 "Tap on BlueBerries Bowl."
    SHELF + "/T4 Chocolate",                    # 6 "Tap on Chocolate Bowl."
    SHELF + "/T4 Yellow Jam",                   # 7 "Tap on Cheese Bowl."
]

LAYOUT = {
    "index": 4,
    "scene": "Kitchen 4",
    "prefix": "T4 ",                # every object of this restaurant's own is named with it
    "table": TABLE,
    "customer_queue": QUEUE,
    "background": T4 + "kitchen_background",
    # The customers' counter (1080 x 220): y -55 .. 165.
    "counter": {"sprite": T4 + "kitchen_counter_front", "y": 55, "size": (1080, 220)},
    "customers": {
        "y": 246,                   # the figures stand behind the counter, their feet hidden
        "scale": 0.9,
        "in_x": 820,                # off-screen right: where customers wait and walk in from
        "out_x": -820,              # off-screen left: where they walk out to
        "walk_speed": 600.0,        # design units per second
        "seats_x": [-405, -135, 135, 405],
        # The pool, each with a look of its own: body, male voice.
        "bodies": [(1, True), (2, False), (3, True), (4, False), (5, True), (6, False)],
    },
    "dustbin": {"position": (458, -790), "sprite": T4 + "dustbin", "lid": T4 + "dustbin_lid_closed"},
    "tutorial": {
        "type": "Tutorial_Table4",
        "targets": TUTORIAL_TARGETS,
        # Where the dialogue bar shows: over the counter's front, clear of every hint target and of
        # the hand above it.
        "bar_y": 85,
    },
    "tips": [
        "Tap the egg bowl, then the cooked egg, then the plate.",
        "Bread goes on first: every topping needs it.",
        "Chocolate and strawberry go together; jam and sprinkles go together.",
        "Serve quickly in a row for combo coins!",
        "A dish nobody ordered goes to the bin when you tap it twice.",
        "The coffee machine fills a new cup after each cup is served.",
        "Upgrade stoves and plates on the map to cook more at once.",
    ],
    # The dish catalogue's order pictures of this restaurant, and its music (in sounds/).
    "order_pictures": {
        "table4EggPlateSprite": T4 + "order_egg_plate",
        "table4EggSprite": T4 + "order_egg",
        "table4StrawberrySprite": T4 + "order_strawberry",
        "table4SprinkleSprite": T4 + "order_sprinkles",
        "table4ChoclateSprite": T4 + "order_chocolate",
        "table4YellowjamSprite": T4 + "order_yellow_jam",
        "table4CoffeeSprite": T4 + "order_coffee",
        "table4EggBreadAddonSprite": T4 + "order_bread",
    },
    "music": "kitchen_music",
}

UNLOCK_ITEMS = ["T4 Bread", "T4 Chocolate", "T4 Yellow Jam", "T4 Sprinkles", "T4 Coffee Corner", "T4 Strawberry"]

# Levels whose opening is a tutorial: level 1's first job, and every job of the levels that bring
# a new dish with a hint chain (bread, chocolate, jam and sprinkles, coffee).
TUTORIAL_LEVEL = 1
UNLOCK_ITEM_TUTORIAL_LEVELS = [2, 3, 4, 5]

# --- stations --------------------------------------------------------------------------------

STOVE_Y = -190
STOVE_SCALE = 0.85
STOVE_X = [-396, -116, 164]
STOVE_UNLOCK = [0, 1, 2]  # "UNLOCK_TABLE_4_EGG_STOVE_" needed; the stove upgrade stores 1, then 2

PLATE_Y = -440
PLATE_SCALE = 0.85
PLATE_X = [-380, -95, 190]  # the first stand's rim clear of the screen's left edge
PLATE_UNLOCK = [0, 1, 2]  # "UNLOCK_TABLE_1_EGG_PLATES_" needed

MACHINE_POS = (420, -175)
MACHINE_SCALE = 0.6
HOLDER_POS = [(440, -405), (440, -565)]
HOLDER_UNLOCK = [0, 2]    # "UPGRADE_TABLE_4_COFFEE_MACHINE_" needed; the machine upgrade stores 2

SHELF_Y = -810
SHELF_BOARD_Y = -885

# Shelf, left to right in the order the tutorial introduces them.
SHELF_ITEMS = [
    # name, class, shelf sprite stem, in-plate sprite
    ("T4 Egg", "Table4_Egg", T4 + "shelf_egg_bowl", T4 + "egg_in_plate"),
    ("T4 Bread", "Table4_BreadAddon", T4 + "shelf_bread_basket", T4 + "topping_bread_in_plate"),
    ("T4 Chocolate", "Table4_Choclate", T4 + "shelf_chocolate_bowl", T4 + "topping_chocolate_in_plate"),
    ("T4 Yellow Jam", "Table4_YellowJam", T4 + "shelf_yellow_jam_bowl", T4 + "topping_yellow_jam_in_plate"),
    ("T4 Sprinkles", "Table4_BlueBerries", T4 + "shelf_sprinkles_bowl", T4 + "topping_sprinkles_in_plate"),
    ("T4 Strawberry", "Table4_Strawberry", T4 + "shelf_strawberry_bowl", T4 + "topping_strawberry_in_plate"),
]
SHELF_X0 = -440           # far enough from the edge for the tutorial's backdrop around the egg bowl
SHELF_STEP = 148
BOWL_SIZE = (150, 125)


def stove(index):
    name = "T4 Egg Stove %d" % (index + 1)
    comp = {
        "type": "Table4_EggStove",
        "stoveManager": STOVE_MANAGER,
        "timer": "Timer",
        "lockOfStove": "Lock",
        "smoke": ["Steam", "Smoke"],
        "unlockParticles": "Unlock Sparkle",
        "positionOfItem": "Egg Spot",
        "counterImages": [T4 + "timer_bg_cooking", T4 + "timer_bg_burning"],
        "counterChildImages": [T4 + "timer_fill_cooking", T4 + "timer_fill_burning"],
        "counterChild1Images": [T4 + "timer_icon_cooking", T4 + "timer_icon_burning"],
        "knob": "Knob",
        "Indicator": "Lamp#Image",
        "On_Off_imag": [T4 + "egg_stove_lamp_off", T4 + "egg_stove_lamp_on"],
        "checkstove": index == 1,
        "isLocked": True,
        "isFree": False,
        "unlockedNumber": STOVE_UNLOCK[index],
        "scaleOfItem": 1.0,
    }
    children = [
        obj("Knob", (-64, -105), (72, 72), [deco(T4 + "egg_stove_knob")]),
        obj("Lamp", (72, -105), (40, 40), [deco(T4 + "egg_stove_lamp_off")]),
        obj("Egg Spot", (0, 38), (10, 10)),
        obj("Steam", (0, 150), (160, 160), [deco(T4 + "smoke_cooking")], active=False),
        obj("Smoke", (0, 150), (160, 160), [deco(T4 + "smoke_burnt")], active=False),
        obj("Egg Drop", (0, 90), (160, 160), [deco(T4 + "egg_anim_whole"), {"type": "Animator"}], active=False),
        obj("Unlock Sparkle", (0, 0), (300, 300), [{"type": "ParticleEffect"}], active=False),
        obj("Lock", (0, 0), (320, 300), [deco(T4 + "egg_stove_locked")]),
        obj("Timer", (110, 95), (240, 240), [deco(T4 + "timer_bg_cooking")], [
            obj("Fill", (0, 0), (240, 240), [deco(T4 + "timer_fill_cooking", fillMethod=3, fillOrigin=2,
                                                   fillAmount=0)]),
            obj("Icon", (0, 0), (240, 240), [deco(T4 + "timer_icon_cooking")]),
        ], active=False, scale=0.7),
    ]
    return obj(name, (STOVE_X[index], STOVE_Y), (320, 300), [deco(T4 + "egg_stove"), comp], children,
               scale=STOVE_SCALE)


def plate_stand(index):
    plate = {
        "type": "Table4_EggPlate",
        "plateManager": PLATE_MANAGER,
        "originalPosition": "../Home",
        "positionOfItems": "Items",
        "parentOfItems": "Items",
        "isClickable": True,
        "isLocked": True,
        "unlockedNumber": PLATE_UNLOCK[index],
    }
    return obj("T4 Egg Plate Stand %d" % (index + 1), (PLATE_X[index], PLATE_Y), (380, 250),
               [deco(T4 + "egg_plate_stand")], [
                   obj("Home", (0, 0), (10, 10)),
                   obj("T4 Egg Plate %d" % (index + 1), (0, 0), (340, 220),
                       [image(T4 + "egg_plate"), {"type": "Animator"}, plate],
                       [obj("Items", (0, 6), (10, 10), children=[obj("Base", (0, 0), (10, 10))])]),
               ], active=False, scale=PLATE_SCALE)


def shelf_item(index):
    name, cls, stem, in_plate = SHELF_ITEMS[index]
    comp = {
        "type": cls,
        "itemManager": ITEM_MANAGER,
        "isClickable": True,
        "itemUpgradeRaw": levels(stem),
        "itemUpgradeInPlate": [in_plate] * 3,
        "unlockParticles": "Unlock Sparkle",
    }
    children = [obj("Unlock Sparkle", (0, 0), (200, 200), [{"type": "ParticleEffect"}], active=False)]
    egg = cls == "Table4_Egg"
    if egg:
        stages = [T4 + "egg_raw", T4 + "egg_cooked", T4 + "egg_burnt"]
        comp.update({"byDefaultUnlock": True, "imagesTransforamtion": stages, "Upgraded0mages": stages,
                     "Upgraded1Images": stages, "upgraded2Images": stages})
        # The copies show their cooked picture in their first child, faded in on the stove.
        children.insert(0, obj("Cooked", (0, 0), (128, 120), [deco(T4 + "egg_cooked", color=[1, 1, 1, 0])]))
    return obj(name, (SHELF_X0 + SHELF_STEP * index, SHELF_Y), BOWL_SIZE,
               [image(stem + "_lv0", preserveAspect=True), {"type": "Animator"}, comp], children,
               active=egg)


def coffee_corner():
    machine = {
        "type": "Table4_CoffeeMaker",
        "makerManager": MAKER_MANAGER,
        "readyToServeItem": "Cup",
        "timer": "Timer",
        "unlockParticles": "Unlock Sparkle",
        "upgradeImage": [T4 + "coffee_machine_lv0", T4 + "coffee_machine_lv0", T4 + "coffee_machine_lv1",
                         T4 + "coffee_machine_lv2"],
        "poringImages": "Pour#Image",
        "spriteOfPouring": [T4 + "coffee_pour_lv0_1", T4 + "coffee_pour_lv0_2"],
        "spriteOf0Pouring": [T4 + "coffee_pour_lv0_1", T4 + "coffee_pour_lv0_2"],
        "spriteOf1Pouring": [T4 + "coffee_pour_lv1_1", T4 + "coffee_pour_lv1_2"],
        "spriteOf2Pouring": [T4 + "coffee_pour_lv2_1", T4 + "coffee_pour_lv2_2"],
        "isLocked": False,
        "copiesToMake": 1,
    }
    by_level = lambda stem: [stem + "_lv0", stem + "_lv0", stem + "_lv1", stem + "_lv2"]
    cup = {
        "type": "Table4_Coffee",
        "table": TABLE,
        "maker": MACHINE,
        "upgradeImages": by_level(T4 + "coffee_cup_empty"),
        "upgradeTableImages": by_level(T4 + "coffee_cup_full"),
        "servingImage": T4 + "coffee_cup_full_lv0",
        "fillImages": by_level(T4 + "coffee_cup_fill"),
        "isDrink": True,
    }
    machine_obj = obj("T4 Coffee Machine", MACHINE_POS, (300, 400), [deco(T4 + "coffee_machine_lv0"), machine], [
        obj("Pour", (0, -31), (40, 70), [deco(T4 + "coffee_pour_lv0_1")], active=False),
        obj("Cup", (0, -100), (140, 140), [image(T4 + "coffee_cup_empty_lv0"), {"type": "Animator"}, cup], [
            obj("Fill", (0, 0), (140, 140), [deco(T4 + "coffee_cup_fill_lv0", fillMethod=2, fillOrigin=0,
                                                   fillAmount=0)]),
        ]),
        obj("Timer", (105, 140), (300, 300), [deco(T4 + "timer_bg_cooking")], [
            obj("Fill", (0, 0), (300, 300), [deco(T4 + "timer_fill_cooking", fillMethod=3, fillOrigin=2,
                                                   fillAmount=0)]),
            obj("Icon", (0, 0), (300, 300), [deco(T4 + "timer_icon_cooking")]),
        ], active=False, scale=0.35),
        obj("Unlock Sparkle", (0, 0), (300, 300), [{"type": "ParticleEffect"}], active=False),
    ], scale=MACHINE_SCALE)
    holders = []
    for i, pos in enumerate(HOLDER_POS):
        holders.append(obj("T4 Coffee Holder %d" % (i + 1), pos, (160, 70), [
            image(T4 + "coffee_holder", enabled=False),
            {"type": "Tabl4_CoffeeHolder", "table": TABLE, "readyToServeItemHolderManager": HOLDER_MANAGER,
             "isFree": False, "isLocked": True, "unlockNumber": HOLDER_UNLOCK[i], "reachingTime": 0.2,
             "positionOfItem": ["Approach", "Rest"]},
        ], [obj("Approach", (0, 170), (10, 10)), obj("Rest", (0, 60), (10, 10))], active=False))
    return obj("T4 Coffee Corner", (0, 0), (10, 10), children=[machine_obj] + holders, active=False)


def path_of_unlock(name):
    if name == "T4 Coffee Corner":
        return CORNER
    return SHELF + "/" + name


def kitchen():
    bin_path = shared.dustbin_path(LAYOUT)
    table = shared.table_component("Table4", LAYOUT, (PLATE_MANAGER, STOVE_MANAGER, QUEUE, ITEM_MANAGER,
                                                     HOLDER_MANAGER, MAKER_MANAGER),
                                   [path_of_unlock(n) for n in UNLOCK_ITEMS], TUTORIAL_LEVEL,
                                   UNLOCK_ITEM_TUTORIAL_LEVELS)
    stoves = ["/Kitchen/Stoves/T4 Egg Stove %d" % (i + 1) for i in range(3)]
    plates = ["/Kitchen/Plates/T4 Egg Plate Stand %d/T4 Egg Plate %d" % (i + 1, i + 1) for i in range(3)]
    managers = [
        obj("T4 Table", components=[table]),
        obj("T4 Customer Queue", components=[{
            "type": "Table4_CustomerManager", "table": TABLE,
            "customerStayPosition": shared.seat_paths(LAYOUT),
            "customer": shared.customer_paths(LAYOUT)}]),
        obj("T4 Stove Manager", components=[{
            "type": "Table4_StoveManager", "table": TABLE, "stoves": stoves,
            "Egg_Animation1": [s + "/Egg Drop" for s in stoves]}]),
        obj("T4 Plate Manager", components=[{
            "type": "Table4_PlateManager", "table": TABLE, "plates": plates,
            "opencloselid": [T4 + "dustbin_lid_open", T4 + "dustbin_lid_closed"], "lid_obj": bin_path + "/Lid"}]),
        obj("T4 Item Manager", components=[{
            "type": "Table4_ItemManager", "table": TABLE, "items": [SHELF + "/" + s[0] for s in SHELF_ITEMS]}]),
        obj("T4 Holder Manager", components=[{
            "type": "Table4_ReadyToServeItemHolderManager",
            "readyToServeHolder": [CORNER + "/T4 Coffee Holder %d" % (i + 1) for i in range(len(HOLDER_POS))]}]),
        obj("T4 Maker Manager", components=[{"type": "MakerManager", "table": TABLE, "makers": [MACHINE]}]),
        shared.seats(LAYOUT),
    ]
    stations = [
        obj("Stoves", children=[stove(i) for i in range(3)]),
        obj("Plates", children=[plate_stand(i) for i in range(3)]),
        coffee_corner(),
        # The board is drawn first, under the bowls.
        obj("Shelf", children=[obj("Board", (0, SHELF_BOARD_Y), (1080, 60), [deco(T4 + "kitchen_shelf")])]
            + [shelf_item(i) for i in range(len(SHELF_ITEMS))]),
        shared.dustbin(LAYOUT),
    ]
    return obj("Kitchen", children=managers + stations)
