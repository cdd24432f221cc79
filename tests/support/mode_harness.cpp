/*
 * Prepares a program state for mode tests from fake devices and a small dictionary. The
 * constructor fills the cluster tables, takes over the dictionary and then indexes its rafsi;
 * after that a test queues draws, picks a menu layout and reads console rows back as text. A file
 * call that reaches Fail, or an index that overflows, ends in a std::logic_error.
 */
#include "support/mode_harness.h"

#include <stdexcept>

#include "lexicon/rafsi_index.h"
#include "modes/mode_layout.h"
#include "morphology/cluster_rules.h"

namespace kv::test {

Dictionary HandMadeDictionary() {
  // The draw constants count on these positions: DOG stands third, so its draw is 2.
  return MakeDictionary({
      MakeEntry("BIG", "BARDA", {{"bra", 2}, {"   ", 0}, {"", 0}, {"bard", 5}, {"barda", 7}}),
      MakeEntry("CLASS", "KLESI", {{"   ", 0}, {"kle", 2}, {"lei", 3}, {"kles", 6}, {"klesi", 8}}),
      MakeEntry("DOG", "GERKU", {{"ger", 1}, {"   ", 0}, {"ge'u", 4}, {"gerk", 5}, {"gerku", 7}}),
      MakeEntry("MORE", "ZMADU", {{"   ", 0}, {"zma", 2}, {"mau", 3}, {"zmad", 6}, {"zmadu", 8}}),
      MakeEntry("NONE", "", {{"   ", 0}, {"   ", 0}, {"", 0}, {"    ", 0}, {"     ", 0}}),
      MakeEntry("NORTH AMERICAN", "BEMRO", {{"bem", 1}, {"   ", 0}, {"be'o", 4}, {"bemr", 5}, {"bemro", 7}}),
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
  InitClusterTables(state.lexicon.clusters);
  state.lexicon.dictionary = std::move(dictionary);
  TurnError full;
  // The index is built from the state's own dictionary, so the move above has to come first.
  BuildRafsiIndex(state.lexicon.dictionary, state.lexicon.rafsiIndex, RafsiIndexCapacity, full);
  if (full.ErrorFlag) throw std::logic_error("the test dictionary overflows the rafsi index");
}

void ModeHarness::ChooseMenu(char choice) { StoreLayoutOfChoice(state.layout, choice); }

std::string ModeHarness::Rows(int from, int to) const {
  std::string out;
  for (int r = from; r <= to; ++r) {
    out += console.RowText(r);
    if (r < to) out += '\n';
  }
  return out;
}

}  // namespace kv::test
