"""Restaurant 2 (table 2, "GP_NO" 1): octopus and lobster with salads, pasta and sauce, vegetable cups
and juice."""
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


def job(level, job, drawn):
    return drawn
