#!/usr/bin/env bash
# Fuzzes the game's file loaders with libFuzzer (clang), under AddressSanitizer and UBSan.
#
#   tools/fuzz.sh                      every target, an hour in all
#   tools/fuzz.sh --each 15            every target for 15 s (the short run of the test command)
#   tools/fuzz.sh --total 600 scene    one target for ten minutes
#
# Options: --each SECONDS (per target), --total SECONDS (shared by the targets; default 3600),
# --build DIR (default build/fuzz), --jobs N (build jobs; default 4). Findings are written to
# DIR/fuzz-findings/<target>/; copy one into fuzz/corpus/<target>/ once it is mended, so the replay
# tests keep it. Without clang the run is skipped with a note (exit 0).
set -euo pipefail
cd "$(dirname "$0")/.."

each=""
total=3600
build=build/fuzz
jobs=4
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --each) each=$2; shift 2 ;;
    --total) total=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
all=(level_table level_table_bake scene_bake tutorial_steps scene scene_template build_list colour_file text_resources script
     prefs_file cross_promotion remote_config ad_network notifications support_mail window_settings picture_file
     json_quick_parse)
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
for t in "${targets[@]}"; do
  [ -f "fuzz/${t}_fuzz.cpp" ] || { echo "fuzz.sh: no target '$t' (${all[*]})" >&2; exit 2; }
done
[ -n "$each" ] || each=$(( total / ${#targets[@]} ))
[ "$each" -ge 1 ] || each=1

cc=""; cxx=""
for v in 14 ""; do
  if command -v "clang++${v:+-$v}" >/dev/null && command -v "clang${v:+-$v}" >/dev/null; then
    cc="clang${v:+-$v}"; cxx="clang++${v:+-$v}"; break
  fi
done
if [ -z "$cxx" ]; then
  echo "fuzz.sh: clang not found; fuzzing skipped (the replay tests still run the seeds)"
  exit 0
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=$cc CXX=$cxx cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANQUETTE_FUZZ=ON \
  -DPANQUETTE_SANITIZE=ON -DPANQUETTE_BENCHMARKS=OFF -DPANQUETTE_FRONTEND=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

# Each target starts from its committed seeds, the shipped files it reads, and big seeds made here
# (deeply nested and long files would only bloat the repository).
big_seeds() {
  local out=$1 target=$2
  python3 - "$out" "$target" <<'EOF'
import os, sys
out, target = sys.argv[1], sys.argv[2]
n = 10000
def w(name, text):
    with open(os.path.join(out, "big-" + name), "w") as f:
        f.write(text)
deep_list = "[" * n + "]" * n
deep_record = '{"a": ' * n + "1" + "}" * n
numbers = "[" + ",".join(["1e308", "-4.9e-324", "18446744073709551615", "99999999999999999999"] * 5000) + "]"
if target == "scene":
    w("children.json", '{"objects": [' + '{"name": "A", "children": [' * n + "]}" * n + "]}")
    w("field.json", '{"objects": [{"name": "A", "components": [{"type": "Image", "color": ' + deep_record + "}]}]}")
    w("numbers.json", '{"objects": [{"name": "A", "components": [{"type": "Image", "color": ' + numbers + "}]}]}")
    w("wide.json", '{"objects": [' + ",".join('{"name": "C%d"}' % i for i in range(20000)) + "]}")
elif target == "scene_template":
    w("children.json", '{"name": "T", "children": [' + '{"name": "A", "children": [' * n + "]}" * n + "]}")
    w("field.json", '{"name": "T", "components": [{"type": "Text", "text": ' + deep_list + "}]}")
elif target == "build_list":
    w("deep.json", '{"scenes": [' + deep_list + "]}")
    w("entry.json", '{"scenes": ["A", ' + numbers + "]}")
    w("many.json", '{"scenes": [' + ",".join('"S%d"' % i for i in range(50000)) + "]}")
elif target in ("level_table", "tutorial_steps"):
    w("deep.json", "[[[], [" + deep_list + "]]]")
    w("numbers.json", "[[[], " + numbers + "]]")
elif target == "text_resources":
    w("deep.txt", "Fuzz\n" + deep_record)
    w("numbers.txt", "Fuzz\n" + numbers)
elif target == "script":
    w("long.txt", "advance 1\n" * 20000 + "tap " + "9" * 5000 + " 1\n")
EOF
}

shipped() {
  case "$1" in
    level_table) echo assets/data/GameData.json ;;
    level_table_bake) if [ -f "$build/GameData.baked" ]; then echo "$build/GameData.baked"; fi ;;
    scene_bake) if [ -f "$build/Scenes.baked" ]; then echo "$build/Scenes.baked"; fi ;;
    tutorial_steps) echo assets/data/TutorialSteps.json ;;
    scene) find assets/scenes -maxdepth 1 -name '*.json' ! -name build.json ;;
    scene_template) find assets/scenes/templates -name '*.json' 2>/dev/null ;;
    build_list) echo assets/scenes/build.json ;;
    text_resources) find assets/data -name '*.json' ;;
    remote_config) echo assets/data/RemoteConfigDefaults.json ;;
  esac
}

export PANQUETTE_QUIET=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
summary=()
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  findings="$build/fuzz-findings/$t"
  mkdir -p "$work" "$findings"
  cp -f fuzz/corpus/"$t"/* "$work"/
  while read -r f; do [ -n "$f" ] && cp -f "$f" "$work/shipped-$(basename "$f" | tr ' ' _)"; done < <(shipped "$t")
  big_seeds "$work" "$t"
  dict=fuzz/json.dict
  [ "$t" = colour_file ] && dict=""
  [ "$t" = picture_file ] && dict=""
  [ "$t" = level_table_bake ] && dict=""
  [ "$t" = scene_bake ] && dict=""
  [ "$t" = script ] && dict=fuzz/script.dict
  log="$build/fuzz-$t.log"
  echo "== fuzz_$t for ${each}s"
  rc=0
  "$build/fuzz/fuzz_$t" "$work" -max_total_time="$each" -timeout=20 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$findings/" ${dict:+-dict=$dict} >"$log" 2>&1 || rc=$?
  execs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo "?")
  if [ $rc -ne 0 ]; then
    failed=1
    summary+=("fuzz_$t: FAILED after $execs runs (rc $rc); see $log and $findings/")
    grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$log" | head -n 5 || true
  else
    summary+=("fuzz_$t: $execs runs in ${each}s, no finding")
  fi
done
printf '%s\n' "${summary[@]}"
exit $failed
