// The consonant clusters the hyphen rules rest on, stored as texts of
// dot-delimited entries (".bb.bc.") so that a probe ".xy." can only match a
// whole entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/short_string.h"
#include "base/table.h"

namespace kv {

using ClusterText = ShortString<200>;

struct ClusterTables {
  Table1<ClusterText, 5> ImpermissibleClusters;  // pairs, and the four triples at the end of 5
  ClusterText PermissibleInitials;
};

void InitClusterTables(ClusterTables& tables);

// A pair or triple that may not stand inside a word.  Exact: upper case never matches.
bool ClusterForbidden(const ClusterTables& tables, std::string_view cluster);

// A pair that may begin a word.
bool IsPermissibleInitial(const ClusterTables& tables, std::string_view pair);

}  // namespace kv
