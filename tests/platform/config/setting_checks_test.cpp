/*
 * Pins down which setting values the check functions accept. A check returns an empty string for a
 * good value and a message for a bad one, so the text checks share one helper that runs a table of
 * values and compares only the verdict. Number checks are called directly at and just beyond their
 * limits. Exact message wording is tested only for the choice list.
 */
#include "platform/config/setting_checks.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// One row of a table: the text given to the check, and whether the check should return an empty
// string for it.
struct CheckCase {
  const char* value;
  bool accepted;
};

// A mismatch prints the quoted value and the loop goes on, so one run shows every wrong verdict in
// the table.
void ExpectVerdicts(std::string (*check)(const std::string&), std::initializer_list<CheckCase> cases) {
  for (const CheckCase& c : cases) {
    EXPECT_EQ(check(c.value).empty(), c.accepted) << '"' << c.value << '"';
  }
}

TEST(SettingChecks, HttpsOriginIsSchemeHostAndPortOnly) {
  // Ports run from 1 to 65535, so 0 and 65536 are the nearest refused values, and a colon with no
  // number is refused too. Even a lone trailing slash counts as a path. Host labels may not be
  // empty, which rules out a leading, doubled or trailing dot, and the scheme must be in lower
  // case.
  ExpectVerdicts(CheckHttpsOrigin, {
                                       {"https://cp.huefire.example", true},
                                       {"https://localhost:8443", true},
                                       {"https://127.0.0.1", true},
                                       {"https://a-b.example.com:1", true},
                                       {"https://x.example:65535", true},
                                       {"", true},  // no server configured
                                       {"https://", false},
                                       {"http://cp.example.com", false},
                                       {"HTTPS://cp.example.com", false},
                                       {"cp.example.com", false},
                                       {"https://cp.example.com/", false},
                                       {"https://cp.example.com/cp", false},
                                       {"https://cp.example.com?x=1", false},
                                       {"https://cp.example.com#top", false},
                                       {"https://user@cp.example.com", false},
                                       {"https://cp.example.com:0", false},
                                       {"https://cp.example.com:65536", false},
                                       {"https://cp.example.com:", false},
                                       {"https://cp.example.com:80:81", false},
                                       {"https://.example.com", false},
                                       {"https://cp..example.com", false},
                                       {"https://cp.example.com.", false},
                                       {"https://cp example.com", false},
                                   });
}

TEST(SettingChecks, LinkAddressHasAnOpenableScheme) {
  // Unlike an origin, a link may have a path and a query, and may use http or market. Spaces and
  // control characters are refused wherever they stand, including a leading space, a newline and
  // the delete character 0x7f.
  ExpectVerdicts(CheckLinkAddress, {
                                       {"", true},
                                       {"https://huefire.example/privacy", true},
                                       {"http://huefire.example/privacy", true},
                                       {"market://details?id=com.x.y", true},
                                       {"https://play.google.com/store/apps/details?id=", true},
                                       {"https://", false},
                                       {"javascript:alert(1)", false},
                                       {"file:///etc/passwd", false},
                                       {"intent://scan/#Intent;end", false},
                                       {"ftp://example.com", false},
                                       {"https://example.com/a b", false},
                                       {"https://example.com/\n", false},
                                       {"https://example.com/\x7f", false},
                                       {" https://example.com", false},
                                   });
}

TEST(SettingChecks, PackageNameIsDottedIdentifiers) {
  // At least two segments are needed, and a segment may not be empty or start with a digit:
  // "game_2" passes but "2game" does not. Refusing '&', '=' and '/' keeps a name from changing the
  // meaning of an address it is put into.
  ExpectVerdicts(CheckPackageName, {
                                       {"com.huefire.paintball", true},
                                       {"a.b", true},
                                       {"org.example.game_2", true},
                                       {"", false},
                                       {"paintball", false},
                                       {"com.", false},
                                       {".com.x", false},
                                       {"com..x", false},
                                       {"com.2game", false},
                                       {"com.x-y", false},
                                       {"com.x&id=y", false},
                                       {"com.x/../y", false},
                                       {"com.x y", false},
                                   });
}

TEST(SettingChecks, NumberRangesIncludeTheirEnds) {
  EXPECT_EQ(CheckFraction(0.0), "");
  EXPECT_EQ(CheckFraction(1.0), "");
  // A step of 1e-9 is far larger than the rounding of a double near 1.0, so these values really
  // lie outside the range.
  EXPECT_NE(CheckFraction(-1e-9), "");
  EXPECT_NE(CheckFraction(1.0 + 1e-9), "");
  EXPECT_EQ(CheckNonNegative(0.0), "");
  EXPECT_NE(CheckNonNegative(-1e-9), "");
  // Zero is what separates this check from CheckNonNegative, which accepts it.
  EXPECT_EQ(CheckPositive(1e-9), "");
  EXPECT_NE(CheckPositive(0.0), "");
}

TEST(SettingChecks, OneOfIsExactAndListsTheChoices) {
  constexpr std::string_view names[] = {"Small", "Large"};
  EXPECT_EQ(CheckOneOf("Large", names), "");
  // The message joins the choices in array order, and a difference in letter case alone is enough
  // to refuse.
  EXPECT_EQ(CheckOneOf("large", names), "expected one of Small, Large");
  // Empty text is not taken as "unset" here, unlike in the origin and link checks.
  EXPECT_NE(CheckOneOf("", names), "");
}

}  // namespace
}  // namespace hf
