#include "support/mode_harness.h"

#include <stdexcept>

#include "morphology/cluster_rules.h"
#include "shell/rafsi_index.h"

namespace kv::testing {

void NoTextFile::Fail() { throw std::logic_error("a mode tried to read a file"); }

ModeHarness::ModeHarness(Dictionary dictionary)
    : state(Platform{console, keys, clock, random, pause, noFile}) {
  console.SetTextColor(3);
  InitClusterTables(state.clusters, state.TypedWord, state.TypedWordScore, state.TanruLineReserve);
  state.dictionary = std::move(dictionary);
  bool full = false;
  Text80 message;
  BuildRafsiIndex(state.dictionary, state.rafsiIndex, RafsiIndexCapacity, full, message);
  if (full) throw std::logic_error("the test dictionary overflows the rafsi index");
}

void ModeHarness::ChooseMenu(char choice) {
  switch (choice) {
    case '1':
      state.AnswerRow = 6;
      state.ListTopRow = 10;
      state.ListMaxShown = 20;
      break;
    case '2':
      state.InputTopRow = 10;
      state.ListTopRow = 2;
      state.ListMaxShown = 1;
      break;
    case '3':
      state.InputTopRow = 2;
      state.ListTopRow = 5;
      state.ListMaxShown = 32;
      break;
    default:
      break;
  }
}

std::string ModeHarness::Rows(int from, int to) const {
  std::string out;
  for (int r = from; r <= to; ++r) {
    out += console.RowText(r);
    if (r < to) out += '\n';
  }
  return out;
}

}  // namespace kv::testing
