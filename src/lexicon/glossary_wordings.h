#pragma once

#include <cstddef>
#include <string_view>

namespace kv {

// Fields of the gismu list that the glossary (made by tools/make_glossary.cpp)
// words as this program does: where a place is called the complete
// description of a set, in the program's own terms.  The whole field is
// given, so that a list that changes it shows as a glossary that is no
// longer made byte for byte.
struct GlossaryWording {
  std::string_view gismu;
  std::size_t field;  // of Entry::fields: keyword, hint, definition, notes
  std::string_view text;
};
inline constexpr GlossaryWording GlossaryWordings[] = {
    {"fenso", 3,
     "(x2 if a set must be a complete description); (cf. cilta, jivbu, jorne, nivji, pijne, lasna)"},
    {"girzu", 3,
     "[also collection, team, comprised of, comprising; members x3 (a description of the complete "
     "membership) comprise group x1; cluster (= kangri)]; (cf. bende, ciste, cmima, gunma, panra, cabra, "
     "cecmu, kansa, klesi, lanzu, liste, vrici)"},
    {"krili", 3,
     "[x2: composition including x2, which need not be complete description]; (cf. jemna, bisli)"},
    {"kruji", 3,
     "[x2: composition including x2, which need not be complete description]]; (cf. ladru, matne)"},
    {"pesxu", 3,
     "[x2: composition including x2, which need not be complete description]; (cf. marxa, kliti, tarla)"},
    {"ralju", 3,
     "[staple (= ralselpra); general/admiral/president/principal leader (= ralja'a, ralterbe'e; use "
     "additional terms to distinguish among these); also primary, prime, (adverb:) chiefly, principally, "
     "mainly; (x2 is complete description of set)]; (cf. vajni, te bende, minde, lidne, jatna, jitro, gidva, "
     "midju)"},
    {"rirci", 3,
     "(x3 is complete description of set); (cf. cizra, fadni, cafne, kampu, cnano - the generalized opposite "
     "to any/all of these concepts)"},
    {"rokci", 3,
     "[x2: composition including x2, which need not be complete description];(cf. kunra, jemna, canre)"},
    {"sakta", 3,
     "[also sucrose, fructose, glucose, galactose, lactose, etc.; saccharine/aspartame/sugar substitute "
     "(basysakta or sakybasti, ticysakta); x3: composition including x3, which need not be complete "
     "description]; (cf. silna, titla)"},
    {"sisku", 2, "x1 seeks/searches/looks for property x2 among set x3 (complete description of set)"},
    {"slami", 3,
     "[x2: composition including x2, which need not be complete description]; (cf. slari, nimre)"},
    {"slilu", 2,
     "x1 oscillates at rate/frequency x2 through set/sequence-of-states x3 (complete description)"},
    {"staku", 3,
     "[made of baked clay or other non-metallic solid; x3: composition including x3, which need not be "
     "complete description]; (cf. kliti)"},
    {"turni", 3,
     "[x2 need not be complete description of set of governed; reign/rule (= noltru); king/queen/sovereign "
     "(= nolraitru); pure democracy (= roltrusi'o), representative democracy (= rolka'itrusi'o), viceroy (= "
     "ka'itru), pure communism (= guntrusi'o), board of directors/trustees, steering committee (= trukamni); "
     "government (= trugunma, trugri (emphasizing the components), truci'e (emphasizing the organization))]; "
     "(cf. catni, minde, tutra, jecta, gugde, ponse, jitro)"},
};

}  // namespace kv
