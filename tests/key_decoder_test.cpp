/*
 * Checks the decoder that turns raw terminal bytes into key codes, first with tables and then with
 * random input. Each table row goes to a fresh decoder in a single Feed call, whose second
 * argument decides whether an unfinished sequence is held or settled at once. The random tests
 * need no expected values: they compare two decodings, one of them cut into pieces or with a
 * control string swapped for a sequence that gives no key. The last test covers the way back, from
 * a key to bytes.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// GoogleTest finds this by argument-dependent lookup, so it stands in kv beside DecodedInput and
// not in the unnamed namespace below. The int casts make byte-sized fields print as numbers, and
// std::dec undoes std::hex, which would otherwise stay set on the stream.
void PrintTo(const DecodedInput& input, std::ostream* os) {
  if (input.kind == DecodedInput::Kind::Refused) {
    *os << "refused";
  } else {
    *os << "(" << int{input.key.character} << ", 0x" << std::hex << int{input.key.scanCode} << std::dec
        << ")";
  }
}

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

DecodedInput K(std::uint8_t c) { return {DecodedInput::Kind::Key, {c, 0}}; }
// An extended key has character 0 and is told apart by its scan code alone; an ordinary key, built
// by K, has scan code 0.
DecodedInput X(std::uint8_t scan) { return {DecodedInput::Kind::Key, {0, scan}}; }
DecodedInput R() { return {DecodedInput::Kind::Refused, {}}; }

constexpr std::size_t All = static_cast<std::size_t>(-1);

// bytes is a std::string so that a row can hold NUL, given with the s suffix; made from a plain
// literal, it would end at the first NUL.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<DecodedInput> inputs;
  InputEnd end = InputEnd::NothingMore;
  std::size_t consumed = All;  // All: every byte; the rest is held
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class KeyDecoderTest : public testing::TestWithParam<Case> {};

// Checks what came out and how much was kept back. For ab followed by ESC [ 1 ; the row says 2
// bytes consumed, so Held() must be 6 - 2 = 4.
TEST_P(KeyDecoderTest, GivesTheKeys) {
  const Case& c = GetParam();
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Feed(c.bytes, c.end), c.inputs);
  EXPECT_EQ(decoder.Held(), c.bytes.size() - (c.consumed == All ? c.bytes.size() : c.consumed));
}

// GoogleTest builds the test name from this, so a row's name must be unique in its table and hold
// only letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

constexpr InputEnd More = InputEnd::MoreMayFollow;

// NUL becomes an extended key because character 0 is what marks one. The last row says More and
// still expects nothing held, since a plain letter can't be the start of something longer.
const Case OrdinaryKeys[] = {
    {"letters_and_digits", "aZ 9~", {K('a'), K('Z'), K(' '), K('9'), K('~')}},
    {"delete_byte_is_backspace", "\x7f", {K(8)}},
    {"ctrl_h_is_backspace", "\x08", {K(8)}},
    {"cr_is_enter", "\r", {K(13)}},
    {"lf_is_enter", "\n", {K(13)}},
    {"tab", "\t", {K(9)}},
    {"control_letters_pass", "\x01\x1a", {K(1), K(26)}},
    {"nul_is_ctrl_at_not_a_lone_prefix", "\0"s, {X(0x03)}},
    {"ordinary_keys_need_no_wait", "ab", {K('a'), K('b')}, More},
};

// ESC is a key and also the start of sequences, so alone it is held while more may follow and
// becomes 27 once nothing does. A second ESC before a cursor or function sequence means Alt,
// unless the sequence already carries Ctrl: ESC ESC [ 1 ; 5 D stays 0x73, the code of Ctrl-Left.
const Case EscapeKeys[] = {
    {"lone_escape", "\x1b", {K(27)}},
    {"escape_waits_for_more", "\x1b", {}, More, 0},
    // Alt with Escape, as terminals that send Alt as a leading ESC give it
    {"escape_twice_is_one_escape", "\x1b\x1b", {K(27)}},
    {"escape_twice_waits_for_what_follows", "\x1b\x1b", {}, More, 0},
    {"escape_twice_then_a_letter", "\x1b\x1bx", {K(27), K('x')}},
    {"three_escapes", "\x1b\x1b\x1b", {K(27), K(27)}},
    {"escape_before_csi_is_alt_with_the_key", "\x1b\x1b[A\x1b\x1b[3~", {X(0x98), X(0xA3)}},
    {"escape_before_ss3_is_alt_with_the_key", "\x1b\x1bOP", {X(0x68)}},
    {"escape_before_ctrl_key_keeps_ctrl", "\x1b\x1b[1;5D", {X(0x73)}},
    {"escape_before_linux_console_f1", "\x1b\x1b[[A", {X(0x68)}},
    {"escape_before_escape_bracket_alone", "\x1b\x1b[", {X(0x1A)}},
    {"escape_before_a_string", "\x1b\x1b]0;x\x07y", {K('y')}},
    {"escape_then_utf8", "\x1b\xc3\xa9", {K(27), K(0x82)}},
    {"escape_then_space", "\x1b ", {K(27), K(' ')}},
    {"keys_before_an_unfinished_sequence", "ab\x1b[1;", {K('a'), K('b')}, More, 2},
};

// The number after the semicolon is the modifier: 2 is Shift, 3 Alt, 5 Ctrl and 6 Ctrl with Shift.
// Shift is dropped from the arrows, so 1;2A gives the plain 0x48 and 1;6D the same 0x73 as 1;5D.
// The rxvt rows carry the modifier in the final byte instead.
const Case CursorKeys[] = {
    {"csi_arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {X(0x48), X(0x50), X(0x4D), X(0x4B)}},
    {"ss3_arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {X(0x48), X(0x50), X(0x4D), X(0x4B)}},
    {"home_end_letters", "\x1b[H\x1b[F\x1bOH\x1bOF", {X(0x47), X(0x4F), X(0x47), X(0x4F)}},
    {"home_end_vt", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {X(0x47), X(0x4F), X(0x47), X(0x4F)}},
    {"ins_del_pgup_pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {X(0x52), X(0x53), X(0x49), X(0x51)}},
    {"shift_tab", "\x1b[Z", {X(0x0F)}},
    {"ctrl_left_right", "\x1b[1;5D\x1b[1;5C", {X(0x73), X(0x74)}},
    {"ctrl_end_home", "\x1b[1;5F\x1b[1;5H", {X(0x75), X(0x77)}},
    {"ctrl_pgdn_pgup", "\x1b[6;5~\x1b[5;5~", {X(0x76), X(0x84)}},
    {"ctrl_shift_left_is_ctrl_left", "\x1b[1;6D", {X(0x73)}},
    {"shift_arrow_is_the_arrow", "\x1b[1;2A", {X(0x48)}},
    {"alt_arrow", "\x1b[1;3B", {X(0xA0)}},
    {"rxvt_ctrl_arrow_and_pgup", "\x1bOd\x1b[5^", {X(0x73), X(0x84)}},
    {"rxvt_shift_del", "\x1b[3$", {X(0x53)}},
    {"sequence_then_letter", "\x1b[Ax", {X(0x48), K('x')}, More},
};

// The numbers before the tilde have gaps, 15 to 17 after F5 and 21 to 23 after F10, so one fixed
// offset can't give the scan code. Shift matters here, unlike on the arrows: Shift-F1 is 0x54, not
// 0x3B.
const Case FunctionKeys[] = {
    {"f1_to_f4_ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {X(0x3B), X(0x3C), X(0x3D), X(0x3E)}},
    {"f1_to_f5_vt",
     "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
     {X(0x3B), X(0x3C), X(0x3D), X(0x3E), X(0x3F)}},
    {"f6_to_f12",
     "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {X(0x40), X(0x41), X(0x42), X(0x43), X(0x44), X(0x85), X(0x86)}},
    {"linux_console_f1_f5", "\x1b[[A\x1b[[E", {X(0x3B), X(0x3F)}},
    {"shift_f1_csi", "\x1b[1;2P", {X(0x54)}},
    {"ctrl_f5", "\x1b[15;5~", {X(0x62)}},
    {"alt_f12", "\x1b[24;3~", {X(0x8C)}},
};

// A scan code names the key and not the letter, so ESC q and ESC Q both give 0x10. Some literals
// are split after \x1b because a hex escape takes in every hex digit that follows: \x1ba would be
// read as one escape.
const Case AltKeys[] = {
    {"alt_q_and_h", "\x1bq\x1bh", {X(0x10), X(0x23)}},
    {"alt_with_shift_same_code", "\x1bQ\x1bH", {X(0x10), X(0x23)}},
    {"alt_letters_each_row",
     "\x1b"
     "a\x1bl\x1bz\x1bm\x1bp",
     {X(0x1E), X(0x26), X(0x2C), X(0x32), X(0x19)}},
    {"alt_digits",
     "\x1b"
     "1\x1b"
     "9\x1b"
     "0",
     {X(0x78), X(0x80), X(0x81)}},
    {"alt_backspace", "\x1b\x7f", {X(0x0E)}},
    {"escape_bracket_alone_is_alt_bracket", "\x1b[", {X(0x1A)}},
    {"escape_o_alone_is_alt_o", "\x1bO", {X(0x18)}},
    {"escape_bracket_waits", "\x1b[", {}, More, 0},
};

// A complete sequence without a known key disappears and doesn't even give a refusal, while the
// bytes after it decode as usual. A control byte or ESC inside a sequence ends it and is then
// decoded itself: ESC [ 1 followed by 0x03 gives just key 3.
const Case UnknownSequences[] = {
    {"unknown_tilde_number", "\x1b[99~", {}},
    {"device_attributes_reply", "\x1b[?1;2c", {}},
    {"bracketed_paste_marks", "\x1b[200~hi\x1b[201~", {K('h'), K('i')}},
    {"unknown_final_then_key", "\x1b[1;5Xa", {K('a')}},
    {"unfinished_waits", "\x1b[1;5", {}, More, 0},
    {"unfinished_swallowed_when_nothing_comes", "\x1b[1;5", {}},
    {"broken_by_control_byte", "\x1b[1\x03", {K(3)}},
    {"linux_console_form_broken_by_escape", "\x1b[[\x1b[A", {X(0x48)}},
};

std::string Repeat(std::string_view part, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += part;
  return s;
}

// What the terminal sends that no one typed: none of it reaches a field.
const Case ControlStrings[] = {
    {"osc_ended_by_bel", "\x1b]0;title\x07z", {K('z')}},
    {"osc_ended_by_st", "\x1b]0;title\x1b\\z", {K('z')}},
    {"osc_empty", "\x1b]\x07z", {K('z')}},
    {"dcs_ended_by_st", "\x1bP1$r0m\x1b\\z", {K('z')}},
    {"dcs_not_ended_by_bel", "\x1bPab\acd\x1b\\z", {K('z')}},
    {"sos_pm_apc", "\x1bXsos\x1b\\\x1b^pm\x1b\\\x1b_apc\x1b\\z", {K('z')}},
    {"control_bytes_in_the_body", "\x1b]0;\r\t\x7f\x03\x08\0\x1b\\"s, {}},
    {"osc_ended_by_c1_st", "\x1b]0;x\xc2\x9cz\x1b]0;y\x9cw", {K('z'), K('w')}},
    {"c1_introducers_raw",
     "\x90"
     "a\x9c\x98"
     "b\x9c\x9d"
     "c\x07\x9e"
     "d\x9c\x9f"
     "e\x9cz",
     {K('z')}},
    {"c1_introducers_in_utf8",
     "\xc2\x9d"
     "0;x\x07\xc2\x90"
     "1$r\xc2\x9cz",
     {K('z')}},
    // U+011C is C4 9C: a byte of a character in the body, no terminator
    {"utf8_title_holding_byte_9c", "\x1b]2;\xc4\x9c\xc3\xa9\x1b\\z", {K('z')}},
    {"long_body", "\x1b]52;c;" + Repeat("QUJD", 20000) + "\x07z", {K('z')}},
    {"other_escape_ends_it_and_is_a_key", "\x1b]0;x\x1b[A", {X(0x48)}},
    {"other_escape_starts_the_next_string", "\x1b]0;x\x1bPy\x1b\\z", {K('z')}},
    {"unended_swallowed_when_quiet", "\x1b]0;never ended", {}},
    {"unended_escape_at_the_end_swallowed_when_quiet", "\x1b]0;x\x1b", {}},
    {"nothing_held_inside", "\x1b]0;" + Repeat("x", 1000), {}, More},
    {"cut_st_waits", "\x1b]0;x\x1b", {}, More, 5},
    {"cut_c1_st_waits", "\x1b]0;x\xc2", {}, More, 5},
    {"cut_character_waits", "\x1b]0;\xe2\x96", {}, More, 4},
    // with nothing after it, the introducer is the key typed with Alt
    {"escape_right_bracket_alone_is_alt", "\x1b]", {X(0x1B)}},
    {"escape_p_alone_is_alt_p", "\x1bP", {X(0x19)}},
    {"escape_x_alone_is_alt_x", "\x1bX", {X(0x2D)}},
    {"escape_caret_alone_is_alt", "\x1b^", {X(0x7D)}},
    {"escape_underscore_alone_is_alt", "\x1b_", {X(0x82)}},
    {"introducer_waits", "\x1b]", {}, More, 0},
};

// After ESC [ M without parameters come three raw bytes, skipped even if they are CR or 0x7F, but
// an ESC breaks the report off. With parameters, as in the last two rows, M is an ordinary final
// byte; taking three more bytes there would swallow the z.
const Case MouseReports[] = {
    {"x10_report", "\x1b[M !!z", {K('z')}},
    {"x10_report_far_off", "\x1b[M#\xff\xfez", {K('z')}},
    {"x10_report_any_bytes", "\x1b[M\r\t\x7fz", {K('z')}},
    {"x10_waits_for_its_bytes", "\x1b[M !", {}, More, 0},
    {"x10_unfinished_swallowed_when_quiet", "\x1b[M !", {}},
    {"x10_broken_off_by_escape", "\x1b[M \x1b[A", {X(0x48)}},
    {"sgr_report", "\x1b[<0;10;5M\x1b[<0;10;5mz", {K('z')}},
    {"urxvt_report", "\x1b[32;10;5Mz", {K('z')}},
};

// Beyond MaxSequence bytes a sequence is garbage; none of it may reach a
// field as typed text.
const Case OverLongSequences[] = {
    {"parameters_dropped_with_the_final_byte", "\x1b[" + Repeat("1;", 40) + "Ax", {K('x')}},
    {"intermediates_dropped_with_the_final_byte", "\x1b[" + Repeat(" ", 70) + "~x", {K('x')}},
    {"parameters_then_intermediates", "\x1b[" + Repeat("0", 62) + Repeat("!", 9) + "pz", {K('z')}},
    {"rxvt_dollar_ends_long_parameters", "\x1b[" + Repeat("0", 62) + "$" + "x", {K('x')}},
    {"dollar_after_intermediates_is_one_of_them", "\x1b[" + Repeat(" ", 62) + "$x", {}},
    {"ss3_long_parameters", "\x1bO" + Repeat("5", 80) + "Pq", {K('q')}},
    {"escape_breaks_it_off", "\x1b[" + Repeat("9", 70) + "\x1b[B", {X(0x50)}},
    {"control_byte_breaks_it_off", "\x1b[" + Repeat("9", 70) + "\r", {K(13)}},
    {"at_the_limit_is_a_key", "\x1b[" + Repeat("0", 58) + "1;5D", {X(0x73)}},
    {"one_beyond_the_limit_is_dropped", "\x1b[" + Repeat("0", 59) + "1;5Dx", {K('x')}},
    {"unfinished_dropped_when_quiet", "\x1b[" + Repeat("1", 100), {}},
    {"nothing_held_while_dropping", "\x1b[" + Repeat("1", 100), {}, More},
};

// Characters come out in code page 437, so C3 A9, e acute, becomes 0x82. One that can't be given
// is refused once, not once per byte. In malformed input a lead takes the continuation bytes its
// length announces: E0 80 80 80 gives one refusal for the first three bytes and another for the
// stray fourth.
const Case Utf8Characters[] = {
    {"e_acute", "\xc3\xa9", {K(0x82)}},
    {"n_tilde_u_diaeresis", "\xc3\xb1\xc3\xbc", {K(0xA4), K(0x81)}},
    {"capital_e_acute", "\xc3\x89", {K(0x90)}},
    {"one_half", "\xc2\xbd", {K(0xAB)}},
    {"light_shade_three_bytes", "\xe2\x96\x91", {K(0xB0)}},
    {"house_glyph", "\xe2\x8c\x82", {K(0x7F)}},
    {"euro_refused", "\xe2\x82\xac", {R()}},
    {"a_macron_refused", "\xc4\x81", {R()}},
    {"emoji_refused_once", "\xf0\x9f\x98\x80", {R()}},
    {"smiley_would_be_ctrl_a_refused", "\xe2\x98\xba", {R()}},
    {"refused_between_letters",
     "a\xe2\x82\xac"
     "b",
     {K('a'), R(), K('b')}},
    {"half_a_character_waits", "\xc3", {}, More, 0},
    {"two_thirds_wait", "\xe2\x96", {}, More, 0},
    {"half_a_character_at_the_end_refused", "\xc3", {R()}},
    {"stray_continuation_refused", "\xa9x", {R(), K('x')}},
    {"overlong_refused_once", "\xc0\x80", {R()}},
    {"surrogate_refused_once", "\xed\xa0\x80", {R()}},
    {"broken_off_by_ascii",
     "\xc3"
     "a",
     {R(), K('a')}},
    {"impossible_lead_and_its_continuation_once", "\xc1\xbf", {R()}},
    {"impossible_lead_waits_for_its_continuation", "\xc0", {}, More, 0},
    {"continuations_beyond_the_announced_length", "\xe0\x80\x80\x80", {R(), R()}},
    {"five_and_six_byte_leads_alone", "\xf8\x88\xfc", {R(), R(), R()}},
    {"stray_continuations_each", "\x80\x80", {R(), R()}},
};

INSTANTIATE_TEST_SUITE_P(Ordinary, KeyDecoderTest, testing::ValuesIn(OrdinaryKeys), CaseName);
INSTANTIATE_TEST_SUITE_P(Escape, KeyDecoderTest, testing::ValuesIn(EscapeKeys), CaseName);
INSTANTIATE_TEST_SUITE_P(Cursor, KeyDecoderTest, testing::ValuesIn(CursorKeys), CaseName);
INSTANTIATE_TEST_SUITE_P(Function, KeyDecoderTest, testing::ValuesIn(FunctionKeys), CaseName);
INSTANTIATE_TEST_SUITE_P(Alt, KeyDecoderTest, testing::ValuesIn(AltKeys), CaseName);
INSTANTIATE_TEST_SUITE_P(Unknown, KeyDecoderTest, testing::ValuesIn(UnknownSequences), CaseName);
// Two rows mark the limit: ESC [ with 58 zeros and 1;5D makes 2 + 58 + 4 = 64 bytes and still
// gives Ctrl-Left, while 59 zeros make 65 and give nothing, the final byte being dropped too.
INSTANTIATE_TEST_SUITE_P(OverLong, KeyDecoderTest, testing::ValuesIn(OverLongSequences), CaseName);
INSTANTIATE_TEST_SUITE_P(Utf8, KeyDecoderTest, testing::ValuesIn(Utf8Characters), CaseName);
// A string's body is consumed as it arrives, so 1000 bytes of it leave nothing held. Only a tail
// that may be a cut terminator or character waits: of the 6 bytes ESC ] 0 ; x ESC, 5 are consumed.
INSTANTIATE_TEST_SUITE_P(Strings, KeyDecoderTest, testing::ValuesIn(ControlStrings), CaseName);
INSTANTIATE_TEST_SUITE_P(Mouse, KeyDecoderTest, testing::ValuesIn(MouseReports), CaseName);

// Feeds the bytes in pieces of the given lengths (cycled), then says the
// terminal is quiet.
std::vector<DecodedInput> InPieces(std::string_view input, const std::vector<std::size_t>& lengths,
                                   std::size_t& mostHeld) {
  KeyDecoder decoder;
  std::vector<DecodedInput> keys;
  std::size_t at = 0;
  for (std::size_t n = 0; at < input.size(); ++n) {
    // substr shortens the last piece to what is left. lengths must not be empty, as its size is
    // the divisor, and zeros alone would never move at forward.
    const std::string_view piece = input.substr(at, lengths[n % lengths.size()]);
    at += piece.size();
    for (const DecodedInput& d : decoder.Feed(piece, InputEnd::MoreMayFollow)) keys.push_back(d);
    // Only ever raised, so the caller sets it to 0 first and can take the maximum over several
    // runs.
    mostHeld = std::max(mostHeld, decoder.Held());
  }
  // An empty Feed with NothingMore settles what is still held; a lone ESC at the end comes out as
  // a key only here.
  for (const DecodedInput& d : decoder.Feed({}, InputEnd::NothingMore)) keys.push_back(d);
  EXPECT_FALSE(decoder.Waiting());
  return keys;
}

TEST(KeyDecoderPiecesTest, ByteByByteGivesTheSameKeys) {
  const std::string input = "x\x1b[1;5D\xc3\xa9\x1bOP\x1bh\x7f\x1b[6;5~\xe2\x82\xac\r";
  const std::vector<DecodedInput> expected = {K('x'), X(0x73), K(0x82), X(0x3B), X(0x23),
                                              K(8),   X(0x76), R(),     K(13)};
  std::size_t mostHeld = 0;
  EXPECT_EQ(InPieces(input, {1}, mostHeld), expected);
  EXPECT_EQ(DecodeTerminalInput(input), expected);
}

// Inputs made mostly of the bytes that start, continue, end or break keys,
// with runs long enough to cross MaxSequence.
const std::string_view KeyPieces[] = {
    "\x1b", "[",    "O",    "0",    "1",    ";",     "5",     "$",      "~",    "^",
    "@",    "A",    "P",    "Z",    "a",    "x",     " ",     "!",      "\r",   "\x7f",
    "\x03", "\0",   "\xc3", "\xa9", "\xe2", "\x82",  "\xf0",  "\x9f",   "\xc0", "\x80",
    "\xed", "\xa0", "\xf8", "\xff", "\xbf", "\x1b[", "\x1bO", "\x1b[[",
};

// Those and the bytes that start, end or break control strings and mouse
// reports.
const std::string_view StringPieces[] = {
    "\x1b",  "[",     "O",     "0",        ";",        "~",     "A",      "P",        "a",    " ",
    "\r",    "\x7f",  "\0"sv,  "\xc3",     "\xa9",     "\xe2",  "\x82",   "\x9f",     "\x80", "\x1b[",
    "\x1bO", "\x1b]", "\x1bP", "\x1bX",    "\x1b^",    "\x1b_", "\x07",   "\x1b\\",   "\\",   "\x9d",
    "\x90",  "\x9c",  "\xc2",  "\xc2\x9c", "\xc2\x9d", "\xc4",  "\x1b[M", "\x1b\x1b", "M",    "X",
};

// Joins 0 to 40 picks, so the result can be empty. The distributions include both ends, hence
// size() - 1, and Pieces must not be empty.
std::string RandomInput(std::mt19937& rng, std::span<const std::string_view> Pieces = KeyPieces) {
  std::uniform_int_distribution<std::size_t> pick(0, Pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 40), run(1, 90), coin(0, 7);
  std::string s;
  for (int n = length(rng); n > 0; --n) {
    const std::string_view piece = Pieces[pick(rng)];
    const int times = coin(rng) == 0 ? run(rng) : 1;  // now and then a long run
    for (int t = 0; t < times; ++t) s += piece;
  }
  return s;
}

// The loop variable is unsigned char so that 0xE2 prints as \xe2 and not sign-extended; four
// characters and the NUL just fill hex[5]. A backslash is escaped too, which keeps it apart from
// those that start an escape.
std::string Shown(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += (c >= 0x20 && c < 0x7F && c != '\\') ? std::string(1, static_cast<char>(c)) : std::string(hex);
  }
  return out;
}

// The terminal cuts its output wherever it likes: whole, byte by byte or in
// pieces of any length, the same bytes must give the same keys and bells,
// and the decoder never holds more than one sequence's worth.
void ExpectAnyCutGivesTheSameKeysAsTheWhole(std::uint32_t seed, std::span<const std::string_view> pieces) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> pieceLength(1, 9);
  int failures = 0;
  for (int n = 0; n < 10000 && failures < 5; ++n) {
    const std::string input = RandomInput(rng, pieces);
    const std::vector<DecodedInput> whole = DecodeTerminalInput(input);
    std::size_t mostHeld = 0;
    const std::vector<DecodedInput> bytes = InPieces(input, {1}, mostHeld);
    // mostHeld isn't reset between the two InPieces calls, so the check below covers both.
    const std::vector<DecodedInput> cut =
        InPieces(input, {pieceLength(rng), pieceLength(rng), pieceLength(rng)}, mostHeld);
    if (bytes != whole || cut != whole || mostHeld > MaxSequence) {
      ++failures;
      ADD_FAILURE() << "input " << Shown(input) << ": whole " << testing::PrintToString(whole)
                    << "\n byte by byte " << testing::PrintToString(bytes) << "\n in pieces "
                    << testing::PrintToString(cut) << "\n most held " << mostHeld;
    }
  }
}

TEST(KeyDecoderPiecesTest, AnyCutGivesTheSameKeysAsTheWhole) {
  ExpectAnyCutGivesTheSameKeysAsTheWhole(20261222, KeyPieces);
}

TEST(KeyDecoderPiecesTest, AnyCutOfStringsAndReportsGivesTheSameKeysAsTheWhole) {
  ExpectAnyCutGivesTheSameKeysAsTheWhole(20270105, StringPieces);
}

// Whatever comes before and after it, a whole control string gives what a
// sequence of no key gives: not a byte of its body reaches the program.
TEST(KeyDecoderStringsTest, NoByteOfABodyReachesTheProgram) {
  struct Kind {
    std::string_view introducer;
    std::vector<std::string_view> terminators;
  };
  const Kind Kinds[] = {
      {"\x1b]", {"\x07", "\x1b\\", "\xc2\x9c", "\x9c"}},
      {"\x1bP", {"\x1b\\", "\xc2\x9c", "\x9c"}},
      {"\x1bX", {"\x1b\\", "\x9c"}},
      {"\x1b^", {"\x1b\\", "\x9c"}},
      {"\x1b_", {"\x1b\\", "\xc2\x9c"}},
  };
  std::mt19937 rng(20270106);
  std::uniform_int_distribution<std::size_t> kind(0, std::size(Kinds) - 1), bodyLength(0, 120);
  std::uniform_int_distribution<int> printable(0x20, 0x7E);
  int failures = 0;
  for (int n = 0; n < 10000 && failures < 5; ++n) {
    const std::string before = RandomInput(rng, StringPieces), after = RandomInput(rng, StringPieces);
    const Kind& k = Kinds[kind(rng)];
    std::string body;
    // Printable bytes include no ESC and no other terminator byte, so the string ends just where
    // end is added.
    for (std::size_t i = bodyLength(rng); i > 0; --i) body += static_cast<char>(printable(rng));
    const std::string_view end =
        k.terminators[std::uniform_int_distribution<std::size_t>(0, k.terminators.size() - 1)(rng)];
    const std::string input = before + std::string(k.introducer) + body + std::string(end) + after;
    const std::vector<DecodedInput> got = DecodeTerminalInput(input);
    // before may stop in the middle of a character, so joining it straight to after could make a
    // new key: a trailing C3 and a leading A9 would give e acute. The unknown sequence gives no
    // key but starts with ESC like the string, and so breaks off what came before.
    const std::vector<DecodedInput> want = DecodeTerminalInput(before + "\x1b[99~" + after);
    if (got != want) {
      ++failures;
      ADD_FAILURE() << "input " << Shown(input) << ": " << testing::PrintToString(got)
                    << "\n without the string " << testing::PrintToString(want);
    }
  }
}

TEST(KeyboardBytesTest, OrdinaryKeyIsOneByteExtendedIsNulAndScanCode) {
  EXPECT_EQ(KeyboardBytes({'a', 0}), "a");
  EXPECT_EQ(KeyboardBytes({0x82, 0}), "\x82");
  // The s suffix keeps both bytes; as a plain literal this would compare as an empty string,
  // because its first byte is NUL.
  EXPECT_EQ(KeyboardBytes({0, 0x48}), "\0\x48"s);
  EXPECT_EQ(KeyboardBytes({0, 0x0F}), "\0\x0f"s);
}

}  // namespace
}  // namespace kv
