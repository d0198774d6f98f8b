// Decoding the bytes a VT or xterm terminal sends for keys into key values: ESC [ n ~ is
// key number 0x100 + n, ESC [ c and ESC O c are 0x300 + c, ESC [ [ c is 0x500 + c, with
// xterm's modifier parameter as the modifier bits; UTF-8 gives code points. Waiting for
// the bytes is the key wait's.
#include "wincon.h"

#include "ascii.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr unsigned char esc = 0x1b;
constexpr unsigned char del = 0x7f;

constexpr int key(int code) { return KEY_BIAS + code; }
constexpr wincon_decoded wait_for_more{0, 0};
constexpr wincon_decoded invalid(size_t length) { return {key(KEY_INVALID), length}; }

constexpr bool is_final_byte(unsigned char c) { return c >= 0x40 && c <= 0x7e; }

struct modifier_bit {
    int param_bit, key_bit;
};

// clang-format off
// xterm sends 1 + these bits as the second parameter; Meta has no bit of its own here.
//   param  key bit
constexpr modifier_bit modifier_bits[] = {
    {1,     KEY_SHIFT},
    {2,     KEY_ALT},
    {4,     KEY_CTRL},
    {8,     KEY_ALT},
};
// clang-format on
static_assert(std::size(modifier_bits) == 4);

// The key bits of xterm modifier parameter m, or -1 for a value xterm never sends.
int modifiers_from_param(int m)
{
    if (m < 1 || m > 16)
        return -1;
    int bits = 0;
    for (const modifier_bit &bit : modifier_bits)
        if ((m - 1) & bit.param_bit)
            bits |= bit.key_bit;
    return bits;
}

// The parameters and final byte of a control sequence, ESC [ or ESC O excluded.
struct control_sequence {
    static constexpr size_t max_params = 4;
    std::array<int, max_params> params{};
    size_t count = 0;
    unsigned char final = 0;
    size_t end = 0;         // index after the final byte
    bool ended = false;     // the final byte arrived
    bool malformed = false; // bytes no key sequence holds (private markers, too many)
};

// A terminal never sends a key sequence longer than this; a longer one is noise.
constexpr size_t longest_sequence = 32;

control_sequence parse_sequence(std::span<const unsigned char> bytes, size_t start)
{
    control_sequence seq;
    size_t field = 0;
    bool any_param = false;
    const size_t stop = std::min(bytes.size(), longest_sequence);
    for (size_t i = start; i < stop; ++i) {
        const unsigned char c = bytes[i];
        if (is_final_byte(c)) {
            seq.count = any_param ? field + 1 : 0;
            seq.final = c;
            seq.end = i + 1;
            seq.ended = true;
            return seq;
        }
        if (ascii_isdigit(c) && field < control_sequence::max_params) {
            int &param = seq.params[field];
            param = std::min(param * 10 + (c - '0'), 100000);
            any_param = true;
        } else if (c == ';') {
            any_param = true;
            seq.malformed = seq.malformed || ++field >= control_sequence::max_params;
        } else if (c < 0x20 || c > 0x3f) {
            // A byte that cannot stand in a sequence ends it, and is a key of its own.
            seq.malformed = seq.ended = true;
            seq.end = i;
            return seq;
        } else {
            seq.malformed = true; // a private marker or an intermediate byte
        }
    }
    // Too long to be a key: noise, taken as one invalid key.
    seq.end = stop;
    if (stop == longest_sequence)
        seq.malformed = seq.ended = true;
    return seq;
}

// The key of a complete ESC [ or ESC O sequence.
int sequence_key(const control_sequence &seq, bool csi)
{
    if (seq.malformed || seq.count > 2)
        return key(KEY_INVALID);
    const int modifiers = seq.count == 2 ? modifiers_from_param(seq.params[1]) : 0;
    if (modifiers < 0)
        return key(KEY_INVALID);
    if (seq.final == '~') {
        const int n = seq.count > 0 ? seq.params[0] : 0;
        return csi && n >= 1 && n <= 0xff ? key((0x100 + n) | modifiers) : key(KEY_INVALID);
    }
    return key((0x300 + seq.final) | modifiers);
}

// ESC followed by printable c, when no sequence follows: Alt and that character.
constexpr wincon_decoded alt_char(unsigned char c) { return {key(KEY_ALT | c), 2}; }

// ESC [ or ESC O and what follows.
wincon_decoded decode_sequence(std::span<const unsigned char> bytes, bool complete)
{
    const bool csi = bytes[1] == '[';
    if (bytes.size() == 2)
        return complete ? alt_char(bytes[1]) : wait_for_more;
    if (csi && bytes[2] == '[') { // the Linux console's F1 to F5
        if (bytes.size() == 3)
            return complete ? alt_char('[') : wait_for_more;
        return is_final_byte(bytes[3]) ? wincon_decoded{key(0x500 + bytes[3]), 4} : invalid(3);
    }
    const control_sequence seq = parse_sequence(bytes, 2);
    if (!seq.ended)
        return complete ? alt_char(bytes[1]) : wait_for_more;
    return {sequence_key(seq, csi), seq.end};
}

wincon_decoded decode_escape(std::span<const unsigned char> bytes, bool complete)
{
    if (bytes.size() == 1)
        return complete ? wincon_decoded{key(KEY_ESCAPE), 1} : wait_for_more;
    const unsigned char next = bytes[1];
    if (next == '[' || next == 'O')
        return decode_sequence(bytes, complete);
    if (ascii_isprint(next))
        return alt_char(next);
    // Escape, then a key of its own (another Escape, a control key, a non-ASCII letter).
    return {key(KEY_ESCAPE), 1};
}

// Strict UTF-8: overlong forms, surrogates and values above U+10FFFF are invalid.
wincon_decoded decode_utf8(std::span<const unsigned char> bytes, bool complete)
{
    const unsigned char lead = bytes[0];
    size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return invalid(1);
    }
    for (size_t i = 1; i < length; ++i) {
        if (i == bytes.size())
            return complete ? invalid(i) : wait_for_more;
        const unsigned char c = bytes[i];
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xbf))
            return invalid(i);
        code = (code << 6) | (c & 0x3f);
    }
    return {static_cast<int>(code), length};
}

} // namespace

wincon_decoded wincon_decode_key(std::span<const unsigned char> bytes, bool complete)
{
    const unsigned char first = bytes[0];
    if (first == esc)
        return decode_escape(bytes, complete);
    if (first == del)
        return {key(KEY_BACKSPACE), 1};
    if (first == 0) // Ctrl-Space or Ctrl-@: no character to give
        return invalid(1);
    if (first < 0x80)
        return {first, 1};
    return decode_utf8(bytes, complete);
}
