/*
 * Reads the real dictionary from disk into one string, from which the small cut, the lexicon and
 * the library's engine are each made on first use and kept for the rest of the run. A file that
 * cannot be read throws, while one that does not load aborts through Require. The byte reader only
 * moves a view along the fuzz input, so that input must outlive the reader and the texts it hands
 * out.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/visible_text.h"
#include "support/memory_text_file.h"

namespace kv::fuzz {

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", property);
  // Unlike an exception, an abort cannot be swallowed by a catch in a target.
  std::abort();
}

bool ValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Piece piece = Utf8PieceAt(text);
    if (!piece.valid) return false;
    text.remove_prefix(piece.length);
  }
  return true;
}

namespace {

std::string ReadRealDictionary() {
  const std::string path = RealDictionaryPath();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  if (bytes.view().empty()) throw std::runtime_error(path + " is empty");
  return bytes.str();
}

std::string PickLines(const std::string& bytes) {
  static constexpr std::string_view Everyday[] = {"big", "class", "dog", "house", "more", "talk"};
  std::string picked;
  std::size_t number = 0;
  for (std::size_t at = 0; at < bytes.size(); ++number) {
    // A last line without a newline makes find return npos, which min turns into the index of the
    // last byte.
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size() - 1);
    const std::string_view line = std::string_view(bytes).substr(at, end + 1 - at);
    const std::string_view keyword = line.size() > 30 ? line.substr(30) : std::string_view{};
    bool everyday = false;
    // The carriage return must follow the word at once, so "big" does not also pick "bigger".
    for (std::string_view word : Everyday)
      everyday = everyday || keyword.substr(0, word.size() + 1) == std::string(word) + "\r";
    if (number % 8 == 0 || everyday) picked += line;
    at = end + 1;
  }
  return picked;
}

Lexicon BuildLexicon() {
  Lexicon lexicon;
  MemoryTextFile file(RealDictionaryBytes());
  const bool failed = StartEngine(lexicon, file).has_value();
  Require(!failed && lexicon.dictionary.Count() > 1000, "the real dictionary loads");
  return lexicon;
}

}  // namespace

std::string RealDictionaryPath() { return std::string(KV_DATA_DIR) + "/RAFDATA.ENG"; }

const std::string& RealDictionaryBytes() {
  // If the read throws, the static stays unset and the next call tries again.
  static const std::string bytes = ReadRealDictionary();
  return bytes;
}

const std::string& SmallDictionaryBytes() {
  static const std::string bytes = PickLines(RealDictionaryBytes());
  return bytes;
}

words::Engine& RealEngine() {
  static words::Engine engine = [] {
    MemoryTextFile file(RealDictionaryBytes());
    words::Result<words::Engine> opened = words::Engine::Open(file, "RAFDATA.ENG");
    Require(opened.Ok(), "the real dictionary opens");
    return std::move(opened).Value();
  }();
  return engine;
}

const Lexicon& RealLexicon() {
  static const Lexicon lexicon = BuildLexicon();
  return lexicon;
}

std::uint8_t ByteReader::Byte() {
  if (rest_.empty()) return 0;
  const auto b = static_cast<std::uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return b;
}

std::int16_t ByteReader::Int16() {
  const std::uint16_t low = Byte();
  const std::uint16_t high = Byte();
  // Low byte first: 0x34 then 0x12 gives 0x1234, and two 0xFF bytes give -1.
  return static_cast<std::int16_t>(low | (high << 8));
}

std::string_view ByteReader::Take(std::size_t n) {
  const std::string_view taken = rest_.substr(0, n);
  // Advances by what was taken, not by n, because remove_prefix past the end is undefined.
  rest_.remove_prefix(taken.size());
  return taken;
}

std::string_view ByteReader::Until(char end) {
  const std::size_t at = rest_.find(end);
  const std::string_view text = rest_.substr(0, at);
  rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
  return text;
}

}  // namespace kv::fuzz
