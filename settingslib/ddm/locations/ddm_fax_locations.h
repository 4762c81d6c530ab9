// Fax data of the module-adapter drivers kept outside the module: the send list, the sender records and
// their second texts, the address-history switch, and the direct-fax entry with the address book inside the
// device-option blob "N_Dev". Readers/writers for the location callbacks and the item callbacks of the blocks.
#pragma once

#include <string>

#include "settingslib/ddm/ddm_data.h"

namespace ddm::fax {

// Readers/writers of the Windows NT locations (operation 0 size, 1 load, 2 save).
int SendList(int op, DdmDataLocation* l, DdmDataBlock* b);         // 1 (also Windows 9x)
int SendersNt(int op, DdmDataLocation* l, DdmDataBlock* b);        // 2
int DirectFaxTextNt(int op, DdmDataLocation* l, DdmDataBlock* b);  // 6
int DirectFaxAreaNt(int op, DdmDataLocation* l, DdmDataBlock* b);  // 7
int AddressesNt(int op, DdmDataLocation* l, DdmDataBlock* b);      // 8
int SenderTexts(int op, DdmDataLocation* l, DdmDataBlock* b);      // 1100
int AddressHistory(int op, DdmDataLocation* l, DdmDataBlock* b);   // 1102

// Readers/writers of the Windows 9x locations 2, 6, 7 and 8.
int Senders9x(int op, DdmDataLocation* l, DdmDataBlock* b);
int DirectFaxText9x(int op, DdmDataLocation* l, DdmDataBlock* b);
int DirectFaxArea9x(int op, DdmDataLocation* l, DdmDataBlock* b);
int Addresses9x(int op, DdmDataLocation* l, DdmDataBlock* b);

// The address book of a printer on Windows NT: 200 entries for the listed fax drivers, else 50; entries of
// 742 bytes below driver version 2.9.0.0, else 768.
bool HasLargeAddressBook(const std::string& driverName);
struct AddressBookShape {
  size_t limit = 50;
  size_t entrySize = 742;
};
AddressBookShape AddressBookOf(const char* printerName);

inline constexpr size_t kSenderStored = 706, kSenderItem = 353, kSenderCount = 10;
inline constexpr size_t kAddressItem = 378;
inline constexpr WORD kAddressCountItem = 380;

// Bounded forms of the item callbacks: `stored` and `value` with the bytes each may touch. Operations 0 and 1
// answer a size, 2 and 3 nonzero for success.
int SendListItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom);
int SendersItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom);
int SenderTextsItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom);
int SwitchItem(int op, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom);
// `chars` 40 for the direct-fax text, 670 for its text area.
int DirectFaxItem(int op, size_t chars, BYTE* stored, size_t storedRoom, BYTE* value, size_t valueRoom);
int AddressesItem(int op, const AddressBookShape& shape, DdmItemList* list, BYTE* stored, size_t storedRoom,
                  BYTE* value, size_t valueRoom);

}  // namespace ddm::fax

// Item callbacks (seven-argument form) of the Windows NT fax blocks; each is bounded by the stored bytes and
// the value that the data object hands it.
int ConvertFaxSendList(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                       int valueKind, void* value);  // 0x1000, block 1
int ConvertFaxSenders(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                      int valueKind, void* value);  // 0xCF03 and 0x1010, block 2
int ConvertFaxSenderTexts(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                          BYTE* stored, int valueKind, void* value);  // 0xCF05, block 1100
int CopyFaxAddressHistory(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                          BYTE* stored, int valueKind, void* value);  // 0xCF07, block 1102
int ConvertDirectFaxText(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                         BYTE* stored, int valueKind, void* value);  // 0xA001, block 6
int ConvertDirectFaxTextArea(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                             BYTE* stored, int valueKind, void* value);  // 0xA002, block 7
int ConvertFaxAddresses(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                        BYTE* stored, int valueKind, void* value);  // 0xCF02, block 8
