// The CLI's commands run on given streams: the whole program but main, so
// that a test can run a command on its own input and read what it wrote.
#pragma once

#include <span>
#include <string_view>

#include "cli/output.h"
#include "cli/streams.h"

namespace kv::cli {

// Reads the options, finds and opens the dictionary, and splits or makes
// each word or tanru given on the command line or, without any, each line
// of the input; returns the exit status.  Messages go to errors.
int Run(std::span<const std::string_view> arguments, ByteSource& input, Output& out, ByteSink& errors);

// Writes what is left and closes the sink: false, with the message on
// errors, when output was lost (a caller must not take lost output for
// success, as coreutils' close_stdout has it).
bool OutputWritten(Output& out, ByteSink& sink, ByteSink& errors);

// A message on errors, written whole.
void Complain(ByteSink& errors, std::string_view text);

}  // namespace kv::cli
