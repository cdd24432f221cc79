// korvantelix-cli: the word-form engine without the screen, for scripts and
// for checking word lists in bulk (src/cli holds all of it but this).
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/streams.h"

int main(int argc, char** argv) {
  kv::cli::StandardOutput standardOutput;
  kv::cli::StandardError standardError;
  kv::cli::StandardInput standardInput;
  kv::cli::Output out(standardOutput);
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const int status = kv::cli::Run(arguments, standardInput, out, standardError);
    return kv::cli::OutputWritten(out, standardOutput, standardError) ? status : kv::cli::ExitUsage;
  } catch (const std::bad_alloc&) {
    // What was made before memory ran out is still given.
    kv::cli::Complain(standardError, "korvantelix-cli: out of memory\n");
    out.Flush();
    return kv::cli::ExitUsage;
  } catch (const std::exception& failure) {
    kv::cli::Complain(standardError, std::string("korvantelix-cli: ") + failure.what() + '\n');
    out.Flush();
    return kv::cli::ExitUsage;
  }
}
