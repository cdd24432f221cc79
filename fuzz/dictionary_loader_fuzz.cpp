// A dictionary of arbitrary bytes, or the real one with arbitrary bytes set
// into it (so that its lines cross the loader's 16 KiB buffer), read in
// pieces of any size, and started as each program starts it: the
// full-screen program's engine with the rafsi lookup, korvantelix-cli's
// split with the rafsi index and its make with the gismu index, on the
// library surface.
//
// Whatever the bytes: the load gives the same entries and the same message
// however the reads cut the file; the three starts fail alike, with the
// load's message, or all succeed; a started engine stays within its
// tables, and splits the first lujvo of two entries and makes the tanru
// of their keywords (and of their gismu, again and again, until make
// builds its gismu index) without breaking, the surface's split accepting
// every lujvo of two rafsi or more that the engine's own call accepts.
//
// The first byte: the size of the reads (0 for the whole file at once);
// the second: bit 0 set the bytes into the real dictionary, at the
// position the third and fourth bytes give.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_utils.h"
#include "fuzz_support.h"
#include "lexicon/dictionary_checks.h"
#include "lexicon/dictionary_loader.h"
#include "morphology/engine.h"
#include "morphology/lookups.h"
#include "morphology/translation.h"
#include "support/memory_text_file.h"
#include "words/words.h"

namespace {

using kv::fuzz::Require;

struct Load {
  kv::Dictionary dictionary;
  std::optional<std::string> error;
};

Load LoadInPieces(const std::string& bytes, std::size_t piece) {
  kv::MemoryTextFile file(bytes);
  file.ServeInPiecesOf(piece);
  Load load;
  load.error = kv::LoadDictionary(load.dictionary, kv::DictionaryCapacity, file);
  return load;
}

bool SameEntries(const kv::Dictionary& a, const kv::Dictionary& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 1; i <= a.Count(); ++i) {
    const kv::GismuEntry& x = a.Entry(i);
    const kv::GismuEntry& y = b.Entry(i);
    if (x.Keyword != y.Keyword || x.Gismu != y.Gismu) return false;
    for (int slot = 1; slot <= kv::RafsiSlotCount; ++slot) {
      if (x.Rafsi[slot] != y.Rafsi[slot] || x.Form[slot] != y.Form[slot]) return false;
    }
  }
  return true;
}

// How a start ended: its message, or nothing when it succeeded.
std::optional<std::string> Outcome(const std::optional<kv::StartError>& failed) {
  if (!failed) return std::nullopt;
  return failed->message.empty() ? "cannot be read" : failed->message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::fuzz::ByteReader in(data, size);
  const std::size_t piece = in.Byte();
  const bool intoReal = (in.Byte() & 1) != 0;
  const auto at = static_cast<std::uint16_t>(in.Int16());
  std::string bytes(in.Rest());
  if (intoReal) {
    const std::string& real = kv::fuzz::RealDictionaryBytes();
    const std::size_t where = static_cast<std::size_t>(at) * real.size() / 65536;
    bytes = real.substr(0, where) + bytes + real.substr(where);
  }

  const Load whole = LoadInPieces(bytes, 0);
  Require(whole.dictionary.Count() <= kv::DictionaryCapacity, "the dictionary stays within its capacity");
  if (!whole.error) (void)kv::DictionaryOddities(whole.dictionary);

  // As the full-screen program starts, its file read in the pieces.
  kv::Lexicon lexicon;
  kv::MemoryTextFile screenFile(bytes);
  screenFile.ServeInPiecesOf(piece);
  const std::optional<kv::StartError> started =
      kv::StartEngine(lexicon, screenFile, "RAFDATA.ENG", {.byRafsi = true, .byGismu = false});
  const std::optional<std::string> screen = Outcome(started);
  if (started && started->kind == kv::StartError::Kind::FileError) {
    Require(whole.error == started->message, "the load fails alike however the reads cut the file");
  } else {
    Require(!whole.error, "the load fails alike however the reads cut the file");
    Require(SameEntries(whole.dictionary, lexicon.dictionary),
            "the load takes the same entries in any pieces");
  }
  // As korvantelix-cli split and make start.
  kv::MemoryTextFile splitFile(bytes);
  kv::MemoryTextFile makeFile(bytes);
  kv::words::Result<kv::words::Engine> split =
      kv::words::Engine::Open(splitFile, "RAFDATA.ENG", {.split = true, .make = false});
  kv::words::Result<kv::words::Engine> make =
      kv::words::Engine::Open(makeFile, "RAFDATA.ENG", {.split = false, .make = true});
  const auto failure = [](const kv::words::Result<kv::words::Engine>& r) -> std::optional<std::string> {
    if (r) return std::nullopt;
    return r.Failure().message;
  };
  Require(failure(split) == screen && failure(make) == screen, "the programs accept the same files");
  if (whole.error) Require(screen.has_value(), "a file the load refuses is refused at start");
  if (screen) return 0;

  Require(lexicon.rafsiIndex.Count() <= kv::RafsiIndexCapacity, "the rafsi index stays within its capacity");
  if (whole.dictionary.Count() < 2) return 0;
  // A lujvo of the first rafsi of the first two entries, and their keywords.
  const kv::GismuEntry& first = whole.dictionary.Entry(1);
  const kv::GismuEntry& second = whole.dictionary.Entry(2);
  const std::string word = std::string(first.Rafsi[1].view()) + std::string(second.Rafsi[1].view());
  const kv::words::Result<kv::words::SplitWord> splitWord = split.Value().Split(word);
  kv::WorkingRecords work;
  kv::ClearTanru(work.Tanru, work.Candidates, kv::MaxTanruComponents);
  work.TypedWord = std::string_view(word);
  kv::TurnError error;
  kv::TranslateLujvo(lexicon, work, error);
  // The surface reads a word in small letters and without the blanks around it.
  const bool asTheEngineReadsIt = word.size() <= kv::Text80::Capacity && word == kv::TrimBlanks(word) &&
                                  word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
  // It accepts more (a hyphen not needed, more rafsi than the engine
  // reads) and refuses a lone rafsi that is no gismu, which the engine splits.
  if (asTheEngineReadsIt && !error.ErrorFlag && work.Tanru.Count >= 2) {
    Require(splitWord.Ok(), "the surface's split accepts the lujvo the engine's does");
  }
  const std::string_view keywords[] = {first.Keyword.view(), second.Keyword.view()};
  const kv::words::Result<kv::words::Ranking> made = make.Value().Make(keywords);
  if (made) Require(made.Value().lujvo.size() <= kv::MaxCandidates, "at most 32 lujvo listed");
  // The tanru of their gismu, again and again: past a few words looked up
  // as gismu, make builds the gismu index and finds them there.
  const std::string_view gismu[] = {first.Gismu.view(), second.Gismu.view()};
  for (int again = 0; again < 9; ++again) {
    const kv::words::Result<kv::words::Ranking> byGismu = make.Value().Make(gismu);
    Require(byGismu.Ok() || !byGismu.Failure().message.empty(), "a refusal says why");
  }
  return 0;
}
