// korvantelix-cli's Run in-process, its input and outputs in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/output.h"
#include "support/memory_streams.h"

namespace kv::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The arguments as given, standard input read from source; a failure to
// flush or close the output fails the calling test.
inline CliRun RunCliOn(const std::vector<std::string>& arguments, MemorySource& source) {
  MemorySink sink;
  MemorySink errors;
  cli::Output out(sink);
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  CliRun ran;
  ran.status = cli::Run(views, source, out, errors);
  EXPECT_TRUE(cli::OutputWritten(out, sink, errors));
  ran.out = sink.text;
  ran.err = errors.text;
  return ran;
}

inline CliRun RunCliOn(const std::vector<std::string>& arguments, const std::string& input) {
  MemorySource source(input);
  return RunCliOn(arguments, source);
}

}  // namespace kv::test
