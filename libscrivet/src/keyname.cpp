// Names of keys: the curses names (keyname), the names shown to the player
// (friendly_keyname) and the printable forms of characters (unctrl).
#include "ascii.h"
#include "scrivet.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Turns key codes and bytes into text by peeling off modifier bits, writing a prefix for each, and
// looking up what remains in one table that serves both naming styles. Codes without an entry get
// a numeric or character form, so a name always comes out. Bytes go through byte_form, which
// unctrl, wunctrl and keyname share. The results live in static buffers, one per naming function,
// so a caller must copy a name it wants to keep past the next call.
struct named_key {
    int code;
    const char *name;     // keyname's word after "KEY_"
    const char *friendly; // friendly_keyname's name
};

// clang-format off
//   code            name         friendly
constexpr named_key named_keys[] = {
    {KEY_HOME,      "HOME",      "Home"},
    {KEY_IC,        "IC",        "Ins"},
    {KEY_DC,        "DC",        "Del"},
    {KEY_END,       "END",       "End"},
    {KEY_PPAGE,     "PPAGE",     "PgUp"},
    {KEY_NPAGE,     "NPAGE",     "PgDn"},
    {KEY_F6,        "F6",        "F6"},
    {KEY_F7,        "F7",        "F7"},
    {KEY_F8,        "F8",        "F8"},
    {KEY_F9,        "F9",        "F9"},
    {KEY_F10,       "F10",       "F10"},
    {KEY_F11,       "F11",       "F11"},
    {KEY_F12,       "F12",       "F12"},
    {KEY_F13,       "F13",       "F13"},
    {KEY_F14,       "F14",       "F14"},
    {KEY_F15,       "F15",       "F15"},
    {KEY_F16,       "F16",       "F16"},
    {KEY_F17,       "F17",       "F17"},
    {KEY_F18,       "F18",       "F18"},
    {KEY_F19,       "F19",       "F19"},
    {KEY_F20,       "F20",       "F20"},
    {KEY_ESCAPE,    "ESCAPE",    "Escape"},
    {KEY_UP,        "UP",        "Up"},
    {KEY_DOWN,      "DOWN",      "Down"},
    {KEY_RIGHT,     "RIGHT",     "Right"},
    {KEY_LEFT,      "LEFT",      "Left"},
    {KEY_ENTER,     "ENTER",     "Enter"},
    {KEY_PF1,       "PF1",       "F1/NumLock"},
    {KEY_PF2,       "PF2",       "F2/NumDivide"},
    {KEY_PF3,       "PF3",       "F3/NumTimes"},
    {KEY_PF4,       "PF4",       "F4/NumMinus"},
    {KEY_BTAB,      "BTAB",      "Shift-Tab"},
    {KEY_NUMTIMES,  "NUMTIMES",  "NumTimes"},
    {KEY_NUMPLUS,   "NUMPLUS",   "NumPlus"},
    {KEY_NUMMINUS,  "NUMMINUS",  "NumMinus"},
    {KEY_D3,        "D3",        "NumDel"},
    {KEY_NUMDIVIDE, "NUMDIVIDE", "NumDivide"},
    {KEY_D1,        "D1",        "NumIns"},
    {KEY_C1,        "C1",        "NumEnd"},
    {KEY_C2,        "C2",        "NumDown"},
    {KEY_C3,        "C3",        "NumPgDn"},
    {KEY_B1,        "B1",        "NumLeft"},
    {KEY_B2,        "B2",        "Num5"},
    {KEY_B3,        "B3",        "NumRight"},
    {KEY_A1,        "A1",        "NumHome"},
    {KEY_A2,        "A2",        "NumUp"},
    {KEY_A3,        "A3",        "NumPgUp"},
    {KEY_BACKSPACE, "BACKSPACE", "BkSp"},
    {KEY_UNHOVER,   "UNHOVER",   "Unhover"},
    {KEY_RESIZE,    "RESIZE",    "Resize"},
    {KEY_PRINT,     "PRINT",     "PrtSc"},
    {KEY_INVALID,   "INVALID",   "Invalid"},
    {KEY_HANGUP,    "HANGUP",    "Hangup"},
    {KEY_SIGNAL,    "SIGNAL",    "Signal"},
    {KEY_OTHERFD,   "OTHERFD",   "OtherFD"},
    {KEY_F1,        "F1",        "F1"},
    {KEY_F2,        "F2",        "F2"},
    {KEY_F3,        "F3",        "F3"},
    {KEY_F4,        "F4",        "F4"},
    {KEY_F5,        "F5",        "F5"},
    {KEY_BREAK,     "BREAK",     "Break"},
};
// clang-format on
static_assert(std::size(named_keys) == 61);

// Codes from here up are named by their distance from KEY_MAX; both naming functions test this
// first, so such a code is never split into modifiers.
constexpr int user_keys = 0x3e00;
// Both bits must be set for a keypad code, hence the comparisons with the whole mask: 0x36b
// passes, 0x10f does not.
constexpr int keypad_bits = 0x300;

// Matches the whole code, so callers strip the modifier bits first.
const named_key *find_named_key(int code)
{
    for (const named_key &key : named_keys)
        if (key.code == code)
            return &key;
    return nullptr;
}

// Ample for the names built here: one with all three modifiers, such as
// KEY_CTRL_ALT_SHIFT_FUNCTION|255, takes 31 characters.
constexpr size_t name_size = 64;

// Appends printf output to a name buffer of name_size bytes, truncating at its end.
__attribute__((format(printf, 2, 3))) void append(char *name, const char *fmt, ...)
{
    // The end is found by strlen, so a caller must store an empty string in the buffer before its
    // first append.
    const size_t used = std::strlen(name);
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(name + used, name_size - used, fmt, args);
    va_end(args);
}

// The printable form of a byte, as unctrl gives it; out has room for 6 bytes.
void byte_form(unsigned char c, char *out)
{
    if (c == 127 || c == 255) {
        std::snprintf(out, 6, "M-?");
        return;
    }
    // Chosen before the high bit is masked off, which would lose the distinction. Byte 200 gives
    // M-H, 1 gives ^A and 129 gives M-^A, the longest form at 5 bytes with its terminator.
    const char *meta = c >= 128 ? "M-" : "";
    c &= 0x7f;
    if (c < 32)
        std::snprintf(out, 6, "%s^%c", meta, c + 64);
    else
        std::snprintf(out, 6, "%s%c", meta, c);
}

} // namespace

char *unctrl(char c)
{
    static char form[8];
    byte_form(static_cast<unsigned char>(c), form);
    return form;
}

wchar_t *wunctrl(wchar_t c)
{
    static wchar_t form[8];
    // The unsigned comparison also sends negative values this way; they come back unchanged as a
    // one-character string.
    if (static_cast<uint32_t>(c) >= 256) {
        form[0] = c;
        form[1] = 0;
        return form;
    }
    char bytes[8];
    byte_form(static_cast<unsigned char>(c), bytes);
    size_t i = 0;
    for (; bytes[i] != '\0'; ++i)
        form[i] = static_cast<unsigned char>(bytes[i]);
    form[i] = 0;
    return form;
}

char *keyname(int c)
{
    static char name[name_size];
    name[0] = '\0';
    // Negative codes land here too and are cut to their low byte, so -1 is named like byte 255.
    if (c < 256) {
        byte_form(static_cast<unsigned char>(c), name);
        return name;
    }
    if (c >= user_keys) {
        append(name, "KEY_MAX + %d", c - KEY_MAX);
        return name;
    }
    append(name, "KEY_");
    if (c & KEY_CTRL)
        append(name, "CTRL_");
    if (c & KEY_ALT)
        append(name, "ALT_");
    if (c & KEY_SHIFT)
        append(name, "SHIFT_");
    const int base = c & ~(KEY_CTRL | KEY_ALT | KEY_SHIFT);
    if (const named_key *key = find_named_key(base)) {
        append(name, "%s", key->name);
    } else if (base < 256) {
        // Compared while the trailing underscore is still there; the next line cuts it off. Alt
        // with the letter a becomes KEY_ALT|'a', and Ctrl with 13 becomes KEY_CTRL|13. As c is at
        // least 256 and base is not, at least one modifier has been written.
        const bool alt_only = std::strcmp(name, "KEY_ALT_") == 0;
        name[std::strlen(name) - 1] = '\0';
        if (alt_only && ascii_isprint(base))
            append(name, "|'%c'", base);
        else
            append(name, "|%d", base);
    } else if ((base & keypad_bits) == keypad_bits) {
        // Base 0x36b, if not in the table, gives KEY_KEYPAD|'k'; an unlisted 0x10f takes the
        // branch below and gives KEY_FUNCTION|15.
        append(name, "KEYPAD|'%c'", c & 0xff);
    } else {
        append(name, "FUNCTION|%d", c & 0xff);
    }
    return name;
}

// Plain characters have no name here; other results share keyname's buffer.
char *key_name(wint_t c) { return c < 256 ? nullptr : keyname(static_cast<int>(c)); }

char *friendly_keyname(int c)
{
    static char name[name_size];
    name[0] = '\0';
    if (c >= user_keys) {
        append(name, "User%d", c - KEY_MAX);
        return name;
    }
    // Alt goes first, so that the range test below sees the bare byte.
    if (c & KEY_ALT) {
        append(name, "Alt-");
        c &= ~KEY_ALT;
    }
    // The high bit is shown as Meta: 225 becomes Meta-a, and 193 becomes Meta-Shift-a.
    if (c >= 128 && c <= 256) {
        append(name, "Meta-");
        c -= 128;
        if (ascii_isupper(c)) {
            append(name, "Shift-");
            c = ascii_tolower(c);
        }
    } else {
        if (c & KEY_SHIFT) {
            append(name, "Shift-");
            c &= ~KEY_SHIFT;
        }
        if (ascii_isupper(c)) {
            append(name, "Shift-");
            c = ascii_tolower(c);
        } else if (c & KEY_CTRL) {
            append(name, "Ctrl-");
            c &= ~KEY_CTRL;
        }
    }
    // Runs after the lowering of capitals, so control codes keep theirs: 1 gives Ctrl-A and 129
    // gives Meta-Ctrl-A.
    if (c >= 0 && c < 32) {
        append(name, "Ctrl-");
        c += 64;
    }
    // The last digit of an unknown key's name is a literal mark, 1 for keypad codes and 2 for
    // others: an unlisted 0x36b gives Unknown1071, 0x10f gives Unknown152.
    if (c == ' ')
        append(name, "Space");
    else if (c > ' ' && c < 127)
        append(name, "%c", c);
    else if (const named_key *key = find_named_key(c))
        append(name, "%s", key->friendly);
    else
        append(name, (c & keypad_bits) == keypad_bits ? "Unknown%d1" : "Unknown%d2", c & 0xff);
    return name;
}
