/*
 * Holds the texts the two drills answer with and turns a typed lujvo's score into one of them.
 * JudgeLujvo sorts the score into one of four verdicts; LujvoDrillMessage lets the verdict choose
 * the table and a number from 1 to 10 the text in it. CorrectMessages and WrongMessages belong to
 * no verdict: the translation drill reads them straight from FeedbackMessages. The tables must
 * stay in the order in which FeedbackMessageTables declares them, as C++ requires of designated
 * initialisers, and each needs ten texts, because the numbers are drawn from that range.
 */
#include "modes/feedback_messages.h"

namespace kv {

// Symbols are spelled as separate literals so that no hex escape runs on
// into the letters after it.
const FeedbackMessageTables FeedbackMessages = {
    .TopFiveMessages = {{
        "\x01"
        " Good; you're in the top 5.  The high scorer was ",
        "\x01"
        " Good; you're in the top 5.  The high scorer was ",
        "\x01"
        " Good; you're in the top 5.  The high scorer was ",
        "\x01"
        " Good; you're in the top 5.  The high scorer was ",
        "\x01"
        " OK!  In the top 5, anyway.  The high scorer was ",
        "\x01"
        " In the top 5 words! The high scorer was ",
        "\x01"
        " You made the top 5 words! The high scorer was ",
        "\x01"
        " You made the top 5 words! The high scorer was ",
        "\x01"
        " You made the top 5 words! The high scorer was ",
        "\x01"
        " You made the top 5 words! The high scorer was ",
    }},
    .ValidMessages = {{
        "\x0E"
        " Valid, but not in the top 5. "
        "\x0E",
        "\x0E"
        " Valid, but not in the top 5. "
        "\x0E",
        "\x0E"
        " Valid, but not in the top 5. "
        "\x0E",
        "\x0E"
        " Valid, but not in the top 5. "
        "\x0E",
        "\x0E"
        " Valid, but not in the top 5. "
        "\x0E",
        "\x0E"
        " Well, valid, but not in top 5. "
        "\x0E",
        "\x0E"
        " Valid, but you can do better. "
        "\x0E",
        "\x0E"
        " OK I guess, but not in the top 5. "
        "\x0E",
        "\x0E"
        " Not in the top 5. "
        "\x0E",
        "\x0E"
        " Not in the top 5. "
        "\x0E",
    }},
    .HighScorerMessages = {{
        "\x02"
        " Congratulations - you picked the high scorer! "
        "\x02",
        "\x02"
        " Correct - you picked the high scorer! "
        "\x02",
        "\x02"
        " Correct - you picked the high scorer! "
        "\x02",
        "\x02"
        " Very good - you picked the high scorer! "
        "\x02",
        "\x02"
        " Absolutely perfect answer! "
        "\x02",
        "\x02"
        " Right on the top scorer! "
        "\x02",
        "\x02"
        " Great! - you picked the high scorer! "
        "\x02",
        "\x02"
        " Great! - you picked the high scorer! "
        "\x02",
        "\x02"
        " You did it - you picked the high scorer! "
        "\x02",
        "\x02\x02\x02"
        " uicai do zbasu le raijvo "
        "\x02\x02\x02",
    }},
    .ImpossibleMessages = {{
        "- No, no, no! Not even a possibility. -",
        "- Not valid for this tanru. -",
        "- Not valid for this tanru. -",
        "- Not valid for this tanru. -",
        "- Not valid for this tanru. -",
        "- No.  Review the rafsi & rules. -",
        "- Invalid. -",
        "- Incorrect. -",
        "- Sorry. -",
        "- No. Incorrect. Not valid. -",
    }},
    .CorrectMessages = {{
        "\x02"
        " Congratulations - you are correct! "
        "\x02",
        "\x02"
        " Correct! "
        "\x02",
        "\x02"
        " Correct translation! "
        "\x02",
        "\x02"
        " Very good! "
        "\x02",
        "\x02"
        " Absolutely right! "
        "\x02",
        "\x02"
        " Good.  Let's try another one! "
        "\x02",
        "\x02"
        " Great! "
        "\x02",
        "\x02"
        " Good! "
        "\x02",
        "\x02"
        " Good work! "
        "\x02",
        "\x02\x02\x02"
        " uisai le se danfu cu drani "
        "\x02\x02\x02",
    }},
    .WrongMessages = {{
        "- No, no, no! -",
        "- Not valid for this lujvo. -",
        "- Not valid for this lujvo. -",
        "- Not correct. -",
        "- Not correct -",
        "- No.  Review the rafsi. -",
        "- Invalid. -",
        "- Incorrect. -",
        "- Sorry. -",
        "- No. Incorrect. Not valid. -",
    }},
};

// A higher score is better, and 0 or less means that the lujvo was not formed. With a best score
// of 90 and a fifth of 50, a typed 90 gives HighScorer, 50 gives TopFive, 49 gives Valid and 0
// gives Impossible. The best score has to be above 0, because the first test does not look at the
// sign.
LujvoVerdict JudgeLujvo(std::int16_t typedScore, std::int16_t bestScore, std::int16_t fifthScore) {
  // The order of the tests matters: a tie with the best is the high
  // scorer even when another lujvo with that score is listed first.
  if (typedScore == bestScore) return LujvoVerdict::HighScorer;
  // The check for a positive score keeps a 0 out of the top five when fifthScore is 0 as well.
  // With such a fifthScore, a positive score other than the best is TopFive and never Valid.
  if (typedScore > 0 && typedScore >= fifthScore) return LujvoVerdict::TopFive;
  if (typedScore > 0) return LujvoVerdict::Valid;
  return LujvoVerdict::Impossible;
}

// The number n goes to the table as it is, so the caller keeps it within 1 to 10. The longest
// opening in TopFiveMessages takes 50 of the 80 characters: a best lujvo of 28 letters still
// leaves room for the space and the face, while one of 29 loses the face.
Text80 LujvoDrillMessage(LujvoVerdict verdict, int n, std::string_view bestLujvo) {
  const FeedbackMessageTables& m = FeedbackMessages;
  switch (verdict) {
    case LujvoVerdict::HighScorer: return m.HighScorerMessages[n];
    case LujvoVerdict::TopFive: {
      // The lujvo is added to a copy, since the table is constant and serves later turns too.
      Text80 text = m.TopFiveMessages[n];
      text.Append(bestLujvo);
      text.Append(' ');
      text.Append(WhiteSmile);
      return text;
    }
    case LujvoVerdict::Valid: return m.ValidMessages[n];
    // Leaves the switch for the return below it, so the function ends in a return whatever the
    // verdict.
    case LujvoVerdict::Impossible: break;
  }
  return m.ImpossibleMessages[n];
}

}  // namespace kv
