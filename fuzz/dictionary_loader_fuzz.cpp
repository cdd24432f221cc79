// The dictionary loader on arbitrary file contents, then the rafsi index
// built from whatever it took: a bad file may only fail the load the
// ordinary way, with its message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/turn_error.h"
#include "fuzz_support.h"
#include "lexicon/dictionary_loader.h"
#include "lexicon/rafsi_index.h"
#include "support/memory_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kv::fuzz::Require;
  kv::MemoryTextFile file(std::string(reinterpret_cast<const char*>(data), size));
  kv::Dictionary dictionary;
  if (kv::LoadDictionary(dictionary, kv::DictionaryCapacity, file))
    return 0;  // a file error, with its message
  Require(dictionary.Count() <= kv::DictionaryCapacity, "the dictionary stays within its capacity");
  kv::RafsiIndex index;
  kv::TurnError error;
  kv::BuildRafsiIndex(dictionary, index, kv::RafsiIndexCapacity, error);
  Require(error.ErrorFlag || index.Count() <= kv::RafsiIndexCapacity, "the index stays within its capacity");
  Require(error.ErrorFlag == !error.ErrorText.empty(), "an index error comes with its text");
  return 0;
}
