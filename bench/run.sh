#!/usr/bin/env bash
# Whole-process timings: median wall time and peak memory of five runs of each
# command, on the seeded test documents and on documents of many classes.
# usage: bench/run.sh [DOCUMENT_DIR]   (the documents are written there first)
set -euo pipefail
cd "$(dirname "$0")/.."
docs=${1:-/tmp/jsonvelmora-bench}
mkdir -p "$docs"
[ -f "$docs/api_100mb.json" ] || python3 ../shared/tools/make-test-documents.py "$docs"
[ -f "$docs/hostile_100k.json" ] && [ -f "$docs/deep_100k.json" ] || python3 bench/make_class_documents.py "$docs"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j2 --target jsonvelmora-cli rapidjson_null_reader stage_times window_times >/dev/null

# median wall seconds and peak KB of 5 runs
measure() {
  local label=$1; shift
  local walls=() peaks=() figures wall peak
  figures=$(mktemp)
  for _ in 1 2 3 4 5; do
    /usr/bin/time -o "$figures" -f '%e %M' "$@" >/dev/null 2>&1
    read -r wall peak < "$figures"
    walls+=("$wall"); peaks+=("$peak")
  done
  rm -f "$figures"
  wall=$(printf '%s\n' "${walls[@]}" | sort -g | sed -n 3p)
  peak=$(printf '%s\n' "${peaks[@]}" | sort -g | sed -n 3p)
  printf '%-44s %8s s %10s KB\n' "$label" "$wall" "$peak"
}

# The converter writing code (to /dev/null) beside RapidJSON's reader with a
# do-nothing handler on the same document, in turn (A B A B ...), so that a
# drift of the machine's speed moves both alike: median wall seconds and peak
# KB of each, and the median of the pairs' ratios.
# Goals: api_100mb at most 0.6 x the reader's time and 16 MiB whatever the
# size; wide_100k 8 x the reader's time and 60 MiB; deep_100k 0.5 s and
# 100 MiB; classes_10k 0.1 s.
# beside LABEL NAME_A NAME_B 'COMMAND_A' 'COMMAND_B' [RATIO_GOAL [PEAK_GOAL_KB]]:
# the two commands (each split into words) in turn, five times; with a goal,
# whether the median ratio and A's median peak are within it.
beside() {
  local label=$1 nameA=$2 nameB=$3 figures wall peak
  local -a commandA commandB
  read -r -a commandA <<< "$4"
  read -r -a commandB <<< "$5"
  local ratioGoal=${6:-} peakGoal=${7:-}
  local walls=() peaks=() refWalls=() refPeaks=() ratios=()
  figures=$(mktemp)
  for _ in 1 2 3 4 5; do
    /usr/bin/time -o "$figures" -f '%e %M' "${commandA[@]}" >/dev/null 2>&1
    read -r wall peak < "$figures"
    walls+=("$wall"); peaks+=("$peak")
    /usr/bin/time -o "$figures" -f '%e %M' "${commandB[@]}" >/dev/null 2>&1
    read -r wall peak < "$figures"
    refWalls+=("$wall"); refPeaks+=("$peak")
    ratios+=("$(awk -v a="${walls[-1]}" -v b="$wall" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')")
  done
  rm -f "$figures"
  med() { printf '%s\n' "$@" | sort -g | sed -n 3p; }
  local ratio peakA goal=''
  ratio=$(med "${ratios[@]}")
  peakA=$(med "${peaks[@]}")
  if [ -n "$ratioGoal" ]; then
    goal=$(awk -v r="$ratio" -v g="$ratioGoal" -v p="$peakA" -v pg="${peakGoal:-0}" 'BEGIN {
      met = r <= g && (pg == 0 || p <= pg)
      printf " | goal <= %s x%s: %s", g, (pg == 0 ? "" : ", <= " pg " KB"), (met ? "met" : "missed") }')
  fi
  printf '%-24s %s %6s s %9s KB | %s %6s s %9s KB | ratio %s%s\n' "$label" "$nameA" "$(med "${walls[@]}")" \
    "$peakA" "$nameB" "$(med "${refWalls[@]}")" "$(med "${refPeaks[@]}")" "$ratio" "$goal"
}
# The ratio and peak goals of a document, as beside takes them.
goalsOf() {
  case $1 in
    api_100mb) echo 0.6 16384 ;;
    wide_100k) echo 8 61440 ;;
  esac
}
for doc in api_100mb wide_100k deep_100k classes_10k; do
  read -r -a goals <<< "$(goalsOf "$doc")"
  beside "$doc" code reader "build-bench/jsonvelmora-cli --autosynthesize --declare-ivars $docs/$doc.json" \
    "build-bench/bench/rapidjson_null_reader $docs/$doc.json" "${goals[@]}"
done

# Edits: a project of 100,000 edits (a name for each member of wide_100k) beside
# the same project with none, so that the ratio is what applying the edits costs.
# Goal: at most 3 x the time of none (the cost grows linearly with the edits).
[ -f "$docs/edits_100000.jvproject" ] || python3 bench/make_edit_projects.py "$docs" 0 100000
beside "edits_100000" edits none "build-bench/jsonvelmora-cli --quiet --project $docs/edits_100000.jvproject" \
  "build-bench/jsonvelmora-cli --quiet --project $docs/edits_0.jvproject"

# The converter printing only the structure, beside the reader.
for doc in api_1mb api_10mb api_100mb api_100mb_pretty wide_100k; do
  f="$docs/$doc.json"
  beside "--tree: $doc" tree reader "build-bench/jsonvelmora-cli --tree $f" "build-bench/bench/rapidjson_null_reader $f"
done

# The converter and the window start themselves once more with glibc's heap on
# huge pages; the benches below run the core and the window in their own
# process, so they are started with the same setting.
hugepages=(env GLIBC_TUNABLES=glibc.malloc.hugetlb=1)

# Inside one process: parse, walks, defaults, generation.
for doc in classes_10k deep_100k wide_100k hostile_100k api_100mb; do
  echo "== stages: $doc"
  "${hugepages[@]}" build-bench/bench/stage_times "$docs/$doc.json"
done

# The window's steps, off screen, beside a plain text editor taking the one-line text;
# last, the source step's paste, Previous and word-wrap clicks on a 10 MB document of
# one string beside api_10mb, with the ratio and its goal (at most 1.5 x).
echo "== window"
"${hugepages[@]}" build-bench/bench/window_times --reference "$docs" 2>/dev/null
# Whole processes: the window shown and one paste.
for doc in api_10mb api_10mb_pretty api_100mb; do
  measure "window, one paste: $doc" "${hugepages[@]}" build-bench/bench/window_times --paste "$docs/$doc.json"
done
echo "== window, undo history: six pastes of api_10mb, then select all and delete"
"${hugepages[@]}" build-bench/bench/window_times --six-pastes "$docs/api_10mb.json" 2>/dev/null
