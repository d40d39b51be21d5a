"""Restaurant 1 (table 1, "GP_NO" 0): steak and tikka with salads and sauces, juice and cake,
levels 11 to 30, authored."""
import random

from . import common

GP_NO = 0
FIRST, LAST = 11, 30

INGREDIENT_PRICE = {
    "TABLE1_STEAK": 5, "TABLE1_TIKKA": 5, "TABLE1_CUCUMBER": 3, "TABLE1_TOMATO": 3, "TABLE1_RED_SAUCE": 3,
    "TABLE1_BROWN_SAUCE": 2, "TABLE1_JUICE": 6, "TABLE1_CAKE": 6,
}
RECIPES = {
    "T1_A1": ["TABLE1_STEAK_PLATE", "TABLE1_STEAK"], "T1_A2": ["TABLE1_STEAK_PLATE", "TABLE1_CUCUMBER", "TABLE1_STEAK"],
    "T1_A3": ["TABLE1_STEAK_PLATE", "TABLE1_CUCUMBER", "TABLE1_STEAK", "TABLE1_BROWN_SAUCE"],
    "T1_B1": ["TABLE1_TIKKA_PLATE", "TABLE1_TIKKA"], "T1_B2": ["TABLE1_TIKKA_PLATE", "TABLE1_TOMATO", "TABLE1_TIKKA"],
    "T1_B3": ["TABLE1_TIKKA_PLATE", "TABLE1_TOMATO", "TABLE1_TIKKA", "TABLE1_RED_SAUCE"],
    "T1_C1": ["TABLE1_CAKE"], "T1_D1": ["TABLE1_JUICE"],
}
# Level at which each dish first appears in orders (what the generic drawer would use).
INTRO = {11: ["T1_A1", "T1_B1"], 12: ["T1_D1"], 13: ["T1_A2"], 14: ["T1_B2"], 15: ["T1_A3"], 16: ["T1_C1"],
         17: ["T1_B3"]}

common.register(INGREDIENT_PRICE, RECIPES)

# The kitchen is assets/scenes/"Kitchen 1.json" (tools/make_kitchen_scene.py, its layout in
# tools/kitchens/kitchen1.py). "Unlock Items" index its controller's unlockItemsbyLevel list, in this order:
UNLOCK = {"juice": 0, "tomato": 1, "brown sauce": 2, "cake": 3, "red sauce": 4}
# What each dish needs beyond the steak, the tikka, the lettuce and the first stove and plate of
# each kind, which are always there.
NEEDS = {
    "T1_A1": [], "T1_A2": [], "T1_A3": ["brown sauce"], "T1_B1": [], "T1_B2": ["tomato"],
    "T1_B3": ["tomato", "red sauce"], "T1_C1": ["cake"], "T1_D1": ["juice"],
}
# A machine's dish at most once per order: one holder serves it at a time.
ONCE_PER_ORDER = {"T1_C1", "T1_D1"}

# The dishes in the order the stations unlock: steak and tikka (11), juice (12), lettuce (13),
# tomato (14), brown sauce (15), cake (16), red sauce (17). Levels 12 to 17 open every job with one
# patient tutorial customer who orders the level's new dish alone (the kitchen's unlock-item
# tutorial levels).
NEW = {11: ["T1_A1", "T1_B1"], 12: ["T1_D1"], 13: ["T1_A2"], 14: ["T1_B2"], 15: ["T1_A3"], 16: ["T1_C1"],
       17: ["T1_B3"]}
TUTORIAL_LEVELS = {12, 13, 14, 15, 16, 17}

# Per level and job: task ("coins", "dishes", "thumbs"), customers, largest order, time limit in
# seconds (0: the customers limit the job), side target, the task's target as a share of what the
# job's orders can give (coins rounded to 5), and the customers' patience ("Customer Time"; a customer of one dish gets a third of it, of two dishes half).
# Designed for one stove and one plate of each kind, one juice and one cake holder (no upgrades).
# The targets and patience were set with the bot's difficulty curve (tools/bot_sweep.sh --curve):
# every job is won by a player who taps every 1.2 s, and the slowest winning pace falls smoothly
# from the first level to the last. A job whose side target is "no customer may get angry" fails
# on the first lost customer, so its patience is larger.
JOBS = {
    11: [("coins", 5, 1, 0, 0, 0.55, 67), ("dishes", 6, 1, 0, 0, 0.6, 67), ("coins", 7, 1, 0, 0, 0.55, 67)],
    12: [("coins", 6, 1, 0, 0, 0.56, 65), ("dishes", 7, 1, 90, 0, 0.61, 95), ("thumbs", 7, 1, 0, 0, 0.36, 65)],
    13: [("dishes", 7, 1, 0, 0, 0.62, 95), ("coins", 7, 1, 90, 0, 0.57, 95), ("coins", 8, 1, 0, 2, 0.6, 72)],
    14: [("coins", 7, 2, 0, 0, 0.58, 70), ("dishes", 8, 2, 115, 0, 0.63, 100), ("thumbs", 8, 1, 0, 3, 0.37, 100)],
    15: [("coins", 8, 2, 0, 0, 0.59, 67), ("dishes", 8, 2, 125, 0, 0.64, 135), ("coins", 8, 2, 0, 1, 0.59, 230)],
    16: [("dishes", 8, 2, 0, 0, 0.65, 79), ("coins", 9, 2, 112, 0, 0.76, 105), ("thumbs", 9, 2, 0, 2, 0.56, 100)],
    17: [("coins", 9, 2, 0, 0, 0.61, 112), ("dishes", 9, 2, 102, 0, 0.66, 121), ("coins", 9, 2, 0, 3, 0.55, 130)],
    18: [("thumbs", 9, 2, 0, 0, 0.41, 230), ("coins", 9, 2, 165, 0, 0.62, 230), ("dishes", 10, 2, 0, 1, 0.67, 230)],
    19: [("coins", 10, 2, 0, 0, 0.63, 137), ("dishes", 10, 2, 167, 0, 0.68, 125), ("coins", 10, 2, 0, 2, 0.63, 105)],
    20: [("dishes", 10, 2, 0, 0, 0.69, 121), ("coins", 10, 2, 210, 0, 0.7, 152), ("thumbs", 10, 2, 0, 3, 0.42, 184)],
    21: [("coins", 10, 2, 0, 0, 0.66, 110), ("dishes", 11, 2, 179, 0, 0.71, 131), ("coins", 11, 2, 0, 1, 0.66, 230)],
    22: [("thumbs", 11, 2, 0, 0, 0.35, 230), ("coins", 11, 2, 145, 0, 0.67, 230), ("dishes", 11, 2, 0, 2, 0.72, 136)],
    23: [("coins", 11, 3, 0, 0, 0.68, 115), ("dishes", 11, 2, 160, 0, 0.73, 115), ("coins", 11, 3, 0, 3, 0.68, 115)],
    24: [("dishes", 11, 3, 0, 0, 0.74, 87), ("coins", 12, 2, 126, 0, 0.69, 87), ("thumbs", 12, 2, 0, 1, 0.45, 227)],
    25: [("coins", 12, 3, 0, 0, 0.7, 115), ("dishes", 12, 3, 240, 0, 0.75, 163), ("coins", 12, 3, 0, 2, 0.7, 115)],
    26: [("thumbs", 12, 3, 0, 0, 0.47, 153), ("coins", 12, 3, 198, 0, 0.71, 153), ("dishes", 12, 3, 0, 3, 0.76, 108)],
    27: [("coins", 12, 3, 0, 0, 0.72, 103), ("dishes", 13, 3, 180, 0, 0.77, 120), ("coins", 13, 3, 0, 1, 0.72, 184)],
    28: [("dishes", 13, 3, 0, 0, 0.78, 98), ("coins", 13, 3, 161, 0, 0.73, 105), ("thumbs", 13, 3, 0, 2, 0.48, 200)],
    29: [("coins", 13, 3, 0, 0, 0.74, 103), ("dishes", 13, 3, 146, 0, 0.79, 96), ("coins", 13, 3, 0, 3, 0.66, 80)],
    30: [("dishes", 14, 3, 0, 0, 0.8, 68), ("coins", 14, 3, 209, 0, 0.75, 114), ("thumbs", 14, 3, 0, 1, 0.5, 200)],
}


def pool(level):
    return [d for l in sorted(NEW) if l <= level for d in NEW[l]]


def orders(level, job, customers, largest):
    r = random.Random(1000 + 10 * level + job)
    dishes = pool(level)
    new = NEW.get(level, [])
    # The level's new dishes come twice as often.
    weights = [2 if d in new else 1 for d in dishes]
    out = []
    for c in range(customers):
        if c < len(new) and (level in TUTORIAL_LEVELS or job == 1):
            out.append([new[c]])
            continue
        k = 1 if largest == 1 else r.choice([1, 1, 2] if largest == 2 else [1, 2, 2, 3])
        order = []
        while len(order) < k:
            dish = r.choices(dishes, weights)[0]
            if dish in ONCE_PER_ORDER and dish in order:
                continue
            order.append(dish)
        # The new dish comes again with the third and the fifth customer.
        if new and c in (2, 4) and not set(new) & set(order):
            order[0] = new[0]
        out.append(order)
    return out


def job(level, job, drawn):
    task, customers, largest, time, side, share, patience = JOBS[level][job - 1]
    o = orders(level, job, customers, largest)
    reachable = {"coins": sum(common.value(d) for x in o for d in x), "dishes": sum(len(x) for x in o),
                 "thumbs": customers}[task]
    target = max(5, round(reachable * share / 5) * 5) if task == "coins" else max(1, round(reachable * share))
    assert 0 < target <= reachable, f"level {level} job {job}: {task} {target} of {reachable}"
    needs = sorted({UNLOCK[n] for x in o for d in x for n in NEEDS[d]})
    return common.record(GP_NO, task, target, time, patience, side, job, needs, o)
