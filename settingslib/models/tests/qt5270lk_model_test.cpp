// The QT5270LK printer class: its registration, member lists, converters and rules.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/qt5270lk_items.h"

namespace {

using namespace modeltest;

TEST_F(QT5270LKTest, TheDriverSelectsTheModel) {
  QT5270LKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 1023);
  EXPECT_EQ(h->object->GetDriverID(), 1432);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

}  // namespace
