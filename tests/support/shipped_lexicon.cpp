#include "support/shipped_lexicon.h"

#include <optional>
#include <stdexcept>

#include "platform/text_file.h"

namespace kv::test {

const StartedLexicon& ShippedLexicon() {
  static const StartedLexicon started = [] {
    StartedLexicon s;
    DiskTextFile file;
    const std::optional<StartError> error = StartEngine(s.lexicon, file, KV_DATA_DIR "/gismu/RAFDATA.ENG");
    // A file that cannot be read is no state for the tests to start from.
    if (error && error->kind == StartError::Kind::FileError) throw std::runtime_error(error->message);
    s.startFailed = error.has_value();
    return s;
  }();
  return started;
}

}  // namespace kv::test
