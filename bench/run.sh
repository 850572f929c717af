#!/usr/bin/env bash
# Whole-process timings: median wall time and peak memory of five runs of each
# command, on the seeded test documents and on documents of many classes.
# usage: bench/run.sh [DOCUMENT_DIR]   (the documents are written there first)
set -euo pipefail
cd "$(dirname "$0")/.."
docs=${1:-/tmp/jsonvelmora-bench}
mkdir -p "$docs"
[ -f "$docs/api_100mb.json" ] || python3 ../shared/tools/make-test-documents.py "$docs"
[ -f "$docs/deep_10k.json" ] || python3 bench/make_class_documents.py "$docs"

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

for doc in api_1mb api_10mb api_100mb api_100mb_pretty wide_100k; do
  f="$docs/$doc.json"
  measure "reader, no-op handler: $doc" build-bench/bench/rapidjson_null_reader "$f"
  measure "converter --tree: $doc" build-bench/jsonvelmora-cli --tree "$f"
done
for doc in classes_10k deep_100k; do
  measure "converter, code: $doc" build-bench/jsonvelmora-cli --autosynthesize --declare-ivars "$docs/$doc.json"
done

# Inside one process: parse, walks, defaults, generation.
for doc in classes_10k deep_100k wide_100k api_100mb; do
  echo "== stages: $doc"
  build-bench/bench/stage_times "$docs/$doc.json"
done

# The window's steps, off screen, beside a plain text editor taking the one-line text.
echo "== window"
build-bench/bench/window_times --reference "$docs" 2>/dev/null
# Whole processes: the window shown and one paste.
for doc in api_10mb api_10mb_pretty api_100mb; do
  measure "window, one paste: $doc" build-bench/bench/window_times --paste "$docs/$doc.json"
done
echo "== window, undo history: six pastes of api_10mb, then select all and delete"
build-bench/bench/window_times --six-pastes "$docs/api_10mb.json" 2>/dev/null
