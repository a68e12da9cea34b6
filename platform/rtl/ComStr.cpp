/*
 * Allocates, measures and frees BSTRs, where the pointer handed out stands four bytes inside a
 * malloc block. Freeing and measuring step back over those bytes, so they accept only pointers
 * made by SysAllocStringLen, directly or through the functions that call it.
 */
#include "ComStr.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
uint32_t WideLength(const WideChar* text)
{
    uint32_t n = 0;
    if (text)
        while (text[n])
            ++n;
    return n;
}
} // namespace

BSTR SysAllocStringLen(const WideChar* text, uint32_t length)
{
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + (size_t(length) + 1) * sizeof(WideChar)));
    if (!block)
        throw std::bad_alloc();
    // The prefix leaves out the final null: "abc" stores 6 in a block of 12 bytes.
    const uint32_t bytes = length * sizeof(WideChar);
    std::memcpy(block, &bytes, sizeof bytes);
    auto* chars = reinterpret_cast<WideChar*>(block + sizeof(uint32_t));
    if (text)
        std::memcpy(chars, text, size_t(length) * sizeof(WideChar));
    else
        std::memset(chars, 0, size_t(length) * sizeof(WideChar));
    chars[length] = 0;
    return chars;
}

BSTR SysAllocString(const WideChar* text)
{
    if (!text)
        return nullptr;
    return SysAllocStringLen(text, WideLength(text));
}

void SysFreeString(BSTR s)
{
    if (s)
        std::free(reinterpret_cast<char*>(s) - sizeof(uint32_t));
}

uint32_t SysStringLen(BSTR s)
{
    if (!s)
        return 0;
    uint32_t bytes = 0;
    // The length comes from the prefix, so a null inside the text is counted, where WideLength
    // would stop at it.
    std::memcpy(&bytes, reinterpret_cast<char*>(s) - sizeof(uint32_t), sizeof bytes);
    return bytes / sizeof(WideChar);
}

BSTR BstrFromQString(const QString& s)
{
    return SysAllocStringLen(reinterpret_cast<const WideChar*>(s.utf16()), uint32_t(s.size()));
}

QString QStringFromBstr(BSTR s)
{
    if (!s)
        return QString();
    return QString::fromUtf16(s, SysStringLen(s));
}

QString QStringFromWide(const WideChar* s)
{
    if (!s)
        return QString();
    return QString::fromUtf16(s, WideLength(s));
}
