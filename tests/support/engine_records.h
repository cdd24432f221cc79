// Hand-made dictionaries, index entries and tanru for the engine's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/dictionary.h"
#include "lexicon/rafsi_index.h"
#include "morphology/cluster_rules.h"
#include "morphology/tanru.h"

namespace kv::test {

// One rafsi slot: its text as stored and its form code.
struct Slot {
  std::string_view text;
  std::uint8_t form;
};

inline GismuEntry MakeEntry(std::string_view keyword, std::string_view gismu,
                            std::initializer_list<Slot> slots) {
  GismuEntry e;
  e.Keyword = keyword;
  e.Gismu = gismu;
  int k = 1;
  for (const Slot& s : slots) {
    e.Rafsi[static_cast<std::size_t>(k)] = s.text;
    e.Form[static_cast<std::size_t>(k)] = s.form;
    ++k;
  }
  return e;
}

inline Dictionary MakeDictionary(std::initializer_list<GismuEntry> entries) {
  Dictionary d;
  d.Entries.assign(entries.begin(), entries.end());
  return d;
}

// A dictionary whose entries carry only keywords, for the search.
inline Dictionary KeywordsOnly(const std::vector<std::string>& keywords) {
  Dictionary d;
  for (const std::string& k : keywords) d.Entries.push_back(MakeEntry(k, "", {}));
  return d;
}

// An index of the given rafsi, as they stand (no sort).
inline RafsiIndex RafsiOnly(const std::vector<std::string>& rafsi) {
  RafsiIndex index;
  std::int16_t n = 0;
  for (const std::string& r : rafsi) index.Items.push_back(RafsiIndexItem{Text5(r), ++n});
  return index;
}

// A tanru component with the given slots (the rest empty).
inline TanruComponent Component(std::initializer_list<Slot> slots) {
  TanruComponent c;
  int k = 1;
  for (const Slot& s : slots) {
    c.Rafsi[static_cast<std::size_t>(k)] = s.text;
    c.Form[static_cast<std::size_t>(k)] = s.form;
    ++k;
  }
  return c;
}

inline TanruRecord Tanru(std::initializer_list<TanruComponent> components) {
  TanruRecord t;
  for (const TanruComponent& c : components) t.Components[++t.Count] = c;
  return t;
}

// A tanru whose every component offers just one rafsi, in slot 1, chosen.
inline TanruRecord Chosen(std::initializer_list<Slot> rafsi) {
  TanruRecord t;
  for (const Slot& s : rafsi) {
    TanruComponent& c = t.Components[++t.Count];
    c.Rafsi[1] = s.text;
    c.Form[1] = s.form;
    c.ChosenSlot = 1;
  }
  return t;
}

inline ClusterTables LoadedClusters() {
  ClusterTables tables;
  InitClusterTables(tables);
  return tables;
}

// The tables as start-up fills them, made once for a whole test program.
inline const ClusterTables& Tables() {
  static const ClusterTables tables = LoadedClusters();
  return tables;
}

}  // namespace kv::test
