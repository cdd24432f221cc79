#!/usr/bin/env bash
# The library surface's headers (words.h and the headers of src/words it
# includes, transitively; the floor's own files may keep private ones) hold nothing of the engine:
# they include only standard headers and each other, and a program that
# uses every call compiles against them alone with the libc++ 13 that the
# WebAssembly build will use (when libc++-13-dev is installed; else that
# part is skipped and says so).
#   words_header_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_words_header.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

headers=()
pending=("$SOURCE_DIR/src/words/words.h")
while ((${#pending[@]} > 0)); do
  header=${pending[0]}
  pending=("${pending[@]:1}")
  [[ " ${headers[*]} " == *" $header "* ]] && continue
  [[ -f $header ]] || fail "${header#"$SOURCE_DIR"/} is included but missing"
  [[ -f $header ]] || continue
  headers+=("$header")
  while IFS= read -r name; do
    pending+=("$SOURCE_DIR/src/$name")
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"(words\/[^"]+)".*/\1/p' "$header")
done
((${#headers[@]} > 0)) || fail "no headers in src/words"
while IFS= read -r hit; do
  fail "${hit#"$SOURCE_DIR"/}: the library's headers include only standard headers and each other"
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${headers[@]}" | grep -vE '#[[:space:]]*include[[:space:]]*"words/')
while IFS= read -r hit; do
  fail "${hit#"$SOURCE_DIR"/}: an engine record in the library's headers"
done < <(grep -nwE 'WorkingRecords|TanruRecord|TanruComponent|CandidateList|Lexicon|ShortString|Text(1|5|20|30|80|255)|TurnError' \
  "${headers[@]}")

cat >"$work/use.cpp" <<'CPP'
#include "words/words.h"
// Every type and call of the surface, so that each is compiled.
int Use(kv::words::Engine& engine, kv::TextFile& file) {
  kv::words::Result<kv::words::SplitWord> split = engine.Split("gerzda");
  kv::words::SplitWord splitInto;
  std::optional<kv::words::Error> splitError = engine.Split("gerzda", splitInto);
  kv::words::Result<kv::words::Ranking> made = engine.Make({"dog", "nest"}, {.details = false});
  kv::words::Ranking into;
  const std::string_view words[] = {"dog", "nest"};
  std::optional<kv::words::Error> error = engine.Make(words, into);
  kv::words::Result<kv::words::Engine> byPath = kv::words::Engine::Open(std::string("x"), {.split = true});
  kv::words::Result<kv::words::Engine> byFile = kv::words::Engine::Open(file, "x");
  kv::words::Result<kv::words::Checked> checked = engine.Check("tosmabru");
  kv::words::RankedWords ranked;
  std::optional<kv::words::Error> rankedError = engine.Make(words, ranked, {.list = 3, .cmevla = true});
  std::optional<kv::words::Error> glossary = engine.UseGlossary("GLOSSARY.ENG");
  kv::words::Result<kv::words::Definition> defined = engine.Define("gerku");
  engine.SetRules({.bookNames = true});
  int n = static_cast<int>(engine.Warnings().size()) + (checked ? 1 : 0) + (rankedError ? 1 : 0) +
          (glossary ? 1 : 0) + (defined ? 1 : 0) + (engine.HasGlossary() ? 1 : 0);
  for (const kv::words::FormScoring& f : kv::words::ScoredForms()) n += f.weight + f.form.code;
  if (split) n += split.Value().lujvo.terms.length.points + static_cast<int>(split.Value().tanru.size());
  if (!made) n += static_cast<int>(made.Failure().message.size());
  return n + (error ? 1 : 0) + (splitError ? 1 : 0) + (byPath.Ok() ? 1 : 0) + (byFile.Ok() ? 1 : 0) +
         static_cast<int>(into.lujvo.size());
}
CPP
# The headers alone in a folder of their own: nothing else can be found.
mkdir -p "$work/include/words"
cp "${headers[@]}" "$work/include/words/"
libcxx13=/usr/lib/llvm-13/include/c++/v1
compiler=$(command -v clang++-14 || command -v clang++ || true)
if [[ -d $libcxx13 && -n $compiler ]]; then
  checks=$((checks + 1))
  "$compiler" -std=c++20 -nostdinc++ -isystem "$libcxx13" -Wall -Wextra -Werror -fsyntax-only \
    -I"$work/include" "$work/use.cpp" >"$work/log" 2>&1 ||
    fail "the headers do not compile with libc++ 13: $(head -5 "$work/log")"
else
  echo "skipped: the compile with libc++ 13 (needs clang++ and libc++-13-dev)"
fi

finish_checks "ok: the library's headers stand alone"
