"""Restaurant 3, empanadas, soups, pies, ice cream and juice (levels 51 to 90): its layout and its
stations, for tools/make_kitchen_scene.py, which writes assets/scenes/"Kitchen 3.json".

LAYOUT is what the shared parts need of this restaurant (kitchens/shared.py says how each is used);
kitchen() builds the restaurant's own object "Kitchen": its controller, managers and stations.

Station object names are saved state ("Unlock_Item_Status" + object name) and unique across the
four kitchens: they carry the "T3 " prefix and are never renamed once shipped.

The controller's unlockItemsbyLevel list: the "Unlock Items" numbers of the level table
(tools/levels/restaurant3.py) index it, so its order is part of the level data and only ever grows
at its end:

    0  T3 Juice Corner      the juicer with its three glass holders
    1  T3 Soup              the soup pot on the shelf (the soup stoves and bowls open past level 52)
    2  T3 Steamer Corner    the chicken steamer with its holder
    3  T3 Pie Corner        the pie oven with its three pie holders
    4  T3 Ice Cream Corner  the ice-cream oven with its three cup holders
    5  T3 Green Sauce       green sauce bottle
    6  T3 Cream             cream bowl (pie)
    7  T3 Pista             pistachio bowl (ice cream)
    8  T3 Corn              corn bowl (soup)
    9  T3 Red Sauce         red sauce bottle
    10 T3 Pie Mango         mango bowl (pie)
    11 T3 Mango             mango (ice cream)
    12 T3 Pie Strawberry    strawberry bowl (pie)
    13 T3 Tomato            tomato bowl (soup)
    14 T3 Strawberry        strawberry sauce (ice cream)

The empanada, the first fryer and the first empanada plate are always there; the other fryers,
soup stoves, plates and holders come with the upgrades (their unlock numbers below).
"""
from kitchens.builders import obj, image, deco, levels
from kitchens import shared

T3 = "table3/"
T4 = "table4/"
K = "/Kitchen"
TABLE = K + "/T3 Table"
QUEUE = K + "/T3 Customer Queue"
STOVE_MANAGER = K + "/T3 Stove Manager"
PLATE_MANAGER = K + "/T3 Plate Manager"
ITEM_MANAGER = K + "/T3 Item Manager"
HOLDER_MANAGER = K + "/T3 Holder Manager"
MAKER_MANAGER = K + "/T3 Maker Manager"
SHELF = K + "/Shelf"
STOVES = K + "/Stoves"
PLATES = K + "/Plates"
JUICE = K + "/T3 Juice Corner"
STEAMER = K + "/T3 Steamer Corner"
PIE = K + "/T3 Pie Corner"
ICE = K + "/T3 Ice Cream Corner"

# Tutorial hint targets, by the target index of the step table (assets/data/TutorialSteps.json).
TUTORIAL_TARGETS = [
    SHELF + "/T3 Empanada",                                    # 0 "Tap on Empanada."
    STOVES + "/T3 Empanada Fryer 1",                           # 1 "Tap on fried Empanada"
    PLATES + "/T3 Empanada Plate Stand 1/T3 Empanada Plate 1",  # 2 "Tap on plate."
    JUICE + "/T3 Juice Holder 1",                              # 3 "Tap on juice."
    STEAMER + "/T3 Steamer",                                   # 4 "Tap on Steamer"
    SHELF + "/T3 Soup",                                        # 5 "Tap on Soop Bowl"
    STEAMER + "/T3 Chicken Holder",                            # 6 "Tap on Chicken"
    STOVES + "/T3 Soup Stove 1",                               # 7 "Tap on Soop"
    PLATES + "/T3 Soup Plate Stand 1/T3 Soup Plate 1",          # 8 the bowl
    SHELF + "/T3 Green Sauce",                                 # 9 "Tap on Green Sauce"
    SHELF + "/T3 Red Sauce",                                   # 10 "Tap on Red Sauce"
    SHELF + "/T3 Corn",                                        # 11 "Tap on Corn"
    SHELF + "/T3 Tomato",                                      # 12 "Tap on Tomatoes"
    SHELF + "/T3 Pista",                                       # 13 "Tap on Pista"
    SHELF + "/T3 Mango",                                       # 14 "Tap on Mango"
    SHELF + "/T3 Strawberry",                                  # 15 "Tap on Strawberries"
    SHELF + "/T3 Cream",                                       # 16 "Tap on Cream"
    SHELF + "/T3 Pie Mango",                                   # 17 "Tap on Mango" (pie)
    SHELF + "/T3 Pie Strawberry",                              # 18 "Tap on Strawberries" (pie)
    ICE + "/T3 Ice Cream Oven",                                # 19 "Tap on machine."
    ICE + "/T3 Ice Cream Holder 1",                            # 20 the ice cream
    PIE + "/T3 Pie Oven",                                      # 21 "Tap on machine."
    PIE + "/T3 Pie Holder 1",                                  # 22 the pie
]

LAYOUT = {
    "index": 3,
    "scene": "Kitchen 3",
    "prefix": "T3 ",
    "table": TABLE,
    "customer_queue": QUEUE,
    "background": T3 + "kitchen_background",
    "counter": {"sprite": T3 + "kitchen_counter_front", "y": 55, "size": (1080, 220)},
    "customers": {
        "y": 246,
        "scale": 0.9,
        "in_x": 820,
        "out_x": -820,
        "walk_speed": 600.0,
        "seats_x": [-405, -135, 135, 405],
        "bodies": [(1, True), (2, False), (3, True), (4, False), (5, True), (6, False)],
    },
    # Beside the ovens, clear of the shelf.
    "dustbin": {"position": (445, -500), "sprite": T4 + "dustbin", "lid": T4 + "dustbin_lid_closed"},
    "tutorial": {
        "type": "Tutorial",
        "targets": TUTORIAL_TARGETS,
        "bar_y": 85,
    },
    "tips": [
        "Tap the empanada, then the fried empanada, then the plate.",
        "Soup first cooks alone; then add chicken, corn or tomato.",
        "Tap the steamer for chickens; they wait on the tray beside it.",
        "Tap an oven for pies or ice cream, then top them on their holders.",
        "An ice cream takes one topping; a pie takes up to three.",
        "The juicer makes new juice after each glass is served.",
        "Serve quickly in a row for combo coins!",
        "Upgrade stoves, plates and machines on the map to cook more at once.",
    ],
    "order_pictures": {
        "table3juiceSprite": T3 + "order_juice",
        "table3EmpanadaSprite": T3 + "order_empanada",
        "table3GreenSauceSprite": T3 + "order_green_sauce",
        "table3RedSauceSprite": T3 + "order_red_sauce",
        "table3ChickenSprite": T3 + "order_chicken",
        "table3CornSprite": T3 + "order_corn",
        "table3TomatoSprite": T3 + "order_tomato",
        "table3PieSprite": T3 + "order_pie",
        "table3IceCreamSprite": T3 + "order_ice_cream",
        "table3PistaSprite": T3 + "order_pista",
        "table3MangoSprite": T3 + "order_mango",
        "table3StrawberrySprite": T3 + "order_strawberry",
        "table3SoupPlateSprite": T3 + "order_soup_plate",
        "table3EmpanadaPlateSprite": T3 + "order_empanada_plate",
        "table3CreamSprite": T3 + "order_cream",
        "table3PieMangoSprite": T3 + "order_pie_mango",
        "table3PieStrawberrySprite": T3 + "order_pie_strawberry",
    },
    "music": "kitchen3_music",
}

UNLOCK_ITEMS = ["T3 Juice Corner", "T3 Soup", "T3 Steamer Corner", "T3 Pie Corner", "T3 Ice Cream Corner",
                "T3 Green Sauce", "T3 Cream", "T3 Pista", "T3 Corn", "T3 Red Sauce", "T3 Pie Mango", "T3 Mango",
                "T3 Pie Strawberry", "T3 Tomato", "T3 Strawberry"]

# Level 51's first job opens with the first-level tutorial; the levels that bring a dish with a hint
# open every job with a patient customer who orders it.
TUTORIAL_LEVEL = 51
UNLOCK_ITEM_TUTORIAL_LEVELS = [52, 53, 55, 56, 58, 59, 61, 63, 65, 67, 69, 71, 73, 75]

# --- stations --------------------------------------------------------------------------------

UNITS = 3            # fryers, soup stoves, plates of each kind and holders of each machine
UNLOCK = [0, 1, 2]   # the count each unit needs: the upgrades store 1, then 2

STOVE_Y = -165
STOVE_SCALE = 0.5
FRYER_X = [-450, -290, -130]
SOUP_X = [130, 290, 450]

PLATE_Y = -335
PLATE_SCALE = 0.42
EMPANADA_PLATE_X = [-450, -290, -130]
SOUP_PLATE_X = [130, 290, 450]

MACHINE_Y = -505
HOLDER_Y = -655
HOLDER_STEP = 90

SHELF_ROWS = [-770, -870]
SHELF_X = [-450, -270, -90, 90, 270, 450]
SHELF_SCALE = 0.6
BOWL_SIZE = (180, 150)

TIMER = {"counterImages": [T4 + "timer_bg_cooking", T4 + "timer_bg_burning"],
         "counterChildImages": [T4 + "timer_fill_cooking", T4 + "timer_fill_burning"]}


def timer(position, size=240, scale=0.7):
    return obj("Timer", position, (size, size), [deco(T4 + "timer_bg_cooking")], [
        obj("Fill", (0, 0), (size, size), [deco(T4 + "timer_fill_cooking", fillMethod=3, fillOrigin=2,
                                                 fillAmount=0)]),
        obj("Icon", (0, 0), (size, size), [deco(T4 + "timer_icon_cooking")]),
    ], active=False, scale=scale)


def sparkle(size=300):
    return obj("Unlock Sparkle", (0, 0), (size, size), [{"type": "ParticleEffect"}], active=False)


def stove(kind, index):
    fryer = kind == "fryer"
    name = ("T3 Empanada Fryer %d" if fryer else "T3 Soup Stove %d") % (index + 1)
    comp = {
        "type": "Table3_EmpanadaFryer" if fryer else "Table3_SoupStove",
        "stoveManager": STOVE_MANAGER,
        "timer": "Timer",
        "lockOfStove": "Lock",
        "smoke": ["Steam", "Smoke"],
        "unlockParticles": "Unlock Sparkle",
        "positionOfItem": "Spot",
        "counterChild1Images": [T4 + "timer_icon_cooking", T4 + "timer_icon_burning"],
        "isLocked": True,
        "isFree": False,
        "unlockedNumber": UNLOCK[index],
        "scaleOfItem": 1.0,
    }
    comp.update(TIMER)
    children = [obj("Spot", (0, 30), (10, 10))]
    if fryer:
        comp["parentOfITem"] = "Oil"
        # The frying empanada hangs in the oil, under the fryer's front rim.
        children += [obj("Oil", (0, 0), (10, 10)),
                     obj("Front", (0, 0), (320, 300), [deco(T3 + "empanada_fryer_front")])]
    children += [
        obj("Steam", (0, 150), (160, 160), [deco(T4 + "smoke_cooking")], active=False),
        obj("Smoke", (0, 150), (160, 160), [deco(T4 + "smoke_burnt")], active=False),
        sparkle(),
        obj("Lock", (0, 0), (320, 300), [deco("table1/stove_locked")]),
        timer((110, 95)),
    ]
    x = (FRYER_X if fryer else SOUP_X)[index]
    return obj(name, (x, STOVE_Y), (320, 300), [deco(T3 + ("empanada_fryer" if fryer else "soup_stove")), comp],
               children, scale=STOVE_SCALE)


def plate_stand(kind, index):
    empanada = kind == "empanada"
    label = "Empanada" if empanada else "Soup"
    plate = {
        "type": "Table3_EmpanadaPlate" if empanada else "Table3_SoupPlate",
        "plateManager": PLATE_MANAGER,
        "originalPosition": "../Home",
        "positionOfItems": "Items",
        "parentOfItems": "Items",
        "isClickable": True,
        "isLocked": True,
        "unlockedNumber": UNLOCK[index],
    }
    stem = "empanada_plate" if empanada else "soup_plate"
    x = (EMPANADA_PLATE_X if empanada else SOUP_PLATE_X)[index]
    return obj("T3 %s Plate Stand %d" % (label, index + 1), (x, PLATE_Y), (380, 250),
               [deco(T3 + stem + "_stand")], [
                   obj("Home", (0, 0), (10, 10)),
                   obj("T3 %s Plate %d" % (label, index + 1), (0, 0), (340, 220),
                       [image(T3 + stem), {"type": "Animator"}, plate],
                       [obj("Items", (0, 6), (10, 10), children=[obj("Base", (0, 0), (10, 10))])]),
               ], active=False, scale=PLATE_SCALE)


# Shelf, two rows, in the order the levels bring them: name, class, shelf stem, on-dish pictures,
# cooking pictures (a cooking item) or None (an add-on or topping).
def by_level(stem):
    return levels(T3 + stem)


def cooking_stages(stem):
    return {lv: [T3 + "%s_%s_%s" % (stem, stage, lv) for stage in ("raw", "cooked", "burnt")]
            for lv in ("lv0", "lv1", "lv2")}


SHELF_ITEMS = [
    ("T3 Empanada", "Table3_Empanada", "shelf_empanada_bowl", by_level("empanada_in_plate"), "empanada"),
    ("T3 Green Sauce", "Table3_Green_Sauce", "shelf_green_sauce", by_level("green_sauce_in_plate"), None),
    ("T3 Red Sauce", "Table3_Red_Sauce", "shelf_red_sauce", by_level("red_sauce_in_plate"), None),
    ("T3 Soup", "Table3_Soup", "shelf_soup_bowl", by_level("corn_soup_in_plate"), "soup_mixture"),
    ("T3 Corn", "Table3_Corn", "shelf_corn_bowl", by_level("corn_soup_in_plate"), "corn_soup"),
    ("T3 Tomato", "Table3_Tomato", "shelf_tomato_bowl", by_level("tomato_soup_in_plate"), "tomato_soup"),
    ("T3 Cream", "Table3_Cream", "shelf_cream_bowl", by_level("cream_on_pie"), None),
    ("T3 Pie Mango", "Table3_PieMango", "shelf_pie_mango_bowl", by_level("pie_mango_on_pie"), None),
    ("T3 Pie Strawberry", "Table3_PieStrawberry", "shelf_pie_strawberry_bowl", by_level("pie_strawberry_on_pie"),
     None),
    ("T3 Pista", "Table3_Pista", "shelf_pista_bowl", "pista", None),
    ("T3 Mango", "Table3_Mango", "shelf_mango_bowl", "mango", None),
    ("T3 Strawberry", "Table3_Strawberry", "shelf_strawberry_sauce", "strawberry", None),
]


def ice_cream_topping(comp, stem):
    """The ice-cream toppings' on-dessert pictures, by the oven's level M and the topping's level."""
    by_oven = lambda m: [T3 + "%s_on_ice_cream_m%d_%s" % (stem, m, lv) for lv in ("lv0", "lv1", "lv2")]
    comp.update({"itemUpgradeInPlate": by_oven(0), "upgrade1Images": by_oven(1), "upgrade2Images": by_oven(2)})


def shelf_item(index):
    name, cls, stem, on_dish, cooking = SHELF_ITEMS[index]
    comp = {
        "type": cls,
        "itemManager": ITEM_MANAGER,
        "isClickable": True,
        "itemUpgradeRaw": by_level(stem),
        "unlockParticles": "Unlock Sparkle",
    }
    if isinstance(on_dish, str):
        ice_cream_topping(comp, on_dish)
    else:
        comp["itemUpgradeInPlate"] = on_dish
    children = [sparkle(200)]
    picture = image(T3 + stem + "_lv0", preserveAspect=True)
    if cooking:
        stages = cooking_stages(cooking)
        comp.update({"imagesTransforamtion": stages["lv0"], "Upgraded0mages": stages["lv0"],
                     "Upgraded1Images": stages["lv1"], "upgraded2Images": stages["lv2"]})
        # The copies show their cooked picture in their first child, faded in on the stove.
        children.insert(0, obj("Cooked", (0, 0), (240, 160), [deco(stages["lv0"][1], color=[1, 1, 1, 0])]))
        if cls == "Table3_Empanada":
            picture["effect"] = "fire"
    if cls == "Table3_Empanada":
        comp["byDefaultUnlock"] = True
    row, column = divmod(index, len(SHELF_X))
    return obj(name, (SHELF_X[column], SHELF_ROWS[row]), BOWL_SIZE, [picture, {"type": "Animator"}, comp], children,
               active=cls == "Table3_Empanada", scale=SHELF_SCALE)


def holder(kind, cls, sprite, index, x, extra=None):
    comp = {"type": cls, "readyToServeItemHolderManager": HOLDER_MANAGER, "isFree": False, "isLocked": True,
            "unlockNumber": UNLOCK[index], "reachingTime": 0.25, "positionOfItem": ["Approach", "Rest"]}
    comp.update(extra or {})
    return obj("T3 %s Holder %d" % (kind, index + 1), (x, HOLDER_Y), (160, 70), [
        image(T3 + sprite, enabled=cls != "Table3_PieHolder"), comp,
    ], [obj("Approach", (0, 150), (10, 10)), obj("Rest", (0, 40), (10, 10))], active=False, scale=0.55)


def dessert(name, cls, stem, position, extra=None):
    comp = {"type": cls, "table": TABLE, "upgradeImages": by_level(stem), "upgradeTableImages": by_level(stem),
            "servingImage": T3 + stem + "_lv0", "isClickable": True}
    comp.update(extra or {})
    return obj(name, position, (140, 140), [image(T3 + stem + "_lv0"), {"type": "Animator"}, comp])


def juice_corner():
    machine = JUICE + "/T3 Juicer"
    juicer = {"type": "Table3_Juicer", "makerManager": MAKER_MANAGER, "readyToServeItem": "Glass", "timer": "Timer",
              "unlockParticles": "Unlock Sparkle", "upgradeImage": by_level("juicer"), "isLocked": False,
              "copiesToMake": 1}
    glass = dessert("Glass", "Table3_Juice", "juice_glass", (0, -70), {"maker": machine, "isDrink": True})
    glass["components"][0].update({"fillMethod": 1, "fillOrigin": 0, "fillAmount": 0})
    machine_obj = obj("T3 Juicer", (265, MACHINE_Y), (300, 400), [image(T3 + "juicer_lv0"), juicer],
                      [glass, timer((105, 140), 300, 0.35), sparkle()], scale=0.4)
    holders = [holder("Juice", "Table3_JuiceHolder", "juice_holder", i, 240 + HOLDER_STEP * i) for i in range(UNITS)]
    return obj("T3 Juice Corner", (0, 0), (10, 10), children=[machine_obj] + holders, active=False)


def steamer_corner():
    chicken_stages = cooking_stages("chicken_soup")
    chicken = {"type": "Table3_Chicken", "itemManager": ITEM_MANAGER, "isClickable": True, "byDefaultUnlock": True,
               "itemUpgradeRaw": by_level("chicken"), "itemUpgradeInPlate": by_level("chicken_soup_in_plate"),
               "imagesTransforamtion": chicken_stages["lv0"], "Upgraded0mages": chicken_stages["lv0"],
               "Upgraded1Images": chicken_stages["lv1"], "upgraded2Images": chicken_stages["lv2"],
               "unlockParticles": "Unlock Sparkle"}
    # The template takes no taps: only the steamed copies on the holder are chickens to tap.
    template = obj("Chicken", (0, 20), (120, 100), [image(T3 + "chicken_lv0", raycastTarget=False),
                                                    {"type": "Animator"}, chicken], [
        obj("Cooked", (0, 0), (240, 160), [deco(chicken_stages["lv0"][1], color=[1, 1, 1, 0])]),
        sparkle(120),
    ])
    steamer = {"type": "Table3_Steamer", "makerManager": MAKER_MANAGER, "chicken": "Chicken", "timer": "Timer",
               "unlockParticles": "Unlock Sparkle", "upgradeImage": by_level("steamer_open"),
               "closeSprite": by_level("steamer_closed"), "isClickable": True, "byDefaultUnlock": True}
    machine = obj("T3 Steamer", (-445, MACHINE_Y), (300, 300), [image(T3 + "steamer_open_lv0"), steamer],
                  [template, timer((110, 110), 300, 0.35), sparkle()], scale=0.5)
    places = {"P1": (0, -6), "P2a": (-50, -6), "P2b": (50, -6), "P3a": (-90, -6), "P3b": (0, -6), "P3c": (90, -6)}
    tray = {"type": "Table3_ChickenHolder", "readyToServeItemHolderManager": HOLDER_MANAGER, "isFree": True,
            "isLocked": False, "reachingTime": 0.3, "upgradePositions1": ["P1"],
            "upgradePositions2": ["P2a", "P2b"], "upgradePositions3": ["P3a", "P3b", "P3c"],
            "upgradedSprite": by_level("chicken_holder"), "onionImages": by_level("chicken_holder_decoration"),
            "onion": "Decoration#Image", "positionOfItem": ["P1"]}
    holder_obj = obj("T3 Chicken Holder", (-445, HOLDER_Y), (320, 120), [image(T3 + "chicken_holder_lv0"), tray],
                     [obj("Decoration", (130, 40), (100, 80), [deco(T3 + "chicken_holder_decoration_lv0")])]
                     + [obj(n, p, (10, 10)) for n, p in places.items()], scale=0.5)
    return obj("T3 Steamer Corner", (0, 0), (10, 10), children=[machine, holder_obj], active=False)


def pie_corner():
    machine = PIE + "/T3 Pie Oven"
    oven = {"type": "Table3_Pie_Maker", "makerManager": MAKER_MANAGER, "readyToServeItem": "Pie", "timer": "Timer",
            "smoke": "Smoke", "unlockParticles": "Unlock Sparkle", "isClickable": True, "byDefaultUnlock": True}
    pie = dessert("Pie", "Table3_Pie", "pie", (0, -40), {"maker": machine, "byDefaultUnlock": True,
                                                         "unlockParticles": "Unlock Sparkle"})
    pie["children"] = [sparkle(140)]
    oven_obj = obj("T3 Pie Oven", (-215, MACHINE_Y), (300, 300), [image(T3 + "pie_oven"), oven], [
        obj("Smoke", (0, 170), (160, 160), [deco(T4 + "smoke_cooking")], active=False),
        pie, timer((110, 110), 300, 0.35), sparkle(),
    ], scale=0.5)
    holders = [holder("Pie", "Table3_PieHolder", "pie_holder", i, -305 + HOLDER_STEP * i) for i in range(UNITS)]
    return obj("T3 Pie Corner", (0, 0), (10, 10), children=[oven_obj] + holders, active=False)


def ice_cream_corner():
    machine = ICE + "/T3 Ice Cream Oven"
    oven = {"type": "Table3_Ice_Cream_Maker", "makerManager": MAKER_MANAGER, "readyToServeItem": "Ice Cream",
            "timer": "Timer", "doorImage": "Door#Image", "light": "Light#Image", "unlockParticles": "Unlock Sparkle",
            "upgradeImage": by_level("ice_cream_maker"), "openDoorSprite": by_level("ice_cream_door_open"),
            "closeDoorSprite": by_level("ice_cream_door_closed"), "openDoor": T3 + "ice_cream_door_open_lv0",
            "closeDoor": T3 + "ice_cream_door_closed_lv0", "isClickable": True, "byDefaultUnlock": True}
    ice_cream = dessert("Ice Cream", "Table3_Ice_Cream", "ice_cream", (0, 4), {"maker": machine})
    oven_obj = obj("T3 Ice Cream Oven", (25, MACHINE_Y), (300, 400), [image(T3 + "ice_cream_maker_lv0"), oven], [
        ice_cream,
        obj("Light", (0, 4), (200, 200), [deco(T3 + "ice_cream_light")], active=False),
        obj("Door", (0, 4), (200, 200), [deco(T3 + "ice_cream_door_open_lv0")]),
        timer((105, 140), 300, 0.35), sparkle(),
    ], scale=0.4)
    holders = [holder("Ice Cream", "Table3_Ice_Cream_CupHolder", "ice_cream_holder", i, -35 + HOLDER_STEP * i)
               for i in range(UNITS)]
    return obj("T3 Ice Cream Corner", (0, 0), (10, 10), children=[oven_obj] + holders, active=False)


def path_of_unlock(name):
    corners = {"T3 Juice Corner": JUICE, "T3 Steamer Corner": STEAMER, "T3 Pie Corner": PIE,
               "T3 Ice Cream Corner": ICE}
    return corners.get(name, SHELF + "/" + name)


def kitchen():
    table = shared.table_component("Table3", LAYOUT, (PLATE_MANAGER, STOVE_MANAGER, QUEUE, ITEM_MANAGER,
                                                     HOLDER_MANAGER, MAKER_MANAGER),
                                   [path_of_unlock(n) for n in UNLOCK_ITEMS], TUTORIAL_LEVEL,
                                   UNLOCK_ITEM_TUTORIAL_LEVELS)
    stoves = [STOVES + "/T3 Empanada Fryer %d" % (i + 1) for i in range(UNITS)] + \
             [STOVES + "/T3 Soup Stove %d" % (i + 1) for i in range(UNITS)]
    plates = [PLATES + "/T3 Empanada Plate Stand %d/T3 Empanada Plate %d" % (i + 1, i + 1) for i in range(UNITS)] + \
             [PLATES + "/T3 Soup Plate Stand %d/T3 Soup Plate %d" % (i + 1, i + 1) for i in range(UNITS)]
    holders = [STEAMER + "/T3 Chicken Holder"] + \
              [PIE + "/T3 Pie Holder %d" % (i + 1) for i in range(UNITS)] + \
              [ICE + "/T3 Ice Cream Holder %d" % (i + 1) for i in range(UNITS)] + \
              [JUICE + "/T3 Juice Holder %d" % (i + 1) for i in range(UNITS)]
    makers = [STEAMER + "/T3 Steamer", PIE + "/T3 Pie Oven", ICE + "/T3 Ice Cream Oven", JUICE + "/T3 Juicer"]
    managers = [
        obj("T3 Table", components=[table]),
        obj("T3 Customer Queue", components=[{
            "type": "Table3_CustomerManager", "table": TABLE,
            "customerStayPosition": shared.seat_paths(LAYOUT),
            "customer": shared.customer_paths(LAYOUT)}]),
        obj("T3 Stove Manager", components=[{"type": "Table3_StoveManager", "table": TABLE, "stoves": stoves}]),
        obj("T3 Plate Manager", components=[{"type": "Table3_PlateManager", "table": TABLE, "plates": plates}]),
        obj("T3 Item Manager", components=[{
            "type": "Table3_ItemManager", "table": TABLE,
            "items": [SHELF + "/" + s[0] for s in SHELF_ITEMS] + [STEAMER + "/T3 Steamer/Chicken"]}]),
        obj("T3 Holder Manager", components=[{
            "type": "Table3_ReadyToServeItemHolderManager", "table": TABLE, "readyToServeHolder": holders}]),
        obj("T3 Maker Manager", components=[{"type": "MakerManager", "table": TABLE, "makers": makers}]),
        shared.seats(LAYOUT),
    ]
    stations = [
        obj("Stoves", children=[stove("fryer", i) for i in range(UNITS)] + [stove("soup", i) for i in range(UNITS)]),
        obj("Plates", children=[plate_stand("empanada", i) for i in range(UNITS)]
            + [plate_stand("soup", i) for i in range(UNITS)]),
        steamer_corner(),
        pie_corner(),
        ice_cream_corner(),
        juice_corner(),
        obj("Shelf", children=[obj("Board %d" % (r + 1), (0, y - 48), (1080, 60), [deco(T3 + "kitchen_shelf")])
                               for r, y in enumerate(SHELF_ROWS)]
            + [shelf_item(i) for i in range(len(SHELF_ITEMS))]),
        shared.dustbin(LAYOUT),
    ]
    return obj("Kitchen", children=managers + stations)
