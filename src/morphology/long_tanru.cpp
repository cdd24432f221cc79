#include "morphology/long_tanru.h"

#include <algorithm>
#include <array>
#include <limits>

#include "morphology/cmevla.h"
#include "morphology/rafsi_string.h"
#include "morphology/word_letters.h"

namespace kv {

char HyphenAtJunction(const ClusterTables& tables, std::size_t j, std::size_t count, std::uint8_t formA,
                      const char* a, std::uint8_t formB, const char* b) {
  switch (formA) {
    case FormCVC:
      return InPairSet(tables.Probes().ForbiddenPairs, a[2], b[0]) ||
                     InTripleSet(tables.Probes(), a[2], b[0], b[1])
                 ? 'y'
                 : '\0';
    case FormCVV:
    case FormCVhV:
      if (j == 0 && (count > 2 || formB != FormCCV)) return b[0] == 'r' ? 'n' : 'r';
      return '\0';
    case FormCVCC:
    case FormCCVC: return 'y';
    default: return '\0';
  }
}

namespace {

constexpr std::size_t RafsiLetters = Text5::Capacity;

// The score is additive once the length is not cut: the empty word's
// points, each rafsi's own, and each hyphen's cost (a letter and a hyphen).
constexpr int EmptyWordPoints = ScoreTerms::PointsForLength(0) + ScoreTerms::PointsForHyphens(0);
constexpr int LetterPoints = ScoreTerms::PointsForLength(1) - ScoreTerms::PointsForLength(0);
constexpr int HyphenPoints = LetterPoints + ScoreTerms::PointsForHyphens(1) - ScoreTerms::PointsForHyphens(0);

ScoreTerms TermsOfForm(std::uint8_t form) {
  ScoreTerms terms;
  const RafsiFormInfo& info = FormInfo(form);
  terms.Apostrophes = info.Apostrophe ? 1 : 0;
  terms.FormWeights = info.Weight;
  terms.Vowels = info.Vowels;
  return terms;
}

int FormPoints(std::uint8_t form) {
  const ScoreTerms t = TermsOfForm(form);
  return t.ApostrophePoints() + t.FormWeightPoints() + t.VowelPoints();
}

// One rafsi a part may give at its place, with what it adds to the score.
struct Option {
  std::array<char, RafsiLetters> letters;  // NUL past the end
  std::uint8_t length;
  std::uint8_t form;
  std::uint16_t slot;
  int points;  // its form's points less its letters' cost
};

Option MakeOption(const Text5& text, std::uint8_t form, std::uint16_t slot) {
  Option o{};
  for (std::size_t j = 0; j < RafsiLetters; ++j) o.letters[j] = text.At1(j + 1);
  o.length = static_cast<std::uint8_t>(text.size());
  o.form = form;
  o.slot = slot;
  o.points = FormPoints(form) + LetterPoints * static_cast<int>(text.size());
  return o;
}

// The state a lujvo carries from its start along the junctions: whether it
// still opens with a chain of CVC rafsi joined by initial pairs, with no
// hyphen yet after the first, so that a y after the first may still come.
enum ChainState : std::uint8_t { ChainOff = 0, ChainIntact = 1 };
constexpr std::size_t StateCount = 2;

// What one junction adds for one rafsi on each side, by the state before.
struct Edge {
  bool allowed;
  std::array<std::uint8_t, StateCount> next;
  std::array<int, StateCount> points;
};

char LujvoHyphen(const ClusterTables& tables, std::size_t j, std::size_t count, std::uint8_t formA,
                 const std::array<char, RafsiLetters>& a, std::uint8_t formB,
                 const std::array<char, RafsiLetters>& b) {
  return HyphenAtJunction(tables, j, count, formA, a.data(), formB, b.data());
}

bool NameShaped(const ClusterTables& tables, const PartRafsi& r) {
  return r.Form != FormEmpty && FormOfLetters(tables, r.Rafsi.view()) == r.Form;
}

bool NameSequenceAt(std::string_view text, std::size_t i) {
  return text.substr(i).starts_with("la") || text.substr(i).starts_with("doi");
}

// The last part's rafsi for a name: a consonant-final one, or a gismu form
// cut by its final vowel where no slot of the part holds the cut text.
std::optional<PartRafsi> LastNameRafsi(const ClusterTables& tables, const TanruPart& part, std::size_t k) {
  const PartRafsi& r = part[k];
  if (!SlotHoldsRafsi(r.Rafsi) || !NameShaped(tables, r)) return std::nullopt;
  if (r.Form == FormCVC || r.Form == FormCVCC || r.Form == FormCCVC) return r;
  if (r.Form != FormCVCCV && r.Form != FormCCVCV) return std::nullopt;
  const Text5 cut(r.Rafsi.view().substr(0, RafsiLetters - 1));
  for (const PartRafsi& other : part) {
    if (other.Rafsi == cut) return std::nullopt;
  }
  return PartRafsi{cut, r.Form == FormCVCCV ? std::uint8_t{FormCVCC} : std::uint8_t{FormCCVC}};
}

std::optional<PartRafsi> NameRafsi(const ClusterTables& tables, const TanruPart& part, std::size_t k,
                                   bool last) {
  if (last) return LastNameRafsi(tables, part, k);
  const PartRafsi& r = part[k];
  if (SlotHoldsRafsi(r.Rafsi) && NameShaped(tables, r) && r.Form != FormCVCCV && r.Form != FormCCVCV)
    return r;
  return std::nullopt;
}

// Whether the rafsi may stand in a name at all under the rules of la and
// doi.  Rafsi of their shapes begin with a consonant and hyphens are never l
// or d, so such a sequence lies within one rafsi; at its start, only the
// junction before it (or the start of the name) decides.
bool NameRafsiAllowed(const Text5& rafsi, bool first, NameRules rules) {
  if (!rules.ForbidLaDoi) return true;
  const std::string_view t = rafsi.view();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (NameSequenceAt(t, i) && (i == 0 ? first : !IsLojbanConsonant(t[i - 1]))) return false;
  }
  return true;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                           : a + b;
}

// One path through the layers so far: its score, the path it extends in the
// layer before, its option, and its place in the odometer's order among the
// paths of its layer (by its last option, then by the path it extends).
struct Entry {
  int score;
  int parent;
  int rank;
  std::uint16_t option;  // within its part
};

// The entries of one node of the layer before, each to gain the same points.
struct Stream {
  int at;
  int end;
  int gain;
};

// Takes up to k entries from sorted streams: a higher score first, an equal
// score in the odometer's order.
template <typename Emit>
void Merge(std::vector<Stream>& streams, const std::vector<Entry>& from, std::size_t k, Emit emit) {
  for (std::size_t taken = 0; taken < k; ++taken) {
    Stream* best = nullptr;
    int bestScore = 0;
    int bestRank = 0;
    for (Stream& st : streams) {
      if (st.at == st.end) continue;
      const Entry& x = from[static_cast<std::size_t>(st.at)];
      const int score = x.score + st.gain;
      if (best == nullptr || score > bestScore || (score == bestScore && x.rank < bestRank)) {
        best = &st;
        bestScore = score;
        bestRank = x.rank;
      }
    }
    if (best == nullptr) return;
    emit(best->at, bestScore);
    ++best->at;
  }
}

}  // namespace

// The layered graph of a tanru, one layer of options per part, and the k
// best paths through it: each node (option, chain state) keeps the k best
// paths that reach it, since what a path can still gain depends on its node
// alone, and the odometer's order of two paths through the same node is the
// order of the paths before it.
struct LongTanruFormer::Buffers {
  // The graph: every part's options together, and every junction's edges.
  std::vector<Option> options;
  std::vector<std::size_t> optionBegin;  // by part, and one past the last
  std::vector<std::uint8_t> startState;  // by option of the first part
  std::vector<Edge> edges;
  std::vector<std::size_t> edgeBegin;  // by junction: [a * options of part j + 1 + b]
  std::vector<int> endPoints;          // by option of the last part, in ChainIntact

  // The paths: entries of all layers together, nodes by global option.
  std::vector<Entry> entries;
  std::vector<std::size_t> entryBegin;  // by part
  std::vector<int> nodeBegin;
  std::vector<int> nodeCount;
  std::vector<std::uint64_t> nodePaths;
  std::vector<Stream> streams;
  std::vector<int> order;

  std::vector<std::uint16_t> choice;
  LongFormation formation;

  [[nodiscard]] std::size_t Parts() const { return optionBegin.size() - 1; }
  [[nodiscard]] std::size_t OptionCount(std::size_t part) const {
    return optionBegin[part + 1] - optionBegin[part];
  }
  [[nodiscard]] const Option& OptionAt(std::size_t part, std::size_t a) const {
    return options[optionBegin[part] + a];
  }

  void StartGraph(std::size_t n) {
    options.clear();
    optionBegin.assign(1, 0);
    startState.clear();
    edges.clear();
    edgeBegin.clear();
    endPoints.clear();
    optionBegin.reserve(n + 1);
  }
  void EndPart() { optionBegin.push_back(options.size()); }

  void LujvoGraph(const ClusterTables& tables, std::span<const TanruPart> parts);
  void CmevlaGraph(const ClusterTables& tables, std::span<const TanruPart> parts, NameRules rules);
  // Counts every path and keeps the k best, then spells each.
  template <typename Spell>
  void BestPaths(std::size_t k, Spell spell);
};

void LongTanruFormer::Buffers::LujvoGraph(const ClusterTables& tables, std::span<const TanruPart> parts) {
  const std::size_t n = parts.size();
  StartGraph(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      const PartRafsi& r = parts[i][k];
      if (MayStandInLujvo(r, i + 1 == n))
        options.push_back(MakeOption(r.Rafsi, r.Form, static_cast<std::uint16_t>(k)));
    }
    EndPart();
  }
  for (std::size_t a = 0; a < OptionCount(0); ++a) {
    startState.push_back(OptionAt(0, a).form == FormCVC ? ChainIntact : ChainOff);
  }
  const auto initialPair = [&](char x, char y) { return InPairSet(tables.Probes().InitialPairs, x, y); };
  for (std::size_t j = 0; j + 1 < n; ++j) {
    edgeBegin.push_back(edges.size());
    for (std::size_t ai = 0; ai < OptionCount(j); ++ai) {
      const Option& a = OptionAt(j, ai);
      for (std::size_t bi = 0; bi < OptionCount(j + 1); ++bi) {
        const Option& b = OptionAt(j + 1, bi);
        const char hyphen = LujvoHyphen(tables, j, n, a.form, a.letters, b.form, b.letters);
        Edge e{true, {ChainOff, ChainOff}, {}};
        e.points[ChainOff] = hyphen != '\0' ? HyphenPoints : 0;
        e.points[ChainIntact] = e.points[ChainOff];
        const bool joined = initialPair(a.letters[2], b.letters[0]);
        if (j == 0) {
          // A first rafsi with a y of its own gains nothing from the test.
          if (joined && hyphen == '\0') e.next[ChainIntact] = ChainIntact;
        } else if (a.form == FormCVC) {
          if (hyphen == 'y') {
            e.points[ChainIntact] += HyphenPoints;  // the first rafsi's y
          } else if (joined) {
            e.next[ChainIntact] = ChainIntact;
          }
        }
        edges.push_back(e);
      }
    }
  }
  for (std::size_t a = 0; a < OptionCount(n - 1); ++a) {
    const Option& o = OptionAt(n - 1, a);
    const bool y = n > 1 && o.form == FormCVCCV && initialPair(o.letters[2], o.letters[3]);
    endPoints.push_back(y ? HyphenPoints : 0);
  }
}

void LongTanruFormer::Buffers::CmevlaGraph(const ClusterTables& tables, std::span<const TanruPart> parts,
                                           NameRules rules) {
  const std::size_t n = parts.size();
  StartGraph(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      const std::optional<PartRafsi> r = NameRafsi(tables, parts[i], k, i + 1 == n);
      if (r && NameRafsiAllowed(r->Rafsi, i == 0, rules)) {
        options.push_back(MakeOption(r->Rafsi, r->Form, static_cast<std::uint16_t>(k)));
      }
    }
    EndPart();
  }
  startState.assign(OptionCount(0), ChainOff);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    edgeBegin.push_back(edges.size());
    for (std::size_t ai = 0; ai < OptionCount(j); ++ai) {
      const Option& a = OptionAt(j, ai);
      const char lastA = a.letters[a.length - 1];
      for (std::size_t bi = 0; bi < OptionCount(j + 1); ++bi) {
        const Option& b = OptionAt(j + 1, bi);
        const char hyphen = NameHyphen(tables, a.form, lastA, b.letters[0]);
        const char before = hyphen != '\0' ? hyphen : lastA;
        const std::string_view bText(b.letters.data(), b.length);
        const bool allowed = !(rules.ForbidLaDoi && NameSequenceAt(bText, 0) && !IsLojbanConsonant(before));
        const int points = hyphen != '\0' ? HyphenPoints : 0;
        edges.push_back(Edge{allowed, {ChainOff, ChainOff}, {points, points}});
      }
    }
  }
  endPoints.assign(OptionCount(n - 1), 0);
}

template <typename Spell>
void LongTanruFormer::Buffers::BestPaths(std::size_t k, Spell spell) {
  const std::size_t n = Parts();
  std::size_t listed = 0;
  formation.Formed = 0;
  const auto finish = [&] { formation.Best.resize(listed); };
  for (std::size_t i = 0; i < n; ++i) {
    if (OptionCount(i) == 0) return finish();
  }
  const std::size_t nodes = StateCount * options.size();
  entries.clear();
  entryBegin.assign(n + 1, 0);
  nodeBegin.assign(nodes, 0);
  nodeCount.assign(nodes, 0);
  nodePaths.assign(nodes, 0);
  const auto node = [&](std::size_t part, std::size_t option, std::size_t state) {
    return StateCount * (optionBegin[part] + option) + state;
  };

  for (std::size_t a = 0; a < OptionCount(0); ++a) {
    const std::size_t at = node(0, a, startState[a]);
    nodePaths[at] = 1;
    if (k == 0) continue;
    nodeBegin[at] = static_cast<int>(entries.size());
    nodeCount[at] = 1;
    entries.push_back(Entry{EmptyWordPoints + OptionAt(0, a).points, -1, static_cast<int>(a),
                            static_cast<std::uint16_t>(a)});
  }
  for (std::size_t j = 0; j + 1 < n; ++j) {
    entryBegin[j + 1] = entries.size();
    const std::size_t ma = OptionCount(j);
    const std::size_t mb = OptionCount(j + 1);
    for (std::size_t b = 0; b < mb; ++b) {
      const int optionPoints = OptionAt(j + 1, b).points;
      for (std::size_t t = 0; t < StateCount; ++t) {
        const std::size_t to = node(j + 1, b, t);
        streams.clear();
        for (std::size_t a = 0; a < ma; ++a) {
          const Edge& e = edges[edgeBegin[j] + a * mb + b];
          if (!e.allowed) continue;
          for (std::size_t s = 0; s < StateCount; ++s) {
            const std::size_t from = node(j, a, s);
            if (e.next[s] != t || nodePaths[from] == 0) continue;
            nodePaths[to] = SaturatingAdd(nodePaths[to], nodePaths[from]);
            streams.push_back(
                Stream{nodeBegin[from], nodeBegin[from] + nodeCount[from], e.points[s] + optionPoints});
          }
        }
        nodeBegin[to] = static_cast<int>(entries.size());
        Merge(streams, entries, k, [&](int parent, int score) {
          entries.push_back(Entry{score, parent, 0, static_cast<std::uint16_t>(b)});
        });
        nodeCount[to] = static_cast<int>(entries.size()) - nodeBegin[to];
      }
    }
    // The ranks of the new layer: by option, then by the rank of the path extended.
    int rank = 0;
    for (std::size_t b = 0; b < mb; ++b) {
      order.clear();
      for (std::size_t t = 0; t < StateCount; ++t) {
        const std::size_t at = node(j + 1, b, t);
        for (int e = nodeBegin[at]; e < nodeBegin[at] + nodeCount[at]; ++e) order.push_back(e);
      }
      std::sort(order.begin(), order.end(), [&](int x, int y) {
        return entries[static_cast<std::size_t>(entries[static_cast<std::size_t>(x)].parent)].rank <
               entries[static_cast<std::size_t>(entries[static_cast<std::size_t>(y)].parent)].rank;
      });
      for (const int e : order) entries[static_cast<std::size_t>(e)].rank = rank++;
    }
  }
  streams.clear();
  for (std::size_t a = 0; a < OptionCount(n - 1); ++a) {
    for (std::size_t s = 0; s < StateCount; ++s) {
      const std::size_t at = node(n - 1, a, s);
      formation.Formed = SaturatingAdd(formation.Formed, nodePaths[at]);
      streams.push_back(
          Stream{nodeBegin[at], nodeBegin[at] + nodeCount[at], s == ChainIntact ? endPoints[a] : 0});
    }
  }
  choice.resize(n);
  Merge(streams, entries, k, [&](int at, int score) {
    for (std::size_t j = n; j-- > 0;) {
      const Entry& e = entries[static_cast<std::size_t>(at)];
      choice[j] = OptionAt(j, e.option).slot;
      at = e.parent;
    }
    if (listed == formation.Best.size()) formation.Best.emplace_back();
    LongWord& word = formation.Best[listed];
    if (spell(choice, word)) {
      word.Score = score;  // the same as the spelled word's terms give
      ++listed;
    }
  });
  finish();
}

namespace {

// Text and terms of a word from its parts with their hyphens.
void Assemble(LongWord& w) {
  w.Word.clear();
  w.Terms = ScoreTerms{};
  for (const LongWordPart& part : w.Parts) {
    w.Word.append(part.Rafsi.view());
    const ScoreTerms t = TermsOfForm(part.Form);
    w.Terms.Apostrophes += t.Apostrophes;
    w.Terms.FormWeights += t.FormWeights;
    w.Terms.Vowels += t.Vowels;
    if (part.Hyphen != '\0') {
      w.Word.push_back(part.Hyphen);
      ++w.Terms.Hyphens;
    }
  }
  w.Terms.Length = static_cast<int>(w.Word.size());
  w.Score = w.Terms.Score();
}

bool SpellLujvoInto(const ClusterTables& tables, std::span<const TanruPart> parts,
                    std::span<const std::uint16_t> choice, LongWord& w) {
  const std::size_t n = parts.size();
  if (n == 0 || choice.size() != n) return false;
  w.Parts.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (choice[i] >= parts[i].size()) return false;
    const PartRafsi& r = parts[i][choice[i]];
    if (!MayStandInLujvo(r, i + 1 == n)) return false;
    w.Parts[i] = LongWordPart{r.Rafsi, r.Form, choice[i], '\0'};
  }
  const auto letters = [&](std::size_t i) {
    std::array<char, RafsiLetters> l{};
    for (std::size_t j = 0; j < RafsiLetters; ++j) l[j] = w.Parts[i].Rafsi.At1(j + 1);
    return l;
  };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    w.Parts[i].Hyphen =
        LujvoHyphen(tables, i, n, w.Parts[i].Form, letters(i), w.Parts[i + 1].Form, letters(i + 1));
  }
  if (w.Parts[0].Form == FormCVC) {
    // The chain of CVC rafsi joined by initial pairs from the start.
    bool intact = true;
    bool y = false;
    for (std::size_t i = 0; i + 1 < n && intact && !y; ++i) {
      // NOLINTNEXTLINE(bugprone-branch-clone): the rule's order: not CVC, a "y", no initial pair
      if (w.Parts[i].Form != FormCVC) {
        intact = false;
      } else if (i > 0 && w.Parts[i].Hyphen == 'y') {
        y = true;
      } else if (!InPairSet(tables.Probes().InitialPairs, w.Parts[i].Rafsi.At1(3),
                            w.Parts[i + 1].Rafsi.At1(1))) {
        intact = false;
      }
    }
    const Text5& last = w.Parts[n - 1].Rafsi;
    if (intact && !y && w.Parts[n - 1].Form == FormCVCCV) {
      y = InPairSet(tables.Probes().InitialPairs, last.At1(3), last.At1(4));
    }
    if (y) w.Parts[0].Hyphen = 'y';
  }
  Assemble(w);
  return true;
}

bool SpellCmevlaInto(const ClusterTables& tables, std::span<const TanruPart> parts,
                     std::span<const std::uint16_t> choice, NameRules rules, LongWord& w) {
  const std::size_t n = parts.size();
  if (n == 0 || choice.size() != n) return false;
  w.Parts.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (choice[i] >= parts[i].size()) return false;
    const std::optional<PartRafsi> r = NameRafsi(tables, parts[i], choice[i], i + 1 == n);
    if (!r) return false;
    w.Parts[i] = LongWordPart{r->Rafsi, r->Form, choice[i], '\0'};
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Text5& a = w.Parts[i].Rafsi;
    w.Parts[i].Hyphen = NameHyphen(tables, w.Parts[i].Form, a.At1(a.size()), w.Parts[i + 1].Rafsi.At1(1));
  }
  Assemble(w);
  return !(rules.ForbidLaDoi && ForbiddenNameSequence(w.Word) != std::string_view::npos);
}

}  // namespace

LongTanruFormer::LongTanruFormer(const ClusterTables& tables)
    : tables_(&tables), buffers_(std::make_unique<Buffers>()) {}

LongTanruFormer::~LongTanruFormer() = default;

const LongFormation& LongTanruFormer::Lujvo(std::span<const TanruPart> parts, std::size_t listLength) {
  Buffers& b = *buffers_;
  if (parts.empty()) {
    b.formation = LongFormation{};
    return b.formation;
  }
  b.LujvoGraph(*tables_, parts);
  b.BestPaths(listLength, [&](std::span<const std::uint16_t> choice, LongWord& word) {
    return SpellLujvoInto(*tables_, parts, choice, word);
  });
  return b.formation;
}

const LongFormation& LongTanruFormer::Cmevla(std::span<const TanruPart> parts, std::size_t listLength,
                                             NameRules rules) {
  Buffers& b = *buffers_;
  if (parts.empty()) {
    b.formation = LongFormation{};
    return b.formation;
  }
  b.CmevlaGraph(*tables_, parts, rules);
  b.BestPaths(listLength, [&](std::span<const std::uint16_t> choice, LongWord& word) {
    return SpellCmevlaInto(*tables_, parts, choice, rules, word);
  });
  return b.formation;
}

TanruPart PartOfComponent(const TanruComponent& component) {
  TanruPart part;
  for (std::size_t k = 1; k <= RafsiSlotCount; ++k)
    part.push_back(PartRafsi{component.Rafsi[k], component.Form[k]});
  return part;
}

LongFormation FormLongLujvo(const ClusterTables& tables, std::span<const TanruPart> parts,
                            std::size_t listLength) {
  LongTanruFormer former(tables);
  return former.Lujvo(parts, listLength);
}

LongFormation FormCmevla(const ClusterTables& tables, std::span<const TanruPart> parts,
                         std::size_t listLength, NameRules rules) {
  LongTanruFormer former(tables);
  return former.Cmevla(parts, listLength, rules);
}

std::optional<LongWord> SpellLujvo(const ClusterTables& tables, std::span<const TanruPart> parts,
                                   std::span<const std::uint16_t> choice) {
  LongWord w;
  if (!SpellLujvoInto(tables, parts, choice, w)) return std::nullopt;
  return w;
}

std::optional<LongWord> SpellCmevla(const ClusterTables& tables, std::span<const TanruPart> parts,
                                    std::span<const std::uint16_t> choice, NameRules rules) {
  LongWord w;
  if (!SpellCmevlaInto(tables, parts, choice, rules, w)) return std::nullopt;
  return w;
}

}  // namespace kv
