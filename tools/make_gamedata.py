#!/usr/bin/env python3
"""Writes assets/data/GameData.json, the level table: 90 levels of three jobs each.

Each restaurant's level rules are a module of tools/levels/ (restaurant1.py .. restaurant4.py);
this tool draws the shared generic jobs in level order and asks the level's restaurant for its job.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels as restaurants  # noqa: E402
from levels import common  # noqa: E402

levels = [[]]
for level in range(1, 91):
    module = restaurants.of(level)
    # Every level takes its generic draws, so that a restaurant's authored levels leave the others'
    # jobs, drawn after them from the same stream, as they were.
    drawn = [common.make_job(module, level, job) for job in (1, 2, 3)]
    levels.append([[module.job(level, job, drawn[job - 1])] for job in (1, 2, 3)])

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
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data", "GameData.json")
open(out, "w").write(text)
print(len(text), "bytes")
