// The messages of the ZGB common setters that the string table lacks (added at load).
#include "platform/win/module.h"

namespace {

constexpr plat::StringResource kZgbCommonMessages[] = {
    {4743, u"両面機能がないﾌﾟﾘﾝﾀのため、とじしろ値のうらを設定できません。"},
};

[[maybe_unused]] const bool kZgbCommonMessagesRegistered =
    plat::RegisterStringTable(&kZgbCommonMessages, kZgbCommonMessages);

}  // namespace
