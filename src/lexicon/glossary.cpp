#include "lexicon/glossary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kv {

namespace {

constexpr std::size_t Npos = std::string_view::npos;

// The fields of one line (without its LF), at most Max of them; the count
// says how many the line has, so that one too many is seen.
template <std::size_t Max>
struct Fields {
  std::string_view at[Max];
  std::size_t count = 0;
};

template <std::size_t Max>
Fields<Max> SplitFields(std::string_view line) {
  Fields<Max> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    if (fields.count < Max) fields.at[fields.count] = line.substr(0, tab);
    ++fields.count;
    if (tab == Npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::size_t FieldCountOf(char kind) { return kind == GlossaryLujvo ? 5 : 6; }

std::string_view WordOf(std::string_view line) { return line.substr(0, line.find('\t')); }

// The word as the file holds it.
std::string LookupKey(std::string_view word) {
  if (!word.empty() && word.front() == '.') word.remove_prefix(1);
  std::string key(word);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// The length of the UTF-8 sequence starting with these bytes, or 0 when
// they start none (overlong forms, surrogates and values past U+10FFFF too).
std::size_t Utf8Length(std::string_view bytes) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const auto follows = [&](std::size_t i) { return i < bytes.size() && (b(i) & 0xC0) == 0x80; };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!follows(1) || !follows(2)) return 0;
    if (lead == 0xE0 && b(1) < 0xA0) return 0;
    if (lead == 0xED && b(1) >= 0xA0) return 0;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!follows(1) || !follows(2) || !follows(3)) return 0;
    if (lead == 0xF0 && b(1) < 0x90) return 0;
    if (lead == 0xF4 && b(1) >= 0x90) return 0;
    return 4;
  }
  return 0;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

// True when every byte is printable ASCII, a TAB or an LF, as in the glossary
// the lists make: then no byte needs a closer look.  A loop the compiler
// can run many bytes at a time, for the whole file is checked before its
// first lookup.
bool PlainAscii(std::string_view bytes) {
  unsigned char odd = 0;
  for (const char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    odd |= static_cast<unsigned char>((c < 0x20 && c != '\t' && c != '\n') | (c >= 0x7F));
  }
  return odd == 0;
}

// One entry line: its bytes up to the LF, its TABs counted.
struct ScannedLine {
  std::string_view text;
  std::size_t tabs = 0;
  std::string error;  // what is wrong with its bytes
};

ScannedLine ScanLine(std::string_view rest, bool plain) {
  ScannedLine line;
  if (plain) {
    line.text = rest.substr(0, rest.find('\n'));
    unsigned tabs = 0;
    for (const char c : line.text) tabs += c == '\t' ? 1 : 0;
    line.tabs = tabs;
    return line;
  }
  std::size_t i = 0;
  for (; i < rest.size() && rest[i] != '\n';) {
    const auto c = static_cast<unsigned char>(rest[i]);
    if (c >= 0x20 && c < 0x7F) {
      ++i;
    } else if (c == '\t') {
      ++line.tabs;
      ++i;
    } else if (c < 0x80) {
      static constexpr char Hex[] = "0123456789ABCDEF";
      line.error = std::string("a control character (0x") + Hex[c >> 4] + Hex[c & 0xF] + ")";
      return line;
    } else if (const std::size_t length = Utf8Length(rest.substr(i)); length != 0) {
      i += length;
    } else {
      line.error = "bytes that are not UTF-8";
      return line;
    }
  }
  line.text = rest.substr(0, i);
  return line;
}

// What is wrong with the fields of one entry line, or nothing.
std::string CheckEntry(const ScannedLine& line) {
  if (line.tabs == 0) return "no kind after the word";
  const std::string_view word = WordOf(line.text);
  const std::string_view afterWord = line.text.substr(word.size() + 1);
  const std::string_view kind = afterWord.substr(0, afterWord.find('\t'));
  if (kind.size() != 1 ||
      (kind[0] != GlossaryGismu && kind[0] != GlossaryCmavo && kind[0] != GlossaryLujvo)) {
    return "unknown kind " + Quoted(kind) + " (g, c or l)";
  }
  const std::size_t fields = line.tabs + 1;
  if (fields != FieldCountOf(kind[0])) {
    return "a line of kind " + std::string(kind) + " has " + std::to_string(FieldCountOf(kind[0])) +
           " fields, this one " + std::to_string(fields);
  }
  if (word.empty()) return "no word";
  // The lookup would never find these.
  if (word.front() == '.') return "the word " + Quoted(word) + " begins with a dot";
  if (word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != Npos)
    return "the word " + Quoted(word) + " has capitals";
  return {};
}

std::string At(std::string_view name, std::size_t lineNo, const std::string& what) {
  return std::string(name) + ":" + std::to_string(lineNo) + ": " + what;
}

}  // namespace

GlossaryReading ReadGlossary(std::string bytes, std::string_view name) {
  GlossaryReading reading;
  const std::string_view all = bytes;
  const std::size_t headerEnd = all.find('\n');
  if (all.substr(0, headerEnd) != GlossaryHeader) {
    reading.error = std::string(name) + ": not a glossary: its first line is not " + Quoted(GlossaryHeader);
    return reading;
  }
  if (all.back() != '\n') {
    reading.error = std::string(name) + ": the last line has no line end (the file may be cut short)";
    return reading;
  }
  const std::size_t firstEntry = headerEnd + 1;
  std::string_view previous;  // the word and kind of the line before
  std::size_t lineNo = 1;
  const bool plain = PlainAscii(all.substr(firstEntry));
  for (std::size_t start = firstEntry; start < all.size();) {
    ++lineNo;
    const ScannedLine scanned = ScanLine(all.substr(start), plain);
    if (std::string what = scanned.error.empty() ? CheckEntry(scanned) : scanned.error; !what.empty()) {
      reading.error = At(name, lineNo, what);
      return reading;
    }
    const std::string_view line = scanned.text;
    // The word, its TAB and the kind letter: compared as bytes they sort as
    // the word first, since a TAB comes before any byte of a word.
    const std::string_view wordAndKind = line.substr(0, line.find('\t') + 2);
    if (wordAndKind < previous) {
      const std::string_view word = WordOf(line);
      reading.error =
          At(name, lineNo,
             word == WordOf(previous) ? "the entries of " + Quoted(word) + " are out of order (c, g, then l)"
                                      : Quoted(word) + " is out of order, after " + Quoted(WordOf(previous)));
      return reading;
    }
    if (wordAndKind == previous && wordAndKind.back() != GlossaryLujvo) {
      reading.error = At(name, lineNo, Quoted(WordOf(line)) + " is listed twice");
      return reading;
    }
    const bool root = wordAndKind.back() != GlossaryLujvo;
    if (root && !previous.empty() && WordOf(previous) == WordOf(line) && previous.back() != GlossaryLujvo) {
      reading.error = At(name, lineNo, Quoted(WordOf(line)) + " is both a gismu and a cmavo");
      return reading;
    }
    previous = wordAndKind;
    start += line.size() + 1;
  }
  reading.glossary = Glossary(std::move(bytes), firstEntry);
  return reading;
}

std::size_t Glossary::FirstNotBefore(std::string_view key) const {
  const std::string_view all = bytes_;
  // lo and hi are line starts: the lines before lo have smaller words, those
  // from hi on do not.
  std::size_t lo = firstEntry_;
  std::size_t hi = all.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    while (mid > lo && all[mid - 1] != '\n') --mid;
    const std::size_t end = all.find('\n', mid);
    if (WordOf(all.substr(mid, end - mid)) < key) {
      lo = end + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

std::size_t Glossary::Find(std::string_view word, char kind) const {
  const std::string key = LookupKey(word);
  const std::string_view all = bytes_;
  for (std::size_t start = FirstNotBefore(key); start < all.size();) {
    const std::size_t end = all.find('\n', start);
    const std::string_view line = all.substr(start, end - start);
    if (WordOf(line) != key) return Npos;
    if (line[key.size() + 1] == kind) return start;
    start = end + 1;
  }
  return Npos;
}

std::optional<WordGloss> Glossary::FindWord(std::string_view word) const {
  for (const char kind : {GlossaryCmavo, GlossaryGismu}) {
    const std::size_t start = Find(word, kind);
    if (start == Npos) continue;
    const std::string_view all = bytes_;
    const Fields<6> f = SplitFields<6>(all.substr(start, all.find('\n', start) - start));
    WordGloss gloss;
    gloss.Word = f.at[0];
    gloss.IsCmavo = kind == GlossaryCmavo;
    if (gloss.IsCmavo) {
      gloss.Selmaho = f.at[2];
      gloss.Keyword = f.at[3];
    } else {
      gloss.Keyword = f.at[2];
      gloss.Hint = f.at[3];
    }
    gloss.Definition = f.at[4];
    gloss.Notes = f.at[5];
    return gloss;
  }
  return std::nullopt;
}

std::vector<LujvoGloss> Glossary::FindLujvo(std::string_view word) const {
  std::vector<LujvoGloss> found;
  const std::string_view all = bytes_;
  for (std::size_t start = Find(word, GlossaryLujvo); start != Npos && start < all.size();) {
    const std::size_t end = all.find('\n', start);
    const Fields<5> f = SplitFields<5>(all.substr(start, end - start));
    if (f.at[1].front() != GlossaryLujvo || (!found.empty() && f.at[0] != found.front().Word)) break;
    found.push_back({std::string(f.at[0]), std::string(f.at[2]), std::string(f.at[3]), std::string(f.at[4])});
    start = end + 1;
  }
  return found;
}

bool Glossary::ListsLujvo(std::string_view word) const { return Find(word, GlossaryLujvo) != Npos; }

std::vector<std::string_view> Glossary::ListedLujvo() const {
  std::vector<std::string_view> words;
  const std::string_view all = bytes_;
  for (std::size_t start = firstEntry_; start < all.size();) {
    const std::size_t end = all.find('\n', start);
    const std::string_view line = all.substr(start, end - start);
    const std::string_view word = WordOf(line);
    // A lujvo listed twice has its lines next to each other.
    if (line[word.size() + 1] == GlossaryLujvo && (words.empty() || words.back() != word))
      words.push_back(word);
    start = end + 1;
  }
  return words;
}

GlossaryReading ReadGlossaryFile(const std::string& path) {
  GlossaryReading reading;
  const auto fail = [&](const std::string& what, int error) {
    reading.error = path + ": " + what;
    if (error != 0) reading.error += ": " + std::generic_category().message(error);
    return reading;
  };
  // Not blocking, so that a FIFO in its place is refused below instead of waited on.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail("cannot open the glossary", errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) return fail("cannot read the glossary", errno);
  if (!S_ISREG(status.st_mode)) return fail("the glossary is not a regular file", 0);
  if (static_cast<std::size_t>(status.st_size) > MaxGlossaryBytes) {
    return fail("too large for a glossary (" + std::to_string(status.st_size) + " bytes)", 0);
  }
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("cannot read the glossary", errno);
    if (n == 0) break;  // shrunk while read: what is there is checked as it is
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return ReadGlossary(std::move(bytes), path);
}

}  // namespace kv
