#include "support/mode_harness.h"

#include <stdexcept>

#include "morphology/cluster_rules.h"
#include "shell/rafsi_index.h"

namespace kv::testing {

Dictionary HandMadeDictionary() {
  return MakeDictionary({
      MakeEntry("BIG", "BARDA", {{"bra", 2}, {"   ", 0}, {"", 0}, {"bard", 5}, {"barda", 7}}),
      MakeEntry("CLASS", "KLESI", {{"   ", 0}, {"kle", 2}, {"lei", 3}, {"kles", 6}, {"klesi", 8}}),
      MakeEntry("DOG", "GERKU", {{"ger", 1}, {"   ", 0}, {"ge'u", 4}, {"gerk", 5}, {"gerku", 7}}),
      MakeEntry("MORE", "ZMADU", {{"   ", 0}, {"zma", 2}, {"mau", 3}, {"zmad", 6}, {"zmadu", 8}}),
      MakeEntry("NONE", "", {{"   ", 0}, {"   ", 0}, {"", 0}, {"    ", 0}, {"     ", 0}}),
      MakeEntry("NORTH AMERICAN", "BEMRO",
                {{"bem", 1}, {"   ", 0}, {"be'o", 4}, {"bemr", 5}, {"bemro", 7}}),
      MakeEntry("PLAN", "PLIPA", {{"pli", 2}, {"lau", 3}, {"pi'a", 4}, {"    ", 0}, {"     ", 0}}),
      MakeEntry("ZEAL", "ZBAZA", {{"zab", 1}, {"zba", 2}, {"za'a", 4}, {"zau", 3}, {"     ", 0}}),
  });
}

void ModeHarness::Draw(std::initializer_list<int> values) {
  for (int v : values) random.Push(v);
}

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
