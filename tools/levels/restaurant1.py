"""Restaurant 1 (table 1, "GP_NO" 0): steak and tikka with salads and sauces, juice and cake."""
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
# Level at which each dish first appears in orders.
INTRO = {11: ["T1_A1", "T1_B1"], 12: ["T1_D1"], 13: ["T1_A2"], 14: ["T1_B2"], 15: ["T1_A3"], 16: ["T1_C1"],
         17: ["T1_B3"]}

common.register(INGREDIENT_PRICE, RECIPES)


def job(level, job, drawn):
    return drawn
