// The library's string table (keywords, value words, trace texts, messages).
#pragma once

// True once the table is registered for the library's module (at load).
bool StringTableRegistered();
