#pragma once
// COM wide strings: counted UTF-16 texts allocated by one party and freed by
// the other. The 32-bit byte length stands right before the characters, and
// the characters end in a null, so a BSTR also reads as a plain wide text.

#include <QString>
#include <cstdint>

using WideChar = char16_t;
using BSTR = WideChar*;

BSTR SysAllocString(const WideChar* text);
BSTR SysAllocStringLen(const WideChar* text, uint32_t length);
void SysFreeString(BSTR s);
uint32_t SysStringLen(BSTR s);

BSTR BstrFromQString(const QString& s);
// A null BSTR is the empty text, as COM defines it.
QString QStringFromBstr(BSTR s);
// A null pointer reads as the empty text.
QString QStringFromWide(const WideChar* s);
