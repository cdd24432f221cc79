#include "base/short_string.h"

#include <gtest/gtest.h>

#include "app/program_state.h"
#include "support/memory_console.h"

namespace kv {
namespace {

TEST(ShortString, AssignmentAndAppendKeepTheFirstNBytes) {
  Text5 t = "abcdefgh";
  EXPECT_EQ(t, "abcde");
  t = "ab";
  t.Append("cdefg");
  EXPECT_EQ(t, "abcde");
  t.Append('z');
  EXPECT_EQ(t.size(), 5u);
  Text1 one = Text30("xyz");
  EXPECT_EQ(one, "x");
  // A prefix of a full-width array: the bytes past it are not the text's,
  // and no count passes the capacity.
  t.AssignPrefix({'v', 'w', 'x', 'y', 'z'}, 2);
  EXPECT_EQ(t, "vw");
  t.Append('q');
  EXPECT_EQ(t, "vwq");
  t.AssignPrefix({'v', 'w', 'x', 'y', 'z'}, 9);
  EXPECT_EQ(t, "vwxyz");
}

TEST(ShortString, ComparesUnsignedBytesWithPrefixFirst) {
  EXPECT_LT(Text20("AB"), Text20("ABC"));
  EXPECT_LT(Text20("Z"), Text20("a"));     // capitals first
  EXPECT_LT(Text20("z"), Text20("\x82"));  // bytes from 128 up sort last
  EXPECT_GT(Text5("  a"), Text5("     "));
  EXPECT_NE(Text5("abc"), Text5("ABC"));
  EXPECT_EQ(CompareTexts("", ""), std::strong_ordering::equal);
}

TEST(ShortString, InsertAndEraseStayWithinCapacity) {
  Text5 t = "abcde";
  t.Insert(0, 'x');
  EXPECT_EQ(t, "xabcd");
  t.Insert(9, 'y');  // past the end: appended only if it fits
  EXPECT_EQ(t, "xabcd");
  t.Erase(1, 2);
  EXPECT_EQ(t, "xcd");
  t.Erase(7);
  EXPECT_EQ(t, "xcd");
  EXPECT_EQ(t.At1(1), 'x');
  EXPECT_EQ(t.At1(4), '\0');
  EXPECT_EQ(t.Slice1(2, 5), "cd");
  EXPECT_EQ(t.Slice1(4, 1), "");
}

}  // namespace
}  // namespace kv
