// What the four modes share on the screen: their two input forms, the
// separators around the keyword panes, and the four displays of a tanru
// and its lujvo.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "modes/mode_context.h"
#include "morphology/tanru.h"
#include "terminal/console.h"

namespace kv {

inline constexpr int KeywordPaneCount = 6;
inline constexpr int KeywordPaneWidth = 20;
inline constexpr std::int16_t ModeFieldAttribute = 3;  // cyan on black
inline constexpr int PauseRow = 23;
inline constexpr int RightListColumn = 41;
inline constexpr std::uint8_t TurnTanruComponents = 6;

// Sets up the keyword form (six panes from inputTopRow) and the answer
// line form; each mode calls it once, when it starts.
void ResetModeForms(ModeForms& forms, std::int16_t inputTopRow);

// " + " after panes 1, 2 and 3 on topRow and after panes 4 and 5 below it.
void DrawPaneSeparators(Console& console, int topRow);

// Writes the text and ends the line.  A text that ends in column 80 has
// already carried the cursor to the next row, so no line end follows it:
// otherwise the row below would be skipped.
void WriteScreenLine(Console& console, std::string_view text);

// "Rafsi:" on its own line, then each component's first rafsi after a
// space; the line is left open.
void ShowRafsiLine(Console& console, const TanruRecord& tanru);

// The keywords joined by " + ", a new line (beginning with " + ") wherever
// the next one would pass column 80.  At least one line, empty for no
// keywords.
std::vector<Text255> KeywordLines(const TanruRecord& tanru);

// Two line ends, "English:", then the keyword lines.
void ShowEnglishLine(Console& console, const TanruRecord& tanru);

// The list's first lujvo as a line at column 1 of listTopRow.
void ShowBestLujvo(Console& console, const CandidateList& list, int listTopRow);

// The heading with the number formed on listTopRow, then the first
// listMaxShown / 2 places at column 1 and the rest at column 41, below it.
void ShowPossibilities(Console& console, const CandidateList& list, std::int16_t lujvoFormedCount,
                       int listTopRow, int listMaxShown);

// The keyword screen's input: empties the six panes, turns the accent
// markers on, writes the prompt at the cursor and the pane separators,
// lets the user fill the panes and ends the line.  "*" in the first pane
// sets QuitRequested.
void EditKeywordPanes(ModeContext& mode, std::string_view prompt);

// Edits the answer line at the cursor (the cursor stands just after the
// mode's prompt), ends the line, and gives the text without its trailing
// blanks.
Text80 ReadAnswerLine(Console& console, LineEditor& editor, InputForm& answerLineForm, std::int16_t width);

}  // namespace kv
