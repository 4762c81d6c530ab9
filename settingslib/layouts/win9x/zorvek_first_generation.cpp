#include <algorithm>
#include <cstring>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/layouts/win9x/locations_9x.h"
#include "settingslib/layouts/win9x/zorvek_layouts.h"

namespace ddm::layouts {
namespace {

constexpr DdmValuePair kRZ123Map[] = {{1, 1}, {2, 2}, {4, 3}, {3, 4}};

constexpr LayoutRow kRZ2380Rows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13, RZSourceItem)},
    {PublicItem(20)},
    {PublicItem(16)},
    {PublicItem(25)},
    {Desc(kDdmLocPrivate, -1, 95, kDdmClassInt, 0, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 98, kDdmClassInt, 0, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 99, kDdmClassText, 2, 128, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 100, kDdmClassText, 130, 14, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 653, kDdmClassInt, 144, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 145, kDdmClassInt, 146, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 147, kDdmClassInt, 148, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 419, kDdmClassInt, 150, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 151, kDdmClassInt, 152, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 125, kDdmClassInt, 154, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 152, kDdmClassInt, 156, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 153, kDdmClassInt, 158, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 156, kDdmClassInt, 160, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 230, kDdmClassInt, 162, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 231, kDdmClassInt, 164, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 232, kDdmClassInt, 166, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 233, kDdmClassInt, 168, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 234, kDdmClassInt, 170, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 235, kDdmClassInt, 172, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 236, kDdmClassInt, 174, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 237, kDdmClassInt, 176, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 238, kDdmClassInt, 178, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 158, kDdmClassInt, 180, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 639, kDdmClassInt, 182, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 160, kDdmClassInt, 184, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 120, kDdmClassInt, 186, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 603, kDdmClassInt, 188, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 162, kDdmClassInt, 190, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 164, kDdmClassInt, 192, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 168, kDdmClassInt, 194, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 134, kDdmClassText, 288, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 135, kDdmClassText, 305, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 169, kDdmClassInt, 322, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 413, kDdmClassInt, 326, 2, kStCallback, RZTenthsItem)},
    {Desc(kDdmLocPrivate, -1, 418, kDdmClassInt, 328, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 417, kDdmClassInt, 330, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 173, kDdmClassInt, 332, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 115, kDdmClassInt, 334, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 174, kDdmClassInt, 336, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 119, kDdmClassInt, 338, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 121, kDdmClassInt, 340, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 175, kDdmClassInt, 342, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 122, kDdmClassInt, 344, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 123, kDdmClassInt, 370, 2, kStInt16, kRZ123Map)},
    {Desc(kDdmLocPrivate, -1, 124, kDdmClassInt, 346, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 620, kDdmClassInt, 380, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 126, kDdmClassInt, 382, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 127, kDdmClassInt, 384, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 128, kDdmClassInt, 386, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 129, kDdmClassInt, 388, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 177, kDdmClassInt, 390, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 178, kDdmClassInt, 424, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 179, kDdmClassInt, 424, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 656, kDdmClassInt, 426, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 649, kDdmClassInt, 442, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 648, kDdmClassInt, 442, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 644, kDdmClassInt, 442, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 637, kDdmClassInt, 442, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 622, kDdmClassInt, 444, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 624, kDdmClassInt, 444, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 627, kDdmClassInt, 444, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 633, kDdmClassInt, 444, 2, kStWordBit0 + 10)},
    {Desc(kDdmLocPrivate, -1, 401, kDdmClassInt, 446, 4, kStDwordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 402, kDdmClassInt, 446, 4, kStDwordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 403, kDdmClassInt, 446, 4, kStDwordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 404, kDdmClassInt, 446, 4, kStDwordBit0 + 8)},
    {Desc(kDdmLocPrivate, -1, 405, kDdmClassInt, 446, 4, kStDwordBit0 + 9)},
    {Desc(kDdmLocPrivate, -1, 406, kDdmClassInt, 446, 4, kStDwordBit0 + 10)},
    {Desc(kDdmLocPrivate, -1, 407, kDdmClassInt, 446, 4, kStDwordBit0 + 16)},
    {Desc(kDdmLocPrivate, -1, 408, kDdmClassInt, 446, 4, kStDwordBit0 + 17)},
    {Desc(kDdmLocPrivate, -1, 414, kDdmClassInt, 438, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 415, kDdmClassInt, 440, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 613, kDdmClassInt, 452, 2, kStWordLowByte)},
    {Desc(kDdmLocPrivate, -1, 614, kDdmClassInt, 452, 2, kStWordHighByte)},
    {Desc(kDdmLocPrivate, -1, 416, kDdmClassInt, 454, 1, kStAnsi)},
    {Desc(kDdmLocBlock, 37, 768, kDdmClassInt, 0, 4, kStInt32)},
};

constexpr LayoutRow kRZ3150Rows[] = {
    {Desc(kDdmLocPrivate, -1, 455, kDdmClassBlock, 466, 18, kStCallback, RZSourceSlotsItem)},
    {Desc(kDdmLocPrivate, -1, 434, kDdmClassInt, 484, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 450, kDdmClassInt, 486, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 451, kDdmClassInt, 488, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 452, kDdmClassText, 490, 65, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 453, kDdmClassInt, 555, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 457, kDdmClassInt, 626, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 458, kDdmClassInt, 626, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 459, kDdmClassInt, 626, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 460, kDdmClassInt, 626, 2, kStWordBit0 + 5)},
    {Desc(kDdmLocPrivate, -1, 461, kDdmClassText, 628, 256, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 462, kDdmClassText, 884, 256, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 409, kDdmClassInt, 446, 4, kStDwordBit0 + 24)},
    {Desc(kDdmLocPrivate, -1, 410, kDdmClassInt, 446, 4, kStDwordBit0 + 25)},
    {Desc(kDdmLocPrivate, -1, 411, kDdmClassInt, 446, 4, kStDwordBit0 + 26)},
    {Desc(kDdmLocPrivate, -1, 630, kDdmClassInt, 444, 2, kStWordBit0 + 3)},
};

constexpr LayoutRow kRZ2410Rows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13, RZSourceItem)},
    {PublicItem(20)},
    {PublicItem(16)},
    {PublicItem(25)},
    {Desc(kDdmLocPrivate, -1, 95, kDdmClassInt, 0, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 98, kDdmClassInt, 0, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 99, kDdmClassText, 2, 128, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 100, kDdmClassText, 130, 14, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 653, kDdmClassInt, 144, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 145, kDdmClassInt, 146, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 147, kDdmClassInt, 148, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 419, kDdmClassInt, 150, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 151, kDdmClassInt, 152, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 153, kDdmClassInt, 158, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 156, kDdmClassInt, 160, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 230, kDdmClassInt, 162, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 231, kDdmClassInt, 164, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 232, kDdmClassInt, 166, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 233, kDdmClassInt, 168, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 234, kDdmClassInt, 170, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 158, kDdmClassInt, 180, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 639, kDdmClassInt, 182, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 839, kDdmClassInt, 258, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 160, kDdmClassInt, 184, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 120, kDdmClassInt, 186, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 603, kDdmClassInt, 188, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 162, kDdmClassInt, 190, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 164, kDdmClassInt, 192, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 168, kDdmClassInt, 194, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 134, kDdmClassText, 288, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 135, kDdmClassText, 305, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 169, kDdmClassInt, 322, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 413, kDdmClassInt, 326, 2, kStCallback, RZTenthsItem)},
    {Desc(kDdmLocPrivate, -1, 418, kDdmClassInt, 328, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 417, kDdmClassInt, 330, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 853, kDdmClassInt, 354, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 173, kDdmClassInt, 332, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 115, kDdmClassInt, 334, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 174, kDdmClassInt, 336, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 119, kDdmClassInt, 338, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 121, kDdmClassInt, 340, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 175, kDdmClassInt, 342, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 122, kDdmClassInt, 344, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 123, kDdmClassInt, 370, 2, kStInt16, kRZ123Map)},
    {Desc(kDdmLocPrivate, -1, 124, kDdmClassInt, 346, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 856, kDdmClassInt, 374, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 855, kDdmClassInt, 376, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 854, kDdmClassInt, 378, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 620, kDdmClassInt, 380, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 126, kDdmClassInt, 382, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 127, kDdmClassInt, 384, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 128, kDdmClassInt, 386, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 129, kDdmClassInt, 388, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 177, kDdmClassInt, 390, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 178, kDdmClassInt, 424, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 179, kDdmClassInt, 424, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 656, kDdmClassInt, 426, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 649, kDdmClassInt, 442, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 648, kDdmClassInt, 442, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 644, kDdmClassInt, 442, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 637, kDdmClassInt, 442, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 837, kDdmClassInt, 442, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 838, kDdmClassInt, 442, 2, kStWordBit0 + 5)},
    {Desc(kDdmLocPrivate, -1, 235, kDdmClassInt, 172, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 236, kDdmClassInt, 174, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 237, kDdmClassInt, 176, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 238, kDdmClassInt, 178, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 622, kDdmClassInt, 444, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 624, kDdmClassInt, 444, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 627, kDdmClassInt, 444, 2, kStWordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 630, kDdmClassInt, 444, 2, kStWordBit0 + 3)},
    {Desc(kDdmLocPrivate, -1, 816, kDdmClassInt, 444, 2, kStWordBit0 + 8)},
    {Desc(kDdmLocPrivate, -1, 817, kDdmClassInt, 444, 2, kStWordBit0 + 9)},
    {Desc(kDdmLocPrivate, -1, 633, kDdmClassInt, 444, 2, kStWordBit0 + 10)},
    {Desc(kDdmLocPrivate, -1, 401, kDdmClassInt, 446, 4, kStDwordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 402, kDdmClassInt, 446, 4, kStDwordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 403, kDdmClassInt, 446, 4, kStDwordBit0 + 2)},
    {Desc(kDdmLocPrivate, -1, 404, kDdmClassInt, 446, 4, kStDwordBit0 + 8)},
    {Desc(kDdmLocPrivate, -1, 405, kDdmClassInt, 446, 4, kStDwordBit0 + 9)},
    {Desc(kDdmLocPrivate, -1, 406, kDdmClassInt, 446, 4, kStDwordBit0 + 10)},
    {Desc(kDdmLocPrivate, -1, 407, kDdmClassInt, 446, 4, kStDwordBit0 + 16)},
    {Desc(kDdmLocPrivate, -1, 408, kDdmClassInt, 446, 4, kStDwordBit0 + 17)},
    {Desc(kDdmLocPrivate, -1, 409, kDdmClassInt, 446, 4, kStDwordBit0 + 24)},
    {Desc(kDdmLocPrivate, -1, 410, kDdmClassInt, 446, 4, kStDwordBit0 + 25)},
    {Desc(kDdmLocPrivate, -1, 411, kDdmClassInt, 446, 4, kStDwordBit0 + 26)},
    {Desc(kDdmLocPrivate, -1, 414, kDdmClassInt, 438, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 415, kDdmClassInt, 440, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 613, kDdmClassInt, 452, 2, kStWordLowByte)},
    {Desc(kDdmLocPrivate, -1, 614, kDdmClassInt, 452, 2, kStWordHighByte)},
    {Desc(kDdmLocPrivate, -1, 455, kDdmClassBlock, 466, 18, kStCallback, RZSourceSlotsItem)},
    {Desc(kDdmLocPrivate, -1, 434, kDdmClassInt, 484, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 450, kDdmClassInt, 486, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 451, kDdmClassInt, 488, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 452, kDdmClassText, 490, 65, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 453, kDdmClassInt, 555, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 457, kDdmClassInt, 626, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 458, kDdmClassInt, 626, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 459, kDdmClassInt, 626, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 460, kDdmClassInt, 626, 2, kStWordBit0 + 5)},
    {Desc(kDdmLocPrivate, -1, 461, kDdmClassText, 628, 256, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 462, kDdmClassText, 884, 256, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 840, kDdmClassInt, 1140, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 841, kDdmClassInt, 1142, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 848, kDdmClassInt, 1144, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 849, kDdmClassInt, 1146, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 850, kDdmClassInt, 1148, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 851, kDdmClassInt, 1150, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 852, kDdmClassInt, 1152, 2, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 818, kDdmClassInt, 1154, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 820, kDdmClassInt, 1156, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 821, kDdmClassInt, 1157, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 822, kDdmClassInt, 1158, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 823, kDdmClassInt, 1159, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 824, kDdmClassInt, 1160, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 825, kDdmClassInt, 1161, 1, kStUInt8)},
};

}  // namespace

const LayoutTable kRZ2380Table{PackedRows<kRZ2380Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ3150Table{PackedRows<kRZ3150Rows>(), nullptr, false, &kRZ2380Table};
const LayoutTable kRZ2410Table{PackedRows<kRZ2410Rows>(), nullptr, false, nullptr};

}  // namespace ddm::layouts

using namespace ddm::layouts;

namespace {

// {stored device-mode source, item source}.
constexpr DdmValuePair kRZSources[] = {{7, 7},     {257, 1},   {258, 3},   {259, 2},  {260, 257},
                                       {261, 260}, {14, 4},    {281, 281}, {282, 282}};
// The item source of each 16-bit slot of the source slot record.
constexpr LONG kRZSlots[] = {7, 1, 3, 2, 257, 260, 4, 281, 282};
constexpr size_t kSlotRecordSize = 18;

}  // namespace

int RZSourceItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = Get16(stored);
      MapItemValue(0, kRZSources, static_cast<LONG>(std::size(kRZSources)), &v);
      *static_cast<LONG*>(value) = v;
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = *static_cast<const LONG*>(value);
      MapItemValue(1, kRZSources, static_cast<LONG>(std::size(kRZSources)), &v);
      Put16(stored, static_cast<WORD>(v));
      return 1;
    }
    default:
      return 1;
  }
}

int RZSourceSlotsItem(const char*, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int,
                      void* value) {
  switch (operation) {
    case kCbItemSize:
    case kCbStoredSize:
      return static_cast<int>(kSlotRecordSize);
    case kCbRead:
      if (!stored || DdmStoredRoom(stored) < kSlotRecordSize) return 0;
      if (value) std::memcpy(value, stored, std::min(kSlotRecordSize, DdmValueRoom(value)));
      return 1;
    case kCbWrite: {
      if (!Fits(stored, kSlotRecordSize, value, kSlotRecordSize)) return 0;
      const DdmItemValue* own = FindItemValue(list, accessId);
      if (own && own->size() < kSlotRecordSize) return 0;
      LONG source = 0;
      if (!FindInt(list, 13, &source)) return 0;
      BYTE* record = static_cast<BYTE*>(value);
      const LONG* slot = std::find(std::begin(kRZSlots), std::end(kRZSlots), source);
      LONG slotValue = 0;
      if (slot != std::end(kRZSlots) && FindInt(list, 120, &slotValue))
        Put16(record + 2 * (slot - std::begin(kRZSlots)), static_cast<WORD>(slotValue));
      std::memcpy(stored, record, kSlotRecordSize);
      return 1;
    }
    default:
      return 1;
  }
}

int RZTenthsItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                 int valueKind, void* value) {
  return TimesTenItem(printerName, list, operation, accessId, stored, valueKind, value);
}

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    constexpr DWORD kVersion = Version(1, 0, 0, 0);
    using catalogue::DriverNameRange;
    RegisterLayoutDrivers(catalogue::kLayoutRZ2380, 0, 1, 1, kVersion, CreateLayout<CDdmRZ2380Layout>,
                          LocateOemLanguageDriverData9x);
    RegisterLayoutDrivers(catalogue::kLayoutRZ3150, 0, 2, 2, kVersion, CreateLayout<CDdmRZ3150Layout>,
                          LocateOemLanguageDriverData9x);
    RegisterLayoutDrivers(catalogue::kLayoutRZ2410, 0, 2, 1, kVersion, CreateLayout<CDdmRZ2410Layout>,
                          LocateOemLanguageDriverData9x);
  });
  return true;
}();

}  // namespace
