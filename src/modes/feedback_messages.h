// The praise and reproof the two drills answer with: six tables of ten
// texts, a number from 1 to 10 drawn per turn picks the entry.  Several
// entries repeat so that the common texts come up more often.
//
// Three bytes are code page 437 screen symbols: 0x01 the white smiling
// face, 0x02 the black one, 0x0E the beamed notes.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/short_string.h"
#include "base/table.h"

namespace kv {

inline constexpr int FeedbackMessageCount = 10;
inline constexpr char WhiteSmile = '\x01';
inline constexpr char BlackSmile = '\x02';
inline constexpr char BeamedNotes = '\x0E';

using FeedbackTable = Table1<Text80, FeedbackMessageCount>;

struct FeedbackMessageTables {
  FeedbackTable TopFiveMessages;     // among the five best, not the best
  FeedbackTable ValidMessages;       // formed for the tanru, below the five best
  FeedbackTable HighScorerMessages;  // the best score
  FeedbackTable ImpossibleMessages;  // not formed for the tanru
  FeedbackTable CorrectMessages;     // translation drill: every keyword right
  FeedbackTable WrongMessages;       // translation drill: anything else
};

extern const FeedbackMessageTables FeedbackMessages;

enum class LujvoVerdict { HighScorer, TopFive, Valid, Impossible };

// The lujvo drill's judgement of a typed lujvo's score against the best and
// the fifth-best scores of the list (0 stands for "not formed").
LujvoVerdict JudgeLujvo(std::int16_t typedScore, std::int16_t bestScore, std::int16_t fifthScore);

// The text the lujvo drill shows for a verdict and message number n (1 to
// 10).  The top-five text names the best lujvo and ends with a space and
// the white smiling face, cut to 80 characters.
Text80 LujvoDrillMessage(LujvoVerdict verdict, int n, std::string_view bestLujvo);

}  // namespace kv
