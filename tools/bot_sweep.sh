#!/usr/bin/env bash
# The bot plays every job of levels 1 to 10, with no upgrades and no boosters, at full speed and at
# a human pace of 0.7 s between taps, each job on a fresh save. Prints the bot's JSON line for every
# job, a table of speeds, and a closing tally; exits 1 when a job was lost.
#
#   tools/bot_sweep.sh [--binary FILE] [--levels FIRST-LAST] [--delays "0 0.7"] [--seeds "1"]
#                      [--carry-save]
#   tools/bot_sweep.sh --curve FILE.png [--binary FILE] [--levels FIRST-LAST] [--seeds "1 .. 20"]
#                      [--ladder "0.5 0.75 .. 3"] [--need N] [--parallel N]
#
# --binary     the panquette to run (default: build/release/panquette, built first as run.sh does)
# --levels     the levels to play (default 1-10)
# --delays     the bot's seconds between taps, one sweep per value (default "0 0.7")
# --seeds      random seeds, one sweep per value (default "1"; with --curve, 1 to 20)
# --carry-save one save for each sweep, jobs in order, as a player moves through them
# --curve      the difficulty curve instead: each job's slowest winning pace, the largest delay of
#              the ladder up to which the bot wins at least --need of the seeds at every step; one
#              line per job, the picture written to FILE.png, and the closing tally counts the jobs
#              that keep their restaurant's pace (levels 1-10 1.5 s, 11-30 1.2 s, 31-50 1 s,
#              51-90 0.7 s); exits 1 when one does not
# --ladder     the curve's delays, fastest first (default 0.5 to 3 in steps of 0.25)
# --need       wins a step needs (default: every seed but one)
# --parallel   processes at once (default 8); the sweep gives each a block of levels, which it
#              plays job after job
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."

binary=""
first=1
last=10
delays="0 0.7"
seeds="1"
carry=0
curve=""
ladder="0.5 0.75 1 1.25 1.5 1.75 2 2.25 2.5 2.75 3"
need=""
parallel=8
seeds_given=0
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --levels) first=${2%-*}; last=${2#*-}; shift 2 ;;
    --delays) delays=$2; shift 2 ;;
    --seeds) seeds=$2; seeds_given=1; shift 2 ;;
    --carry-save) carry=1; shift ;;
    --curve) curve=$2; [[ "$curve" = /* ]] || curve=$here/$curve; shift 2 ;;
    --ladder) ladder=$2; shift 2 ;;
    --need) need=$2; shift 2 ;;
    --parallel) parallel=$2; shift 2 ;;
    -h|--help) sed -n '2,/^[^#]/{/^#/p}' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "bot_sweep.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done

if [ -n "$curve" ]; then
  [ "$carry" = 0 ] || { echo "bot_sweep.sh: --carry-save does not go with --curve" >&2; exit 2; }
  [ "$seeds_given" = 1 ] || seeds=$(seq -s ' ' 1 20)
  nseeds=$(echo $seeds | wc -w)
  [ -n "$need" ] || need=$((nseeds > 1 ? nseeds - 1 : 1))
  [[ "$need" =~ ^[1-9][0-9]*$ ]] || { echo "bot_sweep.sh: $need is not a positive whole number" >&2; exit 2; }
  [ "$need" -le "$nseeds" ] || { echo "bot_sweep.sh: --need $need is more than the $nseeds seeds" >&2; exit 2; }
  for d in $ladder; do
    [[ "$d" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "bot_sweep.sh: ladder step $d is not a delay" >&2; exit 2; }
  done
  ladder=$(printf '%s\n' $ladder | sort -g -u | xargs)
  [ -n "$ladder" ] || { echo "bot_sweep.sh: the ladder is empty" >&2; exit 2; }
fi
[[ "$first" =~ ^[0-9]+$ && "$last" =~ ^[0-9]+$ ]] || { echo "bot_sweep.sh: --levels wants FIRST-LAST" >&2; exit 2; }
[[ "$parallel" =~ ^[1-9][0-9]*$ ]] || { echo "bot_sweep.sh: $parallel is not a positive whole number" >&2; exit 2; }

if [ -z "$binary" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANQUETTE_FRONTEND=ON >/dev/null
  cmake --build build/release -j "$(nproc)" --target panquette >/dev/null
  binary=build/release/panquette
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/panquette-sweep-XXXXXX")
trap 'rm -rf "$work"' EXIT
results=$work/results.jsonl

# One run of the bot, its JSON line written to a file of its own (runs go in parallel).
run_one() {
  local level=$1 job=$2 delay=$3 seed=$4 line code
  set +e
  line=$("$binary" --headless --level "$level" --job "$job" --bot --bot-delay "$delay" --seed "$seed")
  code=$?
  set -e
  if [ "$code" != 0 ] && [ "$code" != 3 ]; then
    line="{\"level\":$level,\"job\":$job,\"result\":\"exit $code\",\"bot_delay\":$delay,\"seed\":$seed}"
  fi
  echo "$line" >"$work/runs/$delay/$level-$job-$seed.json"
}

if [ -n "$curve" ]; then
  # Walk the ladder upwards: every job still winning plays the next step on every seed; a job
  # leaves the walk at the first step it loses.
  export binary work
  export -f run_one
  : >"$results"
  alive=$(for level in $(seq "$first" "$last"); do for job in 1 2 3; do echo "$level $job"; done; done)
  for delay in $ladder; do
    [ -n "$alive" ] || break
    echo "delay $delay s: $(echo "$alive" | wc -l) jobs" >&2
    mkdir -p "$work/runs/$delay"
    while read -r level job; do
      for seed in $seeds; do echo "$level $job $delay $seed"; done
    done <<<"$alive" | xargs -P "$parallel" -L 1 bash -c 'run_one "$@"' _
    cat "$work/runs/$delay"/*.json >>"$results"
    alive=$(python3 tools/difficulty_curve.py survivors "$results" --delay "$delay" --seeds "$nseeds" \
      --need "$need")
  done
  set +e
  python3 tools/difficulty_curve.py draw "$results" --ladder "$ladder" --levels "$first-$last" \
    --seeds "$nseeds" --need "$need" --out "$curve"
  exit $?
fi

# One process per block of levels of each sweep, several at once; with --carry-save one process per
# sweep, as its jobs share the save in order.
nlevels=$((last - first + 1))
nsweeps=$(($(echo $seeds | wc -w) * $(echo $delays | wc -w)))
block=$(((nlevels * nsweeps + parallel - 1) / parallel))
[ "$block" -le "$nlevels" ] || block=$nlevels
[ "$carry" = 0 ] || block=$nlevels
mkdir -p "$work/blocks"
plan=$work/plan.txt
: >"$plan"
for seed in $seeds; do
  for delay in $delays; do
    for ((from = first; from <= last; from += block)); do
      to=$((from + block - 1 > last ? last : from + block - 1))
      echo "$seed $delay $from $to" >>"$plan"
    done
  done
done

# The bot over levels FROM to TO, every job; its lines and its exit code in files of their own.
run_block() {
  local seed=$1 delay=$2 from=$3 to=$4 out code save=()
  out="$work/blocks/$seed-$delay-$from"
  if [ "$carry" = 1 ]; then
    mkdir -p "$work/save-$seed-$delay"
    save=(--data-dir "$work/save-$seed-$delay")
  fi
  set +e
  "$binary" --headless --bot --level "$from-$to" --job 1-3 --bot-delay "$delay" --seed "$seed" "${save[@]}" \
    >"$out.jsonl"
  code=$?
  set -e
  echo "$code" >"$out.code"
}
export binary work carry
export -f run_block
xargs -P "$parallel" -L 1 bash -c 'run_block "$@"' _ <"$plan"

# The lines in sweep order, then the tally. Exit 3 is a lost job; the line tells how. A job its
# process left without a line (the process failed or died) gets one with the process's exit code.
python3 - "$plan" "$work/blocks" <<'EOF'
import json, sys
rows = []
for entry in open(sys.argv[1]):
    seed, delay, first, last = entry.split()
    out = f"{sys.argv[2]}/{seed}-{delay}-{first}"
    code = open(out + ".code").read().strip()
    lines = {}
    for text in open(out + ".jsonl"):
        if text.strip():
            row = json.loads(text)
            lines[(row["level"], row["job"])] = text.strip()
    for level in range(int(first), int(last) + 1):
        for job in (1, 2, 3):
            line = lines.get((level, job)) or json.dumps(
                {"level": level, "job": job, "result": f"exit {code}", "bot_delay": float(delay), "seed": int(seed)},
                separators=(",", ":"))
            print(line)
            rows.append(json.loads(line))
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
