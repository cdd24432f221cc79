/*
 * Turns the numeric result code of a file operation into a line of text for the user.
 * TakeFileError is meant to follow each operation whose failure matters: it gives nothing for code
 * 0 and otherwise a line holding both the number and its message.
 */
#include "lexicon/file_errors.h"

#include <array>
#include <string_view>

namespace kv {

namespace {

struct FileErrorText {
  std::int16_t code;
  std::string_view message;
};

// The size must match the rows: a larger one would add entries with code 0 and no message.
constexpr std::array<FileErrorText, 29> FileErrorTexts{{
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
}};

}  // namespace

Text80 FileErrorMessage(std::int16_t code) {
  // The codes have gaps, so they are searched for instead of used as an index.
  for (const auto& entry : FileErrorTexts) {
    if (entry.code == code) return Text80(entry.message);
  }
  return Text80("Unknown error");
}

std::optional<std::string> TakeFileError(TextFile& file) {
  // Kept in a local because taking the result clears it. Code 2 becomes "File error 2. File not
  // found".
  const std::int16_t code = file.TakeResult();
  if (code == 0) return std::nullopt;
  std::string line = "File error ";
  line += std::to_string(code);
  line += ". ";
  line += FileErrorMessage(code).view();
  return line;
}

}  // namespace kv
