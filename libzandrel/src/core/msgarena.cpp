// The per-turn string arena: every string built during a turn lives on
// turnstate.message_chain until the turn boundary frees the whole chain, so callers never
// free them. Also the continuation callbacks that copy the client's answers into it.
#include "messages.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "gamestate.h"
#include "strutil.h"
#include "xmalloc.h"

namespace {

// Running out of memory is not survivable here: the outermost checkpoint turns it into a
// panic, which is how the engine ends on every fatal error.
void *arena_alloc(size_t size)
{
    void *mem = xmalloc(&turnstate.message_chain, size);
    if (!mem)
        throw std::bad_alloc();
    return mem;
}

// Copies exactly length bytes and adds the terminator itself, so text need not end there.
// msgchop() relies on this to copy just the front of a string.
char *arena_copy(const char *text, size_t length)
{
    char *copy = static_cast<char *>(arena_alloc(length + 1));
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

// A copy of count items, or null when there are none (a count of 0 or a cancel marker).
template <typename Item> const Item *arena_copy_items(const Item *items, int count)
{
    // This test must come before the cast below, which would turn a negative count into a huge
    // size.
    if (count <= 0)
        return nullptr;
    const size_t bytes = sizeof(Item) * static_cast<size_t>(count);
    void *copy = arena_alloc(bytes);
    std::memcpy(copy, items, bytes);
    return static_cast<const Item *>(copy);
}

// Stands in for a converter where msgcaseconv() should leave the character as it is.
char charid(char c) { return c; }

}  // namespace

const char *msgprintf(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const char *result = msgvprintf(fmt, args, 0);
    va_end(args);
    return result;
}

// The unnamed last parameter is ignored. As a failed allocation throws, callers never see a null
// result.
const char *msgvprintf(const char *fmt, va_list args, int)
{
    const char *result = xmvasprintf(&turnstate.message_chain, fmt, args);
    if (!result)
        throw std::bad_alloc();
    return result;
}

const char *msg_from_string(const char *string) { return arena_copy(string, std::strlen(string)); }

const char *msgcat(const char *first, const char *second)
{
    // The trailing null ends the argument list, so a null second simply yields a copy of first.
    return msgcat_many(first, second, nullptr);
}

// The arguments must end with a null pointer, since nothing else stops the loops. If first itself
// is null, the result is an empty string.
const char *msgcat_many(const char *first, ...)
{
    va_list args;
    va_start(args, first);
    va_list again;
    // The list is walked twice, once to measure and once to copy. Reading it uses it up, so the
    // second walk needs its own copy, taken before the first begins.
    va_copy(again, args);
    size_t total = 0;
    for (const char *part = first; part; part = va_arg(args, const char *))
        total += std::strlen(part);
    va_end(args);

    char *result = static_cast<char *>(arena_alloc(total + 1));
    char *end = result;
    for (const char *part = first; part; part = va_arg(again, const char *)) {
        const size_t length = std::strlen(part);
        std::memcpy(end, part, length);
        end += length;
    }
    va_end(again);
    *end = '\0';
    return result;
}

const char *msgkitten(const char *first, char second)
{
    const size_t length = std::strlen(first);
    // Two extra bytes hold the added character and the terminator: "cat" and 's' need 5.
    char *result = static_cast<char *>(arena_alloc(length + 2));
    std::memcpy(result, first, length);
    result[length] = second;
    result[length + 1] = '\0';
    return result;
}

// A count of zero or more keeps that many characters from the front; a negative one drops that
// many from the end. "hello" gives "he" for 2 and "hel" for -2. For -7 keep becomes -2, so the
// call is reported as 2 over and gives an empty string.
const char *msgchop(const char *message, int count)
{
    // With 64-bit arithmetic neither the sum nor the negation below can overflow, even for the
    // lowest int.
    const int64_t length = static_cast<int64_t>(std::strlen(message));
    int64_t keep = count;
    if (count < 0) {
        keep = length + count;
        if (keep < 0) {
            impossible("msgchop() called with overlength negative count: string '%s', over by "
                       "'%d' chars",
                       message, static_cast<int>(-keep));
            return "";
        }
    } else if (keep > length) {
        // Asking for more than there is gives all of it, never bytes past the end.
        keep = length;
    }
    if (keep == 0)
        return "";
    return arena_copy(message, static_cast<size_t>(keep));
}

const char *msgmungspaces(const char *message)
{
    // mungspaces() is handed a fresh copy, so the caller's text stays as it was.
    return mungspaces(arena_copy(message, std::strlen(message)));
}

const char *msgcaseconv(const char *message, char (*first)(char), char (*inside)(char),
                        char (*wordstart)(char))
{
    const size_t length = std::strlen(message);
    char *result = arena_copy(message, length);
    for (size_t i = 0; i < length; i++) {
        // The choice looks at the original text, not at the converted one. Only a space starts a
        // word, so msgtitlecase() turns "slime-mold pie" into "Slime-mold Pie".
        char (*convert)(char) = i == 0 ? first : message[i - 1] == ' ' ? wordstart : inside;
        result[i] = convert(message[i]);
    }
    return result;
}

const char *msgtitlecase(const char *message)
{
    return msgcaseconv(message, highc, charid, highc);
}

const char *msgupcasefirst(const char *message)
{
    return msgcaseconv(message, highc, charid, charid);
}

const char *msglowercase(const char *message) { return msgcaseconv(message, lowc, lowc, lowc); }

const char *msgstrftime(const char *fmt, const struct tm *tm)
{
    // An empty format can only give empty text, so it is answered here without the formatter.
    // strftime itself returns 0 both for an empty result and for a buffer that is too small.
    if (!*fmt)
        return "";
    const char *result = xmastrftime(&turnstate.message_chain, fmt, tm);
    if (!result)
        throw std::bad_alloc();
    return result;
}

void msg_request_command_callback(const zd_cmd_and_arg *cmd, void *ncaa_to_fill)
{
    auto *out = static_cast<zd_cmd_and_arg *>(ncaa_to_fill);
    out->cmd = cmd->cmd ? msg_from_string(cmd->cmd) : nullptr;
    out->arg = cmd->arg;
    // The assignment above also copied the client's string pointer. It is replaced here by an
    // arena copy, or by null when the argument holds no string, so no pointer to the client's text
    // is kept.
    out->arg.str = (cmd->arg.argtype & ARG_STR) && cmd->arg.str ? msg_from_string(cmd->arg.str)
                                                                 : nullptr;
}

void msg_getlin_callback(const char *str, void *msg_to_fill)
{
    *static_cast<const char **>(msg_to_fill) = str ? msg_from_string(str) : nullptr;
}

void msg_display_menu_callback(const int *results, int nresults, void *dmcd_to_fill)
{
    auto *out = static_cast<display_menu_callback_data *>(dmcd_to_fill);
    // The count is stored unchanged, even when it is zero or negative, so the caller can still
    // tell what the client answered although results is null in those cases.
    out->nresults = nresults;
    out->results = arena_copy_items(results, nresults);
}

void msg_display_objects_callback(const zd_objresult *results, int nresults, void *docd_to_fill)
{
    auto *out = static_cast<display_objects_callback_data *>(docd_to_fill);
    out->nresults = nresults;
    out->results = arena_copy_items(results, nresults);
}
