#!/usr/bin/env bash
# Which functions each fuzz target reaches: every target built with clang's
# source-based coverage (-fprofile-instr-generate -fcoverage-mapping) and
# the replay main, run on its corpus (the seeds of fuzz/corpus/<target>/ and
# what make fuzz found in build/fuzz/corpus/<target>/), its profile merged
# (llvm-profdata-14) and read (llvm-cov-14).
#   fuzz/coverage.sh [TARGET...]        (default: every target)
# For each target: build/fuzz-coverage/<target>.functions lists the
# functions of src/ it reached, with their counts, and the summary line
# gives how many functions and lines of src/ it reached.  Then the claims
# of fuzz/reaches.txt are checked: each function a target's comment says it
# runs must be among those it reached.  Exits 1 when any claim fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz-coverage
all=(key_decoder dictionary_loader split tanru line_editor program cli_input cli check long_tanru)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all[@]}")
for tool in clang++-14 llvm-profdata-14 llvm-cov-14 llvm-cxxfilt-14 python3; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "fuzz-coverage: $tool is not installed (scripts/install-deps.sh fuzz installs it)" >&2; exit 2; }
done

flags="-fprofile-instr-generate -fcoverage-mapping"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKV_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
bash scripts/quiet-build.sh "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]/%/_replay}"

failed=0
for t in "${targets[@]}"; do
  program="$build/fuzz/${t}_replay"
  rm -f "$build/$t".*.profraw
  corpora=("fuzz/corpus/$t")
  [[ -d "build/fuzz/corpus/$t" ]] && [[ -n "$(ls -A "build/fuzz/corpus/$t")" ]] && corpora+=("build/fuzz/corpus/$t")
  LLVM_PROFILE_FILE="$build/$t.%p.profraw" "$program" "${corpora[@]}" >"$build/$t.log" 2>&1 ||
    { echo "$t: the replay failed (see $build/$t.log)"; failed=1; continue; }
  llvm-profdata-14 merge -sparse "$build/$t".*.profraw -o "$build/$t.profdata"
  rm -f "$build/$t".*.profraw
  llvm-cov-14 export -format=text -skip-expansions -instr-profile="$build/$t.profdata" "$program" \
    >"$build/$t.json"
  inputs=$(sed -n 's/^\([0-9]*\) inputs replayed$/\1/p' "$build/$t.log")
  python3 - "$t" "$build" "$PWD/src/" "${inputs:-?}" <<'PY' || failed=1
import json, re, subprocess, sys
target, build, src, inputs = sys.argv[1:5]
data = json.load(open(f"{build}/{target}.json"))["data"][0]
names, counts = [], []
for f in data["functions"]:
    if not any(name.startswith(src) for name in f["filenames"]):
        continue
    # A function of internal linkage is named "file.cpp:_Z...".
    names.append(f["name"].split(":", 1)[-1])
    counts.append(f["count"])
demangled = subprocess.run(["llvm-cxxfilt-14"], input="\n".join(names), capture_output=True,
                           text=True, check=True).stdout.split("\n")
# kv::LoadDictionary[abi:cxx11](...) is named kv::LoadDictionary(...).
demangled = [re.sub(r"\[abi:[^]]*\]", "", d) for d in demangled]
reached = sorted({(d, c) for d, c in zip(demangled, counts) if c > 0})
with open(f"{build}/{target}.functions", "w") as out:
    for d, c in reached:
        out.write(f"{c}\t{d}\n")
lines = {"count": 0, "covered": 0}
for f in data["files"]:
    if f["filename"].startswith(src):
        lines["count"] += f["summary"]["lines"]["count"]
        lines["covered"] += f["summary"]["lines"]["covered"]
share = 100.0 * lines["covered"] / max(lines["count"], 1)
print(f"{target:<18} {inputs:>6} inputs  {len(reached):>4} of {len(set(demangled)):>4} functions of src/ "
      f"reached  lines {share:5.1f}%  ({build}/{target}.functions)")
names_reached = {d for d, _ in reached}
missing = []
for line in open("fuzz/reaches.txt"):
    fields = line.split(None, 1)
    if not fields or fields[0].startswith("#") or fields[0] != target:
        continue
    claim = fields[1].strip()
    if not any(n == claim or n.startswith(claim + "(") or n.startswith(claim + "<") for n in names_reached):
        missing.append(claim)
for claim in missing:
    print(f"  {target}: claims to reach {claim}, which it never ran")
sys.exit(1 if missing else 0)
PY
done
exit "$failed"
