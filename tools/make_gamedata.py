#!/usr/bin/env python3
"""Writes assets/data/GameData.json, the level table: 90 levels of three jobs each."""
import json, random

rng = random.Random(20250101)

PRICES = {  # default coins per dish, as the validator computes them
}

def restaurant(level):
    if level <= 10: return 3
    if level <= 30: return 0
    if level <= 50: return 1
    return 2

# Level at which each dish first appears in orders.
INTRO = {
    3: {1: ["T4_A1"], 2: ["T4_A2"], 3: ["T4_A5"], 4: ["T4_A7"], 5: ["T4_B1"], 6: ["T4_A6"], 7: ["T4_A8"]},
    0: {11: ["T1_A1", "T1_B1"], 12: ["T1_D1"], 13: ["T1_A2"], 14: ["T1_B2"], 15: ["T1_A3"], 16: ["T1_C1"],
        17: ["T1_B3"]},
    1: {31: ["T2_A1", "T2_B1"], 32: ["T2_D1"], 33: ["T2_A2"], 34: ["T2_B2"], 35: ["T2_A3"], 36: ["T2_C1"],
        37: ["T2_B3"]},
    2: {51: ["T3_A1"], 52: ["T3_E1"], 53: ["T3_B1"], 55: ["T3_D1"], 56: ["T3_C1"], 58: ["T3_A2"], 59: ["T3_D2"],
        61: ["T3_C2"], 63: ["T3_B2"], 65: ["T3_A3"], 67: ["T3_D3"], 69: ["T3_C3"], 71: ["T3_D4"], 73: ["T3_B3"],
        75: ["T3_C4"], 77: ["T3_A4"], 79: ["T3_D5"], 81: ["T3_D6"], 83: ["T3_D7"], 85: ["T3_D8"]},
}
FIRST = {3: 1, 0: 11, 1: 31, 2: 51}
LAST = {3: 10, 0: 30, 1: 50, 2: 90}

INGREDIENT_PRICE = {
    "TABLE1_STEAK": 5, "TABLE1_TIKKA": 5, "TABLE1_CUCUMBER": 3, "TABLE1_TOMATO": 3, "TABLE1_RED_SAUCE": 3,
    "TABLE1_BROWN_SAUCE": 2, "TABLE1_JUICE": 6, "TABLE1_CAKE": 6,
    "TABLE2_OCTOPUS": 5, "TABLE2_LOBSTER": 5, "TABLE2_CUCUMBER": 3, "TABLE2_ONION": 1, "TABLE2_WHITE_SAUCE": 3,
    "TABLE2_PASTA": 2, "TABLE2_VEGI_CUP": 6, "TABLE2_JUICE": 6,
    "TABLE3_EMPANADA": 8, "TABLE3_SOUP_PLATE": 5, "TABLE3_GREEN_SAUCE": 5, "TABLE3_RED_SAUCE": 6,
    "TABLE3_CHICKEN": 12, "TABLE3_CORN": 8, "TABLE3_TOMATO": 8, "TABLE3_PIE": 10, "TABLE3_ICE_CREAM": 10,
    "TABLE3_PISTA": 5, "TABLE3_MANGO": 6, "TABLE3_STRAWBERRY": 6, "TABLE3_CREAM": 5, "TABLE3_PIE_MANGO": 6,
    "TABLE3_PIE_STRAWBERRY": 6, "TABLE3_JUICE": 10,
    "TABLE4_EGG": 5, "TABLE4_EGGBREADADDON": 3, "TABLE4_CHOCO": 3, "TABLE4_YELLOWJAM": 3, "TABLE4_SPRINKLES": 3,
    "TABLE4_STRAWBERRY": 3, "TABLE4_COFFEE": 6,
}
RECIPES = {
    "T1_A1": ["TABLE1_STEAK_PLATE", "TABLE1_STEAK"], "T1_A2": ["TABLE1_STEAK_PLATE", "TABLE1_CUCUMBER", "TABLE1_STEAK"],
    "T1_A3": ["TABLE1_STEAK_PLATE", "TABLE1_CUCUMBER", "TABLE1_STEAK", "TABLE1_BROWN_SAUCE"],
    "T1_B1": ["TABLE1_TIKKA_PLATE", "TABLE1_TIKKA"], "T1_B2": ["TABLE1_TIKKA_PLATE", "TABLE1_TOMATO", "TABLE1_TIKKA"],
    "T1_B3": ["TABLE1_TIKKA_PLATE", "TABLE1_TOMATO", "TABLE1_TIKKA", "TABLE1_RED_SAUCE"],
    "T1_C1": ["TABLE1_CAKE"], "T1_D1": ["TABLE1_JUICE"],
    "T2_A1": ["TABLE2_OCTOPUS"], "T2_A2": ["TABLE2_CUCUMBER", "TABLE2_OCTOPUS"],
    "T2_A3": ["TABLE2_CUCUMBER", "TABLE2_OCTOPUS", "TABLE2_ONION"], "T2_B1": ["TABLE2_LOBSTER"],
    "T2_B2": ["TABLE2_LOBSTER", "TABLE2_WHITE_SAUCE"], "T2_B3": ["TABLE2_PASTA", "TABLE2_LOBSTER", "TABLE2_WHITE_SAUCE"],
    "T2_C1": ["TABLE2_VEGI_CUP"], "T2_D1": ["TABLE2_JUICE"],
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
    "T4_A1": ["TABLE4_EGG"], "T4_A2": ["TABLE4_EGGBREADADDON", "TABLE4_EGG"],
    "T4_A5": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_CHOCO"], "T4_A6": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_YELLOWJAM"],
    "T4_A7": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_YELLOWJAM", "TABLE4_SPRINKLES"],
    "T4_A8": ["TABLE4_EGGBREADADDON", "TABLE4_EGG", "TABLE4_CHOCO", "TABLE4_STRAWBERRY"], "T4_B1": ["TABLE4_COFFEE"],
}

def value(dish):
    return sum(INGREDIENT_PRICE.get(i, 0) for i in RECIPES[dish])

def pool(level):
    r = restaurant(level)
    dishes = []
    for l in sorted(INTRO[r]):
        if l <= level: dishes += INTRO[r][l]
    new = INTRO[r].get(level, [])
    return dishes, new

def make_job(level, job):
    r = restaurant(level)
    progress = (level - FIRST[r]) / max(1, LAST[r] - FIRST[r])  # 0..1 within the restaurant
    dishes, new = pool(level)
    customers = 5 + round(progress * 6) + (job - 1) * 2
    max_orders = 1 if level < FIRST[r] + 3 else (2 if progress < 0.5 else 3)
    if level == FIRST[r] and job == 1:
        max_orders = 1
    orders = []
    for c in range(customers):
        k = 1 if max_orders == 1 else rng.choice([1, 1, 2] if max_orders == 2 else [1, 2, 2, 3])
        # The first customers of a level meet its new dishes first.
        first = new[c] if c < len(new) else None
        order = [first] if first else []
        while len(order) < k:
            order.append(rng.choice(dishes))
        orders.append(order)
    total_dishes = sum(len(o) for o in orders)
    total_value = sum(value(d) for o in orders for d in o)
    task = [0, 1, 2][(level + job) % 3] if not (level == FIRST[r] and job == 1) else 0
    record = {"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 0}
    if task == 0:
        record["Coins"] = max(5, round(total_value * (0.55 + 0.1 * progress) / 5) * 5)
    elif task == 1:
        record["Dishes"] = max(1, round(total_dishes * (0.6 + 0.15 * progress)))
    else:
        record["Thumbs Up"] = max(1, round(customers * (0.5 + 0.2 * progress)))
    record["Key"] = 1 if job == 1 else 0
    record["Customer Time"] = round(60 - 15 * progress)
    side = 0
    if level >= FIRST[r] + 2 and job == 3:
        side = 1 + (level % 3)
    record["Side Target Number"] = side
    record["GP_NO"] = r
    if job == 2 and level >= FIRST[r] + 1:
        record["Time"] = customers * 12
    record["Unlock Items"] = []
    record["Customers"] = [{f"Order {i + 1}": d for i, d in enumerate(o)} for o in orders]
    ordered = {k: record[k] for k in ["Time", "Dishes", "Thumbs Up", "Coins", "Key", "Customer Time",
                                      "Side Target Number", "GP_NO", "Unlock Items", "Customers"]}
    return ordered

# --- Restaurant 4, levels 1 to 10: authored, not drawn from the shared stream ---------------
#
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


def t4_job(level, job):
    task, customers, largest, time, side, target, patience = T4_JOBS[level][job - 1]
    orders = t4_orders(level, job, customers, largest)
    reachable = {"coins": sum(value(d) for o in orders for d in o), "dishes": sum(len(o) for o in orders),
                 "thumbs": customers}[task]
    assert 0 < target <= reachable, f"level {level} job {job}: {task} {target} of {reachable}"
    record = {"Time": time, "Dishes": 0, "Thumbs Up": 0, "Coins": 0}
    record[{"coins": "Coins", "dishes": "Dishes", "thumbs": "Thumbs Up"}[task]] = target
    record["Key"] = 1 if job == 1 else 0
    record["Customer Time"] = patience
    record["Side Target Number"] = side
    record["GP_NO"] = 3
    needs = sorted({T4_UNLOCK[n] for o in orders for d in o for n in T4_NEEDS[d]})
    record["Unlock Items"] = needs
    record["Customers"] = [{f"Order {i + 1}": d for i, d in enumerate(o)} for o in orders]
    return record


levels = [[]]
for level in range(1, 91):
    if restaurant(level) == 3:
        # The generic jobs of these levels still take their draws, so that the other restaurants'
        # levels, drawn after them from the same stream, stay as they were.
        for job in (1, 2, 3):
            make_job(level, job)
        levels.append([[t4_job(level, job)] for job in (1, 2, 3)])
    else:
        levels.append([[make_job(level, job)] for job in (1, 2, 3)])

def dumps(v):
    return json.dumps(v, ensure_ascii=False)

out = ["[", " ["]
for li, level in enumerate(levels):
    last_level = li == len(levels) - 1
    if li == 0:
        out.append("  [],")
        continue
    out.append("  [")
    for ji, job in enumerate(level):
        rec = job[0]
        head = ", ".join(f"{dumps(k)}: {dumps(v)}" for k, v in rec.items() if k != "Customers")
        out.append(f"   [{{{head}, \"Customers\": [")
        for ci, cust in enumerate(rec["Customers"]):
            out.append("     " + dumps(cust) + ("," if ci < len(rec["Customers"]) - 1 else ""))
        out.append("   ]}]" + ("," if ji < len(level) - 1 else ""))
    out.append("  ]" + ("" if last_level else ","))
out.append(" ]")
out.append("]")
text = "\n".join(out) + "\n"
json.loads(text)
import os
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data", "GameData.json")
open(out, "w").write(text)
print(len(text), "bytes")
