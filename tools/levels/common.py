"""What every restaurant's level rules share: dish values and the generic job drawer."""
import random

# Filled by each restaurant's module from its own tables.
INGREDIENT_PRICE = {}
RECIPES = {}

# The generic jobs are drawn from one stream in level order, so a restaurant that authors its own
# levels still takes its draws (make_gamedata.py draws every level) and the others stay as they were.
rng = random.Random(20250101)


def register(prices, recipes):
    INGREDIENT_PRICE.update(prices)
    RECIPES.update(recipes)


def value(dish):
    return sum(INGREDIENT_PRICE.get(i, 0) for i in RECIPES[dish])


def pool(module, level):
    dishes = []
    for l in sorted(module.INTRO):
        if l <= level: dishes += module.INTRO[l]
    new = module.INTRO.get(level, [])
    return dishes, new


def make_job(module, level, job):
    first, last, r = module.FIRST, module.LAST, module.GP_NO
    progress = (level - first) / max(1, last - first)  # 0..1 within the restaurant
    dishes, new = pool(module, level)
    customers = 5 + round(progress * 6) + (job - 1) * 2
    max_orders = 1 if level < first + 3 else (2 if progress < 0.5 else 3)
    if level == first and job == 1:
        max_orders = 1
    orders = []
    for c in range(customers):
        k = 1 if max_orders == 1 else rng.choice([1, 1, 2] if max_orders == 2 else [1, 2, 2, 3])
        # The first customers of a level meet its new dishes first.
        first_dish = new[c] if c < len(new) else None
        order = [first_dish] if first_dish else []
        while len(order) < k:
            order.append(rng.choice(dishes))
        orders.append(order)
    total_dishes = sum(len(o) for o in orders)
    total_value = sum(value(d) for o in orders for d in o)
    task = [0, 1, 2][(level + job) % 3] if not (level == first and job == 1) else 0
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
    if level >= first + 2 and job == 3:
        side = 1 + (level % 3)
    record["Side Target Number"] = side
    record["GP_NO"] = r
    if job == 2 and level >= first + 1:
        record["Time"] = customers * 12
    record["Unlock Items"] = []
    record["Customers"] = [{f"Order {i + 1}": d for i, d in enumerate(o)} for o in orders]
    ordered = {k: record[k] for k in ["Time", "Dishes", "Thumbs Up", "Coins", "Key", "Customer Time",
                                      "Side Target Number", "GP_NO", "Unlock Items", "Customers"]}
    return ordered


def record(gp_no, task, target, time, patience, side, job, unlock, orders):
    """A job's record in the table's key order, from an authored job's values."""
    out = {"Time": time, "Dishes": 0, "Thumbs Up": 0, "Coins": 0}
    out[{"coins": "Coins", "dishes": "Dishes", "thumbs": "Thumbs Up"}[task]] = target
    out["Key"] = 1 if job == 1 else 0
    out["Customer Time"] = patience
    out["Side Target Number"] = side
    out["GP_NO"] = gp_no
    out["Unlock Items"] = unlock
    out["Customers"] = [{f"Order {i + 1}": d for i, d in enumerate(o)} for o in orders]
    return out
