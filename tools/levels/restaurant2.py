"""Restaurant 2 (table 2, "GP_NO" 1): octopus and lobster with salads, pasta and sauce, vegetable cups
and juice, levels 31 to 50, authored."""
import random

from . import common

GP_NO = 1
FIRST, LAST = 31, 50

INGREDIENT_PRICE = {
    "TABLE2_OCTOPUS": 5, "TABLE2_LOBSTER": 5, "TABLE2_CUCUMBER": 3, "TABLE2_ONION": 1, "TABLE2_WHITE_SAUCE": 3,
    "TABLE2_PASTA": 2, "TABLE2_VEGI_CUP": 6, "TABLE2_JUICE": 6,
}
RECIPES = {
    "T2_A1": ["TABLE2_OCTOPUS"], "T2_A2": ["TABLE2_CUCUMBER", "TABLE2_OCTOPUS"],
    "T2_A3": ["TABLE2_CUCUMBER", "TABLE2_OCTOPUS", "TABLE2_ONION"], "T2_B1": ["TABLE2_LOBSTER"],
    "T2_B2": ["TABLE2_LOBSTER", "TABLE2_WHITE_SAUCE"], "T2_B3": ["TABLE2_PASTA", "TABLE2_LOBSTER", "TABLE2_WHITE_SAUCE"],
    "T2_C1": ["TABLE2_VEGI_CUP"], "T2_D1": ["TABLE2_JUICE"],
}
# Level at which each dish first appears in orders.
INTRO = {31: ["T2_A1", "T2_B1"], 32: ["T2_D1"], 33: ["T2_A2"], 34: ["T2_B2"], 35: ["T2_A3"], 36: ["T2_C1"],
         37: ["T2_B3"]}

common.register(INGREDIENT_PRICE, RECIPES)


# The kitchen is assets/scenes/"Kitchen 2.json" (tools/make_kitchen_scene.py, its layout in
# tools/kitchens/kitchen2.py). "Unlock Items" index its controller's unlockItemsbyLevel list, in this
# order:
UNLOCK = {"lobster": 0, "cucumber": 1, "sauce": 2, "onion": 3, "pasta": 4, "juice": 5, "cup": 6}
# What each dish needs beyond the octopus, its stove and its plate, which are always there. Every
# job lists every station its orders need (a save that starts at any job can play it).
NEEDS = {
    "T2_A1": [], "T2_A2": ["cucumber"], "T2_A3": ["cucumber", "onion"], "T2_B1": ["lobster"],
    "T2_B2": ["lobster", "sauce"], "T2_B3": ["lobster", "sauce", "pasta"], "T2_C1": ["cup"], "T2_D1": ["juice"],
}
# The levels whose every job opens with the tutorial (the kitchen's unlock-item tutorial levels);
# the first level's first job does too. Their first customers order the level's new dishes alone.
TUTORIAL_LEVELS = {32, 33, 34, 35, 36, 37}
# A customer takes one glass and one cup at most.
READY = {"T2_C1", "T2_D1"}

# Per level: customers of the first job (each later job one more), the largest order and the
# share of what the orders can earn that the task asks for. Designed for one stove and one plate of
# each kind, one glass and one cup holder (no upgrades). Level 35 asks for more than its neighbours:
# with their share its key job stayed far easier than theirs, however impatient its customers.
LEVELS = {
    31: (5, 1, 0.5), 32: (5, 1, 0.52), 33: (6, 1, 0.54), 34: (6, 2, 0.55), 35: (6, 2, 0.68), 36: (7, 2, 0.57),
    37: (7, 2, 0.58), 38: (7, 2, 0.59), 39: (8, 2, 0.6), 40: (8, 2, 0.61), 41: (8, 2, 0.62), 42: (9, 2, 0.63),
    43: (9, 3, 0.63), 44: (9, 3, 0.64), 45: (10, 3, 0.65), 46: (10, 3, 0.66), 47: (10, 3, 0.67), 48: (11, 3, 0.68),
    49: (11, 3, 0.69), 50: (11, 3, 0.7),
}
# A customer served late leaves without his thumbs-up: a thumbs-up task asks for this much less of
# what the job could give than the other tasks do.
THUMBS_SHARE_LESS = 0.2
# The third job carries the side target: it asks for this much less, so that it is no harder than
# the level's other jobs.
SIDE_TARGET_SHARE_LESS = 0.25

# Per level, the customers' patience ("Customer Time"; a customer of one dish gets a third of it, of
# two dishes half) of its three jobs and the clock of its second job in seconds. Set with the bot's
# difficulty curve (tools/bot_sweep.sh --curve): every job is won by a player who taps every second,
# and the slowest pace that still wins falls steadily from the first level to the last. A job whose
# side target is "no customer may get angry" fails on the first lost customer, and "no item may
# burn" makes a player wait for a free plate before cooking: those customers wait longer.
PATIENCE = {
    31: (100, 100, 100), 32: (65, 100, 100), 33: (85, 110, 218), 34: (120, 105, 80), 35: (58, 105, 105),
    36: (85, 105, 230), 37: (95, 110, 150), 38: (162, 110, 70), 39: (110, 110, 230), 40: (151, 110, 120),
    41: (115, 115, 92), 42: (99, 115, 228), 43: (76, 115, 100), 44: (80, 135, 120), 45: (82, 105, 290),
    46: (65, 120, 160), 47: (58, 120, 87), 48: (81, 125, 199), 49: (71, 100, 98), 50: (66, 125, 65),
}
CLOCK = {
    32: 96, 33: 112, 34: 112, 35: 112, 36: 128, 37: 128, 38: 110, 39: 144, 40: 144, 41: 144, 42: 160, 43: 160,
    44: 160, 45: 133, 46: 176, 47: 176, 48: 175, 49: 154, 50: 192,
}

# Per level, the share of the dishes the timed second job asks for where it differs from the level's
# share: with its clock and patience alone it stays easier than its level's other jobs.
TIMED_SHARE = {
    33: 0.84, 34: 0.8, 35: 0.66, 36: 0.77, 37: 0.76, 38: 0.64, 39: 0.7, 40: 0.81, 41: 0.82, 42: 0.68, 43: 0.73,
    45: 0.75, 46: 0.86, 47: 0.87, 48: 0.78, 50: 0.9,
}
# Likewise for the third job, before its side target's allowance: where its side target alone does
# not limit it, a small share would leave it far easier than the level's other jobs.
SIDE_JOB_SHARE = {
    34: 0.8, 37: 0.85, 38: 0.8, 40: 0.7,
}


def pool(level):
    return [d for l in sorted(INTRO) if l <= level for d in INTRO[l]]


def orders_of(level, job, customers, largest):
    r = random.Random(2000 + 10 * level + job)
    dishes = pool(level)
    new = INTRO.get(level, [])
    # The level's new dishes come twice as often.
    weights = [2 if d in new else 1 for d in dishes]
    opens_with_tutorial = level in TUTORIAL_LEVELS or (level == FIRST and job == 1)
    orders = []
    for c in range(customers):
        if c < len(new) and (opens_with_tutorial or job == 1):
            orders.append([new[c]])
            continue
        k = 1 if largest == 1 else r.choice([1, 1, 2] if largest == 2 else [1, 2, 2, 3])
        order = []
        while len(order) < k:
            dish = r.choices(dishes, weights)[0]
            if dish in READY and dish in order:
                continue
            order.append(dish)
        orders.append(order)
    return orders


def job(level, job, drawn):
    first_customers, largest, share = LEVELS[level]
    if job == 2:
        share = TIMED_SHARE.get(level, share)
    elif job == 3:
        share = SIDE_JOB_SHARE.get(level, share)
    customers = first_customers + job - 1
    orders = orders_of(level, job, customers, largest)
    task = ["coins", "dishes", "coins" if level % 2 == 0 or level == FIRST else "thumbs"][job - 1]
    reachable = {"coins": sum(common.value(d) for o in orders for d in o), "dishes": sum(len(o) for o in orders),
                 "thumbs": customers}[task]
    side = 1 + level % 3 if job == 3 and level >= FIRST + 2 else 0
    share -= (THUMBS_SHARE_LESS if task == "thumbs" else 0) + (SIDE_TARGET_SHARE_LESS if side else 0)
    target = max(1, round(reachable * share))
    if task == "coins":
        target = max(5, round(target / 5) * 5)
    assert 0 < target <= reachable, f"level {level} job {job}: {task} {target} of {reachable}"
    time = CLOCK.get(level, 0) if job == 2 else 0
    needs = sorted({UNLOCK[n] for o in orders for d in o for n in NEEDS[d]})
    return common.record(GP_NO, task, target, time, PATIENCE[level][job - 1], side, job, needs, orders)
