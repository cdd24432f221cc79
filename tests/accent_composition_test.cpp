// Composition of accented code page 437 letters with the eight markers.
#include "lineedit/accent_composition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/form_builders.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::Ext;
using test::Field;
using test::Form;
using test::FormRun;
using test::Padded;

constexpr std::int16_t kFieldAttr = 0x3E;

struct MarkerCase {
  char marker;
  char letter;
  unsigned char accented;
  char refused;
};

// One letter that each marker accents and one it does not.
const MarkerCase kMarkers[] = {
    {'/', 'e', 0x82, 'A'}, {'\\', 'u', 0x97, 'y'}, {'^', 'o', 0x93, 'c'}, {':', 'y', 0x98, 'Y'},
    {'@', 'A', 0x8F, 'e'}, {'%', 'c', 0x87, 's'},  {'~', 'N', 0xA5, 'a'}, {'_', 'o', 0xA7, 'u'},
};

// The letter, a z after it, back onto the z, then the marker: the letter
// before the cursor is the one to accent, and the z must not move.
TEST(AccentComposition, EachMarkerAccentsOrRefusesInBothModes) {
  for (bool insert : {false, true}) {
    for (const MarkerCase& c : kMarkers) {
      for (bool accepts : {true, false}) {
        const char letter = accepts ? c.letter : c.refused;
        SCOPED_TRACE(std::string(insert ? "insert: " : "overwrite: ") + letter + c.marker);
        InputForm form = Form({Field(5, 7, 10, "", kFieldAttr)});
        FormRun run;
        run.editor.AccentsEnabled = true;
        const std::string keys =
            (insert ? Ext(scan::Ins) : "") + std::string{letter, 'z'} + Ext(scan::Left) + c.marker;
        run.Edit(form, keys);

        const std::string want{accepts ? static_cast<char>(c.accented) : letter, 'z'};
        EXPECT_EQ(form.fields[1].text.str(), want);
        EXPECT_EQ(run.Cells(5, 7, 10), Padded(want, 10));
        EXPECT_EQ(run.console.Cell(5, 7).attribute, kFieldAttr);
        EXPECT_EQ(run.console.BellCount(), accepts ? 0 : 1);
        EXPECT_EQ(run.console.WhereX(), 6) << "the cursor returns to the z";
      }
    }
  }
}

TEST(AccentComposition, EdgeCasesInOneField) {
  struct Case {
    const char* name;
    bool accents;
    std::string keys;
    std::string want;
    int wantBells;
    int wantColumn;
  };
  const Case cases[] = {
      {"E takes the acute", true, "E/", "\x90", 0, 2},
      {"A does not", true, "A/", "A", 1, 2},
      {"an accented letter is not accented again", true, "a//", "\xA0", 1, 2},
      {"a marker in the first cell", true, "/", "", 1, 1},
      {"a marker after a blank", true, " /", " ", 1, 2},
      {"a marker after a digit", true, "1:", "1", 1, 2},
      {"no marker is ever stored", true, "x/\\^:@%~_", "x", 8, 2},
      {"the asterisk is no marker", true, "*", "*", 0, 2},
      {"after a full field the last letter is accented", true, "abcde/", "abcd\x82", 0, 6},
      {"off: the markers are typed", false, "a/:", "a/:", 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form = Form({Field(1, 3, 5)});
    FormRun run;
    run.editor.AccentsEnabled = c.accents;
    run.Edit(form, c.keys);
    EXPECT_EQ(form.fields[1].text.str(), c.want);
    EXPECT_EQ(run.Cells(1, 3, 5), Padded(c.want, 5));
    EXPECT_EQ(run.console.BellCount(), c.wantBells);
    EXPECT_EQ(run.console.WhereX(), c.wantColumn);
  }
}

TEST(AccentComposition, StaysOnBetweenCalls) {
  InputForm form = Form({Field(1, 3, 5)});
  FormRun run;
  run.editor.AccentsEnabled = true;
  run.Edit(form, "n~");
  run.Edit(form, Ext(scan::End) + "o_");
  EXPECT_EQ(form.fields[1].text.str(), "\xA4\xA7");
}

// A marker in the first cell when the cursor may leave the field steps back
// into the previous field.  There a full field's last letter is accented;
// after a shorter text there is no letter, and the marker is refused.  When
// the cursor stays in its field, the marker is refused at once, even where
// the step back would land on a letter (a text longer than its field).
TEST(AccentComposition, MarkerInTheFirstCell) {
  struct Case {
    const char* name;
    bool stayInField;
    const char* previous;
    const char* want;
    int wantBells;
  };
  const Case cases[] = {
      {"the previous field is full", false, "abe", "ab\x82", 0},
      {"the previous field is shorter", false, "ab", "ab", 1},
      {"the previous field is empty", false, "", "", 1},
      {"staying in the field", true, "abe", "abe", 1},
      {"staying in the field, after a long text", true, "abce", "abce", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form = Form({Field(1, 1, 3, c.previous), Field(10, 1, 5, "xy")}, c.stayInField);
    form.startField = 2;
    FormRun run;
    run.editor.AccentsEnabled = true;
    run.Edit(form, "/q");
    EXPECT_EQ(form.fields[1].text.str(), c.want);
    const std::string want = c.want;  // a long text is drawn past its field
    EXPECT_EQ(run.Cells(1, 1, std::max(3, static_cast<int>(want.size()))), Padded(want, 3));
    EXPECT_EQ(form.fields[2].text.str(), "qy") << "the cursor is back in the first cell";
    EXPECT_EQ(run.console.BellCount(), c.wantBells);
  }
}

TEST(AccentComposition, MarkerNumbersAndTableLookups) {
  EXPECT_EQ(AccentMarkerNumber('/'), 1);
  EXPECT_EQ(AccentMarkerNumber('_'), 8);
  EXPECT_EQ(AccentMarkerNumber('*'), 0);
  EXPECT_EQ(AccentMarkerNumber('\0'), 0);
  EXPECT_EQ(AccentedLetter(4, 'U'), '\x9A');
  EXPECT_EQ(AccentedLetter(4, 'E'), '\0');
  EXPECT_EQ(AccentedLetter(0, 'a'), '\0');
  EXPECT_EQ(AccentedLetter(9, 'a'), '\0');
  for (int m = 1; m <= AccentMarkerCount; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(AccentBaseLetters[m].length(), AccentedLetters[m].length())
        << "every base letter has its accented form";
  }
}

}  // namespace
}  // namespace kv
