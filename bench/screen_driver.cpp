// The full-screen program as a person meets it: started in a pseudo-terminal
// of 80x25, keys typed into it, and the time until each screen the person
// waits for has been drawn.  A minimal curses program, timed the same way,
// is the floor of what any full-screen program costs here.
//
//   screen_driver ROUNDS DATA_DIR FLOOR LABEL=PROGRAM...
//
// Each round runs the floor and every program once, in turn, so that the
// machine's drift over the run falls on all of them alike; the medians of
// the rounds are printed, with the quartiles beside them.
//
// A screen counts as drawn at the last byte the program writes before it
// falls quiet, once the text that ends the screen has gone by: the time
// taken is the program's, whatever order it draws in.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Longer than any pause between two parts of one screen, shorter than a
// person's patience with a benchmark.
constexpr int QuietMs = 80;
constexpr int PatienceMs = 10000;

// The six keywords of the listing, one per pane.
constexpr const char* SixKeywords = "come\trun\tdog\tnest\tboat\tclass";

// The characters written, without the terminal's controls: colours and
// cursor moves fall between the letters of a word written cell by cell.
std::string Text(const std::string& output) {
  std::string text;
  for (std::size_t i = 0; i < output.size(); ++i) {
    const auto byte = static_cast<unsigned char>(output[i]);
    if (byte != 0x1B) {
      if (byte >= 0x20) text.push_back(output[i]);
      continue;
    }
    if (++i >= output.size()) break;
    const char kind = output[i];
    if (kind == '[') {  // CSI: parameters up to a final byte
      while (++i < output.size() && (output[i] < 0x40 || output[i] > 0x7E)) {
      }
    } else if (kind == ']') {  // OSC: up to BEL or ST
      while (++i < output.size() && output[i] != '\a' && output[i] != 0x1B) {
      }
    } else if (kind == '(' || kind == ')') {  // the character set: one byte more
      ++i;
    }
  }
  return text;
}

class Session {
 public:
  Session(const std::string& program, const std::string& dir) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    started_ = Clock::now();
    pid_ = forkpty(&fd_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }

  // Milliseconds from the start of the process to the screen that ends with marker.
  double FirstScreen(const std::string& marker) { return Drawn(started_, marker); }

  // Milliseconds from the keys to the screen that ends with marker.
  double Type(const std::string& keys, const std::string& marker) {
    const Clock::time_point sent = Clock::now();
    if (write(fd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      throw std::runtime_error("cannot type into the terminal");
    }
    return Drawn(sent, marker);
  }

  // Types the keys that end the program and waits for it to end well.
  void End(const std::string& keys) {
    if (write(fd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
      throw std::runtime_error("cannot type into the terminal");
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(PatienceMs);
    char buffer[4096];
    // The terminal reads as closed once the program has ended.
    while (Clock::now() < deadline) {
      pollfd output{fd_, POLLIN, 0};
      if (poll(&output, 1, 100) > 0 && read(fd_, buffer, sizeof buffer) <= 0) break;
    }
    int status = 0;
    if (Clock::now() >= deadline || waitpid(pid_, &status, 0) != pid_) {
      throw std::runtime_error("the program did not end after \"" + keys + "\"");
    }
    pid_ = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the program ended badly");
  }

 private:
  double Drawn(Clock::time_point from, const std::string& marker) {
    std::string seen;
    bool found = false;
    Clock::time_point last = from;
    char buffer[65536];
    for (;;) {
      pollfd output{fd_, POLLIN, 0};
      const int ready = poll(&output, 1, found ? QuietMs : PatienceMs);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0 && found) break;
      if (ready <= 0) throw std::runtime_error("\"" + marker + "\" never came; the program wrote:\n" + seen);
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) throw std::runtime_error("the program ended before \"" + marker + "\"");
      last = Clock::now();
      seen.append(buffer, static_cast<std::size_t>(n));
      if (!found) found = Text(seen).find(marker) != std::string::npos;
    }
    return std::chrono::duration<double, std::milli>(last - from).count();
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  Clock::time_point started_;
};

using Figures = std::map<std::string, std::vector<double>>;

void RunProgram(const std::string& program, const std::string& dir, Figures& figures) {
  Session session(program, dir);
  figures["exec to title"].push_back(session.FirstScreen("Hit any key to continue"));
  figures["title key to menu"].push_back(session.Type("x", "Enter your choice:"));
  session.Type("3", "Enter English keywords.");
  session.Type(SixKeywords, "class");
  figures["Enter to 6-part listing"].push_back(session.Type("\r", "Hit any key to continue, * to end"));
  session.End("*q");
}

void RunFloor(const std::string& floor, const std::string& dir, Figures& figures) {
  Session session(floor, dir);
  figures["exec to title"].push_back(session.FirstScreen("FIRST.SCREEN.DRAWN"));
  figures["title key to menu"].push_back(session.Type("x", "second:screen:drawn"));
  session.End("x");
}

// The programs start in DATA_DIR, so their names are made absolute first.
std::string Absolute(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) throw std::runtime_error(path + ": " + std::strerror(errno));
  std::string absolute = resolved;
  std::free(resolved);
  return absolute;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

int Measure(int argc, char** argv) {
  // No round to count would leave the medians nothing to be taken of.
  int rounds = 0;
  const std::string_view roundsText = argv[1];
  const auto [end, error] = std::from_chars(roundsText.data(), roundsText.data() + roundsText.size(), rounds);
  if (error != std::errc() || end != roundsText.data() + roundsText.size() || rounds < 1) {
    std::fprintf(stderr, "screen_driver: ROUNDS is a whole number from 1, not %s\n", argv[1]);
    return 2;
  }
  const std::string dir = argv[2];
  const std::string floor = Absolute(argv[3]);
  std::vector<std::pair<std::string, std::string>> programs;
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto equals = arg.find('=');
    if (equals == std::string::npos) {
      std::fprintf(stderr, "screen_driver: %s is not LABEL=PROGRAM\n", argv[i]);
      return 2;
    }
    programs.emplace_back(arg.substr(0, equals), Absolute(arg.substr(equals + 1)));
  }
  const std::string floorLabel = "minimal curses program";
  std::map<std::string, Figures> figures;
  // Round 0 warms the page cache and is not counted.
  for (int round = 0; round <= rounds; ++round) {
    RunFloor(floor, dir, round == 0 ? figures["(warm-up)"] : figures[floorLabel]);
    for (const auto& [label, program] : programs) {
      RunProgram(program, dir, round == 0 ? figures["(warm-up)"] : figures[label]);
    }
  }

  std::printf(
      "\nThe full-screen program through an 80x25 pseudo-terminal: median of %d rounds "
      "(first and third quartile), ms\n\n",
      rounds);
  const char* measures[] = {"exec to title", "title key to menu", "Enter to 6-part listing"};
  std::printf("%-30s", "");
  for (const char* measure : measures) std::printf(" %26s", measure);
  std::printf("\n");
  std::vector<std::string> order;
  order.reserve(programs.size() + 1);
  for (const auto& [label, program] : programs) order.push_back(label);
  order.push_back(floorLabel);
  for (const std::string& label : order) {
    std::printf("%-30s", label.c_str());
    for (const char* measure : measures) {
      const auto found = figures[label].find(measure);
      if (found == figures[label].end()) {
        std::printf(" %26s", "");
        continue;
      }
      char cell[64];
      std::snprintf(cell, sizeof cell, "%.2f (%.2f-%.2f)", Quantile(found->second, 0.5),
                    Quantile(found->second, 0.25), Quantile(found->second, 0.75));
      std::printf(" %26s", cell);
    }
    std::printf("\n");
  }
  std::printf("\nThe floor's two screens: its start to the first, a key to the second.\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: screen_driver ROUNDS DATA_DIR FLOOR LABEL=PROGRAM...\n");
    return 2;
  }
  try {
    return Measure(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "screen_driver: %s\n", failure.what());
    return 1;
  }
}
