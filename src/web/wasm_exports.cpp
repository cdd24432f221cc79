// The page's way in: C functions that JavaScript calls with UTF-8 texts and
// reads UTF-8 texts back from.  The page opens one handle and passes it to
// every call; an answer stays valid until the next call on that handle.
// Only kv_error and kv_close take a handle whose engine did not open.
#include <emscripten/emscripten.h>
#include <optional>
#include <string>

#include "web/page_engine.h"

namespace {

struct Handle {
  std::optional<kv::web::PageEngine> engine;
  std::string error;  // why there is no engine
};

const char* Answer(const std::string& text) { return text.c_str(); }

}  // namespace

extern "C" {

// Never null; kv_error says whether it opened.
EMSCRIPTEN_KEEPALIVE Handle* kv_open(const char* dictionaryPath, const char* glossaryPath) {
  auto* handle = new Handle;
  kv::words::Result<kv::web::PageEngine> opened = kv::web::PageEngine::Open(dictionaryPath, glossaryPath);
  if (opened) {
    handle->engine.emplace(std::move(opened).Value());
  } else {
    handle->error = opened.Failure().message;
  }
  return handle;
}

// Empty when the engine opened.
EMSCRIPTEN_KEEPALIVE const char* kv_error(Handle* handle) { return handle->error.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* kv_split(Handle* handle, const char* word) {
  return Answer(handle->engine->Split(word));
}

EMSCRIPTEN_KEEPALIVE const char* kv_check(Handle* handle, const char* word) {
  return Answer(handle->engine->Check(word));
}

// The best list of the lujvo (or, cmevla not 0, of the names) of the tanru.
EMSCRIPTEN_KEEPALIVE const char* kv_make(Handle* handle, const char* tanru, unsigned list, int cmevla) {
  return Answer(handle->engine->Make(tanru, list, cmevla != 0));
}

EMSCRIPTEN_KEEPALIVE const char* kv_make_many(Handle* handle, const char* lines) {
  return Answer(handle->engine->MakeMany(lines));
}

EMSCRIPTEN_KEEPALIVE const char* kv_define(Handle* handle, const char* word) {
  return Answer(handle->engine->Define(word));
}

EMSCRIPTEN_KEEPALIVE const char* kv_entries(Handle* handle) { return Answer(handle->engine->Entries()); }

EMSCRIPTEN_KEEPALIVE const char* kv_listed_lujvo(Handle* handle) {
  return Answer(handle->engine->ListedLujvo());
}

EMSCRIPTEN_KEEPALIVE void kv_close(Handle* handle) { delete handle; }

}  // extern "C"
