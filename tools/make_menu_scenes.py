#!/usr/bin/env python3
"""Writes assets/scenes/Splash.json and assets/scenes/Main Menu.json: the splash (build index 0),
which moves on to the main menu after 5 s, and the main menu (build index 1) with its Play button,
loading panel, privacy consent, the fold-out settings row (sound, music, rate, more apps, privacy,
help), the help and contact-support dialogs and the exit dialog of the back key.

Standard library only; run it and commit the output (never edit the JSON by hand);
`tools/make_menu_scenes.py --check` writes nothing and exits 1 naming each scene that differs (the
scenes copy "Boot", so a change there needs a run of this tool too). Portrait design
units: 1080 x 1920, origin at the centre, y up.

Both scenes carry the run-long services of the scene "Boot" (economy, dish catalogue, sound,
achievements, adverts, analytics), so each can be started directly; when the game comes from the
splash, the kept singletons make the menu's copies destroy themselves.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folders beside the tools
from generated_files import emit  # noqa: E402
from kitchens.builders import button, call, deco, image, label, obj  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "assets", "scenes")
C = "common/"
U = "menu/"
INK = (0.36, 0.23, 0.16)
WHITE = (1, 1, 1)
MENU = "/Menu"
CTRL = MENU + "#MainMenu"
SCREEN = MENU + "#MainMenuUI"


def wide(name, position, colour, caption, calls, active=True, width=360):
    return button(name, position, C + "button_wide_" + colour, (width, 130), calls, caption, 44, active)


def panel(name, size, title, children, active=False):
    ribbon = obj("Ribbon", (0, size[1] / 2 - 20), (760, 170), [deco(C + "dialog_ribbon")],
                 [label("Title", title, (0, 10), (600, 90), 52, WHITE)])
    return obj(name, (0, 0), size, [image(C + "dialog_panel_medium")], [ribbon] + children, active=active)


def holder(name, dialogs, active=False):
    return obj(name, (0, 0), (1080, 1920), [image(C + "dialog_dim")], dialogs, active=active)


def close(position, calls):
    return button("Close", position, C + "button_close", (110, 110), calls)


def boot_objects():
    with open(os.path.join(SCENES, "Boot.json")) as f:
        return json.load(f)["objects"]


# --- the splash ----------------------------------------------------------------------------------

def splash():
    root = obj("Splash", (0, 0), (1080, 1920), [deco(U + "splash_background"), {"type": "SplashTovel"}], [
        obj("Rays", (0, 200), (1400, 1400), [deco(C + "dialog_sunburst", color=[1, 1, 1, 0.5])]),
        obj("Spinner", (0, 200), (10, 10), [{"type": "RayAnim", "ray": "../Rays"}]),
        obj("Logo", (0, 200), (860, 420), [deco(U + "logo")], [
            label("Title", "PANQUETTE", (0, 0), (620, 120), 92, INK)]),
        label("Tagline", "Cook fast, serve with a smile!", (0, -220), (900, 80), 48, INK),
        label("Loading", "Loading...", (0, -600), (600, 80), 44, INK),
    ])
    return {"name": "Splash", "objects": boot_objects() + [root]}


# --- the main menu -------------------------------------------------------------------------------

SETTINGS_HOME = (430, -820)
ROW = [  # name, picture, calls
    ("Sound", C + "button_sound_on", [call(SCREEN, "clickOnToggleSound")]),
    ("Music", C + "button_music_on", [call(SCREEN, "clickOnToggleMusic")]),
    ("Rate", U + "button_rate", [call(SCREEN, "clickOnRateUS")]),
    ("More Apps", U + "button_more_apps", [call(SCREEN, "clickOnMoreApp")]),
    ("Privacy", U + "button_privacy", [call(SCREEN, "clickOnPrivacyBtn")]),
    ("Help", U + "button_support", [call(SCREEN, "showClickedDialogue", "Dialogs Holder/Help")]),
]


def settings_row():
    # The row folds out upwards from the settings button; each child's place is a marker.
    buttons = [button(name, (0, 0), sprite, (130, 130), calls, active=False) for name, sprite, calls in ROW]
    places = [obj("Place %d" % (i + 1), (0, 160 * (i + 1)), (10, 10)) for i in range(len(ROW))]
    return [
        obj("Settings Places", SETTINGS_HOME, (10, 10), children=places),
        obj("Settings Row", SETTINGS_HOME, (10, 10), children=buttons),
        button("Settings", SETTINGS_HOME, U + "button_settings", (140, 140), [call(SCREEN, "clickOnSettingsButton")]),
    ]


def consent():
    dialog = panel("Consent", (900, 900), "PRIVACY", [
        label("Message", "Your progress stays on this device. Read our privacy policy to see what the game "
              "keeps and why.", (0, 120), (760, 300), 40, INK),
        wide("Policy", (0, -90), "blue", "PRIVACY POLICY", [call(SCREEN, "clickOnLinkButtons",
                                                                "https://panquette.example/privacy")], width=460),
        wide("Accept", (0, -270), "green", "ACCEPT", [call(CTRL, "clickOnAcceptButton")]),
    ], active=True)
    return holder("Consent Holder", [dialog], active=True)


def dialogs():
    help_dialog = panel("Help", (860, 700), "HELP", [
        label("Message", "Questions, ideas or trouble? Our team reads every message.", (0, 90), (740, 200), 40, INK),
        wide("Contact", (0, -150), "orange", "CONTACT US", [call(CTRL, "clickOnConstactSupport")], width=420),
        close((380, 300), [call(SCREEN, "clickOnCrossOfDialogues", "Dialogs Holder/Help")]),
    ])
    support = panel("Support", (860, 760), "SUPPORT", [
        label("Message", "Write to us and we will answer by e-mail.", (0, 140), (740, 160), 40, INK),
        wide("Write", (0, -60), "green", "WRITE TO US", [call(CTRL, "openSupportScreen")], width=420),
        label("Notice", "", (0, -220), (740, 100), 34, INK),
        close((380, 330), [call(SCREEN, "clickOnCrossOfDialogues", "Dialogs Holder/Support")]),
    ])
    exit_dialog = panel("Exit", (860, 600), "QUIT?", [
        label("Message", "Do you want to leave the game?", (0, 60), (740, 160), 40, INK),
        wide("Quit", (-190, -180), "red", "QUIT", [call(SCREEN, "clickOnQuitButton")]),
        wide("Play On", (190, -180), "green", "PLAY ON", [call(SCREEN, "clickOnPlayOn")]),
    ])
    return [holder("Dialogs Holder", [help_dialog, support]), holder("Exit Holder", [exit_dialog])]


def loading():
    return obj("Loading", (0, 0), (1080, 1920), [image(C + "dialog_dim")], [
        label("Title", "Loading...", (0, 200), (900, 120), 80, WHITE),
        obj("Bar", (0, 0), (800, 70), [deco("map/loading_bar_bg")], [
            obj("Fill", (0, 0), (780, 50), [deco("map/loading_bar_fill", fillMethod=1, fillAmount=0)]),
        ]),
        label("Tip", "", (0, -260), (900, 200), 44, WHITE),
    ], active=False)


def main_menu():
    places = ["Settings Places/Place %d" % (i + 1) for i in range(len(ROW))]
    controller = {
        "type": "MainMenu", "maineMenuUI": ".#MainMenuUI", "consentDialogue": "Consent Holder/Consent",
        "loadingScreen": "Loading", "settingDialogue": "Dialogs Holder/Help",
        "contactSupport": "Dialogs Holder/Support", "playButton": "Play",
        "fillLoadingImage": "Loading/Bar/Fill#Image", "supportScene": "Support",
        "supportNotice": "Dialogs Holder/Support/Notice#Text",
    }
    screen = {
        "type": "MainMenuUI", "exitDialogue": "Exit Holder/Exit",
        "Tips": ["Serve the customer who waits longest first.", "Combos pay bonus coins: keep serving!",
                 "Upgrade your stoves to cook faster.", "Boosters help with the hardest jobs."],
        "tipsText": "Loading/Tip#Text", "mainMenu": ".#MainMenu", "settingsButtons": "Settings Row",
        "buttonsPosition": places, "settingDialogue": "Dialogs Holder/Help",
        "sound": "Settings Row/Sound#Image", "music": "Settings Row/Music#Image",
        "soundImages": [C + "button_sound_on", C + "button_sound_off"],
        "musicImages": [C + "button_music_on", C + "button_music_off"],
        "storeDetailsLink": "https://play.google.com/store/apps/details?id=",
        "applicationId": "com.panquette.game", "storeHost": "https://play.google.com",
        "developerId": "Panquette+Games", "storeCountry": "us",
        "privacyLink": "https://panquette.example/privacy",
    }
    children = [
        obj("Logo", (0, 480), (860, 420), [deco(U + "logo")], [label("Title", "PANQUETTE", (0, 0), (620, 120), 92, INK)]),
        wide("Play", (0, -250), "green", "PLAY", [call(CTRL, "clickOnPlayButton")], active=False, width=460),
    ] + settings_row() + [consent()] + dialogs() + [loading()]
    root = obj("Menu", (0, 0), (1080, 1920), [deco(U + "menu_background"), controller, screen], children)
    return {"name": "Main Menu", "objects": boot_objects() + [root]}


def text_of(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main(argv):
    return emit({os.path.join(SCENES, data["name"] + ".json"): text_of(data) for data in (splash(), main_menu())},
                argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
