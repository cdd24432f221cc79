/*
 * Turns a letter already in the field into its accented form when a marker is typed after it. The
 * marker's position in AccentMarkers picks a row in two parallel tables, and the letter's index in
 * the first table's row picks the byte in the second, so the rows must stay aligned.
 */
#include "lineedit/accent_composition.h"

#include <string_view>

#include "lineedit/cursor_movement.h"

namespace kv {

const Text8 AccentMarkers = "/\\^:@%~_";

const Table1<Text10, AccentMarkerCount> AccentBaseLetters = {{
    Text10("aeiouE"),
    Text10("aeiou"),
    Text10("aeiou"),
    Text10("aeiouAOUy"),
    Text10("aA"),
    Text10("cC"),
    Text10("nN"),
    Text10("ao"),
}};

// Marker 1 with 'e': index 1 in "aeiouE", so the result is index 1 of the first row here.
const Table1<Text10, AccentMarkerCount> AccentedLetters = {{
    Text10("\xA0\x82\xA1\xA2\xA3\x90"),
    Text10("\x85\x8A\x8D\x95\x97"),
    Text10("\x83\x88\x8C\x93\x96"),
    Text10("\x84\x89\x8B\x94\x81\x8E\x99\x9A\x98"),
    Text10("\x86\x8F"),
    Text10("\x87\x80"),
    Text10("\xA4\xA5"),
    Text10("\xA6\xA7"),
}};

int AccentMarkerNumber(char c) {
  const std::size_t at = AccentMarkers.view().find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

char AccentedLetter(int marker, char letter) {
  if (marker < 1 || marker > AccentMarkerCount || letter == '\0') return '\0';
  const std::size_t k = AccentBaseLetters[marker].view().find(letter);
  if (k == std::string_view::npos) return '\0';
  return AccentedLetters[marker][k];
}

void ComposeAccent(EditSession& s, int marker) {
  if (s.form.stayInField && s.cursorPos < 2) {
    s.Beep();
    return;
  }
  CursorLeft(s);
  // After a step back into a field that is not full the cursor stands past
  // its text: there is no letter there, and the marker is refused.
  InputField& field = s.Current();
  const char accented = AccentedLetter(marker, field.text.At1(s.cursorPos));
  if (accented != '\0') {
    field.text[s.cursorPos - 1] = accented;
    // The step left did not move the screen cursor; without this the letter would land one cell
    // too far right.
    s.PlaceCursor();
    s.console.Write(accented);
  } else {
    s.Beep();
  }
  // Undoes the step left, also after a refused marker.
  CursorRight(s);
  s.PlaceCursor();
}

}  // namespace kv
