// What a paste of 100 KB costs before anything is drawn: the terminal's
// bytes decoded one at a time, as the real console reads them, and the
// keys typed into a field of the line editor on the screen model.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lineedit/input_form.h"
#include "lineedit/line_editor.h"
#include "terminal/key_decoder.h"
#include "terminal/text_screen.h"

namespace {

constexpr std::size_t PasteBytes = 100 * 1024;

// Words, with a line end after each when lines is true: every Enter ends
// the form and the next one begins.
std::string Paste(bool lines) {
  std::string paste;
  while (paste.size() < PasteBytes) paste += lines ? "gerku zdani\n" : "gerku zdani ";
  paste.resize(PasteBytes);
  return paste;
}

struct PasteOver : std::exception {};

// The bytes of the paste as the terminal's keyboard gives them.
class PastedKeyboard : public kv::Keyboard {
 public:
  explicit PastedKeyboard(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t ReadKey() override {
    while (keys_.empty()) {
      if (at_ == bytes_.size()) throw PasteOver{};
      for (const kv::DecodedInput& input :
           decoder_.Feed(bytes_.substr(at_++, 1), kv::InputEnd::MoreMayFollow)) {
        for (const char b : kv::KeyboardBytes(input.key)) keys_.push_back(static_cast<std::uint8_t>(b));
      }
    }
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  kv::KeyDecoder decoder_;
  std::deque<std::uint8_t> keys_;
};

// A keyword pane as the modes have it: 20 wide, so that most of a long
// paste rings the bell at a full field.
void TypeInto(benchmark::State& state, bool lines) {
  const std::string paste = Paste(lines);
  for (auto _ : state) {
    kv::TextScreen screen;
    PastedKeyboard keyboard(paste);
    kv::LineEditor editor(screen, keyboard);
    kv::InputForm form;
    form.fieldCount = 1;
    form.fields[1].row = 2;
    form.fields[1].width = 20;
    try {
      for (;;) {
        form.fields[1].text.Clear();
        editor.EditForm(form);
      }
    } catch (const PasteOver&) {
    }
    benchmark::DoNotOptimize(screen.Cell(1, 2));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PasteBytes));
}

void BM_PasteIntoAField(benchmark::State& state) { TypeInto(state, false); }
BENCHMARK(BM_PasteIntoAField)->Unit(benchmark::kMillisecond);

void BM_PasteOfLines(benchmark::State& state) { TypeInto(state, true); }
BENCHMARK(BM_PasteOfLines)->Unit(benchmark::kMillisecond);

// The decoder alone, on the paste inside an OSC that never ends: the
// string swallowed a byte at a time.
void BM_DecodeUnendedString(benchmark::State& state) {
  const std::string bytes = "\x1b]52;c;" + Paste(false);
  for (auto _ : state) {
    kv::KeyDecoder decoder;
    std::size_t keys = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      keys += decoder.Feed(std::string_view(bytes).substr(at, 1), kv::InputEnd::MoreMayFollow).size();
    }
    if (keys != 0) throw std::logic_error("a byte of the string came out as a key");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeUnendedString)->Unit(benchmark::kMillisecond);

}  // namespace
