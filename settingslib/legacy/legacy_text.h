// Small text checks of the legacy engine, also used by the model classes.
#pragma once

// 1 when every character is a decimal digit (the empty text included), else 0.
int IsAllDigits(const char* text);
