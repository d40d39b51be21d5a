"""The level table's rules, one module per restaurant (restaurant1.py .. restaurant4.py).

Each module names its "GP_NO", its level range (FIRST to LAST), its dishes' recipes and prices and
the level each dish is first ordered at (INTRO), and builds a job with job(level, job, drawn):
`drawn` is the job the shared generic rules made for the level, which a restaurant whose levels are
not authored yet simply returns.
"""
from . import common, restaurant1, restaurant2, restaurant3, restaurant4

RESTAURANTS = [restaurant4, restaurant1, restaurant2, restaurant3]  # in play order


def of(level):
    """The module of the restaurant that plays `level`."""
    for module in RESTAURANTS:
        if module.FIRST <= level <= module.LAST:
            return module
    raise ValueError(f"no restaurant plays level {level}")
