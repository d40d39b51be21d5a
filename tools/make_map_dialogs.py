#!/usr/bin/env python3
"""Writes the level map's screen templates into assets/scenes/templates/:

  "Map Screens"      one object that carries the map's screen controller (UpgradesAndLevelUI) and
                     holds every dialog below, linked relatively; the map scene puts it as the last
                     child of its canvas and overrides only the hub links (see meta/DESIGN.md)
  "Top Bar", "Upgrade Windows", "Target Screen", "Upgrade Dialog", "Map Notices", "Energy Dialog",
  "Map Shop", "Boost Dialogs", "Achievements"
                     its parts, which "Map Screens" uses as templates

Standard library only; with --check it writes nothing and exits 1 naming each file that differs
from what it would write. Portrait design units: 1080 x 1920, origin at the centre, y up. Links inside
a part are written "P:<path from Map Screens>" below and turned into paths relative to the object
that holds them, so every part resolves inside the one instance.

The upgrade windows hold the 62 upgrade buttons, one window per restaurant index 0..3 (restaurant
1..4), in the order of their classes' files in upgrades/tableN/.
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folders beside the tools
from generated_files import emit  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
TEMPLATES = os.path.join(ROOT, "assets", "scenes", "templates")
C = "common/"
M = "map_ui/"
WHITE = (1, 1, 1)
INK = (0.36, 0.23, 0.16)
MENU = "menu/"
UI = "P:#UpgradesAndLevelUI"
BOOSTS = "P:Boosters#BoostsManager"
ENERGY = "P:Energy#EnergyHandler"


# --- builders ------------------------------------------------------------------------------------

def obj(name, position=(0, 0), size=None, components=None, children=None, active=True, scale=None):
    o = {"name": name, "position": [round(position[0], 2), round(position[1], 2)]}
    if not active:
        o["active"] = False
    if scale is not None:
        o["scale"] = [scale, scale]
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
    return image(sprite, raycastTarget=False, **fields)


def text(value, size=44, color=INK, bold=True):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(color), "bold": bold}


def label(name, value, position=(0, 0), size=(400, 80), font=44, color=INK, active=True):
    return obj(name, position, size, [text(value, font, color)], active=active)


def call(target, method, argument=""):
    c = {"target": target, "method": method}
    if argument != "":
        c["argument"] = str(argument)
    return c


def button(name, position, sprite, size, calls, caption=None, font=46, active=True, children=None, margin=(40, 30)):
    box = (size[0] - margin[0], size[1] - margin[1])
    kids = [label("Label", caption, (0, 6), box, font, WHITE)] if caption else []
    return obj(name, position, size, [image(sprite), {"type": "Button", "onClick": {"calls": calls}}],
               kids + (children or []), active=active)


def wide(name, position, colour, caption, calls, active=True):
    return button(name, position, C + "button_wide_" + colour, (360, 130), calls, caption, 44, active)


def close(position, calls):
    return button("Close", position, C + "button_close", (110, 110), calls)


def holder(name, dialog, active=False):
    """A dialog under its dim holder, which takes the taps meant for the map below."""
    return obj(name, (0, 0), (1080, 1920), [image(C + "dialog_dim")], [dialog], active=active)


def panel(name, size, title, children, sprite=C + "dialog_panel_medium", position=(0, 0)):
    ribbon = obj("Ribbon", (0, size[1] / 2 - 20), (760, 170), [deco(C + "dialog_ribbon")],
                 [label("Title", title, (0, 10), (600, 90), 52, WHITE)])
    return obj(name, position, size, [image(sprite)], [ribbon] + children, active=False)


# --- parts ---------------------------------------------------------------------------------------

def counter(name, x, icon, calls=None):
    # The counters pulse (their default clip) each time their figure changes.
    comps = [image(M + "counter_bar"), {"type": "Animator", "defaultClip": "Pulse"}]
    if calls:
        comps.append({"type": "Button", "onClick": {"calls": calls}})
    return obj(name, (x, 880), (240, 90), comps, [
        obj("Icon", (-80, 0), (76, 76), [deco(C + icon)]),
        obj("Counter", (20, 0), (150, 70), children=[label("Figure", "0", (0, 0), (150, 70), 42, WHITE)]),
    ])


def top_bar():
    return obj("Top Bar", (0, 0), (1080, 1920), children=[
        # The map's keys badge holds the top left corner.
        counter("Coins", -110, "icon_coin"),
        counter("Gems", 150, "icon_gem", [call(UI, "openShopDialogue")]),
        counter("Energy", 410, "icon_energy", [call(ENERGY, "clickOnBuyEnergyDialogue")]),
        # The map's locate button holds the bottom right corner.
        button("Home", (-440, -820), C + "button_home", (130, 130), [call(UI, "goToMainMenu")]),
        button("Achievements", (-290, -820), MENU + "button_achievements", (130, 130),
               [call(UI, "clickOnAchievmentButton")]),
    ])


def family(class_name):
    n = class_name.lower()
    if "coins" in n:
        return "price"
    if "plate" in n or n.endswith("cup_upgrade"):
        return "plates"
    if any(k in n for k in ("stove", "fryer", "steamer")):
        return "stove"
    if any(k in n for k in ("machine", "maker", "juicer", "jug")):
        return "machine"
    return "dish"


def title_of(class_name):
    words = re.sub(r"^Table\d_", "", class_name).replace("Upgrade", "").replace("_", " ")
    words = re.sub(r"(?<=[a-z])(?=[A-Z])", " ", words)
    return " ".join(w.capitalize() for w in words.split())


def upgrade_classes(table):
    folder = os.path.join(ROOT, "upgrades", "table%d" % table)
    names = sorted(f[:-2] for f in os.listdir(folder) if f.endswith(".h") and not f.endswith("_Upgrades.h"))
    return names


# The scene fields each upgrade button declares (its row in upgrades/UpgradeCatalogue.cpp): the
# order pictures it writes into the dish catalogue per level, and for a maker its machine pictures
# and the serving-price button it hands them to. A dish whose upgraded looks ship as `<picture>_lv1`
# and `<picture>_lv2` shows each level's look; any other shows its one picture at every level.
ORDER_SETS = {
    "kOrderPictures": ["upgradeOrderImages"],
    "kOrderSetsByMainDish": ["upgradeOrder0Images", "upgradeOrder1Images", "upgradeOrder2Images"],
    "kOrderSetsByIceCream": ["upgrade2OrderImages", "upgrade1OrderImages", "upgradeOrderImages"],
    "maker": ["upgradeOrderImages"],
}
LEVELS = 3


def catalogue_rows():
    with open(os.path.join(ROOT, "upgrades", "UpgradeCatalogue.cpp")) as f:
        source = f.read()
    parts = re.split(r"upgrade<(\w+)>\(", source)[1:]
    rows = {}
    for name, body in zip(parts[0::2], parts[1::2]):
        def find(pattern):
            m = re.search(pattern, body)
            return m.group(1) if m else None
        fields = re.search(r"\.fields = (\w+)(?:\(([^)]*)\))?", body)
        rows[name] = {
            "key": find(r"\.key = &C::(\w+)"),
            "family": find(r"\.family = F::(\w+)"),
            "picture": find(r"\.orderPicture = &P::(\w+)"),
            "fields": fields.group(1) if fields else None,
            "maker": re.findall(r'"(\w+)"', fields.group(2) or "") if fields else [],
        }
    return rows


def order_sprites():
    """The dish catalogue's order pictures, as the run-long services set them."""
    with open(os.path.join(ROOT, "assets", "scenes", "templates", "Game Services.json")) as f:
        text = f.read()
    found = {}
    for m in re.finditer(r'"(\w+Sprite)": "([^"]+)"', text):
        found[m.group(1)] = m.group(2)
    return found


ROWS = catalogue_rows()
SPRITES = order_sprites()


def partner_of(class_name):
    """The button a maker hands its machine picture to: the other button of its key, else the one
    its field names."""
    row = ROWS[class_name]
    same_key = [n for n, r in ROWS.items() if n != class_name and r["key"] == row["key"]]
    if same_key:
        return same_key[0]
    wanted = row["maker"][0].lower().replace("_", "")
    named = [n for n in ROWS if n.lower().replace("_", "") == wanted]
    return named[0] if named else None


def by_level(sprite):
    """The order picture of each upgrade level: level 0 is the catalogue's own picture."""
    upgraded = [sprite + "_lv%d" % level for level in range(1, LEVELS)]
    if all(os.path.exists(os.path.join(ROOT, "assets", "sprites", name + ".svg")) for name in upgraded):
        return [sprite] + upgraded
    return [sprite] * LEVELS


def catalogue_fields(class_name, picture):
    row = ROWS.get(class_name)
    if not row or not row["fields"]:
        return {}
    fields = {}
    sprite = SPRITES.get(row["picture"] or "")
    if sprite:
        for name in ORDER_SETS.get(row["fields"], []):
            fields[name] = by_level(sprite) if row["fields"] == "kOrderPictures" else [sprite] * LEVELS
    if row["fields"] == "maker" and len(row["maker"]) == 3:
        partner_field, machine_field, images_field = row["maker"]
        fields[machine_field] = picture
        fields[images_field] = [picture] * LEVELS
        partner = partner_of(class_name)
        if partner:
            fields[partner_field] = "../%s#%s" % (partner, partner)
    return fields


def upgrade_button(class_name, position):
    fam = family(class_name)
    picture = M + "upgrade_" + fam
    item = {
        "type": class_name,
        "upgradeItemsManager": "P:Upgrade Windows/Upgrade Manager#UpgradeItemsManager",
        "upgradeImages": [picture, picture, picture],
        "differentButtons": [M + "price_plate_locked", M + "price_plate_normal", M + "price_plate_affordable"],
        "finishUpgradeImage": "Done#Image",
        "priceInfo": "Price",
        "coinsInfoText": "Price Figure#Text",
        "boxImage": "Lock#Image",
        "nameOfItem": title_of(class_name),
    }
    item.update(catalogue_fields(class_name, picture))
    if fam in ("machine", "stove", "plates"):
        item["quantityImage"] = [picture, picture]
    if fam != "plates":
        advantage = C + ("icon_clock" if fam in ("machine", "stove") else "icon_coin")
        item["advantageImage"] = [advantage, advantage]
    return obj(class_name, position, (200, 150), [
        image(picture), {"type": "Button", "onClick": {"calls": [call("." + "#" + class_name, "clickOnUpgrade")]}},
        item,
    ], [
        obj("Holder", (0, 0), (200, 150), children=[
            obj("Badge", (80, 60), (64, 64), [deco(M + "upgrade_badge")], active=False)]),
        obj("Price", (0, -92), (200, 70), [deco(M + "price_plate_normal")], [
            obj("Coin", (-64, 4), (50, 50), [deco(C + "icon_coin")])]),
        label("Price Figure", "0", (14, -88), (130, 60), 36, INK),
        obj("Done", (70, 50), (80, 80), [deco(M + "upgrade_done")], active=False),
        obj("Lock", (0, 0), (90, 100), [deco(M + "padlock")], active=False),
    ])


def upgrade_window(index, table):
    classes = upgrade_classes(table)
    buttons = []
    for i, name in enumerate(classes):
        col, row = i % 4, i // 4
        buttons.append(obj("Slot " + str(i + 1), (-345 + col * 230, 470 - row * 215), (220, 200),
                           [deco(M + "upgrade_slot")]))
        buttons.append(upgrade_button(name, (-345 + col * 230, 490 - row * 215)))
    content = obj("Content", (0, 0), (1000, 1560), [image(M + "upgrade_window_panel")], [
        label("Title", "RESTAURANT %d UPGRADES" % table, (0, 690), (820, 90), 50, WHITE),
    ] + buttons, active=False)
    path = "P:Upgrade Windows/Window %d" % (index + 1)
    return obj("Window %d" % (index + 1), (0, -40), (1000, 1560), children=[
        content, close((440, 730), [call(UI, "clickOnCrossOfDialogues", path[2:])]),
    ], active=False)


def upgrade_windows():
    # Restaurant index n (0..3) is restaurant n + 1; the windows are in that order.
    # The register of the buttons is only called, never updated, so it may sit here while hidden.
    manager = obj("Upgrade Manager", (0, 0), (10, 10), [{
        "type": "UpgradeItemsManager",
        "upgradeItems": ["P:Upgrade Windows/Window %d/Content/%s#%s" % (i + 1, name, name)
                         for i in range(4) for name in upgrade_classes(i + 1)]}])
    return obj("Upgrade Windows", (0, 0), (1080, 1920), [image(C + "dialog_dim")],
               [manager] + [upgrade_window(i, i + 1) for i in range(4)], active=False)


# The pre-level boosters: class, picture, booster number, description, unlock message.
BOOSTERS = [
    ("InstantCookBoost", "booster_instant", 1, "Instant Cook: everything cooks at once for this level.",
     "Instant Cook opens after level 8."),
    ("SaveBurnBoost", "booster_no_burn", 2, "No Burn: nothing burns on the stoves for this level.",
     "No Burn opens after level 10."),
    ("NoAngryCustomerBoost", "booster_no_angry", 3, "Calm Customers: nobody gets angry for this level.",
     "Calm Customers opens at level 14."),
    ("DoubleCoinsBoost", "booster_double_coins", 4, "Double Coins: every customer pays twice for this level.",
     "Double Coins opens after level 16."),
]
# Jobs each booster is recommended for (level-job).
RECOMMENDED = {
    "InstantCookBoost": ["9-3", "12-2", "15-3", "18-3", "24-3", "28-3"],
    "SaveBurnBoost": ["11-2", "13-3", "19-2", "25-3", "29-2"],
    "NoAngryCustomerBoost": ["14-3", "20-3", "26-2", "30-3"],
    "DoubleCoinsBoost": ["17-3", "21-3", "27-3"],
}


def booster_row():
    kids = []
    for i, (cls, sprite, number, statement, locked) in enumerate(BOOSTERS):
        x = -285 + i * 190
        kids.append(obj("Slot %d" % (i + 1), (x, 0), (170, 170), [deco(MENU + "booster_slot")]))
        component = {
            "type": cls, "boostsManager": BOOSTS, "Recomended": "Badge", "changeImage": C + sprite,
            "textForNumberOfBoosts": "Stock/Count#Text", "boostNumber": number, "textForStatemt": statement,
            "unlockReqString": locked, "recomendedLevels": RECOMMENDED[cls],
        }
        kids.append(obj(cls, (x, 4), (130, 130), [
            # Locked, the picture is dimmed; the set-up turns it white once the booster opens.
            image(C + sprite, color=[0.45, 0.45, 0.45, 1]),
            {"type": "Button", "onClick": {"calls": [call(".#" + cls, "clickOnBoost")]}},
            component,
        ], [
            obj("On", (48, 48), (70, 70), [deco(MENU + "booster_on")], active=False),
            obj("Stock", (50, -50), (80, 60), [deco(MENU + "stock_badge")],
                [label("Count", "0", (0, 0), (70, 50), 34, WHITE)], active=False),
            obj("Badge", (-52, 52), (64, 64), [deco(M + "upgrade_badge")], active=False),
        ]))
    return obj("Boosters", (0, -230), (820, 180), children=kids)


def target_screen():
    stars = [obj("Star %d" % (i + 1), (-140 + i * 140, 370), (120, 120), [deco(C + "star_big_empty")], [
        obj("Filled", (0, 0), (120, 120), [deco(C + "star_big_filled")])]) for i in range(3)]
    keys = [obj("Key %d" % (i + 1), (-140 + i * 140, 275), (60, 60), [deco(C + "icon_key", enabled=False)])
            for i in range(3)]
    # Centred lower than the other dialogs, so its top stays where the level list's header leaves room.
    screen = panel("TargetScreen", (900, 1240), "TARGET", stars + keys + [
        label("Heading", "LEVEL 1 - 1", (0, 480), (600, 70), 44),
        obj("Bar Frame", (0, 190), (560, 50), [deco(C + "hud_target_bar_frame")], [
            obj("Bar", (0, 0), (540, 36), [deco(C + "hud_target_bar_fill", fillMethod=1, fillAmount=0)])]),
        obj("Goal Icon", (-200, 80), (110, 110), [deco(C + "icon_coin")]),
        label("Goal Figure", "0", (-60, 80), (200, 90), 64),
        obj("Clock", (120, 80), (90, 90), [deco(C + "icon_clock")]),
        obj("Side", (250, 80), (90, 90), [deco(C + "icon_side_no_angry", enabled=False)]),
        label("Goal", "", (0, -60), (780, 160), 38),
        booster_row(),
        label("Caption", "Reach the goal before the time runs out to finish the job.", (0, -360), (760, 100), 30,
              active=False),
        wide("Play", (0, -490), "green", "PLAY", [call(UI, "clickOnPlayButtonOfTargetScreen")]),
        obj("Play Place", (150, -490), (10, 10)),
        button("Upgrade", (-230, -490), M + "button_upgrade", (170, 170), [call(UI, "openUpgradeWindow")], active=False,
               children=[obj("Mark", (60, 60), (64, 64), [deco(M + "upgrade_badge")], active=False)]),
        close((400, 540), [call(UI, "clickOnCrossButtonOfDialogue", "Target Holder/TargetScreen")]),
    ], position=(0, -70))
    return holder("Target Holder", screen)


def boost_dialogs():
    """The booster dialog and the locked-booster message under the "Dialogues" holder, and the
    BoostsManager that drives them."""
    me = BOOSTS
    dialog = panel("Boost Dialog", (860, 860), "BOOSTER", [
        label("Statement", "", (0, 210), (740, 160), 40),
        obj("Information", (0, 40), (500, 100), children=[
            obj("Gem", (-70, 0), (80, 80), [deco(C + "icon_gem")]),
            label("Price", "0", (50, 0), (160, 80), 52)]),
        obj("More Gems", (0, -80), (600, 80), children=[label("Need", "", (0, 0), (560, 70), 40)], active=False),
        wide("Buy", (0, -250), "purple", "BUY", [call(me, "clickOnOkButton")], active=False),
        wide("Buy Gems", (0, -250), "orange", "GET GEMS", [call(me, "clickOnOkButton")], active=False),
        # Drawn last, so the first free unit's button covers the others at the same place.
        wide("Get Free", (0, -250), "green", "FREE", [call(me, "clickOnOkButton")], active=False),
        close((380, 380), [call(me, "clickOnCrossButtonOfBoost")]),
    ])
    info = panel("Boost Info", (760, 600), "LOCKED", [
        obj("Lock", (0, 100), (90, 100), [deco(M + "padlock")]),
        label("Message", "", (0, -40), (640, 120), 40),
        wide("OK", (0, -200), "blue", "OK", [call(me, "clickOnCrossButtn", "Dialogues/Boost Info")]),
    ])
    manager = {
        "type": "BoostsManager",
        "boosts": ["P:Target Holder/TargetScreen/Boosters/%s#%s" % (b[0], b[0]) for b in BOOSTERS],
        "bootsDialogue": "Dialogues/Boost Dialog",
        "dialogueInformationPart": "Dialogues/Boost Dialog/Information",
        "dialogueInformation": "Dialogues/Boost Info",
        "moreGemsRequiredObject": "Dialogues/Boost Dialog/More Gems",
        "buyGemsButton": "Dialogues/Boost Dialog/Buy Gems",
        "buyBoostButton": "Dialogues/Boost Dialog/Buy",
        "getFreeButton": "Dialogues/Boost Dialog/Get Free",
        "textForStatment": "Dialogues/Boost Dialog/Statement#Text",
        "textOfInformation": "Dialogues/Boost Dialog/More Gems/Need#Text",
        "informationOfunlockItem": "Dialogues/Boost Info/Message#Text",
        "priceText": "Dialogues/Boost Dialog/Information/Price#Text",
    }
    return obj("Boosters", (0, 0), (1080, 1920), [manager], [
        obj("Dialogues", (0, 0), (1080, 1920), [image(C + "dialog_dim")], [dialog, info], active=False)])


# The achievements screen's rows: counter name (the kitchen's), description, total, gems, coins.
ACHIEVEMENTS = [
    ("Good Day!", "Serve 3 full orders.", 3, 2, 50),
    ("Bonus Customer", "Serve 50 full orders.", 50, 5, 200),
    ("Famous Restaurant in Town", "Serve 200 full orders.", 200, 10, 500),
    ("Popular Restaurant", "Serve 500 full orders.", 500, 20, 1000),
    ("Hot Summer/Cold Winter", "Serve 30 drinks.", 30, 5, 150),
]
MISSIONS = [
    ("Customers Satisfaction", "Earn 100 coins from combos.", 100, 3, 100),
    ("Rewarded Chef", "Earn 500 coins from combos.", 500, 8, 300),
    ("Food on Fire", "Let 5 dishes burn on the stoves.", 5, 2, 50),
    ("Out of Coins", "Throw 5 dishes in the dustbin.", 5, 2, 50),
    ("Being Lazy", "Let 3 customers leave angry.", 3, 2, 50),
]
ACHIEVEMENTS_PANEL = "Achievements/Achievements Holder/Achievements Panel"


def achievement_row(name, description, total, gems, coins, index):
    me = "P:Achievements#AchievmentAndMissionManager"
    row = {
        "type": "Achievment", "achievmentAnMissionManager": me, "claimButton": "Claim",
        "nameOfAcievmentOrMission": "Name#Text", "discription": "Description#Text",
        "statusText": "Bar Frame/Status#Text", "gemsAndCoindReward": ["Gems/Figure#Text", "Coins/Figure#Text"],
        "filler": "Bar Frame/Fill#Image", "nameAndDiscription": [name, description],
        "gemsReward": gems, "coinsReward": coins, "total": total,
    }
    return obj("Row %d" % (index + 1), (0, 360 - index * 175), (860, 160), [deco(C + "dialog_row"), row], [
        label("Name", name, (-150, 46), (540, 50), 32),
        label("Description", description, (-150, 4), (540, 40), 26),
        obj("Bar Frame", (-150, -46), (420, 40), [deco(MENU + "achievement_bar_frame")], [
            obj("Fill", (0, 0), (400, 24), [deco(MENU + "achievement_bar_fill", fillMethod=1, fillAmount=0)]),
            label("Status", "0/%d" % total, (0, 0), (300, 34), 26)]),
        obj("Gems", (250, 46), (160, 50), children=[
            obj("Icon", (-50, 0), (44, 44), [deco(C + "icon_gem")]), label("Figure", str(gems), (24, 0), (90, 44), 32)]),
        obj("Coins", (250, 2), (160, 50), children=[
            obj("Icon", (-50, 0), (44, 44), [deco(C + "icon_coin")]), label("Figure", str(coins), (24, 0), (90, 44), 32)]),
        button("Claim", (250, -48), C + "button_wide_green", (200, 64), [call(".." + "#Achievment", "clickOnClaimButton")],
               "CLAIM", 30, active=False, margin=(30, 14)),
    ])


def achievements():
    me = "P:Achievements#AchievmentAndMissionManager"
    pages, tabs, rows = [], [], []
    for p, (title, entries) in enumerate([("ACHIEVEMENTS", ACHIEVEMENTS), ("MISSIONS", MISSIONS)]):
        page_rows = [achievement_row(*entry, index=i) for i, entry in enumerate(entries)]
        pages.append(obj("Page %d" % (p + 1), (0, -70), (880, 900), children=page_rows, active=(p == 0)))
        rows += ["%s/Page %d/Row %d#Achievment" % (ACHIEVEMENTS_PANEL, p + 1, i + 1) for i in range(len(entries))]
        tabs.append(button("Tab %d" % (p + 1), (-180 + p * 360, 460), MENU + ("tab_selected" if p == 0 else "tab_other"),
                           (340, 100), [call(me, "clickOnEnableMode", p)], title, 30, margin=(30, 24)))
    dialog = panel("Achievements Panel", (940, 1260), "ACHIEVEMENTS", tabs + pages + [
        close((420, 580), [call(UI, "clickOnCrossOfDialogues", ACHIEVEMENTS_PANEL)]),
    ], sprite=C + "dialog_panel_large")
    manager = {
        "type": "AchievmentAndMissionManager",
        "achievmentsAndMissions": ["%s/Page %d" % (ACHIEVEMENTS_PANEL[len("Achievements/"):], p + 1) for p in range(2)],
        "whiteAndBlackSprites": [MENU + "tab_selected", MENU + "tab_other"],
        "achievmentsAndMissionsImages": ["%s/Tab %d#Image" % (ACHIEVEMENTS_PANEL[len("Achievements/"):], p + 1)
                                         for p in range(2)],
        "achivemnets": ["P:" + r for r in rows],
    }
    return obj("Achievements", (0, 0), (1080, 1920), [manager], [holder("Achievements Holder", dialog)])


def upgrade_dialog():
    info = lambda i, value, pos: label("Info %d" % i, value, pos, (200, 60), 38)
    dialog = panel("Upgrade Dialog", (900, 1000), "UPGRADE", [
        label("Name", "", (0, 330), (760, 80), 48),
        obj("Quantity Part", (0, 170), (760, 160), children=[
            obj("From Picture", (-200, 0), (120, 120), [deco(M + "upgrade_machine")]),
            label("From", "1", (-80, 0), (100, 70), 44),
            obj("To Picture", (120, 0), (120, 120), [deco(M + "upgrade_machine")]),
            label("To", "2", (240, 0), (100, 70), 44)], active=False),
        obj("Advantage Part", (0, 0), (760, 160), children=[
            obj("From Picture", (-200, 0), (100, 100), [deco(C + "icon_clock")]),
            label("From", "0", (-80, 0), (120, 70), 44),
            obj("To Picture", (120, 0), (100, 100), [deco(C + "icon_clock")]),
            label("To", "0", (240, 0), (120, 70), 44)], active=False),
        obj("Price Row", (0, -150), (500, 90), children=[
            obj("Coin", (-120, 0), (70, 70), [deco(C + "icon_coin")]),
            info(0, "0", (20, 0))]),
        obj("Gem Part", (0, -260), (760, 120), children=[
            info(1, "0", (-300, 30)), info(2, "0", (-100, 30)), info(3, "0", (100, 30)), info(4, "/0", (300, 30)),
            info(5, "0", (-100, -30)), info(6, "0", (100, -30))], active=False),
        wide("Buy", (0, -400), "green", "BUY", [call(UI, "clickOnBuyUpgradeButton")]),
        close((400, 450), [call(UI, "clickOnCrossButtonOfUpgradeDialogue")]),
    ])
    confirm = panel("Out Of Currency", (860, 700), "NOT ENOUGH COINS", [
        label("Message", "Pay with all your coins and gems?", (0, 80), (740, 160), 40),
        obj("Gem", (-60, -80), (90, 90), [deco(C + "icon_gem")]),
        wide("Confirm", (0, -240), "purple", "BUY", [call(UI, "clickOnBuyUpgradeFromOutOfCurrencyButton")]),
        close((380, 300), [call(UI, "closeDialogueOfUpgradeDialogue", "Upgrade Holder/Out Of Currency")]),
    ])
    return obj("Upgrade Holder", (0, 0), (1080, 1920), [image(C + "dialog_dim")], [dialog, confirm], active=False)


def notices():
    info = panel("Info", (860, 700), "NOTICE", [
        label("Message", "", (0, 60), (740, 300), 38),
        wide("Get Energy", (0, -230), "orange", "GET ENERGY", [call(UI, "clickOnGetEnergyButton")], active=False),
        close((380, 300), [call(UI, "clickOnCrossOfDialogues", "Map Notices/Info Holder/Info")]),
    ])
    # The no-job dialog settles at 2.7 times its authored size.
    k = 1 / 2.7
    no_job = obj("No Job", (0, 0), (860 * k, 700 * k), [image(C + "dialog_panel_medium")], [
        label("Message", "Every job of this level is done! Play the next level.", (0, 60 * k), (740 * k, 260 * k),
              int(38 * k)),
        button("Play", (-170 * k, -230 * k), C + "button_wide_green", (300 * k, 120 * k),
               [call(UI, "PlayCurrentLevel")], "PLAY", int(42 * k), margin=(40 * k, 30 * k)),
        button("OK", (170 * k, -230 * k), C + "button_wide_blue", (300 * k, 120 * k),
               [call(UI, "clickOnOkbuttonOfFindJob")], "OK", int(42 * k), margin=(40 * k, 30 * k)),
    ], active=False)
    coming = obj("Coming Up", (0, 0), (520, 360), [image(M + "coming_up_board")], [
        label("Message", "More levels are coming soon!", (0, 20), (440, 180), 40),
        close((240, 160), [call(UI, "clickOnCrossOfDialogues", "Map Notices/Coming Up Holder/Coming Up")]),
    ], active=False, scale=1.6)
    ads = panel("Ads Offer", (860, 640), "FREE ENERGY", [
        label("Message", "Watch a short video for one energy!", (0, 60), (740, 200), 40),
        button("Watch", (0, -200), C + "button_wide_watch_ad", (360, 130), [call(ENERGY, "GrantUnitEnergyToCustomer")]),
        close((380, 270), [call(UI, "CloseAdConsentDialogue")]),
    ])
    exit_dialog = panel("Exit", (860, 600), "QUIT?", [
        label("Message", "Do you want to leave the game?", (0, 60), (740, 160), 40),
        wide("Quit", (-190, -180), "red", "QUIT", [call(UI, "clickOnQuitButton")]),
        wide("Play On", (190, -180), "green", "PLAY ON", [call(UI, "clickOnPlayOn")]),
    ])
    return obj("Map Notices", (0, 0), (1080, 1920), children=[
        holder("Info Holder", info), holder("No Job Holder", no_job), holder("Coming Up Holder", coming),
        holder("Ads Holder", ads), holder("Exit Holder", exit_dialog)])


def energy_dialog():
    dialog = panel("Energy Dialog", (860, 820), "ENERGY", [
        obj("Picture", (0, 180), (140, 140), [deco(M + "energy_refill")]),
        label("Offer", "You have full Energy", (0, 40), (760, 90), 40),
        label("Refill", "Time to Refill: ---", (0, -50), (760, 80), 36),
        button("Buy", (-190, -250), C + "button_wide_purple", (340, 130), [call(ENERGY, "clickOnBuyEnergyButton")],
               children=[label("Label", "Buy", (0, 6), (300, 100), 44, WHITE)], active=False),
        button("Watch", (190, -250), C + "button_wide_watch_ad", (340, 130),
               [call(ENERGY, "GrantUnitEnergyToCustomer")], active=False),
        close((380, 360), [call(ENERGY, "clickOnCrossOfDialogues", "Energy Holder/Energy Dialog")]),
    ])
    no_reward = obj("No Reward", (0, -600), (640, 110), [image(C + "shape_pill_white", color=[0.2, 0.14, 0.1, 0.85]),
                                                        {"type": "NoRewarAvailableScript"}],
                    [label("Message", "No video is ready, try again later", (0, 0), (600, 90), 34, WHITE)],
                    active=False)
    handler = {
        "type": "EnergyHandler", "energyBuyAndAdd": 5, "energyRefillTimer": 30, "gemsPerEnergy": 10,
        "ui": "P:#UpgradesAndLevelUI", "noRewardPrefab": "No Reward",
        "energyBuyDialogue": "Energy Holder/Energy Dialog",
        "buyButtonOfBuyEnergy": "Energy Holder/Energy Dialog/Buy",
        "watchVideoButton": "Energy Holder/Energy Dialog/Watch",
        "energyForShowOnBar": "P:Top Bar/Energy",
        "textForEnergy": "P:Top Bar/Energy/Counter/Figure#Text",
        "energyBuyInfo": "Energy Holder/Energy Dialog/Buy/Label#Text",
        "textForEnergyRefillTimer": "Energy Holder/Energy Dialog/Refill#Text",
        "fullEnergyText": "Energy Holder/Energy Dialog/Offer#Text",
    }
    return obj("Energy", (0, 0), (1080, 1920), [handler], [holder("Energy Holder", dialog), no_reward])


def shop():
    # Every booster the player can stock: the four pre-level ones, then the kitchen's two.
    rows = [("Instant", "booster_instant", "buyInstantBoost", 25), ("No Burn", "booster_no_burn", "buyNoBurntBoost", 30),
            ("No Angry", "booster_no_angry", "buyNoAngryCustomerBoost", 35),
            ("Double Coins", "booster_double_coins", "buydoubleCurrencyBoost", 40),
            ("Extra Customers", "icon_customers", "buyExtrCustomers", 30), ("Extra Time", "icon_clock", "buyExtrTime", 30)]
    me = "P:Shop Holder/Shop#Shop"
    boosters = obj("Boosters Page", (0, 0), (820, 860), children=[
        obj(name, (0, 340 - i * 136), (780, 126), [deco(C + "dialog_row")], [
            obj("Icon", (-300, 0), (100, 100), [deco(C + sprite)]),
            label("Stock", "0", (-150, 0), (120, 70), 44),
            button("Buy", (220, 0), C + "button_wide_purple", (260, 100), [call(me, method, cost)], str(cost), 40,
                   children=[obj("Gem", (-90, 0), (50, 50), [deco(C + "icon_gem")])])])
        for i, (name, sprite, method, cost) in enumerate(rows)])
    # Page 1 is where the player gets gems: the buy buttons send a player short of gems there.
    gems = obj("Gems Page", (0, 0), (820, 860), children=[
        obj("Gem", (0, 200), (200, 200), [deco(C + "icon_gem")]),
        label("Offer", "Watch a short video and get 3 gems!", (0, 20), (740, 120), 42),
        button("Free Gems", (0, -160), C + "button_wide_watch_ad", (360, 130), [call(me, "PlayRewardedAd")]),
    ], active=False)
    tabs = [button("Tab %d" % (i + 1), (-180 + i * 360, 460), MENU + ("tab_selected" if i == 0 else "tab_other"),
                   (340, 100), [call(me, "clickOnEnableMode", i)], title, 36, margin=(40, 24))
            for i, title in enumerate(["BOOSTERS", "GEMS"])]
    body = obj("Panel", (0, 0), (900, 1300), [image(C + "dialog_panel_large")], [
        label("Title", "SHOP", (0, 560), (600, 90), 56),
    ] + tabs + [
        obj("Pages", (0, -70), (820, 860), children=[boosters, gems]),
        label("Info", "", (0, -560), (700, 60), 30),
        close((420, 600), [call(me, "closeAnimation")]),
    ])
    component = {
        "type": "Shop",
        "gemsAndCoins": ["Panel/Pages/Boosters Page", "Panel/Pages/Gems Page"],
        "select_notSelect_Sprites": [{"_id": "Panel/Tab %d/Label#Text" % (i + 1), "selected": MENU + "tab_selected",
                                      "notSelected": MENU + "tab_other"} for i in range(2)],
        "ui": UI,
        "infoText": "Panel/Info#Text",
        "boostersText": ["Panel/Pages/Boosters Page/%s/Stock#Text" % r[0] for r in rows],
        "Curtain_Left": "Curtain Left",
        "Curtain_Right": "Curtain Right",
        "noRewardPrefab": "P:Energy/No Reward",
        "freeCoinsButton": "Panel/Pages/Gems Page/Free Gems",
    }
    dialog = obj("Shop", (0, 0), (1080, 1920), [component], [
        body,
        obj("Curtain Left", (-400, 0), (560, 1920), [deco(M + "curtain")]),
        obj("Curtain Right", (400, 0), (560, 1920), [deco(M + "curtain")]),
    ], active=False)
    return holder("Shop Holder", dialog)


# Where the hint bar rests beside the upgrade button: the tutorial puts the bar at the local place
# BAR_UPGRADE_LOCAL when its hint is for an upgrade button, so the bar hangs under an anchor that
# turns that place into BAR_SHOWN on the screen.
BAR_SHOWN = (0, -760)
BAR_UPGRADE_LOCAL = (-463, -363)
BAR_ANCHOR = (BAR_SHOWN[0] - BAR_UPGRADE_LOCAL[0], BAR_SHOWN[1] - BAR_UPGRADE_LOCAL[1])


def tutorial():
    hidden = (0 - BAR_ANCHOR[0], -1200 - BAR_ANCHOR[1])
    return obj("Tutorial", (0, 0), (1080, 1920), [{
        "type": "Tutorial", "hand": "Hand", "dialogueBar": "Bar Anchor/Bar", "textOfCharecter": "Bar Anchor/Bar/Text#Text",
        "bgForTutorial": "Highlight", "objectsForTutorial": ["P:Target Holder/TargetScreen/Upgrade"],
        "dialogueBarPositions": ["Bar Hidden", "Bar Hidden", "Bar Shown"]}], [
        obj("Highlight", (0, 0), (220, 220), [deco(C + "tutorial_highlight")], active=False),
        obj("Hand", (0, 0), (140, 160), [deco(C + "tutorial_hand")], active=False),
        obj("Bar Anchor", BAR_ANCHOR, (10, 10), children=[
            obj("Bar", hidden, (1000, 200), [deco(C + "tutorial_bar")], [label("Text", "", (0, 0), (900, 160), 40)],
                active=False)]),
        obj("Bar Hidden", (0, -1200), (10, 10)), obj("Bar Shown", BAR_SHOWN, (10, 10)),
    ])


def map_screens(parts):
    controller = {
        "type": "UpgradesAndLevelUI",
        "exitDialogue": "Map Notices/Exit Holder/Exit",
        "Tips": ["Upgrade your stations to cook faster!", "Serve combos for bonus coins.",
                 "Boosters help with the hardest jobs.", "Energy refills while you are away."],
        "shopDialogue": "Shop Holder/Shop",
        "upgradeItemDialogue": "Upgrade Holder/Upgrade Dialog",
        "infoDialogue": "Map Notices/Info Holder/Info",
        "dialogueInformationPart": "Upgrade Holder/Upgrade Dialog/Gem Part",
        "quatityInformationPart": "Upgrade Holder/Upgrade Dialog/Quantity Part",
        "advantageInformationPart": "Upgrade Holder/Upgrade Dialog/Advantage Part",
        "outOfCurrencyDialogue": "Upgrade Holder/Out Of Currency",
        "comingUpDialogue": "Map Notices/Coming Up Holder/Coming Up",
        "upgradeWindows": ["Upgrade Windows/Window %d" % i for i in range(1, 5)],
        "placeOfPlayButton": "Target Holder/TargetScreen/Play Place",
        "playButton": "Target Holder/TargetScreen/Play",
        "targetScreen": "Target Holder/TargetScreen",
        "noJobAvaiableDialogue": "Map Notices/No Job Holder/No Job",
        "upgradeButton": "Target Holder/TargetScreen/Upgrade",
        "captionForShowTarget": "Target Holder/TargetScreen/Caption",
        "getEnergyButton": "Map Notices/Info Holder/Info/Get Energy",
        "textOfInformation": ["Upgrade Holder/Upgrade Dialog/Price Row/Info 0#Text"] +
                             ["Upgrade Holder/Upgrade Dialog/Gem Part/Info %d#Text" % i for i in range(1, 7)],
        "quantityImageOfDialogue": ["Upgrade Holder/Upgrade Dialog/Quantity Part/%s Picture#Image" % s
                                    for s in ("From", "To")],
        "advatageImageOfDialogue": ["Upgrade Holder/Upgrade Dialog/Advantage Part/%s Picture#Image" % s
                                    for s in ("From", "To")],
        "nameOfUpgrade": "Upgrade Holder/Upgrade Dialog/Name#Text",
        "textQuantityOfDialogue": ["Upgrade Holder/Upgrade Dialog/Quantity Part/%s#Text" % s for s in ("From", "To")],
        "textAdvantageOfDialogue": ["Upgrade Holder/Upgrade Dialog/Advantage Part/%s#Text" % s for s in ("From", "To")],
        "infoDialogueText": "Map Notices/Info Holder/Info/Message#Text",
        "targetImage": "Target Holder/TargetScreen/Goal Icon#Image",
        "timer": "Target Holder/TargetScreen/Clock#Image",
        "sideTarget": "Target Holder/TargetScreen/Side#Image",
        "levelCounterStars": ["Target Holder/TargetScreen/Star %d#Image" % i for i in range(1, 4)],
        "keysOnLevelTarget": ["Target Holder/TargetScreen/Key %d#Image" % i for i in range(1, 4)],
        "fillerOfLevelCounter": "Target Holder/TargetScreen/Bar Frame/Bar#Image",
        "coinsForShowOnBar": "Top Bar/Coins",
        "gemsForShowOnBar": "Top Bar/Gems",
        "textForCoins": "Top Bar/Coins/Counter/Figure#Text",
        "textForGems": "Top Bar/Gems/Counter/Figure#Text",
        "targetedIcons": [C + "icon_coin", C + "icon_dishes", C + "icon_thumbs_up"],
        "sideTargetImages": ["", C + "icon_side_no_angry", C + "icon_side_no_burn", C + "icon_side_no_bin"],
        "textForLevelNumber": "Target Holder/TargetScreen/Heading#Text",
        "targetText": "Target Holder/TargetScreen/Goal Figure#Text",
        "notificationText": "Target Holder/TargetScreen/Goal#Text",
        "Curtain_Left": "Shop Holder/Shop/Curtain Left",
        "Curtain_Right": "Shop Holder/Shop/Curtain Right",
        "Ads_Consent_Dailogue": "Map Notices/Ads Holder/Ads Offer",
        "Ads_Consent_Dailogue_info_text": "Map Notices/Ads Holder/Ads Offer/Message#Text",
        "Confeti": "Confetti#ParticleEffect",
        "missionAndAchievmentDialogue": ACHIEVEMENTS_PANEL,
    }
    # Later children draw over earlier ones: the counters, then the windows, then the dialogs.
    children = [{"template": name} for name in parts] + [
        obj("Confetti", (0, 300), (1080, 800), [{"type": "ParticleEffect", "playOnAwake": False}],
                     active=False)]
    children.insert(len(children) - 1, tutorial())
    return obj("Map Screens", (0, 0), (1080, 1920), [controller], children)


# --- relative links ------------------------------------------------------------------------------

def resolve(node, depth):
    """Turns "P:<path from Map Screens>" strings into paths relative to an object `depth` below it."""
    def rel(value):
        rest = value[2:]
        up = "/".join([".."] * depth)
        if rest.startswith("#"):
            return (up or ".") + rest
        return (up + "/" + rest) if up else rest

    def walk(value):
        if isinstance(value, str) and value.startswith("P:"):
            return rel(value)
        if isinstance(value, list):
            return [walk(v) for v in value]
        if isinstance(value, dict):
            return {k: walk(v) for k, v in value.items()}
        return value

    if "components" in node:
        node["components"] = walk(node["components"])
    for child in node.get("children", []):
        resolve(child, depth + 1)
    return node


def path_of(name):
    return os.path.join(TEMPLATES, name + ".json")


def text_of(node):
    return json.dumps(node, indent=1) + "\n"


def main(argv):
    parts = {
        "Top Bar": top_bar(),
        "Upgrade Windows": upgrade_windows(),
        "Target Screen": target_screen(),
        "Upgrade Dialog": upgrade_dialog(),
        "Map Notices": notices(),
        "Energy Dialog": energy_dialog(),
        "Map Shop": shop(),
        "Boost Dialogs": boost_dialogs(),
        "Achievements": achievements(),
    }
    # Each part hangs straight under Map Screens, so its links resolve one level down.
    files = {path_of(name): text_of(resolve(node, 1)) for name, node in parts.items()}
    files[path_of("Map Screens")] = text_of(resolve(map_screens(list(parts)), 0))
    code = emit(files, argv)
    if code == 0 and "--check" not in argv:
        total = sum(len(upgrade_classes(t)) for t in range(1, 5))
        print("wrote %d templates; %d upgrade buttons" % (len(parts) + 1, total))
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
