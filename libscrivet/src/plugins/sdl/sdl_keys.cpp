// Key translation of the graphical back end: SDL key codes and modifiers to the library's
// key values, and the character of a text input event.
#include "sdl.h"

#include "utf8.h"

#include <algorithm>
#include <iterator>

namespace {

struct key_row {
    SDL_Keycode sym;
    int code;
};

// clang-format off
//  SDL key             key code
constexpr key_row function_keys[] = {
    {SDLK_F1,          KEY_F1},        {SDLK_F2,          KEY_F2},
    {SDLK_F3,          KEY_F3},        {SDLK_F4,          KEY_F4},
    {SDLK_F5,          KEY_F5},        {SDLK_F6,          KEY_F6},
    {SDLK_F7,          KEY_F7},        {SDLK_F8,          KEY_F8},
    {SDLK_F9,          KEY_F9},        {SDLK_F10,         KEY_F10},
    {SDLK_F11,         KEY_F11},       {SDLK_F12,         KEY_F12},
    {SDLK_F13,         KEY_F13},       {SDLK_F14,         KEY_F14},
    {SDLK_F15,         KEY_F15},       {SDLK_F16,         KEY_F16},
    {SDLK_F17,         KEY_F17},       {SDLK_F18,         KEY_F18},
    {SDLK_F19,         KEY_F19},       {SDLK_F20,         KEY_F20},
    {SDLK_PRINTSCREEN, KEY_PRINT},     {SDLK_PAUSE,       KEY_BREAK},
    {SDLK_INSERT,      KEY_IC},        {SDLK_HOME,        KEY_HOME},
    {SDLK_PAGEUP,      KEY_PPAGE},     {SDLK_DELETE,      KEY_DC},
    {SDLK_END,         KEY_END},       {SDLK_PAGEDOWN,    KEY_NPAGE},
    {SDLK_RIGHT,       KEY_RIGHT},     {SDLK_LEFT,        KEY_LEFT},
    {SDLK_DOWN,        KEY_DOWN},      {SDLK_UP,          KEY_UP},
    {SDLK_BACKSPACE,   KEY_BACKSPACE}, {SDLK_ESCAPE,      KEY_ESCAPE},
    {SDLK_KP_DIVIDE,   KEY_NUMDIVIDE}, {SDLK_KP_MULTIPLY, KEY_NUMTIMES},
    {SDLK_KP_MINUS,    KEY_NUMMINUS},  {SDLK_KP_PLUS,     KEY_NUMPLUS},
    {SDLK_KP_ENTER,    KEY_ENTER},
    {SDLK_KP_1,        KEY_C1},        {SDLK_KP_2,        KEY_C2},
    {SDLK_KP_3,        KEY_C3},        {SDLK_KP_4,        KEY_B1},
    {SDLK_KP_5,        KEY_B2},        {SDLK_KP_6,        KEY_B3},
    {SDLK_KP_7,        KEY_A1},        {SDLK_KP_8,        KEY_A2},
    {SDLK_KP_9,        KEY_A3},        {SDLK_KP_0,        KEY_D1},
    {SDLK_KP_PERIOD,   KEY_D3},
};
// clang-format on
static_assert(std::size(function_keys) == 50);

// Checked before the general fallback, which would otherwise give some of these keys a code of
// their own.
constexpr SDL_Keycode ignored_keys[] = {
    SDLK_CAPSLOCK, SDLK_SCROLLLOCK, SDLK_NUMLOCKCLEAR, SDLK_LCTRL, SDLK_LSHIFT, SDLK_LALT,
    SDLK_LGUI,     SDLK_RCTRL,      SDLK_RSHIFT,       SDLK_RALT,  SDLK_RGUI,   SDLK_MODE,
};

// Keys without a row of their own get 290 plus their number, so the results run from 290 to 511.
constexpr int last_other_key = 221;
constexpr int other_keys_base = 290;

// Either the left or the right key of a pair sets the bit.
int modifier_bits(uint16_t mod)
{
    return ((mod & KMOD_ALT) ? KEY_ALT : 0) | ((mod & KMOD_CTRL) ? KEY_CTRL : 0) |
           ((mod & KMOD_SHIFT) ? KEY_SHIFT : 0);
}

// A plain character is returned without KEY_BIAS; only the Alt form is a biased key code. The key
// wait compares against this exact form to keep Alt+a when the text "a" follows.
int with_alt(uint16_t mod, int ch) { return (mod & KMOD_ALT) ? KEY_BIAS + (KEY_ALT | ch) : ch; }

// The number of bytes the shortest encoding of cp takes.
long utf8_length(uint32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

} // namespace

// Goes from the specific to the general: table, ignored keys, Tab and Return, printable ASCII,
// then everything else by number. The result is provisional for keys that also produce text, since
// the key wait prefers the text event when it arrives in time.
int sdl_translate_key(SDL_Keycode sym, uint16_t mod)
{
    const auto *row = std::find_if(std::begin(function_keys), std::end(function_keys),
                                   [sym](const key_row &r) { return r.sym == sym; });
    // Keypad digits take their table code whatever the Num Lock state; a digit, if meant, arrives
    // as text.
    if (row != std::end(function_keys))
        return KEY_BIAS + (row->code | modifier_bits(mod));
    if (std::find(std::begin(ignored_keys), std::end(ignored_keys), sym) != std::end(ignored_keys))
        return 0;
    // Shift and Ctrl make no difference to these two; only Alt does.
    if (sym == SDLK_TAB || sym == SDLK_RETURN)
        return with_alt(mod, sym);
    if (sym >= 32 && sym <= 126) {
        int ch = sym;
        // Clears bits 5 and 6, giving the control character: 'a' is 97 and becomes 1, '[' is 91
        // and becomes 27. Ctrl takes precedence over Shift.
        if (mod & KMOD_CTRL)
            ch &= ~0x60;
        else if ((mod & KMOD_SHIFT) && ch >= 'a' && ch <= 'z')
            ch -= 'a' - 'A';
        return with_alt(mod, ch);
    }
    // SDL marks keys that have no character by setting this bit over the scancode. With it
    // removed, scancode 101 gives 290 + 101 = 391. Larger numbers, such as 233 for é, give 0 here
    // and reach the program as text instead.
    const int bare = sym & ~SDLK_SCANCODE_MASK;
    if (bare < 0 || bare > last_other_key)
        return 0;
    return KEY_BIAS + ((other_keys_base + bare) | modifier_bits(mod));
}

// Only the first character counts; anything after it in the same event is dropped.
int sdl_decode_text_input(const char *text)
{
    const char *p = text;
    // The decoder advances p, so p - text is the number of bytes used. The bytes C0 AF would
    // decode to 0x2F from two bytes where one suffices, and are refused.
    const uint32_t cp = decode_one_utf8_character(&p);
    // The shared decoder accepts overlong forms; a key must come from the shortest one.
    if (cp == utf8_invalid || cp == 0 || p - text != utf8_length(cp))
        return KEY_BIAS + KEY_INVALID;
    return static_cast<int>(cp);
}
