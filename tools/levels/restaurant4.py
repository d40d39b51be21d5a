"""Restaurant 4 (table 4, "GP_NO" 3): eggs with toppings and coffee, levels 1 to 10, authored."""
import random

from . import common

GP_NO = 3
FIRST, LAST = 1, 10

INGREDIENT_PRICE = {
    "TABLE4_EGG": 5, "TABLE4_EGGBREADADDON": 3, "TABLE4_CHOCO": 3, "TABLE4_YELLOWJAM": 3, "TABLE4_SPRINKLES": 3,
    "TABLE4_STRAWBERRY": 3, "TABLE4_COFFEE": 6,
}
RECIPES = {
    "T4_A1": ["TABLE4_EGG"], "T4_A2": ["TABLE4_EGGBREADADDON", "TABLE4_EGG"],
    "T4_A5": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_CHOCO"], "T4_A6": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_YELLOWJAM"],
    "T4_A7": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_YELLOWJAM", "TABLE4_SPRINKLES"],
    "T4_A8": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_CHOCO", "TABLE4_STRAWBERRY"], "T4_B1": ["TABLE4_COFFEE"],
}
# Level at which each dish first appears in orders (what the generic drawer would use).
INTRO = {1: ["T4_A1"], 2: ["T4_A2"], 3: ["T4_A5"], 4: ["T4_A7"], 5: ["T4_B1"], 6: ["T4_A6"], 7: ["T4_A8"]}

common.register(INGREDIENT_PRICE, RECIPES)

# The kitchen is assets/scenes/"Kitchen 4.json" (tools/make_kitchen_scene.py, its layout in
# tools/kitchens/kitchen4.py). "Unlock Items" index its controller's unlockItemsbyLevel list, in this order:
T4_UNLOCK = {"bread": 0, "chocolate": 1, "jam": 2, "sprinkles": 3, "coffee": 4, "strawberry": 5}
# What each dish needs beyond the egg, its stove and its plate, which are always there.
T4_NEEDS = {
    "T4_A1": [], "T4_A2": ["bread"], "T4_A5": ["bread", "chocolate"], "T4_A6": ["bread", "jam"],
    "T4_A7": ["bread", "jam", "sprinkles"], "T4_A8": ["bread", "chocolate", "strawberry"], "T4_B1": ["coffee"],
}
# Every job lists every station its orders need (a save that starts at any job can play it); a
# station whose unlock mark is already stored is simply marked again.
#
# The dishes come in the tutorial's order: egg (1), bread (2), chocolate (3), jam and sprinkles
# (4), coffee (5), then the two dishes without a hint chain, bread with jam (6) and bread with
# chocolate and strawberry (7). Levels 2 to 5 open every job with one patient tutorial customer who
# orders the level's new dish alone (the kitchen's unlock-item tutorial levels).
T4_NEW = {1: "T4_A1", 2: "T4_A2", 3: "T4_A5", 4: "T4_A7", 5: "T4_B1", 6: "T4_A6", 7: "T4_A8"}
T4_TUTORIAL_LEVELS = {2, 3, 4, 5}

# Per level and job: task ("coins", "dishes", "thumbs"), customers, largest order, time limit in
# seconds (0: the customers limit the job), side target, the task's target, and the customers'
# patience ("Customer Time"; a customer of one dish gets a third of it, of two dishes half).
# Designed for one egg stove, one egg plate and one coffee cup (no upgrades). The targets and
# patience were set with the bot's difficulty curve (tools/bot_sweep.sh --curve): every job is won
# by a player who taps every 1.5 s, and the slowest pace that still wins falls from about 3 s on
# level 1 to about 1.75 s on level 10. A job whose side target is "no customer may get angry"
# fails on the first lost customer, so its patience is larger.
T4_JOBS = {
    1: [("coins", 5, 1, 0, 0, 20, 90), ("dishes", 6, 1, 0, 0, 5, 90), ("coins", 7, 1, 0, 0, 25, 90)],
    2: [("coins", 6, 1, 0, 0, 25, 90), ("dishes", 7, 1, 75, 0, 4, 90), ("thumbs", 7, 1, 0, 0, 2, 90)],
    3: [("dishes", 7, 1, 0, 0, 4, 95), ("coins", 7, 1, 80, 0, 35, 95), ("coins", 8, 1, 0, 2, 40, 95)],
    4: [("coins", 7, 1, 0, 0, 45, 100), ("dishes", 8, 2, 110, 0, 6, 100), ("thumbs", 8, 1, 0, 3, 2, 100)],
    5: [("coins", 8, 2, 0, 0, 55, 100), ("dishes", 8, 2, 110, 0, 8, 100), ("coins", 8, 2, 0, 1, 35, 110)],
    6: [("dishes", 8, 2, 0, 0, 7, 115), ("coins", 9, 2, 120, 0, 65, 105), ("thumbs", 9, 2, 0, 2, 3, 115)],
    7: [("coins", 9, 2, 0, 0, 90, 110), ("dishes", 9, 2, 125, 0, 7, 110), ("coins", 9, 2, 0, 3, 75, 110)],
    8: [("thumbs", 9, 2, 0, 0, 3, 110), ("coins", 10, 2, 135, 0, 85, 110), ("dishes", 10, 2, 0, 1, 8, 280)],
    9: [("coins", 10, 3, 0, 0, 130, 115), ("dishes", 10, 2, 140, 0, 13, 115), ("coins", 10, 3, 0, 2, 130, 115)],
    10: [("dishes", 11, 3, 0, 0, 20, 120), ("coins", 11, 3, 150, 0, 105, 120), ("thumbs", 11, 2, 0, 3, 5, 120)],
}


def t4_pool(level):
    return [T4_NEW[l] for l in sorted(T4_NEW) if l <= level]


def t4_orders(level, job, customers, largest):
    r = random.Random(4000 + 10 * level + job)
    pool = t4_pool(level)
    new = T4_NEW.get(level)
    # The level's new dish comes twice as often; coffee never more than once in an order.
    weights = [2 if d == new else 1 for d in pool]
    orders = []
    for c in range(customers):
        if c == 0 and new and (level in T4_TUTORIAL_LEVELS or job == 1):
            orders.append([new])
            continue
        k = 1 if largest == 1 else r.choice([1, 1, 2] if largest == 2 else [1, 2, 2, 3])
        order = []
        while len(order) < k:
            dish = r.choices(pool, weights)[0]
            if dish == "T4_B1" and "T4_B1" in order:
                continue
            order.append(dish)
        # The new dish comes again with the third and the fifth customer.
        if new and c in (2, 4) and new not in order:
            order[0] = new
        orders.append(order)
    return orders


def job(level, job, drawn):
    task, customers, largest, time, side, target, patience = T4_JOBS[level][job - 1]
    orders = t4_orders(level, job, customers, largest)
    reachable = {"coins": sum(common.value(d) for o in orders for d in o), "dishes": sum(len(o) for o in orders),
                 "thumbs": customers}[task]
    assert 0 < target <= reachable, f"level {level} job {job}: {task} {target} of {reachable}"
    needs = sorted({T4_UNLOCK[n] for o in orders for d in o for n in T4_NEEDS[d]})
    return common.record(GP_NO, task, target, time, patience, side, job, needs, orders)
