#include "morphology/long_tanru.h"

#include <algorithm>
#include <array>
#include <limits>

#include "morphology/cmevla.h"
#include "morphology/rafsi_shapes.h"

namespace kv {

namespace {

constexpr std::size_t RafsiLetters = Text5::Capacity;

// The score is additive once the length is not cut: the empty word's
// points, each rafsi's own, and each hyphen's cost (a letter and a hyphen).
constexpr int EmptyWordPoints = ScoreTerms::PointsForLength(0) + ScoreTerms::PointsForHyphens(0);
constexpr int LetterPoints = ScoreTerms::PointsForLength(1) - ScoreTerms::PointsForLength(0);
constexpr int HyphenPoints = LetterPoints + ScoreTerms::PointsForHyphens(1) - ScoreTerms::PointsForHyphens(0);

bool Weighed(std::uint8_t form) { return form >= 1 && form <= 8; }

ScoreTerms TermsOfForm(std::uint8_t form) {
  ScoreTerms terms;
  terms.Apostrophes = form == FormCVhV ? 1 : 0;
  if (Weighed(form)) {
    terms.FormWeights = FormWeight[form];
    terms.Vowels = FormVowels[form];
  }
  return terms;
}

int FormPoints(std::uint8_t form) {
  const ScoreTerms t = TermsOfForm(form);
  return t.ApostrophePoints() + t.FormWeightPoints() + t.VowelPoints();
}

// One rafsi a part may give at its place, with what it adds to the score.
struct Option {
  std::array<char, RafsiLetters> letters;  // NUL past the end
  Text5 text;
  std::uint8_t form;
  std::uint16_t slot;
  int points;  // its form's points less its letters' cost
};

Option MakeOption(const Text5& text, std::uint8_t form, std::uint16_t slot) {
  Option o{};
  for (std::size_t j = 0; j < RafsiLetters; ++j) o.letters[j] = text.At1(j + 1);
  o.text = text;
  o.form = form;
  o.slot = slot;
  o.points = FormPoints(form) + LetterPoints * static_cast<int>(text.size());
  return o;
}

// The state a lujvo carries from its start along the junctions: whether
// it still opens with a chain of CVC rafsi joined by initial pairs, with no
// hyphen yet after the first, so that a y after the first may still come.
enum ChainState : std::uint8_t { ChainOff = 0, ChainIntact = 1 };
constexpr int StateCount = 2;

// What one junction adds for one rafsi on each side, by the state before.
struct Edge {
  bool allowed = false;
  std::array<std::uint8_t, StateCount> next{};
  std::array<int, StateCount> points{};
};

// The layered graph: one layer of options per part, one table of edges per
// junction, and what the state still adds at the last part.
struct Program {
  std::vector<std::vector<Option>> options;
  std::vector<std::uint8_t> startState;  // by option of the first part
  std::vector<std::vector<Edge>> edges;  // junction j: [a * options[j + 1].size() + b]
  std::vector<int> endPoints;            // by option of the last part, for ChainIntact
};

bool ValidLujvoRafsi(const PartRafsi& r, bool last) {
  if (!SlotHoldsRafsi(r.Rafsi)) return false;
  if (!last) return r.Form != FormCVCCV && r.Form != FormCCVCV;
  return r.Form != FormCVC && r.Form != FormCVCC && r.Form != FormCCVC;
}

// The hyphen of junction j (from 0) by the rules of ChooseHyphens, before
// the initial-CVC test.
char LujvoHyphen(const ClusterTables& tables, std::size_t j, std::size_t count, const Option& a,
                 const Option& b) {
  switch (a.form) {
    case FormCVC:
      return InPairSet(tables.Probes.ForbiddenPairs, a.letters[2], b.letters[0]) ||
                     InTripleSet(tables.Probes, a.letters[2], b.letters[0], b.letters[1])
                 ? 'y'
                 : '\0';
    case FormCVV:
    case FormCVhV:
      if (j == 0 && (count > 2 || b.form != FormCCV)) return b.letters[0] == 'r' ? 'n' : 'r';
      return '\0';
    case FormCVCC:
    case FormCCVC: return 'y';
    default: return '\0';
  }
}

Program LujvoProgram(const ClusterTables& tables, std::span<const TanruPart> parts) {
  const std::size_t n = parts.size();
  Program p;
  p.options.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      const PartRafsi& r = parts[i][k];
      if (ValidLujvoRafsi(r, i + 1 == n)) {
        p.options[i].push_back(MakeOption(r.Rafsi, r.Form, static_cast<std::uint16_t>(k)));
      }
    }
  }
  for (const Option& o : p.options[0]) p.startState.push_back(o.form == FormCVC ? ChainIntact : ChainOff);
  const auto initialPair = [&](char x, char y) { return InPairSet(tables.Probes.InitialPairs, x, y); };
  p.edges.resize(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    for (const Option& a : p.options[j]) {
      for (const Option& b : p.options[j + 1]) {
        Edge e;
        e.allowed = true;
        const char hyphen = LujvoHyphen(tables, j, n, a, b);
        e.points[ChainOff] = hyphen != '\0' ? HyphenPoints : 0;
        e.next[ChainOff] = ChainOff;
        e.points[ChainIntact] = e.points[ChainOff];
        e.next[ChainIntact] = ChainOff;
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
        p.edges[j].push_back(e);
      }
    }
  }
  for (const Option& o : p.options[n - 1]) {
    const bool y = n > 1 && o.form == FormCVCCV && initialPair(o.letters[2], o.letters[3]);
    p.endPoints.push_back(y ? HyphenPoints : 0);
  }
  return p;
}

bool NameShaped(const ClusterTables& tables, const PartRafsi& r) {
  return r.Form != FormEmpty && FormOfLetters(tables, r.Rafsi.view()) == r.Form;
}

bool NameSequenceAt(std::string_view text, std::size_t i) {
  return text.substr(i).starts_with("la") || text.substr(i).starts_with("doi");
}

// The name's rafsi of the last part: its consonant-final ones, and each
// gismu form cut by its final vowel where no slot holds the cut text.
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
                                   bool first, bool last, NameRules rules) {
  std::optional<PartRafsi> r;
  if (last) {
    r = LastNameRafsi(tables, part, k);
  } else if (SlotHoldsRafsi(part[k].Rafsi) && NameShaped(tables, part[k]) && part[k].Form != FormCVCCV &&
             part[k].Form != FormCCVCV) {
    r = part[k];
  }
  if (r && rules.ForbidLaDoi) {
    // Rafsi of their shapes begin with a consonant and hyphens are never l
    // or d, so such a sequence lies within one rafsi; at its start, the
    // junction before it decides.
    const std::string_view t = r->Rafsi.view();
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (NameSequenceAt(t, i) && (i == 0 ? first : !IsLojbanConsonant(t[i - 1]))) return std::nullopt;
    }
  }
  return r;
}

Program CmevlaProgram(const ClusterTables& tables, std::span<const TanruPart> parts, NameRules rules) {
  const std::size_t n = parts.size();
  Program p;
  p.options.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < parts[i].size(); ++k) {
      if (const auto r = NameRafsi(tables, parts[i], k, i == 0, i + 1 == n, rules)) {
        p.options[i].push_back(MakeOption(r->Rafsi, r->Form, static_cast<std::uint16_t>(k)));
      }
    }
  }
  p.startState.assign(p.options[0].size(), ChainOff);
  p.edges.resize(n - 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    for (const Option& a : p.options[j]) {
      for (const Option& b : p.options[j + 1]) {
        Edge e;
        const char hyphen = NameHyphen(tables, a.form, a.letters[a.text.size() - 1], b.letters[0]);
        const char before = hyphen != '\0' ? hyphen : a.letters[a.text.size() - 1];
        e.allowed = !(rules.ForbidLaDoi && NameSequenceAt(b.text.view(), 0) && !IsLojbanConsonant(before));
        e.points[ChainOff] = hyphen != '\0' ? HyphenPoints : 0;
        p.edges[j].push_back(e);
      }
    }
  }
  p.endPoints.assign(p.options[n - 1].size(), 0);
  return p;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                           : a + b;
}

// One path through the layers so far: its score, where it came from in the
// layer before, and its place in the odometer's order among the paths of its
// layer (its last option first, then the path it extends).
struct Entry {
  int score;
  int parent;
  int rank;
  std::uint16_t option;
};

// The k best paths ending at each node (option, state) of a layer, each
// node's entries together and best first.
struct Layer {
  std::vector<Entry> entries;
  std::vector<int> begin;  // by node 2 * option + state
  std::vector<int> count;
  std::vector<std::uint64_t> paths;
};

// The paths of one node of the layer before, each to gain the same points.
struct Stream {
  int at;
  int end;
  int gain;
};

// Takes up to k entries, best first, from sorted streams: a higher score
// first, an equal score in the odometer's order.
template <typename Emit>
void Merge(std::vector<Stream>& streams, const std::vector<Entry>& from, std::size_t k, Emit emit) {
  for (std::size_t taken = 0; taken < k; ++taken) {
    int best = -1;
    for (int s = 0; s < static_cast<int>(streams.size()); ++s) {
      const Stream& st = streams[static_cast<std::size_t>(s)];
      if (st.at == st.end) continue;
      if (best < 0) {
        best = s;
        continue;
      }
      const Stream& b = streams[static_cast<std::size_t>(best)];
      const Entry& x = from[static_cast<std::size_t>(st.at)];
      const Entry& y = from[static_cast<std::size_t>(b.at)];
      const int xs = x.score + st.gain;
      const int ys = y.score + b.gain;
      if (xs > ys || (xs == ys && x.rank < y.rank)) best = s;
    }
    if (best < 0) return;
    Stream& st = streams[static_cast<std::size_t>(best)];
    emit(st.at, from[static_cast<std::size_t>(st.at)].score + st.gain);
    ++st.at;
  }
}

// The k best paths through the program, each as its option per part.
struct Paths {
  std::vector<std::vector<std::uint16_t>> options;  // best first
  std::vector<int> scores;
  std::uint64_t count = 0;
};

Paths BestPaths(const Program& p, std::size_t k) {
  Paths out;
  const std::size_t n = p.options.size();
  for (const auto& o : p.options) {
    if (o.empty()) return out;
  }
  std::vector<Layer> layers(n);
  {
    Layer& first = layers[0];
    const std::size_t m = p.options[0].size();
    first.begin.assign(StateCount * m, 0);
    first.count.assign(StateCount * m, 0);
    first.paths.assign(StateCount * m, 0);
    for (std::size_t a = 0; a < m; ++a) {
      const std::size_t node = StateCount * a + p.startState[a];
      first.paths[node] = 1;
      if (k == 0) continue;
      first.begin[node] = static_cast<int>(first.entries.size());
      first.count[node] = 1;
      first.entries.push_back(Entry{EmptyWordPoints + p.options[0][a].points, -1, static_cast<int>(a),
                                    static_cast<std::uint16_t>(a)});
    }
  }
  std::vector<Stream> streams;
  std::vector<int> order;
  for (std::size_t j = 0; j + 1 < n; ++j) {
    const Layer& from = layers[j];
    Layer& to = layers[j + 1];
    const std::size_t ma = p.options[j].size();
    const std::size_t mb = p.options[j + 1].size();
    to.begin.assign(StateCount * mb, 0);
    to.count.assign(StateCount * mb, 0);
    to.paths.assign(StateCount * mb, 0);
    for (std::size_t b = 0; b < mb; ++b) {
      for (std::uint8_t t = 0; t < StateCount; ++t) {
        const std::size_t node = StateCount * b + t;
        streams.clear();
        for (std::size_t a = 0; a < ma; ++a) {
          const Edge& e = p.edges[j][a * mb + b];
          if (!e.allowed) continue;
          for (std::uint8_t s = 0; s < StateCount; ++s) {
            const std::size_t source = StateCount * a + s;
            if (e.next[s] != t || from.paths[source] == 0) continue;
            to.paths[node] = SaturatingAdd(to.paths[node], from.paths[source]);
            const int begin = from.begin[source];
            streams.push_back(
                Stream{begin, begin + from.count[source], e.points[s] + p.options[j + 1][b].points});
          }
        }
        to.begin[node] = static_cast<int>(to.entries.size());
        Merge(streams, from.entries, k, [&](int parent, int score) {
          to.entries.push_back(Entry{score, parent, 0, static_cast<std::uint16_t>(b)});
        });
        to.count[node] = static_cast<int>(to.entries.size()) - to.begin[node];
      }
    }
    // Ranks: by option, then by the rank of the path extended.
    int rank = 0;
    for (std::size_t b = 0; b < mb; ++b) {
      order.clear();
      for (std::uint8_t t = 0; t < StateCount; ++t) {
        const std::size_t node = StateCount * b + t;
        for (int e = to.begin[node]; e < to.begin[node] + to.count[node]; ++e) order.push_back(e);
      }
      std::sort(order.begin(), order.end(), [&](int x, int y) {
        return from.entries[static_cast<std::size_t>(to.entries[static_cast<std::size_t>(x)].parent)].rank <
               from.entries[static_cast<std::size_t>(to.entries[static_cast<std::size_t>(y)].parent)].rank;
      });
      for (const int e : order) to.entries[static_cast<std::size_t>(e)].rank = rank++;
    }
  }
  const Layer& last = layers[n - 1];
  streams.clear();
  for (std::size_t a = 0; a < p.options[n - 1].size(); ++a) {
    for (std::uint8_t s = 0; s < StateCount; ++s) {
      const std::size_t node = StateCount * a + s;
      out.count = SaturatingAdd(out.count, last.paths[node]);
      const int begin = last.begin[node];
      streams.push_back(Stream{begin, begin + last.count[node], s == ChainIntact ? p.endPoints[a] : 0});
    }
  }
  Merge(streams, last.entries, k, [&](int at, int score) {
    std::vector<std::uint16_t> path(n);
    for (std::size_t j = n; j-- > 0;) {
      const Entry& e = layers[j].entries[static_cast<std::size_t>(at)];
      path[j] = p.options[j][e.option].slot;
      at = e.parent;
    }
    out.options.push_back(std::move(path));
    out.scores.push_back(score);
  });
  return out;
}

// Text, terms and parts of a word from its rafsi and hyphens.
LongWord Assemble(std::vector<LongWordPart> parts) {
  LongWord w;
  for (const LongWordPart& part : parts) {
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
  w.Parts = std::move(parts);
  return w;
}

template <typename Spell>
LongFormation Collect(const Paths& paths, Spell spell) {
  LongFormation f;
  f.Formed = paths.count;
  for (const auto& choice : paths.options) {
    std::optional<LongWord> w = spell(choice);
    if (w) f.Best.push_back(std::move(*w));
  }
  return f;
}

}  // namespace

TanruPart PartOfComponent(const TanruComponent& component) {
  TanruPart part;
  for (std::size_t k = 1; k <= RafsiSlotCount; ++k)
    part.push_back(PartRafsi{component.Rafsi[k], component.Form[k]});
  return part;
}

LongFormation FormLongLujvo(const ClusterTables& tables, std::span<const TanruPart> parts,
                            std::size_t listLength) {
  if (parts.empty()) return {};
  const Paths paths = BestPaths(LujvoProgram(tables, parts), listLength);
  return Collect(paths,
                 [&](const std::vector<std::uint16_t>& choice) { return SpellLujvo(tables, parts, choice); });
}

std::optional<LongWord> SpellLujvo(const ClusterTables& tables, std::span<const TanruPart> parts,
                                   std::span<const std::uint16_t> choice) {
  const std::size_t n = parts.size();
  if (n == 0 || choice.size() != n) return std::nullopt;
  std::vector<Option> chosen;
  for (std::size_t i = 0; i < n; ++i) {
    if (choice[i] >= parts[i].size()) return std::nullopt;
    const PartRafsi& r = parts[i][choice[i]];
    if (!ValidLujvoRafsi(r, i + 1 == n)) return std::nullopt;
    chosen.push_back(MakeOption(r.Rafsi, r.Form, choice[i]));
  }
  std::vector<LongWordPart> out;
  for (std::size_t i = 0; i < n; ++i) {
    const char hyphen = i + 1 < n ? LujvoHyphen(tables, i, n, chosen[i], chosen[i + 1]) : '\0';
    out.push_back(LongWordPart{chosen[i].text, chosen[i].form, chosen[i].slot, hyphen});
  }
  if (chosen[0].form == FormCVC) {
    // The chain of CVC rafsi joined by initial pairs from the start.
    bool intact = true;
    bool y = false;
    for (std::size_t i = 0; i + 1 < n && intact && !y; ++i) {
      if (chosen[i].form != FormCVC) {
        intact = false;
      } else if (i > 0 && out[i].Hyphen == 'y') {
        y = true;
      } else if (!InPairSet(tables.Probes.InitialPairs, chosen[i].letters[2], chosen[i + 1].letters[0])) {
        intact = false;
      }
    }
    const Option& last = chosen[n - 1];
    if (intact && !y && last.form == FormCVCCV) {
      y = InPairSet(tables.Probes.InitialPairs, last.letters[2], last.letters[3]);
    }
    if (y) out[0].Hyphen = 'y';
  }
  return Assemble(std::move(out));
}

LongFormation FormCmevla(const ClusterTables& tables, std::span<const TanruPart> parts,
                         std::size_t listLength, NameRules rules) {
  if (parts.empty()) return {};
  const Paths paths = BestPaths(CmevlaProgram(tables, parts, rules), listLength);
  return Collect(paths, [&](const std::vector<std::uint16_t>& choice) {
    return SpellCmevla(tables, parts, choice, rules);
  });
}

std::optional<LongWord> SpellCmevla(const ClusterTables& tables, std::span<const TanruPart> parts,
                                    std::span<const std::uint16_t> choice, NameRules rules) {
  const std::size_t n = parts.size();
  if (n == 0 || choice.size() != n) return std::nullopt;
  std::vector<LongWordPart> out;
  for (std::size_t i = 0; i < n; ++i) {
    if (choice[i] >= parts[i].size()) return std::nullopt;
    const PartRafsi& r = parts[i][choice[i]];
    std::optional<PartRafsi> given;
    if (i + 1 == n) {
      given = LastNameRafsi(tables, parts[i], choice[i]);
    } else if (SlotHoldsRafsi(r.Rafsi) && NameShaped(tables, r) && r.Form != FormCVCCV &&
               r.Form != FormCCVCV) {
      given = r;
    }
    if (!given) return std::nullopt;
    out.push_back(LongWordPart{given->Rafsi, given->Form, choice[i], '\0'});
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    out[i].Hyphen =
        NameHyphen(tables, out[i].Form, out[i].Rafsi.At1(out[i].Rafsi.size()), out[i + 1].Rafsi.At1(1));
  }
  LongWord w = Assemble(std::move(out));
  if (rules.ForbidLaDoi && ForbiddenNameSequence(w.Word) != std::string_view::npos) return std::nullopt;
  return w;
}

}  // namespace kv
