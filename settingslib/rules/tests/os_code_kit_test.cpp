#include <gtest/gtest.h>

#include <memory>

#include "settingslib/frame/registry.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/os_code_kit.h"
#include "settingslib/rules/owner_kit.h"
#include "settingslib/rules/words.h"

namespace {

class COsDevice : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  void SetOsCode(DWORD code) { osCode_ = code; }
};

class CListsOnly : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr DWORD kDuplexT[] = {16};
constexpr Arg kDuplexRows[] = {"None", 1, "LongEdge", 2};
constexpr ConverterSpec kDuplex{"AC_Duplex", 1004, kDuplexT, kDuplexRows};
constexpr ConverterChoice kDuplexChoices[] = {{&kDuplex, IsNotOsCodeOwner<256>}};
constexpr ChoiceSpec AC_Duplex{"AC_Duplex", kDuplexChoices};

// The code compares whole: the other codes of the 9x family and the NT codes take the words.
TEST(OsCodeKit, ConvertersRefuseOnOneSystemCode) {
  struct Case {
    DWORD os;
    int result;
  } cases[] = {{256, 0}, {257, 1}, {258, 1}, {260, 1}, {0x202, 1}, {0x100 | 0x200, 1}};
  for (const Case& c : cases) {
    COsDevice device(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
    device.SetOsCode(c.os);
    EXPECT_EQ(IsNotOsCodeOwner<256>(device), c.result == 1) << c.os;
    CChoiceConverter conv(device, AC_Duplex);
    EXPECT_EQ(conv.Convert(1004, "None", nullptr), c.result) << c.os;
  }
  CListsOnly lists;
  EXPECT_FALSE(IsNotOsCodeOwner<256>(lists));
}

// The owner's driver id against a list; an owner that is not a printer object matches none.
TEST(OwnerKit, DriverIdIn) {
  COsDevice model4109(0, "P", "D", kKindPrinter, 0, 4109, 0x01000000, 46);
  COsDevice model1537(0, "P", "D", kKindPrinter, 0, 1537, 0x01000000, 46);
  EXPECT_TRUE(OwnerDriverIdIn(model4109, {4109}));
  EXPECT_TRUE(OwnerDriverIdIn(model1537, {4109, 1537}));
  EXPECT_FALSE(OwnerDriverIdIn(model1537, {4109}));
  EXPECT_FALSE(OwnerDriverIdIn(model4109, {}));
  CListsOnly lists;
  EXPECT_FALSE(OwnerDriverIdIn(lists, {0, 4109}));
}

// The owner as a class of its own; null for an owner of another class.
TEST(OwnerKit, OwnerAsItsClass) {
  COsDevice model(0, "P", "D", kKindPrinter, 0, 4109, 0x01000000, 46);
  EXPECT_EQ(OwnerAs<COsDevice>(model), &model);
  EXPECT_EQ(OwnerAs<CDrvQvBase>(model), static_cast<CDrvQvBase*>(&model));
  CListsOnly lists;
  EXPECT_EQ(OwnerAs<COsDevice>(lists), nullptr);
  EXPECT_EQ(OwnerAs<CDrvQvBase>(lists), nullptr);
}

}  // namespace
