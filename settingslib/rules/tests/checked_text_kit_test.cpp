/*
 * Tests a converter that copies a text into one string item when its length and bytes meet the
 * rules of its spec. With a set, Convert looks up the target, checks the text, then writes; with a
 * null set it checks the text alone. The tests cover the limits, refusals that must leave the old
 * text, the order of lookup and check, and the marking of a password target as secret on its
 * owner.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/checked_text_kit.h"

namespace {

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

// Takes 0 to 10 bytes of printable or half-width kana text. The last field lists bytes refused
// although they are printable, here the quote and the tilde.
constexpr CheckedTextSpec kName{"AC_Name", 1257, 206, 0, 10, IsPrintableOrHalfWidthKana, "\"~"};
// Equal limits demand exactly four digits: "0123" passes, "012" and "01234" do not.
constexpr CheckedTextSpec kPin{"AC_Pin", 1258, 207, 4, 4, IsDecimalDigit};

TEST(CheckedTextKitTest, LengthAndBytesDecide) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CCheckedTextConverter name(owner, kName), pin(owner, kPin);
  const struct {
    CCheckedTextConverter& c;
    DWORD id;
    std::string value;
    int result;
  } cases[] = {
      {name, 206, "", 1},
      {name, 206, "Tanaka 01", 1},
      {name, 206, "0123456789", 1},
      {name, 206, "\xB1\xB2\xDF", 1},
      {name, 206, "01234567890", 0},
      {name, 206, "a~b", 0},
      {name, 206, "a\"b", 0},
      {name, 206, "a\x7F", 0},
      {name, 206, "\xA0", 0},
      {name, 206, "\xE0", 0},
      {name, 206, "a\tb", 0},
      {pin, 207, "0123", 1},
      {pin, 207, "012", 0},
      {pin, 207, "01234", 0},
      {pin, 207, "01a3", 0},
      {pin, 207, "", 0},
  };
  // The kana cases probe the edges: B1, B2 and DF pass, while A0 and E0, just outside the
  // single-byte kana range A1 to DF, are refused, as are 7F and the tab.
  for (const auto& k : cases) {
    CAttrSet set(true);
    set.Add(206, std::make_unique<CAttrStringValue>("old"));
    set.Add(207, std::make_unique<CAttrStringValue>("9999"));
    const std::string before = GetAttrString(&set, k.id);
    EXPECT_EQ(k.c.Convert(&k.c == &name ? 1257 : 1258, k.value.c_str(), nullptr), k.result) << k.value;
    EXPECT_EQ(k.c.Convert(&k.c == &name ? 1257 : 1258, k.value.c_str(), &set), k.result) << k.value;
    EXPECT_EQ(GetAttrString(&set, k.id), k.result ? k.value : before) << k.value;
  }
  // The password entry stays a password.
  CAttrSet set(true);
  set.Add(207, std::make_unique<CAttrPasswordValue>("9999"));
  EXPECT_EQ(pin.Convert(1258, "4321", &set), 1);
  EXPECT_EQ(GetAttrType(&set, 207), static_cast<DWORD>(kAttrPassword));
  EXPECT_EQ(static_cast<CAttrStringValue*>(FindAttr(&set, 207))->text(), "4321");
}

TEST(CheckedTextKitTest, OtherKeywordsAndMissingTargetsAreRefused) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CCheckedTextConverter name(owner, kName);
  CAttrSet set(true);
  set.Add(207, std::make_unique<CAttrStringValue>("x"));
  EXPECT_EQ(name.Convert(1258, "abc", nullptr), 0);
  EXPECT_EQ(name.Convert(1257, nullptr, nullptr), 0);
  // The set holds 207 but not the name's target 206, so even a valid text is refused.
  EXPECT_EQ(name.Convert(1257, "abc", &set), 0);
  EXPECT_EQ(GetAttrString(&set, 207), std::string("x"));
}

// With a set the target is looked up before the text is checked, so a refused text reads it too.
TEST(CheckedTextKitTest, TargetLookedUpBeforeTheText) {
  plat::testing::MachineFixture machine;
  Owner owner;
  CCheckedTextConverter pin(owner, kPin);
  for (const char* value : {"012", "01a3", "0123"}) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    set.Add(207, std::make_unique<modeltest::NotedText>(207, "9999", reads));
    pin.Convert(1258, value, &set);
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was read.
    ASSERT_FALSE(reads.empty()) << value;
    EXPECT_EQ(reads.front(), 207u) << value;
  }
}

class CPinDevice : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
};

// A password keyword's target is a secret item of the printer object that owns the converter (its reads and
// writes are traced masked); any other keyword's target is not.
TEST(CheckedTextKitTest, APasswordTargetIsASecretItemOfItsObject) {
  plat::testing::MachineFixture machine;
  const struct {
    const CheckedTextSpec& spec;
    bool secret;
  } cases[] = {{kPin, true}, {kName, false}};
  for (const auto& c : cases) {
    // A fresh device for each case, so a target marked by one converter cannot show up in the
    // next.
    CPinDevice device(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
    EXPECT_FALSE(device.IsSecretItem(c.spec.target));
    // Constructing the converter is what marks the target on its owner; no Convert call is needed.
    CCheckedTextConverter converter(device, c.spec);
    EXPECT_EQ(device.IsSecretItem(c.spec.target), c.secret) << c.spec.name;
  }
}

}  // namespace
