#pragma once
// UTF-8 to code points and back, for the tileset compiler's text cells and the client's menu
// captions. Text from files and the network passes through here, so every decoder stops at an
// invalid byte instead of reading past it.

#include <cstddef>
#include <cstdint>

// Marks an invalid character wherever a code point is returned.
constexpr uint32_t utf8_invalid = 0xFFFFFFFFu;

// Decodes the character at *in and advances *in past the bytes it used. Overlong forms are
// accepted; surrogates, U+FFFE, U+FFFF and values from 0x110000 are invalid. A byte that breaks
// a sequence is not consumed, so a terminator always stops the caller.
uint32_t decode_one_utf8_character(const char **in);

// The first character of in, or utf8_invalid.
uint32_t utf8towc(const char *in);

// Writes the encoding of in (one to six bytes) and a terminator into out, which holds at least
// 7 bytes. A value with the top bit set gives the empty string.
void wctoutf8(uint32_t in, char *out);

// Decodes the whole of mbs: the number of characters, or (size_t)-1 when a sequence is invalid.
// With wcs null it only counts. Otherwise it stores at most wcs_allocsize - 1 characters, code
// points above U+FFFF as U+FFFD (the client's wide characters are 16-bit), and a terminator;
// a size of 0 stores nothing at all.
size_t utf8_mbstowcs(wchar_t *wcs, const char *mbs, size_t wcs_allocsize);

// The number of characters of the UTF-8 text, at most maxreturn; -1 for invalid text.
int utf8_wcswidth(const char *wcs, size_t maxreturn);
