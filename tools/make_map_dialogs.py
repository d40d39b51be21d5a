#!/usr/bin/env python3
"""Writes the level map's screen templates into assets/scenes/templates/:

  "Map Screens"      one object that carries the map's screen controller (UpgradesAndLevelUI) and
                     holds every dialog below, linked relatively; the map scene puts it as the last
                     child of its canvas and overrides only the hub links (see meta/DESIGN.md)
  "Top Bar", "Upgrade Windows", "Target Screen", "Upgrade Dialog", "Map Notices", "Energy Dialog",
  "Map Shop"         its parts, which "Map Screens" uses as templates

Standard library only. Portrait design units: 1080 x 1920, origin at the centre, y up. Links inside
a part are written "P:<path from Map Screens>" below and turned into paths relative to the object
that holds them, so every part resolves inside the one instance.

The upgrade windows hold the 62 upgrade buttons, one window per restaurant index 0..3 (restaurant
1..4), in the order of their classes' files in upgrades/tableN/.
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
TEMPLATES = os.path.join(ROOT, "assets", "scenes", "templates")
C = "common/"
M = "map_ui/"
WHITE = (1, 1, 1)
INK = (0.36, 0.23, 0.16)
UI = "P:#UpgradesAndLevelUI"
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


def target_screen():
    stars = [obj("Star %d" % (i + 1), (-140 + i * 140, 300), (120, 120), [deco(C + "star_big_empty")], [
        obj("Filled", (0, 0), (120, 120), [deco(C + "star_big_filled")])]) for i in range(3)]
    keys = [obj("Key %d" % (i + 1), (-140 + i * 140, 200), (60, 60), [deco(C + "icon_key", enabled=False)])
            for i in range(3)]
    screen = panel("TargetScreen", (900, 1100), "TARGET", stars + keys + [
        label("Heading", "LEVEL 1 - 1", (0, 410), (600, 70), 44),
        obj("Bar Frame", (0, 110), (560, 50), [deco(C + "hud_target_bar_frame")], [
            obj("Bar", (0, 0), (540, 36), [deco(C + "hud_target_bar_fill", fillMethod=0, fillAmount=0)])]),
        obj("Goal Icon", (-200, -20), (110, 110), [deco(C + "icon_coin")]),
        label("Goal Figure", "0", (-60, -20), (200, 90), 64),
        obj("Clock", (120, -20), (90, 90), [deco(C + "icon_clock")]),
        obj("Side", (250, -20), (90, 90), [deco(C + "icon_side_no_angry", enabled=False)]),
        label("Goal", "", (0, -160), (780, 160), 38),
        label("Caption", "Reach the goal before the time runs out to finish the job.", (0, -260), (760, 100), 30,
              active=False),
        wide("Play", (0, -400), "green", "PLAY", [call(UI, "clickOnPlayButtonOfTargetScreen")]),
        obj("Play Place", (150, -400), (10, 10)),
        button("Upgrade", (-230, -400), M + "button_upgrade", (170, 170), [call(UI, "openUpgradeWindow")], active=False,
               children=[obj("Mark", (60, 60), (64, 64), [deco(M + "upgrade_badge")], active=False)]),
        close((400, 500), [call(UI, "clickOnCrossButtonOfDialogue", "Target Holder/TargetScreen")]),
    ])
    return holder("Target Holder", screen)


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
    rows = [("Instant", "booster_instant", "buyInstantBoost", 25), ("No Burn", "booster_no_burn", "buyNoBurntBoost", 30),
            ("No Angry", "booster_no_angry", "buyNoAngryCustomerBoost", 35),
            ("Double Coins", "booster_double_coins", "buydoubleCurrencyBoost", 40)]
    me = "P:Shop Holder/Shop#Shop"
    page = obj("Boosters Page", (0, 60), (820, 900), children=[
        obj(name, (0, 300 - i * 190), (780, 160), [deco(C + "dialog_row")], [
            obj("Icon", (-300, 0), (120, 120), [deco(C + sprite)]),
            label("Stock", "0", (-150, 0), (120, 70), 44),
            button("Buy", (220, 0), C + "button_wide_purple", (280, 110), [call(me, method, cost)], str(cost), 42)])
        for i, (name, sprite, method, cost) in enumerate(rows)])
    body = obj("Panel", (0, 0), (900, 1300), [image(C + "dialog_panel_large")], [
        label("Title", "SHOP", (0, 560), (600, 90), 56),
        page,
        label("Info", "", (0, -430), (760, 100), 36),
        button("Free Gems", (0, -540), C + "button_wide_watch_ad", (360, 130), [call(me, "PlayRewardedAd")]),
        close((420, 600), [call(me, "closeAnimation")]),
    ])
    component = {
        "type": "Shop",
        "gemsAndCoins": ["Panel/Boosters Page"],
        "infoText": "Panel/Info#Text",
        "boostersText": ["Panel/Boosters Page/%s/Stock#Text" % r[0] for r in rows],
        "Curtain_Left": "Curtain Left",
        "Curtain_Right": "Curtain Right",
        "noRewardPrefab": "P:Energy/No Reward",
        "freeCoinsButton": "Panel/Free Gems",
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


def write(name, node):
    path = os.path.join(TEMPLATES, name + ".json")
    with open(path, "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def main():
    parts = {
        "Top Bar": top_bar(),
        "Upgrade Windows": upgrade_windows(),
        "Target Screen": target_screen(),
        "Upgrade Dialog": upgrade_dialog(),
        "Map Notices": notices(),
        "Energy Dialog": energy_dialog(),
        "Map Shop": shop(),
    }
    # Each part hangs straight under Map Screens, so its links resolve one level down.
    for name, node in parts.items():
        write(name, resolve(node, 1))
    write("Map Screens", resolve(map_screens(list(parts)), 0))
    total = sum(len(upgrade_classes(t)) for t in range(1, 5))
    print("wrote %d templates; %d upgrade buttons" % (len(parts) + 1, total))


if __name__ == "__main__":
    main()
