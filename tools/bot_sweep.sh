#!/usr/bin/env bash
# The bot plays every job of levels 1 to 10, with no upgrades and no boosters, at full speed and at
# a human pace of 0.7 s between taps, each job on a fresh save. Prints the bot's JSON line for every
# job, a table of speeds, and a closing tally; exits 1 when a job was lost.
#
#   tools/bot_sweep.sh [--binary FILE] [--levels FIRST-LAST] [--delays "0 0.7"] [--seeds "1"]
#                      [--carry-save]
#
# --binary     the panquette to run (default: build/release/panquette, built first as run.sh does)
# --levels     the levels to play (default 1-10)
# --delays     the bot's seconds between taps, one sweep per value (default "0 0.7")
# --seeds      random seeds, one sweep per value (default "1")
# --carry-save one save for each sweep, jobs in order, as a player moves through them
set -euo pipefail
cd "$(dirname "$0")/.."

binary=""
first=1
last=10
delays="0 0.7"
seeds="1"
carry=0
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --levels) first=${2%-*}; last=${2#*-}; shift 2 ;;
    --delays) delays=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --carry-save) carry=1; shift ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "bot_sweep.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done

if [ -z "$binary" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANQUETTE_FRONTEND=ON >/dev/null
  cmake --build build/release -j "$(nproc)" --target panquette >/dev/null
  binary=build/release/panquette
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/panquette-sweep-XXXXXX")
trap 'rm -rf "$work"' EXIT
results=$work/results.jsonl

for seed in $seeds; do
  for delay in $delays; do
    save=()
    if [ "$carry" = 1 ]; then
      mkdir -p "$work/save-$seed-$delay"
      save=(--data-dir "$work/save-$seed-$delay")
    fi
    for level in $(seq "$first" "$last"); do
      for job in 1 2 3; do
        # Exit 3 is a lost job; the line tells how. Anything else is the game failing.
        set +e
        line=$("$binary" --headless --level "$level" --job "$job" --bot --bot-delay "$delay" --seed "$seed" \
          "${save[@]}")
        code=$?
        set -e
        if [ "$code" != 0 ] && [ "$code" != 3 ]; then
          line="{\"level\":$level,\"job\":$job,\"result\":\"exit $code\",\"bot_delay\":$delay,\"seed\":$seed}"
        fi
        echo "$line"
        echo "$line" >>"$results"
      done
    done
  done
done

python3 - "$results" <<'EOF'
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
won = [r for r in rows if r.get("result") == "success"]
lost = [r for r in rows if r.get("result") != "success"]
for delay in sorted({r.get("bot_delay") for r in rows}):
    part = [r for r in rows if r.get("bot_delay") == delay and "wall_ms" in r]
    game = sum(r["game_seconds"] for r in part)
    wall = sum(r["wall_ms"] for r in part) / 1000.0
    slowest = min((r["game_seconds"] / max(r["wall_ms"] / 1000.0, 1e-9) for r in part), default=0)
    print(f"delay {delay} s: {sum(1 for r in part if r['result'] == 'success')}/{len(part)} won, "
          f"{game:.0f} game s in {wall:.2f} wall s ({game / max(wall, 1e-9):.0f}x real time, slowest job {slowest:.0f}x)")
for r in lost:
    print(f"lost: level {r['level']} job {r['job']} delay {r.get('bot_delay')} seed {r.get('seed')}: {r['result']}")
print(f"sweep: {len(won)} passed, {len(lost)} failed")
sys.exit(1 if lost else 0)
EOF
