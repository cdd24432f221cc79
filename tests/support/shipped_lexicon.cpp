#include "support/shipped_lexicon.h"

#include "base/turn_error.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "support/memory_console.h"

namespace kv::test {

const StartedLexicon& ShippedLexicon() {
  static const StartedLexicon started = [] {
    StartedLexicon s;
    DiskTextFile file;
    MemoryConsole console;
    RecordingPause pause;
    TurnError error;
    StartEngine(s.lexicon, file, console, pause, error, KV_DATA_DIR "/RAFDATA.ENG");
    s.startFailed = error.ErrorFlag;
    return s;
  }();
  return started;
}

}  // namespace kv::test
