#!/usr/bin/env python3
"""The kitchen scene tool. Writes, from tools/kitchens/:

  assets/scenes/templates/Kitchen *.json   the parts every kitchen shares (kitchens/shared.py):
                                           the interface (head-up display, power-ups, tutorial,
                                           dialogs, loading screen), a customer and the dustbin
  assets/scenes/templates/Game Services.json
                                           the run-long data services, with every restaurant's
                                           order pictures and music
  assets/scenes/Kitchen N.json             each restaurant's scene, from kitchens/kitchenN.py: its
                                           LAYOUT (what the shared parts need of it) and kitchen()
                                           (its controller, managers and stations)

Standard library only. Change a layout or a part, run the tool, commit what it writes; never edit
the JSON by hand.

    tools/make_kitchen_scene.py             every kitchen, the templates and the services
    tools/make_kitchen_scene.py kitchen4    only "Kitchen 4" of the scenes (templates and services too)
    tools/make_kitchen_scene.py --check     writes nothing; exit 1 naming each file that differs
                                            from what the tool would write

A new restaurant is a new kitchens/kitchenN.py beside kitchen4.py; the shared parts stay as they are.
"""
import glob
import importlib
import json
import os
import sys

sys.dont_write_bytecode = True  # no caches beside the layouts

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.normpath(os.path.join(HERE, "..", "assets", "scenes"))
TEMPLATES = os.path.join(SCENES, "templates")

from generated_files import write_or_check  # noqa: E402 (after the cache switch)
from kitchens import shared  # noqa: E402


def restaurants():
    """Every kitchens/kitchenN.py, by restaurant index."""
    names = sorted(os.path.splitext(os.path.basename(p))[0]
                   for p in glob.glob(os.path.join(HERE, "kitchens", "kitchen[0-9]*.py")))
    modules = [importlib.import_module("kitchens." + n) for n in names]
    return {n: m for n, m in sorted(zip(names, modules), key=lambda nm: nm[1].LAYOUT["index"])}


def text_of(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def outputs(selected):
    """Every file the tool writes, path to text: the templates, the services, the chosen scenes."""
    all_kitchens = restaurants()
    unknown = [n for n in selected if n not in all_kitchens]
    if unknown:
        raise shared.LayoutError("no layout %s (known: %s)" % (", ".join(unknown), ", ".join(all_kitchens)))
    files = {}
    for name, part in shared.templates().items():
        files[os.path.join(TEMPLATES, name + ".json")] = text_of(part)
    files[os.path.join(TEMPLATES, "Game Services.json")] = text_of(shared.services(all_kitchens.values()))
    for name, module in all_kitchens.items():
        if not selected or name in selected:
            files[os.path.join(SCENES, module.LAYOUT["scene"] + ".json")] = text_of(shared.scene(module))
    return files


def main(argv):
    check = "--check" in argv
    selected = [a for a in argv if a != "--check"]
    try:
        files = outputs(selected)
    except shared.LayoutError as error:
        print("make_kitchen_scene: %s" % error, file=sys.stderr)
        return 2
    except KeyError as error:
        print("make_kitchen_scene: a layout lacks %s" % error, file=sys.stderr)
        return 2
    return write_or_check(files, check)

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
