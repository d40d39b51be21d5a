"""Restaurant 3 (table 3, "GP_NO" 2): empanadas, soups, ice cream, pies and juice, levels 51 to 90,
authored."""
import random

from . import common

GP_NO = 2
FIRST, LAST = 51, 90

INGREDIENT_PRICE = {
    "TABLE3_EMPANADA": 8, "TABLE3_SOUP_PLATE": 5, "TABLE3_GREEN_SAUCE": 5, "TABLE3_RED_SAUCE": 6,
    "TABLE3_CHICKEN": 12, "TABLE3_CORN": 8, "TABLE3_TOMATO": 8, "TABLE3_PIE": 10, "TABLE3_ICE_CREAM": 10,
    "TABLE3_PISTA": 5, "TABLE3_MANGO": 6, "TABLE3_STRAWBERRY": 6, "TABLE3_CREAM": 5, "TABLE3_PIE_MANGO": 6,
    "TABLE3_PIE_STRAWBERRY": 6, "TABLE3_JUICE": 10,
}
RECIPES = {
    "T3_A1": ["TABLE3_EMPANADA"], "T3_A2": ["TABLE3_GREEN_SAUCE", "TABLE3_EMPANADA"],
    "T3_A3": ["TABLE3_RED_SAUCE", "TABLE3_EMPANADA"], "T3_A4": ["TABLE3_GREEN_SAUCE", "TABLE3_RED_SAUCE", "TABLE3_EMPANADA"],
    "T3_B1": ["TABLE3_SOUP_PLATE", "TABLE3_CHICKEN"], "T3_B2": ["TABLE3_SOUP_PLATE", "TABLE3_CORN"],
    "T3_B3": ["TABLE3_SOUP_PLATE", "TABLE3_TOMATO"], "T3_C1": ["TABLE3_ICE_CREAM"],
    "T3_C2": ["TABLE3_ICE_CREAM", "TABLE3_PISTA"], "T3_C3": ["TABLE3_ICE_CREAM", "TABLE3_MANGO"],
    "T3_C4": ["TABLE3_ICE_CREAM", "TABLE3_STRAWBERRY"], "T3_D1": ["TABLE3_PIE"], "T3_D2": ["TABLE3_PIE", "TABLE3_CREAM"],
    "T3_D3": ["TABLE3_PIE", "TABLE3_PIE_MANGO"], "T3_D4": ["TABLE3_PIE", "TABLE3_PIE_STRAWBERRY"],
    "T3_D5": ["TABLE3_PIE", "TABLE3_CREAM", "TABLE3_PIE_MANGO"], "T3_D6": ["TABLE3_PIE", "TABLE3_CREAM", "TABLE3_PIE_STRAWBERRY"],
    "T3_D7": ["TABLE3_PIE", "TABLE3_PIE_MANGO", "TABLE3_PIE_STRAWBERRY"],
    "T3_D8": ["TABLE3_PIE", "TABLE3_CREAM", "TABLE3_PIE_MANGO", "TABLE3_PIE_STRAWBERRY"], "T3_E1": ["TABLE3_JUICE"],
}
# Level at which each dish first appears in orders: one station or ingredient at a time, each with
# its hint on its level (the kitchen's tutorial levels), then the dishes that combine them.
INTRO = {51: ["T3_A1"], 52: ["T3_E1"], 53: ["T3_B1"], 55: ["T3_D1"], 56: ["T3_C1"], 58: ["T3_A2"], 59: ["T3_D2"],
         61: ["T3_C2"], 63: ["T3_B2"], 65: ["T3_A3"], 67: ["T3_D3"], 69: ["T3_C3"], 71: ["T3_D4"], 73: ["T3_B3"],
         75: ["T3_C4"], 77: ["T3_A4"], 79: ["T3_D5"], 81: ["T3_D6"], 83: ["T3_D7"], 85: ["T3_D8"]}
# Levels whose jobs open with a patient customer who orders the level's new dish alone (the
# kitchen's unlock-item tutorial levels, tools/kitchens/kitchen3.py).
TUTORIAL_LEVELS = {52, 53, 55, 56, 58, 59, 61, 63, 65, 67, 69, 71, 73, 75}

common.register(INGREDIENT_PRICE, RECIPES)

# The kitchen is assets/scenes/"Kitchen 3.json" (tools/make_kitchen_scene.py, its layout in
# tools/kitchens/kitchen3.py). "Unlock Items" index its controller's unlockItemsbyLevel list:
UNLOCK = {"juice": 0, "soup": 1, "steamer": 2, "pie": 3, "ice": 4, "green": 5, "cream": 6, "pista": 7, "corn": 8,
          "red": 9, "pie mango": 10, "mango": 11, "pie strawberry": 12, "tomato": 13, "strawberry": 14}
# What each dish needs beyond the empanada, its fryer and its plate, which are always there.
NEEDS = {
    "T3_A1": [], "T3_A2": ["green"], "T3_A3": ["red"], "T3_A4": ["green", "red"],
    "T3_B1": ["soup", "steamer"], "T3_B2": ["soup", "corn"], "T3_B3": ["soup", "tomato"],
    "T3_C1": ["ice"], "T3_C2": ["ice", "pista"], "T3_C3": ["ice", "mango"], "T3_C4": ["ice", "strawberry"],
    "T3_D1": ["pie"], "T3_D2": ["pie", "cream"], "T3_D3": ["pie", "pie mango"], "T3_D4": ["pie", "pie strawberry"],
    "T3_D5": ["pie", "cream", "pie mango"], "T3_D6": ["pie", "cream", "pie strawberry"],
    "T3_D7": ["pie", "pie mango", "pie strawberry"], "T3_D8": ["pie", "cream", "pie mango", "pie strawberry"],
    "T3_E1": ["juice"],
}

# The jobs rise steadily over the 40 levels, designed for one unit of every station (no upgrades):
# more customers, larger orders, less patience and larger shares of what the orders are worth. The
# three jobs of a level are a coins job, a job against the clock and a job with a side target.
SIDE_TARGETS = [1, 2, 3]  # no angry customer, nothing burnt, nothing thrown away


def progress(level):
    return (level - FIRST) / (LAST - FIRST)


def shape(level, job):
    """task, customers, largest order, side target, target share."""
    p = progress(level)
    customers = 5 + round(p * 6) + (1 if job == 3 else 0)
    largest = 1 if level < 54 else (2 if level < 70 else 3)
    share = 0.5 + 0.3 * p
    if level == FIRST and job == 1:
        return "coins", 4, 1, 0, 0.4
    if job == 1:
        return "coins", customers, largest, 0, COINS_SHARE.get(level, share)
    if job == 2:
        return "dishes", customers, largest, 0, TIMED_SHARE.get(level, share)
    side = SIDE_TARGETS[level % 3] if level >= FIRST + 3 else 0
    # A thumbs-up needs a customer served quickly: a smaller share of the customers than of the
    # coins.
    return "thumbs", customers, largest, side, 0.45 + 0.1 * p


# Per level, the customers' patience ("Customer Time") of its three jobs and the clock of its second
# job in seconds. Set with the bot's difficulty curve (tools/bot_sweep.sh --curve): the slowest pace
# that still wins falls steadily from about 3.5 s between taps on the first levels to about 1 s on
# the last, the hardest jobs of the game, while every job is won at 0.7 s. A job that fails on the
# first angry customer has more patience than its level's others, and the timed job's customers
# wait at least as long as the first job's.
PATIENCE = {
    51: (180, 180, 150), 52: (148, 148, 149), 53: (146, 146, 147), 54: (126, 144, 210), 55: (52, 92, 82),
    56: (58, 91, 111), 57: (67, 100, 220), 58: (72, 80, 85), 59: (56, 108, 113), 60: (57, 115, 178),
    61: (52, 115, 220), 62: (83, 83, 178), 63: (111, 127, 168), 64: (79, 79, 167), 65: (52, 123, 189),
    66: (52, 79, 169), 67: (58, 83, 153), 68: (80, 117, 149), 69: (115, 131, 187), 70: (113, 113, 140),
    71: (52, 80, 143), 72: (58, 110, 144), 73: (68, 80, 184), 74: (59, 106, 121), 75: (58, 68, 131),
    76: (53, 76, 118), 77: (66, 66, 117), 78: (64, 64, 144), 79: (74, 74, 133), 80: (61, 61, 100),
    81: (76, 76, 172), 82: (60, 96, 95), 83: (66, 68, 149), 84: (57, 57, 141), 85: (93, 93, 121),
    86: (80, 83, 137), 87: (91, 91, 135), 88: (61, 61, 144), 89: (78, 78, 101), 90: (57, 75, 104),
}
CLOCK = {
    51: 98, 52: 148, 53: 146, 54: 85, 55: 99, 56: 106, 57: 134, 58: 104, 59: 102, 60: 137, 61: 180, 62: 115,
    63: 216, 64: 134, 65: 210, 66: 109, 67: 142, 68: 170, 69: 124, 70: 124, 71: 174, 72: 147, 73: 118, 74: 131,
    75: 175, 76: 172, 77: 172, 78: 150, 79: 148, 80: 137, 81: 124, 82: 216, 83: 172, 84: 90, 85: 119, 86: 115,
    87: 99, 88: 141, 89: 116, 90: 136,
}

# Per level, the share of the dishes the timed second job asks for where it differs from the level's
# share: with its clock and patience alone it stays easier than its level's other jobs.
TIMED_SHARE = {
    54: 0.75, 55: 0.75, 56: 0.9, 57: 0.85, 58: 0.75, 59: 0.82, 60: 0.87, 61: 0.88, 62: 0.68, 63: 0.89, 65: 0.81,
    66: 0.82, 67: 0.82, 68: 0.83, 69: 0.84, 70: 0.85, 71: 0.85, 72: 0.86, 74: 0.88, 75: 0.88, 76: 0.85, 79: 0.82,
    80: 0.82, 83: 0.85, 85: 0.86, 86: 0.87, 88: 0.88, 90: 0.9,
}

# Per level, the share of the coins the first job asks for where it differs from the level's share:
# its first customers come before any of them can lose patience, so a small share is won at any pace.
COINS_SHARE = {
    58: 0.7, 60: 0.8, 61: 0.7,
}


def pool(level):
    return [d for l in sorted(INTRO) if l <= level for d in INTRO[l]]


def orders_of(level, job, customers, largest):
    r = random.Random(3000 + 10 * level + job)
    dishes = pool(level)
    new = INTRO.get(level, [None])[0]
    # Each kind of dish (empanada, soup, ice cream, pie, juice) comes about as often as another, so
    # the eight pies never crowd out the rest; the level's new dish comes twice as often.
    family = {d: d[:4] for d in dishes}
    size = {f: sum(1 for d in dishes if family[d] == f) for f in set(family.values())}
    weights = [(2 if d == new else 1) / size[family[d]] for d in dishes]
    orders = []
    for c in range(customers):
        if c == 0 and new and (level in TUTORIAL_LEVELS or job == 1):
            orders.append([new])
            continue
        k = 1 if largest == 1 else r.choice([1, 2, 2] if largest == 2 else [1, 2, 2, 3])
        order = []
        while len(order) < k:
            dish = r.choices(dishes, weights)[0]
            # One juice and one soup an order: the juicer and the soup line make them one at a time.
            if dish in order and (dish == "T3_E1" or dish.startswith("T3_B")):
                continue
            order.append(dish)
        if new and c in (2, 4) and new not in order:
            order[0] = new
        orders.append(order)
    return orders


def job(level, job, drawn):
    task, customers, largest, side, share = shape(level, job)
    orders = orders_of(level, job, customers, largest)
    reachable = {"coins": sum(common.value(d) for o in orders for d in o), "dishes": sum(len(o) for o in orders),
                 "thumbs": customers}[task]
    unit = 5 if task == "coins" else 1
    target = max(unit, round(reachable * share / unit) * unit)
    assert 0 < target <= reachable, f"level {level} job {job}: {task} {target} of {reachable}"
    needs = sorted({UNLOCK[n] for o in orders for d in o for n in NEEDS[d]})
    time = CLOCK[level] if job == 2 else 0
    return common.record(GP_NO, task, target, time, PATIENCE[level][job - 1], side, job, needs, orders)
