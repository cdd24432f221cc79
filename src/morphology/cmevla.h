// The rules of a name (cmevla) made of rafsi: the hyphens it takes, what it
// may not hold, and reading one back into its rafsi.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "morphology/cluster_rules.h"
#include "morphology/long_tanru.h"

namespace kv {

// The hyphen a name takes after a rafsi of this form, ending in lastLetter,
// before a rafsi beginning with nextFirst: a y after a four-letter rafsi,
// and after a CVC where the two consonants may not stand side by side.
char NameHyphen(const ClusterTables& tables, std::uint8_t form, char lastLetter, char nextFirst);

// Where the name holds la (lai) or doi other than right after a consonant,
// the first such place; npos when it holds none.
std::size_t ForbiddenNameSequence(std::string_view name);

// The rafsi of a name, when it is one that FormCmevla forms: rafsi of their
// forms' shapes, ending in a consonant, with exactly the hyphens above, and
// (under the rules) no la, lai or doi but after a consonant.
std::optional<std::vector<LongWordPart>> SplitCmevla(const ClusterTables& tables, std::string_view name,
                                                     NameRules rules = {});

}  // namespace kv
