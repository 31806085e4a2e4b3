/*
 * Checks the two text functions behind opening a link. AddressRefusal returns an empty string for
 * an address that may be opened and the reason otherwise, so the table test compares emptiness
 * with the expected verdict. AddressForLog turns an address into a short printable line.
 */
#include <gtest/gtest.h>

#include "platform/links/address_check.h"

namespace hf {
namespace {

// One address and its expected verdict. The non-ASCII host in the table is written as two adjacent
// literals because the f after \xa9 would otherwise be read as a further hex digit.
struct AddressCase {
  const char* address;
  bool allowed;
};

class AddressCheckTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressCheckTest, OnlyPlainWebAndStoreAddressesPass) {
  auto refusal = AddressRefusal(GetParam().address);
  EXPECT_EQ(refusal.empty(), GetParam().allowed) << GetParam().address << ": " << refusal;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressCheckTest,
    ::testing::Values(AddressCase{"https://play.google.com/store/apps/details?id=com.huefire.paintball", true},
                      AddressCase{"http://huefire.example/privacy", true},
                      AddressCase{"market://details?id=com.huefire.paintball", true},
                      AddressCase{"HTTPS://huefire.example/", true},
                      AddressCase{"https://x.example/?a=1;b=$(id)&c=`id`", true},
                      AddressCase{"", false}, AddressCase{"https://", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"JavaScript:alert(1)", false}, AddressCase{"intent://scan#Intent;end", false},
                      AddressCase{"-https://x.example", false}, AddressCase{"--help", false},
                      AddressCase{"/usr/bin/xterm", false}, AddressCase{"huefire.example", false},
                      AddressCase{"https:huefire.example", false},
                      AddressCase{" https://huefire.example", false},
                      AddressCase{"https://huefire.example/a b", false},
                      AddressCase{"https://huefire.example/\n--help", false},
                      AddressCase{"https://huefire.example/\t", false},
                      AddressCase{"https://huefire.example/\x7f", false},
                      AddressCase{"https://hu\xc3\xa9" "fire.example", false}));
// clang-format on

TEST(AddressCheck, ATooLongAddressIsRefused) {
  // The prefix adds 18 bytes to a run that already fills the limit, so the address is too long
  // whatever the limit is.
  EXPECT_TRUE(AddressRefusal("https://x.example/" + std::string(kMaxOpenAddressBytes, 'a')).size() > 0);
}

TEST(AddressCheck, ARefusalSaysWhy) {
  EXPECT_EQ(AddressRefusal("file:///etc/passwd"), "scheme not allowed (https, http and market only)");
  // This address has no scheme either, so the leading dash must be reported ahead of the scheme.
  EXPECT_EQ(AddressRefusal("-x"), "address starts with '-'");
  EXPECT_EQ(AddressRefusal(""), "empty address");
}

TEST(AddressCheck, LoggedAddressesStayOnOneReadableLine) {
  // The newline becomes \x0a and the b after it is plain text.
  EXPECT_EQ(AddressForLog("javascript:a\nb\x01"), "javascript:a\\x0ab\\x01");
  // 300 characters are cut to the first 200 plus three dots.
  EXPECT_EQ(AddressForLog(std::string(300, 'a')), std::string(200, 'a') + "...");
}

}  // namespace
}  // namespace hf
