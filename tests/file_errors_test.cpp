#include "lexicon/file_errors.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "support/memory_console.h"
#include "support/memory_text_file.h"

namespace kv {
namespace {

using kv::test::RecordingPause;

// Listed codes have gaps between them, so a code must match exactly: 6 and 12 have texts of their
// own, while 7 gets the fallback.
TEST(FileErrorMessage, GivesTheTableTextOrUnknownError) {
  const struct {
    std::int16_t code;
    const char* message;
  } cases[] = {
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Too many open files"},
      {5, "File access denied - invalid i/o mode"},
      {6, "Invalid file handle - file variable trashed"},
      {12, "Invalid file access code - filemode invalid"},
      {15, "Invalid drive number"},
      {16, "Cannot remove current directory"},
      {17, "Cannot rename across drives"},
      {100, "Disk read error - read past end of file"},
      {101, "Disk write error - disk full"},
      {102, "File not assigned"},
      {103, "Not open"},
      {104, "File not open for input"},
      {105, "File not open for output"},
      {106, "Invalid numeric format"},
      {150, "Disk is write protected"},
      {151, "Unknown unit"},
      {152, "Drive not ready"},
      {153, "Unknown command"},
      {154, "CRC error in data"},
      {155, "Bad drive request structure length"},
      {156, "Disk seek error"},
      {157, "Unknown media type"},
      {158, "Sector not found"},
      {159, "Printer out of paper"},
      {160, "Device write fault"},
      {161, "Device read fault"},
      {162, "Hardware failure"},
      // Neighbours of the listed codes and codes far outside them.
      {1, "Unknown error"},
      {7, "Unknown error"},
      {18, "Unknown error"},
      {99, "Unknown error"},
      {107, "Unknown error"},
      {149, "Unknown error"},
      {163, "Unknown error"},
      {-2, "Unknown error"},
      {1012, "Unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FileErrorMessage(c.code).str(), c.message);
  }
}

// A file whose pending result a test sets directly.
class PendingResultFile : public MemoryTextFile {
 public:
  // The result is set in the constructor body because a derived class cannot name an inherited
  // member in its initializer list.
  explicit PendingResultFile(std::int16_t code) : MemoryTextFile("") { result_ = code; }
};

// Takes the result as start-up does, and ends as it does on an error.
void Check(TextFile& file, Console& console, Pause& pause) {
  // Taking the result also clears it, and this happens before EndOnFileError throws, so the same
  // file can be checked again after the exit is caught.
  if (const auto error = TakeFileError(file)) EndOnFileError(console, pause, *error);
}

TEST(TakeFileError, ZeroWritesNothingAndDoesNotPause) {
  MemoryConsole console;
  // Starting away from the home position makes a stray write or cursor move show up in the checks
  // below.
  console.GotoXY(5, 7);
  RecordingPause pause;
  PendingResultFile file(0);
  Check(file, console, pause);
  EXPECT_TRUE(pause.pauses.empty());
  EXPECT_EQ(console.WhereX(), 5);
  EXPECT_EQ(console.WhereY(), 7);
  for (int row = 1; row <= ScreenRows; ++row) EXPECT_EQ(console.RowText(row), "");
}

TEST(TakeFileError, WritesTheCodeAndMessageBetweenEmptyLinesPausesAndEnds) {
  const struct {
    std::int16_t code;
    const char* line;
  } cases[] = {
      {2, "File error 2. File not found"},       {103, "File error 103. Not open"},
      {162, "File error 162. Hardware failure"}, {18, "File error 18. Unknown error"},
      {1, "File error 1. Unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh console and pause for each code keep the row numbers and the pause count independent
    // of earlier cases.
    MemoryConsole console;
    console.WriteLine("Wait.  Initializing data.");
    RecordingPause pause;
    PendingResultFile file(c.code);
    try {
      Check(file, console, pause);
      // Reached only if Check returns instead of throwing; without it the skipped catch block
      // would leave the exit status and message unchecked.
      ADD_FAILURE() << "TakeFileError found no failure";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, FailedStartStatus);
      EXPECT_EQ(exit.message, c.line);
    }
    EXPECT_EQ(console.RowText(1), "Wait.  Initializing data.");
    EXPECT_EQ(console.RowText(2), "");
    // Row 1 holds the earlier start-up line, so the empty line falls on row 2 and the error on row
    // 3.
    EXPECT_EQ(console.RowText(3), c.line);
    EXPECT_EQ(console.RowText(4), "");
    EXPECT_EQ(console.WhereX(), 1);
    EXPECT_EQ(console.WhereY(), 5);  // after the second empty line
    EXPECT_EQ(pause.pauses, std::vector<int>{3000});
    // The result was taken: a second check passes silently.
    Check(file, console, pause);
    EXPECT_EQ(pause.pauses.size(), 1u);
  }
}

}  // namespace
}  // namespace kv
