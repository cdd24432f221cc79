// Accented letters of code page 437 typed on a plain keyboard: a letter,
// then a marker, turns the letter before the cursor into its accented form.
#pragma once

#include "base/short_string.h"
#include "base/table.h"
#include "lineedit/edit_session.h"

namespace kv {

inline constexpr int AccentMarkerCount = 8;

// Marker m is the m-th character: acute, grave, circumflex, diaeresis,
// ring, cedilla, tilde, ordinal indicator.
extern const Text8 AccentMarkers;
// For marker m, the letters it accents and, in the same order, the
// accented letters (code page 437 codes).
extern const Table1<Text10, AccentMarkerCount> AccentBaseLetters;
extern const Table1<Text10, AccentMarkerCount> AccentedLetters;

// The marker's number 1..8, or 0 when the character is no marker.
int AccentMarkerNumber(char c);

// The accented form of the letter under marker m, or NUL when the marker
// does not accent that letter.
char AccentedLetter(int marker, char letter);

// Handles a typed marker m at the session's cursor: accents the letter
// before the cursor, or beeps and leaves the text as it was.
void ComposeAccent(EditSession& s, int marker);

}  // namespace kv
