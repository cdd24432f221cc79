// Named exit keys: matching a key against a form's list, and a form ended
// by one.
#include "lineedit/key_bindings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/form_builders.h"
#include "terminal/scan_codes.h"

namespace kv {
namespace {

using test::Ext;
using test::Field;
using test::Form;
using test::FormRun;

// The count is raised before it serves as the index, so names fill exitKeyNames from 1 and
// exitKeyCount ends as the index of the last one. Two names land in slots 1 and 2 with a count of
// 2.
InputForm FormWithExitKeys(std::initializer_list<const char*> names) {
  InputForm form = Form({Field(1, 2, 10)});
  for (const char* name : names) form.exitKeyNames[++form.exitKeyCount] = name;
  return form;
}

struct MatchCase {
  std::vector<const char*> names;
  std::uint8_t character, scanCode;
  const char* want;
};

// The first match in list order wins, so a specific name has to stand before "any": PgDn against
// pgdn, any gives pgdn, but against any, pgdn it gives any. Names match by exact case, and an
// empty want means that nothing matched.
TEST(MatchExitKey, FirstListedNameWhoseKeyMatches) {
  const MatchCase cases[] = {
      {{"aster"}, '*', 0, "aster"},
      {{"aster"}, 0x1B, 0, "aster"},
      {{"aster"}, 0, 0x2A, ""},  // the asterisk's code as a scan code is another key
      {{"keyhelp"}, 0, scan::F1, "keyhelp"},
      {{"keyhelp"}, 0, scan::AltH, "keyhelp"},
      {{"keyhelp"}, 'h', 0, ""},
      {{"pgdn", "any"}, 0, scan::PgDn, "pgdn"},
      {{"pgdn", "any"}, 0, scan::PgUp, "any"},
      {{"pgdn", "any"}, '\r', 0, "any"},
      {{"any", "pgdn"}, 0, scan::PgDn, "any"},
      {{"any"}, 0, 0, ""},  // no key gives (0, 0)
      {{"PgDn"}, 0, scan::PgDn, ""},
      {{"ASTER"}, '*', 0, ""},
      {{"nosuchkey"}, 0, 0, ""},
      {{"pound", "aster"}, '#', 0, "pound"},
      {{"exit", "top", "bottom"}, 0, scan::AltQ, "exit"},
      {{"exit", "top", "bottom"}, 0, scan::CtrlPgUp, "top"},
      {{"exit", "top", "bottom"}, 0, scan::CtrlPgDn, "bottom"},
      {{"pgup"}, 0, scan::PgUp, "pgup"},
  };
  for (const MatchCase& c : cases) {
    std::string trace;
    for (const char* n : c.names) trace += std::string(n) + " ";
    SCOPED_TRACE(trace + "key " + std::to_string(c.character) + "/" + std::to_string(c.scanCode));
    InputForm form = Form({Field(1, 1, 5)});
    for (const char* n : c.names) form.exitKeyNames[++form.exitKeyCount] = n;
    // A leftover value shows that a key without a match clears exitKey; were it empty from the
    // start, the rows that want "" would pass even if nothing was written.
    form.exitKey = "stale";
    MatchExitKey(form, c.character, c.scanCode);
    EXPECT_EQ(form.exitKey.str(), c.want);
  }
}

TEST(ExitKeys, EndTheFormWithoutOtherEffect) {
  struct Case {
    const char* name;
    std::vector<const char*> names;
    std::string keys;  // the last key must end the form
    const char* wantKey;
    const char* wantText;
  };
  // An exit key is not typed: with any, the letter a ends the form and leaves the field empty. In
  // the last two rows no listed name matches, and Enter ends the form with an empty exitKey.
  const Case cases[] = {
      {"asterisk", {"aster"}, "ab*", "aster", "ab"},
      {"escape", {"aster"}, "ab\x1b", "aster", "ab"},
      {"F1", {"keyhelp"}, "ab" + Ext(scan::F1), "keyhelp", "ab"},
      {"Alt-H", {"keyhelp"}, "ab" + Ext(scan::AltH), "keyhelp", "ab"},
      {"any: the first key", {"any"}, "a", "any", ""},
      {"any: Enter too", {"any"}, "\r", "any", ""},
      {"pgdn before any", {"pgdn", "any"}, Ext(scan::PgDn), "pgdn", ""},
      {"a name in the wrong case ends nothing", {"PgDn"}, Ext(scan::PgDn) + "a\r", "", "a"},
      {"no exit keys: asterisk and escape are typed", {}, "*\x1b\r", "", "*\x1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form = Form({Field(1, 2, 10)});
    for (const char* n : c.names) form.exitKeyNames[++form.exitKeyCount] = n;
    form.exitKey = "stale";
    FormRun run;
    run.Edit(form, c.keys, false);
    EXPECT_EQ(form.exitKey.str(), c.wantKey);
    EXPECT_EQ(form.fields[1].text.str(), c.wantText);
    // The console row has to agree with the field, which shows that the exit key was not echoed
    // either.
    EXPECT_EQ(run.console.RowText(2), c.wantText);
    EXPECT_EQ(run.keyboard.Pending(), 0u) << "the form ended on the last key";
    EXPECT_EQ(run.console.BellCount(), 0);
  }
}

TEST(ExitKeys, InsertIndicatorStaysAfterAnExitKey) {
  InputForm form = FormWithExitKeys({"aster"});
  FormRun run;
  // Ins turns the indicator on and the asterisk then ends the form; leaving by an exit key must
  // not wipe the INS cells.
  run.Edit(form, Ext(scan::Ins) + "*", false);
  EXPECT_EQ(form.exitKey.str(), "aster");
  EXPECT_EQ(run.Cells(60, 24, 3), "INS");
}

}  // namespace
}  // namespace kv
