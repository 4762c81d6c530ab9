// Data-manager sessions: bind a printer to its driver registration, create data objects and read items.
#pragma once

#include <string>

#include "settingslib/ddm/ddm_items.h"
#include "settingslib/ddm/ddm_registry.h"

struct DdmSession {
  DdmItemList items;
  std::string printerName;
  const DdmDriverRegistration* registration = nullptr;
  std::string driverVersion;
  DWORD idSpace = 2;

  // A copy appended as DdmItemList::Append does.
  int AddItem(const DdmItemValue& item) { return items.Append(item.accessId, item.valueClass, item.bytes.data(), item.size()); }
  void RemoveItems(DWORD accessId) { items.RemoveItems(accessId); }
};

int DdmOpenSession(const char* printerName, DdmSession** session);
CDdmDataBase* DdmCreateDataObject(DdmSession* session);
int DdmReadItems(DdmSession* session, CDdmDataBase* data);
int DdmCloseSession(DdmSession* session);
