"""The parts every kitchen shares, written once as scene templates (assets/scenes/templates/), and
the assembly of a restaurant's scene from its layout.

Templates hold what all kitchens have in common. What differs per restaurant (its controller's
path, the customers' looks and seats, the dustbin's art, the tutorial's class and targets, the
loading tips) is left out of them and written by `scene()` as overrides on each instance, from the
restaurant's LAYOUT (kitchens/kitchen4.py is the example):

    index, scene            the restaurant's number (1..4) and its scene's name
    prefix                  the start of its own objects' names ("T4 "): its seats, customers, dustbin
    table, customer_queue   the paths of its controller and customer queue
    background, counter     the wall's picture; the counter's picture, height and size
    customers               where they stand, their size, where they walk in from and out to, how fast,
                            the seats' x, and the pool's looks (body number, male voice)
    dustbin                 its place and its pictures (body, closed lid)
    tutorial                its class, its hint targets, the dialogue bar's height
    tips                    the loading screen's tips, the first shown first
    order_pictures, music   its part of the dish catalogue and of the sound service

A layout's "overrides" can change anything else of a shared part (a colour, a position) without
editing this file:

    "overrides": {"canvas": {...}, "customer": {...}, "dustbin": {...}}

each an instance override as the scene loader merges them: children by name, components by type,
other members replaced. An override that names a child the part does not have is an error, so a
typing slip cannot add a stray object.

The engine merges instances over templates keeping the template's child order, so every child whose
place matters (the dialogs' children the code finds by index, the tutorial's first child) lives in
the template and instances only change it.
"""
import copy

from kitchens.builders import C, INK, WHITE, obj, image, deco, text, outlined, label, call, button, wide

# The template file names (assets/scenes/templates/<name>.json).
CANVAS = "Kitchen Canvas"
HUD_PART = "Kitchen HUD"
POWER_UPS = "Kitchen Power Ups"
TUTORIAL = "Kitchen Tutorial"
DIALOGS_PART = "Kitchen Dialogs"
CUSTOMER = "Kitchen Customer"
DUSTBIN = "Kitchen Dustbin"

UI = "/Canvas/UI"
HUD = "/Canvas/HUD"
TOP = HUD + "/Top Bar"
DIALOGS = "/Canvas/Dialogs"
UI_COMPONENT = UI + "#UiMAnager"
END_COMPONENT = UI + "#GameComplete"

TASK_ICONS = [C + "icon_coin", C + "icon_dishes", C + "icon_thumbs_up"]
SIDE_ICONS = ["", C + "icon_side_no_angry", C + "icon_side_no_burn", C + "icon_side_no_bin"]


class LayoutError(Exception):
    pass


# --- customers -------------------------------------------------------------------------------

# The order box is anchored at its tail's tip, just over the head (in the figure's own units);
# its picture grows upwards one row per dish. The code keeps the box at scale 0.8, so with a
# figure at 0.9 a 140-unit order picture shows about 100 design units (50 px on a 540 px window).
BUBBLE_LOCAL_Y = 130
BUBBLE_WIDTH = 190
BUBBLE_BASE = 52          # tail and margins: common/order_bubble*.svg are 52 + 148 per row high
BUBBLE_ROW = 148
BUBBLE_SPRITES = [C + "order_bubble_single", C + "order_bubble_double", C + "order_bubble"]
ORDER_ICON = 140          # the restaurants' order_*.svg
PATIENCE_LOCAL_Y = -20

# Slot centres over the tail's tip: the first dish sits nearest the customer, so a bubble of any
# height keeps its slots where they are. In the art a row card is 140 high, the lowest one 16 over
# the tail's 28.
SLOT_Y = [28 + 16 + 70 + BUBBLE_ROW * i for i in range(3)]


def order_slot(index, y):
    icons = [obj("Icon %d" % (i + 1), (0, 0), (ORDER_ICON, ORDER_ICON),
                 [deco(""), {"type": "IngridientName"}], active=False) for i in range(5)]
    icons.append(obj("Served", (0, 0), (110, 110), [deco(C + "order_served")], active=False))
    return obj("Slot %d" % (index + 1), (0, y), (BUBBLE_WIDTH - 28, BUBBLE_ROW - 8), children=icons, active=False)


def order_box():
    rows = len(SLOT_Y)
    picture = obj("Bubble", (0, (BUBBLE_BASE + BUBBLE_ROW * rows) / 2), (BUBBLE_WIDTH, BUBBLE_BASE + BUBBLE_ROW * rows),
                  [deco(BUBBLE_SPRITES[-1])])
    bubble = {"type": "OrderBubble", "picture": "Bubble#Image", "sprites": BUBBLE_SPRITES,
              "baseHeight": BUBBLE_BASE, "rowHeight": BUBBLE_ROW}
    return obj("Order Box", (0, BUBBLE_LOCAL_Y), (BUBBLE_WIDTH, 10), [bubble],
               [picture] + [order_slot(i, SLOT_Y[i]) for i in range(rows)], active=False, scale=0.8)


def customer_template():
    """A customer at the counter. Its instance gives the name, the place where it waits, its queue,
    its walk, its size and its look."""
    comp = {
        "type": "Customer",
        "orderBox": "Order Box",
        "orders": ["Order Box/Slot %d" % (i + 1) for i in range(len(SLOT_Y))],
        "coinsParticles": "Coins Burst",
        "body": "Body",
        "positionsOfMoveTargetImages": [[0, 40], [0, 560], [0, 300]],
        "textPositions": [[0, 330], [0, 230]],
        "ordersPositions": [[0, y] for y in SLOT_Y],
        "patienceBar": "Patience/Fill#Image",
        "targetedImage": "Task Icon#Image",
        "coinsText": "Combo Text#Text",
        "coinsCollectText": "Paid Text#Text",
        "patienceBars": [C + "patience_bar_fill_calm", C + "patience_bar_fill_angry"],
        "imagesOfTarget": TASK_ICONS,
        "isOnRight": False,
    }
    children = [
        obj("Body", (0, 0), (260, 360), [{"type": "Animator"}], [
            obj("Shadow", (0, -150), (200, 40), [deco(C + "shape_circle_white", color=[0, 0, 0, 0.12])]),
            obj("Picture", (0, 0), (260, 360), [deco("")]),
            obj("Face", (0, 0), (260, 360), [deco("")]),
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
    return obj("Customer", None, (260, 360), [comp], children, active=False)


def customer_names(layout):
    return [layout["prefix"] + "Customer %d" % (i + 1) for i in range(len(layout["customers"]["bodies"]))]


def customer_paths(layout):
    """The customers, for the restaurant's queue."""
    return ["/Customers/" + name for name in customer_names(layout)]


def customers(layout):
    c = layout["customers"]
    instances = []
    for name, (body, male) in zip(customer_names(layout), c["bodies"]):
        look = [C + "customer_%d_body" % body, C + "customer_%d_face_normal" % body]
        instance = {
            "template": CUSTOMER,
            "name": name,
            "position": [c["in_x"], c["y"]],
            "components": [{
                "type": "Customer",
                "customerManager": layout["customer_queue"],
                "positionsOfCustomer": [[c["out_x"], c["y"]], [c["in_x"], c["y"]]],
                "bodySprites": [look[0]],
                "isMan": male,
                "scale": c["scale"],
            }],
            "children": [{"name": "Body", "children": [
                {"name": "Picture", "components": [{"type": "Image", "sprite": look[0]}]},
                {"name": "Face", "components": [{"type": "Image", "sprite": look[1]}]},
            ]}],
        }
        instances.append(with_overrides(instance, layout, "customer"))
    return obj("Customers", children=instances)


def seats(layout):
    """The places at the counter; a customer walks in from the right and out to the left."""
    c = layout["customers"]
    out = []
    for index, x in enumerate(c["seats_x"]):
        walk_in = round(abs(c["in_x"] - x) / c["walk_speed"], 2)
        walk_out = round(abs(x - c["out_x"]) / c["walk_speed"], 2)
        out.append(obj(layout["prefix"] + "Seat %d" % (index + 1), (x, c["y"]), (10, 10), [{
            "type": "CustomerStayPosition", "customerManager": layout["customer_queue"],
            "timeToReachPosition": walk_in, "timeToOutPosition": walk_out}]))
    return obj("Seats", children=out)


def seat_paths(layout):
    return ["/Kitchen/Seats/" + layout["prefix"] + "Seat %d" % (i + 1)
            for i in range(len(layout["customers"]["seats_x"]))]


# --- dustbin ---------------------------------------------------------------------------------

def dustbin_template():
    """The bin a dish nobody ordered goes to; its lid opens as the dish drops in."""
    return obj("Dustbin", None, (160, 190), [
        deco(""), {"type": "Animator"}, {"type": "Dustbin", "dustBinAnimation": "."},
    ], [obj("Lid", (0, 136), (170, 110), [deco("")])])


def dustbin_path(layout):
    return "/Kitchen/" + layout["prefix"] + "Dustbin"


def table_component(type_name, layout, managers, unlock_paths, tutorial_level, unlock_item_tutorial_levels):
    """The restaurant controller's component: its managers, the shared parts and its unlock list."""
    plate, stove, queue, item, holder, maker = managers
    return {
        "type": type_name,
        "plateManager": plate,
        "stoveManager": stove,
        "customerManager": queue,
        "itemManager": item,
        "readyToServeItemHolderManager": holder,
        "uiManager": UI_COMPONENT,
        "makerManager": maker,
        "dustbin": dustbin_path(layout),
        "powerUps": HUD + "/Boosters",
        "unlockItemsbyLevel": unlock_paths,
        "tutorialLevel": tutorial_level,
        "unlockItemTutorialLevels": unlock_item_tutorial_levels,
    }


def dustbin(layout):
    """The restaurant's dustbin, for its kitchen."""
    d = layout["dustbin"]
    instance = {
        "template": DUSTBIN,
        "name": layout["prefix"] + "Dustbin",
        "position": list(d["position"]),
        "components": [{"type": "Image", "sprite": d["sprite"]}, {"type": "Dustbin", "table": layout["table"]}],
        "children": [{"name": "Lid", "components": [{"type": "Image", "sprite": d["lid"]}]}],
    }
    return with_overrides(instance, layout, "dustbin")


# --- head-up display and power-ups -----------------------------------------------------------

def pill(name, position, icon, value_name):
    return obj(name, position, (300, 90), [deco(C + "hud_panel")], [
        obj("Icon", (-130, 0), (96, 96), [deco(icon)]),
        label(value_name, "0", (30, 0), (210, 70), 48, INK),
    ])


def power_ups_template():
    """The boosters bought before the level, shown in their slots once active."""
    slots = [(360, 790), (432, 790), (504, 790), (-182, 790)]
    sprites = ["booster_no_angry", "booster_no_burn", "booster_instant", "booster_double_coins"]
    return obj("Boosters", components=[{
        "type": "PowerUp",
        "positions": [HUD + "/Boosters/Slot %d" % (i + 1) for i in range(4)],
        "powerUpImages": [HUD + "/Boosters/Booster %d#Image" % i for i in range(4)]}],
        children=[obj("Slot %d" % (i + 1), p, (10, 10)) for i, p in enumerate(slots)]
        + [obj("Booster %d" % i, (0, 0), (128, 128), [deco(C + sprites[i])], active=False, scale=0.55)
           for i in range(4)])


def hud_template():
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
        label("Label", "COMBO", (0, 0), (110, 40), 24, INK),
    ] + steps)
    return obj("HUD", children=[top, combo_obj, {"template": POWER_UPS}])


# --- tutorial --------------------------------------------------------------------------------

# The tutorial's component is the restaurant's own class; these are its links into the parts below.
TUTORIAL_FIELDS = {
    "hand": "Hand",
    "dialogueBar": "Bar",
    "textOfCharecter": "Bar/Text#Text",
    "dialogueBarPositions": ["Bar Rest Left", "Bar Rest Right", "Bar Shown"],
    "bgForTutorial": "Highlight",
    "handOffsetY": 100.0,
    "highlightPadding": 1.3,
}
BAR_OFF_X = 1600          # the dialogue bar rests off-screen left or right between hints


def tutorial_template():
    # The first child is the highlight: it shows exactly while a hint does. The bar's height is the
    # restaurant's: its instance places the bar and its rests.
    return obj("Tutorial", children=[
        obj("Highlight", (0, 0), (340, 340), [deco(C + "tutorial_highlight")], active=False),
        obj("Hand", (0, 0), (150, 180), [deco(C + "tutorial_hand")], active=False),
        obj("Bar", None, (1000, 160), [deco(C + "tutorial_bar")], [
            obj("Text", (80, 0), (740, 120), [text("", 44, INK, True, 3)]),
        ], active=False),
        obj("Bar Rest Left", None, (10, 10)),
        obj("Bar Rest Right", None, (10, 10)),
        obj("Bar Shown", None, (10, 10)),
    ])


def tutorial_overrides(layout):
    t = layout["tutorial"]
    comp = {"type": t["type"]}
    comp.update(TUTORIAL_FIELDS)
    comp["objectsForTutorial"] = t["targets"]
    y = t["bar_y"]
    return {"name": "Tutorial", "components": [comp], "children": [
        {"name": "Bar", "position": [-BAR_OFF_X, y]},
        {"name": "Bar Rest Left", "position": [-BAR_OFF_X, y]},
        {"name": "Bar Rest Right", "position": [BAR_OFF_X, y]},
        {"name": "Bar Shown", "position": [0, y]},
    ]}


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
        label("Level", "LEVEL 1-1", (0, 180), (700, 90), 60, INK),
        wide("Continue Button", (0, 30), "green", "CONTINUE", [call(UI_COMPONENT, "clickOnContineuButton", me)]),
        button("Restart Button", (-150, -180), C + "button_retry", (140, 140),
               [call(UI_COMPONENT, "clickOnRestartButton")]),
        button("Quit Button", (150, -180), C + "button_home", (140, 140), [call(UI_COMPONENT, "clickOnExitButton")]),
    ]))


def energy_dialog():
    me = dialog_path("Energy Overlay", "Energy")
    return overlay("Energy Overlay", panel("Energy", C + "dialog_panel_medium", (860, 760), "ARE YOU SURE?", [
        obj("Icon", (0, 150), (96, 96), [deco(C + "icon_energy")]),
        label("Question", "Leaving the kitchen costs 1 energy.", (0, 30), (720, 120), 44, INK),
        wide("Yes Button", (-190, -180), "red", "YES", [call(UI_COMPONENT, "clickOnYesEnergyButton")]),
        wide("No Button", (190, -180), "green", "NO", [call(UI_COMPONENT, "clickOnContineuButton", me)]),
    ]))


def rate_dialog():
    return overlay("Rate Overlay", panel("Rate", C + "dialog_panel_medium", (860, 760), "ENJOYING IT?", [
        label("Question", "Tell us how you like the game!", (0, 120), (720, 120), 44, INK),
        wide("Like Button", (-190, -40), "green", "LOVE IT", [call(UI_COMPONENT, "clickOnLikeButton")]),
        wide("Dont Like Button", (190, -40), "orange", "NOT REALLY", [call(UI_COMPONENT, "clickOnDontLikeButton")]),
        wide("Not Now Button", (0, -220), "blue", "NOT NOW", [call(UI_COMPONENT, "clickOnNotNow")]),
    ]))


def warning_dialog():
    # The code shows child 7 and hides child 8 of the dialog's first child at every opening.
    body = obj("Body", (0, 0), (860, 760), children=[
        obj("Ribbon", (0, 360), (760, 170), [deco(C + "dialog_ribbon")]),                       # 0
        label("Heading", "Out of Customers!", (0, 370), (600, 90), 52),                            # 1
        label("Question", "Want 4 Customers More?", (0, 190), (720, 90), 46, INK),                 # 2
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
        "infoText": "Frame/Body/Panel/Info/Text#Text",
        "boostersText": ["Frame/Body/Panel/Boosters Page/%s/Stock#Text" % n for n in
                         ["Instant", "No Burn", "No Angry", "Double Coins", "Extra Customers", "Extra Time"]],
        "Curtain_Left": "Curtain Left",
        "Curtain_Right": "Curtain Right",
        "particle": "Frame/Body/Panel/Celebration#ParticleEffect",
        "noRewardPrefab": "Frame/Body/Panel/No Video",
        "freeCoinsButton": "Frame/Body/Panel/Gems Page/Free Gems",
    }
    me = dialog_path("Shop Overlay", "Shop")

    def booster_row(name, y, sprite, method, cost):
        return obj(name, (0, y), (780, 150), [deco(C + "dialog_row")], [
            obj("Icon", (-300, 0), (110, 110), [deco(C + sprite)]),
            label("Stock", "0", (-170, 0), (120, 70), 44, INK),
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
        label("Offer", "Watch a video for free gems!", (0, 200), (700, 120), 46, INK),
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
            label("Text", "", (0, 60), (680, 240), 40, INK),
            button("OK", (0, -140), C + "button_ok", (140, 140), [call(me + "#Shop", "clickOnOKbutton")]),
        ], active=False),
        obj("Celebration", (0, 0), (600, 600), [{"type": "ParticleEffect", "playOnAwake": False}]),
        obj("No Video", (0, 0), (760, 460), [image(C + "dialog_panel_small")], [
            label("Text", "No video is ready. Try again later.", (0, 0), (680, 240), 42, INK)],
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
        label("Level", "Level 1 - 1", (0, 380), (700, 80), 52, INK),
        obj("Task Icon", (-180, 200), (96, 96), [deco(TASK_ICONS[0])]),
        label("Reached", "0", (-20, 200), (160, 90), 60, INK),
        label("Target", "/0", (130, 200), (180, 90), 60, INK),
        obj("Side Target", (0, 60), (96, 96), [deco(SIDE_ICONS[1], enabled=False)]),
        reward_row("Coins", (0, -80), C + "icon_coin", "COINS"),
        button("Replay Button", (-160, -360), C + "button_retry", (140, 140), [call(END_COMPONENT, "clickOnReplay")]),
        button("Home Button", (160, -360), C + "button_home", (140, 140), [call(END_COMPONENT, "clickOnHome")]),
    ])
    dialog["scale"] = [0.77, 0.77]
    return overlay("Fail Overlay", dialog)


def trash_hint():
    # The bin's picture is the restaurant's dustbin.
    hint = obj("Trash Hint", (0, -300), (760, 460), [image(C + "dialog_panel_small")], [
        obj("Bin", (-250, 0), (160, 190), [deco("")]),
        label("Text", "Tap a dish nobody ordered twice and it goes to the bin. Don't waste food!",
              (90, 0), (460, 300), 40, INK),
    ])
    return obj("Trash Hint Overlay", (0, 0), (1080, 1920), children=[hint], active=False)


def no_reward_notice():
    return obj("No Reward Notice", (0, 0), (760, 460), [image(C + "dialog_panel_small")], [
        label("Text", "No video is ready. Try again later.", (0, 0), (680, 240), 44, INK),
    ], active=False)


def dialogs_template():
    return obj("Dialogs", children=[
        trash_hint(), pause_dialog(), energy_dialog(), warning_dialog(), shop_dialog(), rate_dialog(),
        level_complete_dialog(), level_fail_dialog(), no_reward_notice(),
    ])


# --- canvas ----------------------------------------------------------------------------------

def loading():
    # The tip shown first is the restaurant's first tip.
    return obj("Loading", (0, 0), (1080, 1920), [image(C + "loading_background")], [
        obj("Bar", (0, -600), (720, 64), [deco(C + "loading_bar_frame")], [
            obj("Fill", (0, 0), (696, 40), [deco(C + "loading_bar_fill", fillMethod=1, fillOrigin=0, fillAmount=0)])]),
        label("Tip", "", (0, -720), (900, 160), 42, INK),
    ], active=False)


def canvas_template():
    """The kitchen's interface: head-up display, tutorial, the level's interface controllers (on
    "UI"), the dialogs and the loading screen. Its instance links the restaurant's controller."""
    ui = {
        "type": "UiMAnager",
        "gamePlayUI": HUD,
        "pauseDialogue": dialog_path("Pause Overlay", "Pause"),
        "energyDialogue": dialog_path("Energy Overlay", "Energy"),
        "rateDialogue": dialog_path("Rate Overlay", "Rate"),
        "shopDialogue": dialog_path("Shop Overlay", "Shop"),
        "loading": "/Canvas/Loading",
        "fillLoadingImage": "/Canvas/Loading/Bar/Fill#Image",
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
    return obj("Canvas", children=[
        {"template": HUD_PART},
        {"template": TUTORIAL},
        obj("UI", components=[ui, end]),
        {"template": DIALOGS_PART},
        loading(),
    ])


def canvas(layout):
    table = layout["table"]
    instance = {"template": CANVAS, "children": [
        {"name": "HUD", "children": [{"name": "Boosters", "components": [{"type": "PowerUp", "table": table}]}]},
        tutorial_overrides(layout),
        {"name": "UI", "components": [{"type": "UiMAnager", "table": table, "tips": layout["tips"]},
                                      {"type": "GameComplete", "table": table}]},
        {"name": "Dialogs", "children": [
            {"name": "Trash Hint Overlay", "children": [{"name": "Trash Hint", "children": [
                {"name": "Bin", "components": [{"type": "Image", "sprite": layout["dustbin"]["sprite"]}]}]}]},
            {"name": "Shop Overlay", "children": [
                {"name": "Shop", "components": [{"type": "Shop", "table": table}]}]},
        ]},
        {"name": "Loading", "children": [{"name": "Tip", "components": [{"type": "Text", "text": layout["tips"][0]}]}]},
    ]}
    return with_overrides(instance, layout, "canvas")


# --- templates, overrides and the scene ------------------------------------------------------

def templates():
    """Every shared part, by template name."""
    return {
        CANVAS: canvas_template(),
        HUD_PART: hud_template(),
        POWER_UPS: power_ups_template(),
        TUTORIAL: tutorial_template(),
        DIALOGS_PART: dialogs_template(),
        CUSTOMER: customer_template(),
        DUSTBIN: dustbin_template(),
    }


def merge(base, over):
    """`over` merged into a copy of `base` as the scene loader merges an instance over its template."""
    out = copy.deepcopy(base)
    for key, value in over.items():
        if key in ("components", "children") and isinstance(out.get(key), list) and isinstance(value, list):
            by = "type" if key == "components" else "name"
            seen = {}
            for element in value:
                k = element.get(by) if isinstance(element, dict) else None
                n = seen.get(k, 0)
                seen[k] = n + 1
                matches = [i for i, e in enumerate(out[key]) if isinstance(e, dict) and k is not None and e.get(by) == k]
                if n < len(matches):
                    target = out[key][matches[n]]
                    out[key][matches[n]] = merge(target, element) if key == "children" else merge_fields(target, element)
                else:
                    out[key].append(copy.deepcopy(element))
        else:
            out[key] = copy.deepcopy(value)
    return out


def merge_fields(base, over):
    out = copy.deepcopy(base)
    for key, value in over.items():
        if isinstance(out.get(key), dict) and isinstance(value, dict):
            out[key] = merge_fields(out[key], value)
        else:
            out[key] = copy.deepcopy(value)
    return out


def expand(o, parts):
    """An object with its template references expanded, as the scene loader expands them."""
    o = dict(o)
    if "children" in o:
        o["children"] = [expand(child, parts) for child in o["children"]]
    name = o.pop("template", None)
    if name is None:
        return o
    return merge(expand(parts[name], parts), o)


def check_override(part, override, where):
    """Refuses an override naming a child the part does not have (it would be added, not changed)."""
    names = [c.get("name") for c in part.get("children", [])]
    for child in override.get("children", []):
        name = child.get("name")
        if name not in names:
            raise LayoutError("%s: the shared part has no child \"%s\" to override" % (where, name))
        check_override(part["children"][names.index(name)], child, where + "/" + name)


def with_overrides(instance, layout, part):
    """The instance with the layout's own overrides for this part merged in, after checking that the
    whole instance only changes what the part has."""
    extra = layout.get("overrides", {}).get(part)
    merged = merge(instance, extra) if extra else instance
    template = expand(templates()[instance["template"]], templates())
    check_override(template, merged, "%s: overrides of %s" % (layout["scene"], instance["template"]))
    return merged


def scene(restaurant):
    """A restaurant's scene: its background, its customers, its counter, its kitchen (stations and
    managers, from the restaurant's own module) and the shared interface."""
    layout = restaurant.LAYOUT
    counter = layout["counter"]
    return {
        "name": layout["scene"],
        "objects": [
            obj("Background", (0, 0), (1080, 1920), [deco(layout["background"])]),
            customers(layout),
            obj("Counter", (0, counter["y"]), counter["size"], [deco(counter["sprite"])]),
            restaurant.kitchen(),
            canvas(layout),
        ],
    }


# --- run-long services -----------------------------------------------------------------------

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
    "fryingComplete": "machine_done", "pouring": "coffee_pouring", "machinePress": "machine_press",
    "mixSalad": "salad_mix", "boiling": "boiling", "steamer": "steamer", "juiceMaking": "juice_making",
    "oven": "oven", "ovenDoorOpen": "oven_door_open", "ovenDoorClose": "oven_door_close",
}
RESTAURANTS = 4


def services(restaurants):
    """The run-long data services ("Game Services"): economy, the dish catalogue with every
    restaurant's order pictures, sound with each restaurant's music, achievements."""
    music = [""] * RESTAURANTS
    pictures = {}
    for r in restaurants:
        music[r.LAYOUT["index"] - 1] = S + r.LAYOUT["music"]
        pictures.update(r.LAYOUT["order_pictures"])
    sound = {"type": "SoundManager", "gamePlayMusic": music,
             "mainMenuMusic": S + "menu_music", "levelSelectionMusic": S + "menu_music"}
    for field, clips in CLIP_LISTS.items():
        sound[field] = [S + c for c in clips]
    for field, clip in SINGLE_CLIPS.items():
        sound[field] = S + clip
    catalogue = {"type": "ProductsGame"}
    catalogue.update(pictures)
    economy = {"type": "GameEconomy", "customerAngryStatusNumber": 1, "burnStatusNumber": 2, "binStatusNumber": 3}
    return obj("Game Services", children=[
        obj("Economy", components=[economy]),
        obj("Dish Catalogue", components=[catalogue]),
        obj("Sound", components=[sound]),
        obj("Achievements", components=[{"type": "AchievmentAndMissionHandler"}]),
    ])
