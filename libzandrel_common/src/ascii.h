#pragma once
// Character classes and case mapping for ASCII only, independent of the locale.
// Text from files, the network or the player goes through these, never <cctype>,
// whose behaviour depends on the locale and is undefined for negative chars.

constexpr bool ascii_isdigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool ascii_isupper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool ascii_islower(int c) { return c >= 'a' && c <= 'z'; }
constexpr bool ascii_isalpha(int c) { return ascii_isupper(c) || ascii_islower(c); }
constexpr bool ascii_isalnum(int c) { return ascii_isalpha(c) || ascii_isdigit(c); }
constexpr bool ascii_isxdigit(int c)
{
    return ascii_isdigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Blank, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool ascii_isspace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool ascii_isprint(int c) { return c >= ' ' && c <= '~'; }
constexpr int ascii_tolower(int c) { return ascii_isupper(c) ? c - 'A' + 'a' : c; }
constexpr int ascii_toupper(int c) { return ascii_islower(c) ? c - 'a' + 'A' : c; }
