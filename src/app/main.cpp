// korvantelix: the program on the real terminal.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/named_dictionary.h"
#include "app/program_state.h"
#include "app/startup.h"
#include "base/version.h"
#include "base/visible_text.h"
#include "lexicon/dictionary_location.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "terminal/curses_console.h"

namespace {

constexpr int UsageStatus = 2;

// The help or the version on standard output, written whole and closed,
// or a write error said as korvantelix-cli says it, with its status.
int PrintAndClose(const std::string& text) {
  errno = 0;
  bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  int error = errno;
  if (written) {
    errno = 0;
    written = std::fclose(stdout) == 0;
    error = errno;
  }
  if (written) return 0;
  std::fprintf(stderr, "korvantelix: write error%s%s\n", error != 0 ? ": " : "",
               error != 0 ? std::strerror(error) : "");
  return UsageStatus;
}

kv::DictionaryLocation FindDictionary(const kv::CommandLine& line) {
  kv::DictionarySearch search;
  search.named = line.dictionary;
  return kv::LocateDictionaryForThisProgram(search);
}

}  // namespace

int main(int argc, char** argv) {
  const kv::CommandLine line = kv::ReadCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  switch (line.action) {
    case kv::CommandLine::Action::Help:
      return PrintAndClose(std::string(kv::ProgramUsage) + std::string(kv::ProgramHelp));
    case kv::CommandLine::Action::Version:
      return PrintAndClose("korvantelix " + std::string(kv::ProgramVersion) + "\n");
    case kv::CommandLine::Action::UsageError:
      std::fprintf(stderr, "korvantelix: %s\n%s", kv::VisibleText(line.problem).c_str(),
                   kv::ProgramUsage.data());
      return UsageStatus;
    case kv::CommandLine::Action::Run: break;
  }
  const kv::DictionaryLocation dictionary = FindDictionary(line);
  if (dictionary.distrusted) {
    std::fputs(kv::DescribeDistrustedDictionary("korvantelix", dictionary).c_str(), stderr);
    return kv::FailedStartStatus;
  }
  kv::DiskTextFile namedFile;
  if (const auto problem = kv::NamedDictionaryProblem(dictionary, namedFile)) {
    std::fputs(kv::DescribeDictionaryFailure("korvantelix", dictionary, *problem).c_str(), stderr);
    return kv::FailedStartStatus;
  }

  kv::SystemClock clock;
  kv::MersenneRandom random;
  kv::SleepingPause pause;
  // Ctrl-C during a long read of the dictionary ends the program there.
  kv::DiskTextFile dictionaryFile(kv::CursesConsole::StopRequested);
  kv::ProgramExit end;
  bool failedStart = false;
  try {
    kv::CursesConsole console;
    // The console draws when the program waits; these waits are the pause and the file.
    kv::ShowingPause shownPause(console, pause);
    kv::ShowingTextFile shownFile(console, dictionaryFile);
    auto state = std::make_unique<kv::ProgramState>(
        kv::Platform{console, console, clock, random, shownPause, shownFile});
    try {
      end.status = kv::RunProgram(*state, dictionary.path);
    } catch (const kv::FailedStart& exit) {
      end = exit;
      failedStart = true;
    } catch (const kv::ProgramExit& exit) {
      end = exit;
    }
    console.Restore();
  } catch (const kv::ProgramExit& exit) {
    end = exit;  // no terminal to run on
  } catch (const std::bad_alloc&) {
    // As with any failure below, the console's destructor has given the terminal back.
    std::fputs("korvantelix: out of memory\n", stderr);
    return 1;
  } catch (const std::exception& failure) {
    // The console's destructor has given the terminal back by now.
    std::fprintf(stderr, "korvantelix: %s\n", failure.what());
    return 1;
  }
  // Restoring the terminal took the last screen away; say it again where it stays.
  if (failedStart) {
    std::fputs(kv::DescribeDictionaryFailure("korvantelix", dictionary, end.message).c_str(), stderr);
  } else if (!end.message.empty()) {
    std::fprintf(end.status == 0 ? stdout : stderr, "%s\n", kv::VisibleText(end.message).c_str());
  }
  return end.status;
}
