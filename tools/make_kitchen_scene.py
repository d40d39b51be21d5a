#!/usr/bin/env python3
"""Writes assets/scenes/Kitchen 4.json, the restaurant-4 kitchen (egg and coffee, levels 1 to 10),
and assets/scenes/templates/Game Services.json, the run-long data services with this restaurant's
order pictures and the sound clips.

Standard library only. The layout is the data below: change a number, run the script, commit both
outputs. Portrait design units: 1080 x 1920, origin at the centre, y up.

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
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "assets", "scenes")

UNLOCK_ITEMS = ["T4 Bread", "T4 Chocolate", "T4 Yellow Jam", "T4 Sprinkles", "T4 Coffee Corner", "T4 Strawberry"]

# Levels whose opening is a tutorial: level 1's first job, and every job of the levels that bring
# a new dish with a hint chain (bread, chocolate, jam and sprinkles, coffee).
TUTORIAL_LEVEL = 1
UNLOCK_ITEM_TUTORIAL_LEVELS = [2, 3, 4, 5]

T4 = "table4/"
C = "common/"
LEVELS = ["lv0", "lv1", "lv2"]


# --- small builders --------------------------------------------------------------------------

def obj(name, position=None, size=None, components=None, children=None, active=True, scale=None,
        rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [round(position[0], 2), round(position[1], 2)]
    if scale is not None:
        o["scale"] = [scale, scale] if isinstance(scale, (int, float)) else list(scale)
    if rotation is not None:
        o["rotation"] = rotation
    if size is not None:
        o["size"] = list(size)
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
    """A picture that never takes taps."""
    return image(sprite, raycastTarget=False, **fields)


def text(value, size=44, color=(0.36, 0.23, 0.16), bold=False, alignment=4):
    c = {"type": "Text", "text": value, "fontSize": size, "color": list(color)}
    if bold:
        c["bold"] = True
    if alignment != 4:
        c["alignment"] = alignment
    return c


WHITE = (1, 1, 1)
INK = (0.36, 0.23, 0.16)


def label(name, value, position=(0, 0), size=(300, 80), font=44, color=WHITE, bold=True, active=True, alignment=4):
    return obj(name, position, size, [text(value, font, color, bold, alignment)], active=active)


def call(target, method, argument=""):
    c = {"target": target, "method": method}
    if argument != "":
        c["argument"] = str(argument)
    return c


def button(name, position, sprite, size, calls, caption=None, font=48, active=True, children=None):
    kids = []
    if caption is not None:
        kids.append(label("Label", caption, (0, 6), (size[0] - 40, size[1] - 30), font))
    kids += children or []
    return obj(name, position, size,
               [image(sprite), {"type": "Button", "onClick": {"calls": calls}}], kids, active=active)


def wide(name, position, colour, caption, calls, active=True):
    # Two-word captions ("NO, THANKS", "NOT REALLY") stay on one line at this size.
    return button(name, position, C + "button_wide_" + colour, (360, 130), calls, caption, 40, active)


def levels(stem):
    """A sprite per upgrade level 0, 1, 2."""
    return [stem + "_" + lv for lv in LEVELS]


# --- paths -----------------------------------------------------------------------------------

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
BIN = K + "/T4 Dustbin"
UI = "/Canvas/UI"
HUD = "/Canvas/HUD"
TOP = HUD + "/Top Bar"
DIALOGS = "/Canvas/Dialogs"
UI_COMPONENT = UI + "#UiMAnager"
END_COMPONENT = UI + "#GameComplete"

# --- layout ----------------------------------------------------------------------------------

COUNTER_Y = 55            # the customers' counter (1080 x 220): y -55 .. 165
CUSTOMER_Y = 246          # the figures stand behind the counter, their feet hidden
CUSTOMER_SCALE = 0.9
SEAT_X = [-405, -135, 135, 405]
CUSTOMER_IN_X = 820       # off-screen right: where customers wait and walk in from
CUSTOMER_OUT_X = -820     # off-screen left: where they walk out to
WALK_SPEED = 600.0        # design units per second
# The order box is anchored at its tail's tip, just over the head (in the figure's own units);
# its picture grows upwards one row per dish. The code keeps the box at scale 0.8, so with the
# figure's 0.9 a 140-unit order picture shows about 100 design units (50 px on a 540 px window).
BUBBLE_LOCAL_Y = 130
BUBBLE_WIDTH = 190
BUBBLE_BASE = 52          # tail and margins: common/order_bubble*.svg are 52 + 148 per row high
BUBBLE_ROW = 148
BUBBLE_SPRITES = [C + "order_bubble_single", C + "order_bubble_double", C + "order_bubble"]
ORDER_ICON = 140          # table4/order_*.svg
PATIENCE_LOCAL_Y = -20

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
BIN_POS = (458, -790)
BAR_Y = 85                # where the tutorial's dialogue bar shows: over the counter's front, clear of
                          # every hint target and of the hand above it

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

# Customers: body, male voice. Each of the pool has a look of its own.
BODIES = [(1, True), (2, False), (3, True), (4, False), (5, True), (6, False)]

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

TIPS = [
    "Tap the egg bowl, then the cooked egg, then the plate.",
    "Bread goes on first: every topping needs it.",
    "Chocolate and strawberry go together; jam and sprinkles go together.",
    "Serve quickly in a row for combo coins!",
    "A dish nobody ordered goes to the bin when you tap it twice.",
    "The coffee machine fills a new cup after each cup is served.",
    "Upgrade stoves and plates on the map to cook more at once.",
]

TASK_ICONS = [C + "icon_coin", C + "icon_dishes", C + "icon_thumbs_up"]
SIDE_ICONS = ["", C + "icon_side_no_angry", C + "icon_side_no_burn", C + "icon_side_no_bin"]


# --- customers -------------------------------------------------------------------------------

def order_slot(index, y):
    icons = [obj("Icon %d" % (i + 1), (0, 0), (ORDER_ICON, ORDER_ICON),
                 [deco(""), {"type": "IngridientName"}], active=False) for i in range(5)]
    icons.append(obj("Served", (0, 0), (110, 110), [deco(C + "order_served")], active=False))
    return obj("Slot %d" % (index + 1), (0, y), (BUBBLE_WIDTH - 28, BUBBLE_ROW - 8), children=icons, active=False)


# Slot centres over the tail's tip: the first dish sits nearest the customer, so a bubble of any
# height keeps its slots where they are. In the art a row card is 140 high, the lowest one 16 over
# the tail's 28.
SLOT_Y = [28 + 16 + 70 + BUBBLE_ROW * i for i in range(3)]


def order_box():
    rows = len(SLOT_Y)
    picture = obj("Bubble", (0, (BUBBLE_BASE + BUBBLE_ROW * rows) / 2), (BUBBLE_WIDTH, BUBBLE_BASE + BUBBLE_ROW * rows),
                  [deco(BUBBLE_SPRITES[-1])])
    bubble = {"type": "OrderBubble", "picture": "Bubble#Image", "sprites": BUBBLE_SPRITES,
              "baseHeight": BUBBLE_BASE, "rowHeight": BUBBLE_ROW}
    return obj("Order Box", (0, BUBBLE_LOCAL_Y), (BUBBLE_WIDTH, 10), [bubble],
               [picture] + [order_slot(i, SLOT_Y[i]) for i in range(rows)], active=False, scale=0.8)


def outlined(component, width=4):
    """A text with an ink rim, for light colours over the cream bubbles and the bright wall."""
    component.update({"outlineColor": list(INK) + [1], "outlineWidth": width})
    return component


def customer(index):
    body, male = BODIES[index]
    name = "T4 Customer %d" % (index + 1)
    path = "/Customers/" + name
    comp = {
        "type": "Customer",
        "customerManager": QUEUE,
        "orderBox": "Order Box",
        "orders": ["Order Box/Slot %d" % (i + 1) for i in range(len(SLOT_Y))],
        "coinsParticles": "Coins Burst",
        "body": "Body",
        "positionsOfCustomer": [[CUSTOMER_OUT_X, CUSTOMER_Y], [CUSTOMER_IN_X, CUSTOMER_Y]],
        "positionsOfMoveTargetImages": [[0, 40], [0, 560], [0, 300]],
        "textPositions": [[0, 330], [0, 230]],
        "ordersPositions": [[0, y] for y in SLOT_Y],
        "patienceBar": "Patience/Fill#Image",
        "targetedImage": "Task Icon#Image",
        "coinsText": "Combo Text#Text",
        "coinsCollectText": "Paid Text#Text",
        "patienceBars": [C + "patience_bar_fill_calm", C + "patience_bar_fill_angry"],
        "imagesOfTarget": TASK_ICONS,
        "bodySprites": [C + "customer_%d_body" % body],
        "isMan": male,
        "isOnRight": False,
        "scale": CUSTOMER_SCALE,
    }
    children = [
        obj("Body", (0, 0), (260, 360), [{"type": "Animator"}], [
            obj("Shadow", (0, -150), (200, 40), [deco(C + "shape_circle_white", color=[0, 0, 0, 0.12])]),
            obj("Picture", (0, 0), (260, 360), [deco(C + "customer_%d_body" % body)]),
            obj("Face", (0, 0), (260, 360), [deco(C + "customer_%d_face_normal" % body)]),
        ]),
        obj("Patience", (0, PATIENCE_LOCAL_Y), (220, 44), [deco(C + "patience_bar_frame")], [
            obj("Fill", (0, 0), (196, 20), [deco(C + "patience_bar_fill_calm", fillMethod=1, fillOrigin=0)]),
        ], active=False),
        order_box(),
        obj("Task Icon", (0, 40), (96, 96), [deco(TASK_ICONS[0])], active=False),
        obj("Combo Text", (0, 0), (300, 120), [outlined(text("", 40, (1, 0.79, 0.16), True))], active=False),
        obj("Paid Text", (0, 230), (260, 80), [outlined(text("", 56, (1, 0.79, 0.16), True), 5)], active=False),
        obj("Coins Burst", (0, 120), (200, 200), [{"type": "ParticleEffect"}], active=False),
    ]
    return obj(name, (CUSTOMER_IN_X, CUSTOMER_Y), (260, 360), [comp], children, active=False)


def seat(index):
    x = SEAT_X[index]
    walk_in = round(abs(CUSTOMER_IN_X - x) / WALK_SPEED, 2)
    walk_out = round(abs(x - CUSTOMER_OUT_X) / WALK_SPEED, 2)
    return obj("T4 Seat %d" % (index + 1), (x, CUSTOMER_Y), (10, 10), [{
        "type": "CustomerStayPosition", "customerManager": QUEUE,
        "timeToReachPosition": walk_in, "timeToOutPosition": walk_out}])


# --- stations --------------------------------------------------------------------------------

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


def dustbin():
    return obj("T4 Dustbin", BIN_POS, (160, 190), [
        deco(T4 + "dustbin"), {"type": "Animator"}, {"type": "Dustbin", "table": TABLE, "dustBinAnimation": "."},
    ], [obj("Lid", (0, 136), (170, 110), [deco(T4 + "dustbin_lid_closed")])])


def kitchen():
    table = {
        "type": "Table4",
        "plateManager": PLATE_MANAGER,
        "stoveManager": STOVE_MANAGER,
        "customerManager": QUEUE,
        "itemManager": ITEM_MANAGER,
        "readyToServeItemHolderManager": HOLDER_MANAGER,
        "uiManager": UI_COMPONENT,
        "makerManager": MAKER_MANAGER,
        "dustbin": BIN,
        "powerUps": HUD + "/Boosters",
        "unlockItemsbyLevel": [path_of_unlock(n) for n in UNLOCK_ITEMS],
        "tutorialLevel": TUTORIAL_LEVEL,
        "unlockItemTutorialLevels": UNLOCK_ITEM_TUTORIAL_LEVELS,
    }
    stoves = ["/Kitchen/Stoves/T4 Egg Stove %d" % (i + 1) for i in range(3)]
    plates = ["/Kitchen/Plates/T4 Egg Plate Stand %d/T4 Egg Plate %d" % (i + 1, i + 1) for i in range(3)]
    managers = [
        obj("T4 Table", components=[table]),
        obj("T4 Customer Queue", components=[{
            "type": "Table4_CustomerManager", "table": TABLE,
            "customerStayPosition": [K + "/Seats/T4 Seat %d" % (i + 1) for i in range(4)],
            "customer": ["/Customers/T4 Customer %d" % (i + 1) for i in range(len(BODIES))]}]),
        obj("T4 Stove Manager", components=[{
            "type": "Table4_StoveManager", "table": TABLE, "stoves": stoves,
            "Egg_Animation1": [s + "/Egg Drop" for s in stoves]}]),
        obj("T4 Plate Manager", components=[{
            "type": "Table4_PlateManager", "table": TABLE, "plates": plates,
            "opencloselid": [T4 + "dustbin_lid_open", T4 + "dustbin_lid_closed"], "lid_obj": BIN + "/Lid"}]),
        obj("T4 Item Manager", components=[{
            "type": "Table4_ItemManager", "table": TABLE, "items": [SHELF + "/" + s[0] for s in SHELF_ITEMS]}]),
        obj("T4 Holder Manager", components=[{
            "type": "Table4_ReadyToServeItemHolderManager",
            "readyToServeHolder": [CORNER + "/T4 Coffee Holder %d" % (i + 1) for i in range(len(HOLDER_POS))]}]),
        obj("T4 Maker Manager", components=[{"type": "MakerManager", "table": TABLE, "makers": [MACHINE]}]),
        obj("Seats", children=[seat(i) for i in range(4)]),
    ]
    stations = [
        obj("Stoves", children=[stove(i) for i in range(3)]),
        obj("Plates", children=[plate_stand(i) for i in range(3)]),
        coffee_corner(),
        # The board is drawn first, under the bowls.
        obj("Shelf", children=[obj("Board", (0, SHELF_BOARD_Y), (1080, 60), [deco(T4 + "kitchen_shelf")])]
            + [shelf_item(i) for i in range(len(SHELF_ITEMS))]),
        dustbin(),
    ]
    return obj("Kitchen", children=managers + stations)


def path_of_unlock(name):
    if name == "T4 Coffee Corner":
        return CORNER
    return SHELF + "/" + name


# --- head-up display -------------------------------------------------------------------------

def pill(name, position, icon, value_name):
    return obj(name, position, (300, 90), [deco(C + "hud_panel")], [
        obj("Icon", (-130, 0), (96, 96), [deco(icon)]),
        label(value_name, "0", (30, 0), (210, 70), 48, INK),
    ])


def hud():
    target = {
        "type": "TargetedScript",
        "targetTotalText": "Total#Text",
        "targetCurrentText": "Current#Text",
        "targetedIcon": "Task Icon#Image",
        "sideTargetImage": "Side Target#Image",
        "targetIconSprite": TASK_ICONS,
        "sideTargetSprites": SIDE_ICONS,
        "fillBar": "Bar/Fill#Image",
    }
    clock = {
        "type": "TimerOrCustomer",
        "uiManager": UI_COMPONENT,
        "textOfTask": "Value#Text",
        "customerOfTimer": "Icon#Image",
        "customerOrTimerSprite": [C + "icon_clock", C + "icon_customers"],
        "timeToAdd": 40,
    }
    top = obj("Top Bar", children=[
        pill("Coins", (-370, 895), C + "icon_coin", "Value"),
        button("Pause Button", (460, 890), C + "button_pause", (130, 130), [call(UI_COMPONENT, "clickOnPauseButton")]),
        pill("Gems", (-370, 790), C + "icon_gem", "Value"),
        obj("Target", (95, 895), (460, 120), [deco(C + "hud_target_panel"), target], [
            obj("Task Icon", (-175, 0), (96, 96), [deco(TASK_ICONS[0])]),
            label("Current", "0", (-60, 22), (120, 56), 44, INK, alignment=5),
            label("Total", "/0", (50, 22), (120, 56), 44, INK, alignment=3),
            obj("Bar", (10, -28), (300, 36), [deco(C + "hud_target_bar_frame")], [
                obj("Fill", (0, 0), (284, 20), [deco(C + "hud_target_bar_fill", fillMethod=1, fillOrigin=0,
                                                      fillAmount=0)]),
            ]),
            obj("Side Target", (190, 0), (80, 80), [deco(SIDE_ICONS[1], enabled=False)]),
        ]),
        obj("Clock", (10, 790), (300, 90), [deco(C + "hud_panel"), clock], [
            obj("Icon", (-130, 0), (96, 96), [deco(C + "icon_customers")]),
            label("Value", "0", (30, 0), (210, 70), 48, INK),
        ]),
    ])
    combo = {
        "type": "Combo",
        "uiManager": UI_COMPONENT,
        "comboTimer": 4.0,
        "animateCircle": "Ring#Image",
        "comboCounterImages": ["Step %d#Image" % (i + 1) for i in range(5)],
    }
    steps = [obj("Step %d" % (i + 1), (-60 + 30 * i, -68), (30, 30),
                 [deco(C + "combo_step_%d" % (i + 1), enabled=False)]) for i in range(5)]
    combo_obj = obj("Combo", (250, 790), (120, 120), [deco(C + "combo_circle_bg"), combo], [
        obj("Ring", (0, 0), (120, 120), [deco(C + "combo_circle_fill", fillMethod=3, fillOrigin=2, fillAmount=0)]),
        label("Label", "COMBO", (0, 0), (110, 40), 24, (0.36, 0.23, 0.16)),
    ] + steps)
    slots = [(360, 790), (432, 790), (504, 790), (-182, 790)]
    boosters_sprites = ["booster_no_angry", "booster_no_burn", "booster_instant", "booster_double_coins"]
    boosters = obj("Boosters", components=[{
        "type": "PowerUp", "table": TABLE,
        "positions": [HUD + "/Boosters/Slot %d" % (i + 1) for i in range(4)],
        "powerUpImages": [HUD + "/Boosters/Booster %d#Image" % i for i in range(4)]}],
        children=[obj("Slot %d" % (i + 1), p, (10, 10)) for i, p in enumerate(slots)]
        + [obj("Booster %d" % i, (0, 0), (128, 128), [deco(C + boosters_sprites[i])], active=False, scale=0.55)
           for i in range(4)])
    return obj("HUD", children=[top, combo_obj, boosters])


# --- tutorial --------------------------------------------------------------------------------

def tutorial():
    comp = {
        "type": "Tutorial_Table4",
        "hand": "Hand",
        "objectsForTutorial": TUTORIAL_TARGETS,
        "dialogueBar": "Bar",
        "textOfCharecter": "Bar/Text#Text",
        "dialogueBarPositions": ["Bar Rest Left", "Bar Rest Right", "Bar Shown"],
        "bgForTutorial": "Highlight",
        "handOffsetY": 100.0,
        "highlightPadding": 1.3,
    }
    # The first child is the highlight: it shows exactly while a hint does.
    return obj("Tutorial", components=[comp], children=[
        obj("Highlight", (0, 0), (340, 340), [deco(C + "tutorial_highlight")], active=False),
        obj("Hand", (0, 0), (150, 180), [deco(C + "tutorial_hand")], active=False),
        obj("Bar", (-1600, BAR_Y), (1000, 160), [deco(C + "tutorial_bar")], [
            obj("Text", (80, 0), (740, 120), [text("", 44, (0.36, 0.23, 0.16), True, 3)]),
        ], active=False),
        obj("Bar Rest Left", (-1600, BAR_Y), (10, 10)),
        obj("Bar Rest Right", (1600, BAR_Y), (10, 10)),
        obj("Bar Shown", (0, BAR_Y), (10, 10)),
    ])


# --- dialogs ---------------------------------------------------------------------------------

def overlay(name, dialog, active=False):
    """A dialog under its dimmed backdrop, which takes the taps meant for the kitchen below."""
    return obj(name, (0, 0), (1080, 1920), [image(C + "dialog_dim")], [dialog], active=active)


def panel(name, sprite, size, title, children, ribbon="dialog_ribbon", position=(0, 0)):
    kids = [obj("Ribbon", (0, size[1] / 2 - 20), (760, 170), [deco(C + ribbon)], [
        label("Title", title, (0, 10), (600, 90), 56)])]
    return obj(name, position, size, [image(sprite)], kids + children, active=False)


def dialog_path(overlay_name, dialog):
    return DIALOGS + "/" + overlay_name + "/" + dialog


def pause_dialog():
    me = dialog_path("Pause Overlay", "Pause")
    return overlay("Pause Overlay", panel("Pause", C + "dialog_panel_medium", (860, 760), "PAUSED", [
        label("Level", "LEVEL 1-1", (0, 180), (700, 90), 60, (0.36, 0.23, 0.16)),
        wide("Continue Button", (0, 30), "green", "CONTINUE", [call(UI_COMPONENT, "clickOnContineuButton", me)]),
        button("Restart Button", (-150, -180), C + "button_retry", (140, 140),
               [call(UI_COMPONENT, "clickOnRestartButton")]),
        button("Quit Button", (150, -180), C + "button_home", (140, 140), [call(UI_COMPONENT, "clickOnExitButton")]),
    ]))


def energy_dialog():
    me = dialog_path("Energy Overlay", "Energy")
    return overlay("Energy Overlay", panel("Energy", C + "dialog_panel_medium", (860, 760), "ARE YOU SURE?", [
        obj("Icon", (0, 150), (96, 96), [deco(C + "icon_energy")]),
        label("Question", "Leaving the kitchen costs 1 energy.", (0, 30), (720, 120), 44, (0.36, 0.23, 0.16)),
        wide("Yes Button", (-190, -180), "red", "YES", [call(UI_COMPONENT, "clickOnYesEnergyButton")]),
        wide("No Button", (190, -180), "green", "NO", [call(UI_COMPONENT, "clickOnContineuButton", me)]),
    ]))


def rate_dialog():
    return overlay("Rate Overlay", panel("Rate", C + "dialog_panel_medium", (860, 760), "ENJOYING IT?", [
        label("Question", "Tell us how you like the game!", (0, 120), (720, 120), 44, (0.36, 0.23, 0.16)),
        wide("Like Button", (-190, -40), "green", "LOVE IT", [call(UI_COMPONENT, "clickOnLikeButton")]),
        wide("Dont Like Button", (190, -40), "orange", "NOT REALLY", [call(UI_COMPONENT, "clickOnDontLikeButton")]),
        wide("Not Now Button", (0, -220), "blue", "NOT NOW", [call(UI_COMPONENT, "clickOnNotNow")]),
    ]))


def warning_dialog():
    # The code shows child 7 and hides child 8 of the dialog's first child at every opening.
    body = obj("Body", (0, 0), (860, 760), children=[
        obj("Ribbon", (0, 360), (760, 170), [deco(C + "dialog_ribbon")]),                       # 0
        label("Heading", "Out of Customers!", (0, 370), (600, 90), 52),                            # 1
        label("Question", "Want 4 Customers More?", (0, 190), (720, 90), 46, (0.36, 0.23, 0.16)),  # 2
        obj("Picture", (0, 60), (96, 96), [deco(C + "icon_customers")]),                           # 3
        obj("Price", (-250, -90), (200, 80), [deco(C + "hud_panel")], [                            # 4
            obj("Gem", (-60, 0), (64, 64), [deco(C + "icon_gem")]),
            label("Value", "30", (30, 0), (110, 60), 40, INK)]),
        wide("No Button", (-190, -250), "red", "NO, THANKS",                                       # 5
             [call(UI_COMPONENT, "clickOnNoButtonOdWarningDialogue")]),
        wide("Buy Button", (190, -250), "blue", "SHOP", [call(UI_COMPONENT, "clickOnBuyButtonOfWarningDialogue")]),
        button("Watch Ad Button", (140, -90), C + "button_wide_watch_ad", (360, 130),              # 7
               [call(UI_COMPONENT, "ShowAd")], None, children=[label("Label", "CONTINUE", (50, 6), (220, 100), 34)]),
        obj("Free Button", (140, -90), (360, 130), [deco(C + "button_wide_green")], [              # 8
            label("Label", "FREE", (0, 6), (300, 100), 44)], active=False),
        obj("Remaining", (300, -40), (96, 96), [deco(C + "icon_star")], active=False),
    ])
    dialog = obj("Warning", (0, 0), (860, 760), [image(C + "dialog_panel_medium")], [body], active=False)
    return overlay("Warning Overlay", dialog)


def shop_dialog():
    price = {"InstantCook": 10, "NoBurn": 10, "NoAngry": 10, "Double": 15, "ExtraCustomers": 20, "ExtraTime": 20}
    shop = {
        "type": "Shop",
        "gemsAndCoins": ["Frame/Body/Panel/Boosters Page", "Frame/Body/Panel/Gems Page"],
        "select_notSelect_Sprites": [
            {"_id": "Frame/Body/Panel/Tabs/Boosters Tab/Label#Text", "selected": C + "button_wide_green",
             "notSelected": C + "button_wide_blue"},
            {"_id": "Frame/Body/Panel/Tabs/Gems Tab/Label#Text", "selected": C + "button_wide_green",
             "notSelected": C + "button_wide_blue"}],
        "table": TABLE,
        "infoText": "Frame/Body/Panel/Info/Text#Text",
        "boostersText": ["Frame/Body/Panel/Boosters Page/%s/Stock#Text" % n for n in
                         ["Instant", "No Burn", "No Angry", "Double Coins", "Extra Customers", "Extra Time"]],
        "Curtain_Left": "Curtain Left",
        "Curtain_Right": "Curtain Right",
        "particle": "Frame/Body/Panel/Celebration#ParticleEffect",
        "noRewardPrefab": "Frame/Body/Panel/No Video",
        "freeCoinsButton": "Frame/Body/Panel/Gems Page/Free Gems",
    }
    me = "/Canvas/Dialogs/Shop Overlay/Shop"

    def booster_row(name, y, sprite, method, cost):
        return obj(name, (0, y), (780, 150), [deco(C + "dialog_row")], [
            obj("Icon", (-300, 0), (110, 110), [deco(C + sprite)]),
            label("Stock", "0", (-170, 0), (120, 70), 44, (0.36, 0.23, 0.16)),
            button("Buy", (220, 0), C + "button_wide_purple", (300, 120), [call(me + "#Shop", method, cost)],
                   "%d" % cost, 44),
        ])

    boosters = obj("Boosters Page", (0, -40), (800, 900), children=[
        booster_row("Instant", 330, "booster_instant", "buyInstantBoost", price["InstantCook"]),
        booster_row("No Burn", 190, "booster_no_burn", "buyNoBurntBoost", price["NoBurn"]),
        booster_row("No Angry", 50, "booster_no_angry", "buyNoAngryCustomerBoost", price["NoAngry"]),
        booster_row("Double Coins", -90, "booster_double_coins", "buydoubleCurrencyBoost", price["Double"]),
        booster_row("Extra Customers", -230, "icon_customers", "buyExtrCustomers", price["ExtraCustomers"]),
        booster_row("Extra Time", -370, "icon_clock", "buyExtrTime", price["ExtraTime"]),
    ])
    gems = obj("Gems Page", (0, -40), (800, 900), children=[
        label("Offer", "Watch a video for free gems!", (0, 200), (700, 120), 46, (0.36, 0.23, 0.16)),
        obj("Gem", (0, 40), (96, 96), [deco(C + "icon_gem")]),
        button("Free Gems", (0, -140), C + "button_wide_watch_ad", (360, 130), [call(me + "#Shop", "PlayRewardedAd")],
               None, children=[label("Label", "FREE", (50, 6), (220, 100), 44)]),
    ], active=False)
    tabs = obj("Tabs", (0, 470), (800, 130), children=[
        button("Boosters Tab", (-190, 0), C + "button_wide_green", (360, 130),
               [call(me + "#Shop", "clickOnEnableMode", 0)], "BOOSTERS", 42),
        button("Gems Tab", (190, 0), C + "button_wide_blue", (360, 130),
               [call(me + "#Shop", "clickOnEnableMode", 1)], "GEMS", 42),
    ])
    panel_obj = obj("Panel", (-10, -2000), (900, 1200), [image(C + "dialog_panel_large")], [
        tabs, boosters, gems,
        obj("Info", (0, 0), (760, 460), [image(C + "dialog_panel_small")], [
            label("Text", "", (0, 60), (680, 240), 40, (0.36, 0.23, 0.16)),
            button("OK", (0, -140), C + "button_ok", (140, 140), [call(me + "#Shop", "clickOnOKbutton")]),
        ], active=False),
        obj("Celebration", (0, 0), (600, 600), [{"type": "ParticleEffect", "playOnAwake": False}]),
        obj("No Video", (0, 0), (760, 460), [image(C + "dialog_panel_small")], [
            label("Text", "No video is ready. Try again later.", (0, 0), (680, 240), 42, (0.36, 0.23, 0.16))],
            active=False),
        button("Close", (400, 560), C + "button_close", (120, 120), [call(me + "#Shop", "closeAnimation")]),
    ])
    # The interface slides child 0 of child 1 of child 0 of the shop dialog in: Frame/Body/Panel.
    frame = obj("Frame", (0, 0), (1080, 1920), children=[
        obj("Header", (0, 780), (760, 170), [deco(C + "dialog_ribbon_green")], [label("Title", "SHOP", (0, 10), (600, 90), 56)]),
        obj("Body", (0, 0), (1080, 1920), children=[panel_obj]),
    ])
    dialog = obj("Shop", (0, 0), (1080, 1920), [shop], [
        frame,
        obj("Curtain Left", (-400, 0), (560, 1920), [deco(C + "shape_rect_white", color=[0.79, 0.55, 0.33, 1])]),
        obj("Curtain Right", (400, 0), (560, 1920), [deco(C + "shape_rect_white", color=[0.79, 0.55, 0.33, 1])]),
    ], active=False)
    return overlay("Shop Overlay", dialog)


# The level-end code leaves the completed dialog at scale 1.3; its panel is scaled back so the
# dialog shows at its design size and fits the screen.
COMPLETE_SETTLED_SCALE = 1.3
REWARD_ROWS = [("Coins Row", C + "icon_coin", "COINS"), ("Gems Row", C + "icon_gem", "GEMS"),
               ("Key Row", C + "icon_key", "KEY"), ("Combo Row", C + "icon_star", "COMBO BONUS")]


def reward_row(name, position, icon, caption, active=True):
    """A row of the level-end dialogs: icon, caption, and the value its code writes."""
    return obj(name, position, (700, 130), [deco(C + "dialog_row")], [
        obj("Icon", (-280, 0), (96, 96), [deco(icon)]),
        label("Caption", caption, (-60, 0), (300, 80), 32, INK, alignment=3),
        label("Value", "0", (200, 0), (220, 90), 56, INK, alignment=5),
    ], active=active)


def level_complete_dialog():
    rows = [reward_row(name, (0, 170 - 140 * i), icon, caption, active=False)
            for i, (name, icon, caption) in enumerate(REWARD_ROWS)]
    stars = [obj("Star %d" % (i + 1), (-230 + 230 * i, 400 + (40 if i == 1 else 0)), (220, 220),
                 [deco(C + "star_big_filled"), {"type": "ParticleEffect"}], active=False) for i in range(3)]
    buttons = [
        button("Next Button", (180, -420), C + "button_next", (140, 140), [call(END_COMPONENT, "clickOnNext")],
               active=False),
        button("Double Coins Button", (-160, -420), C + "button_wide_watch_ad", (360, 130),
               [call(END_COMPONENT, "DoubleCoins")], None, active=False,
               children=[label("Label", "2X COINS", (50, 6), (220, 100), 34)]),
        button("Replay Button", (-330, -560), C + "button_retry", (140, 140), [call(END_COMPONENT, "clickOnReplay")],
               active=False),
        button("Home Button", (330, -560), C + "button_home", (140, 140), [call(END_COMPONENT, "clickOnHome")],
               active=False),
    ]
    size = (900, 1200)
    # The sunburst shines behind the ribbon and its title, so it comes first.
    content = [
        obj("Sunburst", (0, 420), (600, 600), [deco(C + "dialog_sunburst")]),
        obj("Ribbon", (0, size[1] / 2 - 20), (760, 170), [deco(C + "dialog_ribbon_green")], [
            label("Title", "LEVEL COMPLETE!", (0, 10), (600, 90), 56)]),
    ] + stars + [
        label("Level", "Level 1 - 1", (0, 270), (700, 80), 52, INK),
    ] + rows + buttons + [obj("Next Button Place", (0, -420), (10, 10))]
    panel_obj = obj("Panel", (0, 0), size, [image(C + "dialog_panel_large")], content,
                    scale=round(1 / COMPLETE_SETTLED_SCALE, 4))
    dialog = obj("Complete", (0, 0), (size[0], size[1]), children=[panel_obj], active=False)
    return overlay("Complete Overlay", dialog)


def level_fail_dialog():
    dialog = panel("Fail", C + "dialog_panel_large", (900, 1200), "LEVEL FAILED", [
        label("Level", "Level 1 - 1", (0, 380), (700, 80), 52, (0.36, 0.23, 0.16)),
        obj("Task Icon", (-180, 200), (96, 96), [deco(TASK_ICONS[0])]),
        label("Reached", "0", (-20, 200), (160, 90), 60, (0.36, 0.23, 0.16)),
        label("Target", "/0", (130, 200), (180, 90), 60, (0.36, 0.23, 0.16)),
        obj("Side Target", (0, 60), (96, 96), [deco(SIDE_ICONS[1], enabled=False)]),
        reward_row("Coins", (0, -80), C + "icon_coin", "COINS"),
        button("Replay Button", (-160, -360), C + "button_retry", (140, 140), [call(END_COMPONENT, "clickOnReplay")]),
        button("Home Button", (160, -360), C + "button_home", (140, 140), [call(END_COMPONENT, "clickOnHome")]),
    ])
    dialog["scale"] = [0.77, 0.77]
    return overlay("Fail Overlay", dialog)


def trash_hint():
    hint = obj("Trash Hint", (0, -300), (760, 460), [image(C + "dialog_panel_small")], [
        obj("Bin", (-250, 0), (160, 190), [deco(T4 + "dustbin")]),
        label("Text", "Tap a dish nobody ordered twice and it goes to the bin. Don't waste food!",
              (90, 0), (460, 300), 40, (0.36, 0.23, 0.16)),
    ])
    return obj("Trash Hint Overlay", (0, 0), (1080, 1920), children=[hint], active=False)


def no_reward_notice():
    return obj("No Reward Notice", (0, 0), (760, 460), [image(C + "dialog_panel_small")], [
        label("Text", "No video is ready. Try again later.", (0, 0), (680, 240), 44, (0.36, 0.23, 0.16)),
    ], active=False)


def loading():
    return obj("Loading", (0, 0), (1080, 1920), [image(C + "loading_background")], [
        obj("Bar", (0, -600), (720, 64), [deco(C + "loading_bar_frame")], [
            obj("Fill", (0, 0), (696, 40), [deco(C + "loading_bar_fill", fillMethod=1, fillOrigin=0, fillAmount=0)])]),
        label("Tip", TIPS[0], (0, -720), (900, 160), 42, INK),
    ], active=False)


def canvas():
    ui = {
        "type": "UiMAnager",
        "table": TABLE,
        "gamePlayUI": HUD,
        "pauseDialogue": dialog_path("Pause Overlay", "Pause"),
        "energyDialogue": dialog_path("Energy Overlay", "Energy"),
        "rateDialogue": dialog_path("Rate Overlay", "Rate"),
        "shopDialogue": dialog_path("Shop Overlay", "Shop"),
        "loading": "/Canvas/Loading",
        "fillLoadingImage": "/Canvas/Loading/Bar/Fill#Image",
        "tips": TIPS,
        "tipsText": "/Canvas/Loading/Tip#Text",
        "levelNumberOnPauseDialogue": dialog_path("Pause Overlay", "Pause/Level#Text"),
        "textForGems": TOP + "/Gems/Value#Text",
        "textForCoins": TOP + "/Coins/Value#Text",
        "targetedScript": TOP + "/Target#TargetedScript",
        "timerOrCustomer": TOP + "/Clock#TimerOrCustomer",
        "combo": HUD + "/Combo#Combo",
        "gameComplete": END_COMPONENT,
        "trash_tutorial": DIALOGS + "/Trash Hint Overlay/Trash Hint",
        "warningDialogue": dialog_path("Warning Overlay", "Warning"),
        "warningHeading": dialog_path("Warning Overlay", "Warning/Body/Heading#Text"),
        "warningdialogueText": dialog_path("Warning Overlay", "Warning/Body/Question#Text"),
        "imageOfAlertDialogue": dialog_path("Warning Overlay", "Warning/Body/Picture#Image"),
        "iconOfAlertDialogue": [C + "icon_clock", C + "icon_customers"],
        "priceOfWarningDialogue": dialog_path("Warning Overlay", "Warning/Body/Price/Value#Text"),
        "warningDialogueCounter": 0,
        "noRewardPrefab": DIALOGS + "/No Reward Notice",
        "freeButton": dialog_path("Warning Overlay", "Warning/Body/Free Button"),
        "remainingImg": dialog_path("Warning Overlay", "Warning/Body/Remaining"),
        "proceedbtnogwarningfialogue": dialog_path("Warning Overlay", "Warning/Body/Free Button/Label#Text"),
    }
    complete_dialog = dialog_path("Complete Overlay", "Complete")
    complete = complete_dialog + "/Panel"
    fail = dialog_path("Fail Overlay", "Fail")
    end = {
        "type": "GameComplete",
        "table": TABLE,
        "noRewardPrefab": DIALOGS + "/No Reward Notice",
        "levelCompleteDialogue": complete_dialog,
        "levelFailDialogue": fail,
        "combinationOfReward": [complete + "/" + r for r in ["Coins Row", "Gems Row", "Key Row", "Combo Row"]],
        "nextButtons": [complete + "/" + b for b in ["Next Button", "Double Coins Button", "Replay Button",
                                                     "Home Button"]],
        "targetImageOnLevelFail": fail + "/Task Icon#Image",
        "targetImageSprite": TASK_ICONS,
        "sideTargetSprite": SIDE_ICONS,
        "sideTarget": fail + "/Side Target#Image",
        "levelText": [complete + "/Level#Text", fail + "/Level#Text"],
        "targetTextForLevelFail": [fail + "/Reached#Text", fail + "/Target#Text"],
        "earnedCoinsOnLevelFail": fail + "/Coins/Value#Text",
        "totalCoinsText": complete + "/Coins Row/Value#Text",
        "gemsText": complete + "/Gems Row/Value#Text",
        "keyText": complete + "/Key Row/Value#Text",
        "comboText": complete + "/Combo Row/Value#Text",
        "starsParticles": [complete + "/Star %d#ParticleEffect" % (i + 1) for i in range(3)],
        "nextButtonPos": complete + "/Next Button Place",
    }
    dialogs = obj("Dialogs", children=[
        trash_hint(), pause_dialog(), energy_dialog(), warning_dialog(), shop_dialog(), rate_dialog(),
        level_complete_dialog(), level_fail_dialog(), no_reward_notice(),
    ])
    return obj("Canvas", children=[
        hud(),
        tutorial(),
        obj("UI", components=[ui, end]),
        dialogs,
        loading(),
    ])


def scene():
    return {
        "name": "Kitchen 4",
        "objects": [
            obj("Background", (0, 0), (1080, 1920), [deco(T4 + "kitchen_background")]),
            obj("Customers", children=[customer(i) for i in range(len(BODIES))]),
            obj("Counter", (0, COUNTER_Y), (1080, 220), [deco(T4 + "kitchen_counter_front")]),
            kitchen(),
            canvas(),
        ],
    }


# --- run-long services -----------------------------------------------------------------------

ORDER_PICTURES = {
    "table4EggPlateSprite": T4 + "order_egg_plate",
    "table4EggSprite": T4 + "order_egg",
    "table4StrawberrySprite": T4 + "order_strawberry",
    "table4SprinkleSprite": T4 + "order_sprinkles",
    "table4ChoclateSprite": T4 + "order_chocolate",
    "table4YellowjamSprite": T4 + "order_yellow_jam",
    "table4CoffeeSprite": T4 + "order_coffee",
    "table4EggBreadAddonSprite": T4 + "order_bread",
}

S = "sounds/"
CLIP_LISTS = {
    "levelComplete": ["level_complete"], "levelFail": ["level_fail"], "popUp": ["pop_up_order", "pop_up"],
    "popDown": ["pop_down"], "buttons": ["button_click"], "coinsAdd": ["coins_add"],
    "coinsSubtract": ["coins_subtract"], "clock": ["clock_tick"], "customerEnter": ["customer_enter"],
    "customerLeave": ["customer_leave"], "sparckles": ["sparkles"], "maleWaiting": ["male_waiting"],
    "maleHappy": ["male_happy", "male_happy_2"], "maleAngry": ["male_angry", "male_angry_2"],
    "femaleWaiting": ["female_waiting"], "femaleHappy": ["female_happy", "female_happy_2"],
    "femaleAngry": ["female_angry", "female_angry_2"], "itemUnlock": ["item_unlock"], "trash": ["trash"],
    "itemPlaced": ["item_placed"],
}
SINGLE_CLIPS = {
    "coinsCount": "coins_count", "coinsThrough": "coins_through", "wrongPick": "wrong_pick",
    "orderServe": "order_serve", "itemRecieve": "item_receive", "orderGoing": "order_going",
    "comboActive": "combo_active", "powerUpActive": "power_up_active", "upgradeItem": "upgrade_item",
    "levelButtonAppear": "level_button_appear", "itemTap": "item_tap", "itemThrow": "item_throw",
    "placePlate": "place_plate", "itemPick": "item_pick", "cakeOrPiePlace": "cake_or_pie_place",
    "itemCook": "egg_cooked", "itemBurnt": "egg_burnt", "grilling": "egg_sizzle", "frying": "frying",
    "fryingComplete": "machine_done", "pouring": "coffee_pouring",
}


def services():
    sound = {"type": "SoundManager", "gamePlayMusic": ["", "", "", S + "kitchen_music"],
             "mainMenuMusic": S + "menu_music", "levelSelectionMusic": S + "menu_music"}
    for field, clips in CLIP_LISTS.items():
        sound[field] = [S + c for c in clips]
    for field, clip in SINGLE_CLIPS.items():
        sound[field] = S + clip
    catalogue = {"type": "ProductsGame"}
    catalogue.update(ORDER_PICTURES)
    economy = {"type": "GameEconomy", "customerAngryStatusNumber": 1, "burnStatusNumber": 2, "binStatusNumber": 3}
    return obj("Game Services", children=[
        obj("Economy", components=[economy]),
        obj("Dish Catalogue", components=[catalogue]),
        obj("Sound", components=[sound]),
        obj("Achievements", components=[{"type": "AchievmentAndMissionHandler"}]),
    ])


def write(path, data):
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")
    print(os.path.relpath(path), os.path.getsize(path), "bytes")


if __name__ == "__main__":
    write(os.path.join(SCENES, "Kitchen 4.json"), scene())
    os.makedirs(os.path.join(SCENES, "templates"), exist_ok=True)
    write(os.path.join(SCENES, "templates", "Game Services.json"), services())
