/*
 * Pins down how the small helpers for text, lists, numbers, geometry, random draws and signals
 * treat awkward input. The tests share no state, so they can run in any order. Many of them fix
 * what a caller gets for empty, malformed or out-of-range input, which is more often a default
 * value or an empty optional than an exception.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/color.h"
#include "base/lists.h"
#include "base/math.h"
#include "base/random.h"
#include "base/rect.h"
#include "base/signal.h"
#include "base/text.h"
#include "base/utf8.h"

namespace jolo {
namespace {

using testing::ElementsAre;

TEST(Text, TrimsBlanksButNotLineBreaks) {
  EXPECT_EQ(strip("\t a b \t"), "a b");
  EXPECT_EQ(strip(" \t"), "");
  EXPECT_EQ(strip("a\n "), "a\n");
}

TEST(Text, SplitKeepsEmptyPieces) {
  EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(split("", "."), ElementsAre(""));
  EXPECT_THROW(split("a", ""), std::invalid_argument);
}

TEST(Text, WritesAndReadsNumbers) {
  EXPECT_EQ(zfill(2.5, 2), "02");
  EXPECT_EQ(zfill(-5, 3), "-05");
  EXPECT_EQ(zfill(123, 2), "123");
  EXPECT_EQ(parseNumber("0.25"), 0.25);
  for (const char* text : {"", "abc", "1x", "nan", "inf"}) EXPECT_FALSE(parseNumber(text)) << text;
  EXPECT_EQ(percentEncode("a&b+ é~"), "a%26b%2B%20%C3%A9~");
}

TEST(Text, MalformedColoursAreWhite) {
  EXPECT_EQ(parseRGB("255 128 0"), (Color{1, 128 / 255.F, 0}));
  for (const char* text : {"", "1  2 3", "1 two 3"}) EXPECT_EQ(parseRGB(text), Color{}) << text;
}

TEST(Utf8, WalksCharactersAndSkipsStrayBytes) {
  // The literal is split after \x80 because the a that follows is a hex digit and would become
  // part of the escape. The stray first byte is dropped, but the unfinished lead byte at the end
  // stays as a piece of its own.
  EXPECT_THAT(utfChars("\x80"
                       "añ中\xC3"),
              ElementsAre("a", "ñ", "中", "\xC3"));
  EXPECT_EQ(utfCharCount("añ中"), 3);
  EXPECT_EQ(codePoints("añ中😀\xC3"), U"añ中😀");
  EXPECT_EQ(CodeToUTF8(U'é') + CodeToUTF8(U'中') + CodeToUTF8(U'😀'), "é中");
  EXPECT_FALSE(CodeFromUTF8("\x80"));
}

TEST(Lists, EmptyListsGiveNothing) {
  std::vector<int> list{2};
  unshift(list, 1);
  EXPECT_EQ(shift(list), 1);
  EXPECT_EQ(pop(list), 2);
  EXPECT_FALSE(pop(list) || shift(list) || peek(list));
}

TEST(Math, MapsBetweenRanges) {
  // The bounds are crossed here, and the upper one wins.
  EXPECT_EQ(constrain(4, 5, 3), 3);
  EXPECT_EQ(normalize(20, 6, 12), 1);
  EXPECT_FLOAT_EQ(normalize(20, 6, 12, Clamp::No), 7.F / 3);
  EXPECT_EQ(normalize(5, 2, 2), 0);
  EXPECT_EQ(interpolate(1.5, 0, 10), 15);
  EXPECT_EQ(interpolate(1.5, 0, 10, Clamp::Yes), 10);
}

TEST(Math, AnglesRunClockwiseFromUp) {
  EXPECT_NEAR(getAngleTo({}, {0, -1}), 0, 1e-6);
  EXPECT_NEAR(getAngleTo({}, {-1, 0}), 3 * pi / 2, 1e-6);
  // Left gives 3π/2 but up-left gives -π/4, so angles are not brought into a single range from 0
  // to 2π.
  EXPECT_NEAR(getAngleTo({}, {-1, -1}), -pi / 4, 1e-6);
  EXPECT_EQ(Vector().normalize(), Vector(1, 0));
}

TEST(Math, WrapsOnlyPointsBeyondTheEdge) {
  const Rect area = Rect::at({}, {480, 320}).grown(10);
  Vector outside(-11, 5);
  Vector onEdge(-10, 5);
  EXPECT_TRUE(area.wrap(outside));
  // The grown area starts at -10 and is 500 wide, so -11 becomes 489.
  EXPECT_EQ(outside, Vector(489, 5));
  EXPECT_FALSE(area.wrap(onEdge));
}

TEST(Random, CoversItsRangeAndShufflesEvenly) {
  Random random(1);
  std::set<int> draws;
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    draws.insert(random(-1, 2));
    std::vector<int> list{1, 2, 3};
    ++orders[random.shuffle(list)];
  }
  EXPECT_THAT(draws, ElementsAre(-1, 0, 1, 2));
  ASSERT_EQ(orders.size(), 6U);
  // Each of the six orders is due 1000 times with a standard deviation of about 29, so 120 allows
  // roughly four of them.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 120);
}

TEST(Signal, SkipsAListenerWhoseOwnerGoesDuringTheEvent) {
  Signal<> signal;
  Scope first;
  auto second = std::make_unique<Scope>();
  const Handle<Scope> handle = *second;
  // Connected first and so called first: it destroys the second owner while the event is still
  // being sent.
  signal.connect(first, [&] { second.reset(); });
  signal.connect(*second, [] { FAIL(); });
  signal.emit();
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace jolo
