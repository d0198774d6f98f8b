// Owner-chained allocation and the two formatters that build their text on a chain.

#include "xmalloc.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// A strftime result that still does not fit this many bytes is an empty expansion
// (strftime reports it exactly like a too-small buffer), not a long text.
constexpr size_t strftime_size_limit = 64 * 1024;

xmalloc_block **find_slot(xmalloc_block **blocklist, const void *ptr)
{
    xmalloc_block **slot = blocklist;
    while (*slot && (*slot)->mem != ptr)
        slot = &(*slot)->next;
    return slot;
}

} // namespace

void *xmalloc(xmalloc_block **blocklist, size_t size)
{
    auto *block = static_cast<xmalloc_block *>(malloc(sizeof(xmalloc_block)));
    if (!block)
        return nullptr;
    // malloc(0) may return null on success; ask for one byte so null always means failure.
    block->mem = malloc(size ? size : 1);
    if (!block->mem) {
        free(block);
        return nullptr;
    }
    block->next = *blocklist;
    *blocklist = block;
    return block->mem;
}

void xmalloc_cleanup(xmalloc_block **blocklist)
{
    while (xmalloc_block *block = *blocklist) {
        *blocklist = block->next;
        free(block->mem);
        free(block);
    }
}

void *xrealloc(xmalloc_block **blocklist, void *ptr, size_t size)
{
    if (!ptr)
        return xmalloc(blocklist, size);

    xmalloc_block **slot = find_slot(blocklist, ptr);
    xmalloc_block *block = *slot;
    if (!block) {
        // Resizing memory the chain does not own would corrupt the heap.
        raise(SIGSEGV);
        abort();
    }
    if (size == 0) {
        *slot = block->next;
        free(block->mem);
        free(block);
        return nullptr;
    }
    void *mem = realloc(block->mem, size);
    if (!mem)
        return nullptr;
    block->mem = mem;
    return mem;
}

char *xmvasprintf(xmalloc_block **blocklist, const char *fmt, va_list args)
{
    size_t size = 8;
    auto *buf = static_cast<char *>(xmalloc(blocklist, size));
    while (buf) {
        va_list pass_args;
        va_copy(pass_args, args);
        int needed = vsnprintf(buf, size, fmt, pass_args);
        va_end(pass_args);
        if (needed < 0)
            break; // an encoding error: a larger buffer would not help
        if (static_cast<size_t>(needed) < size)
            return buf;
        size = static_cast<size_t>(needed) + 1;
        auto *grown = static_cast<char *>(xrealloc(blocklist, buf, size));
        if (!grown)
            break;
        buf = grown;
    }
    if (buf)
        xrealloc(blocklist, buf, 0);
    return nullptr;
}

char *xmastrftime(xmalloc_block **blocklist, const char *fmt, const struct tm *tm)
{
    size_t size = 8;
    auto *buf = static_cast<char *>(xmalloc(blocklist, size));
    while (buf) {
        size_t written = strftime(buf, size, fmt, tm);
        if (written > 0 && written < size)
            return buf;
        if (size >= strftime_size_limit) {
            buf[0] = '\0';
            return buf;
        }
        size *= 2;
        auto *grown = static_cast<char *>(xrealloc(blocklist, buf, size));
        if (!grown) {
            xrealloc(blocklist, buf, 0);
            return nullptr;
        }
        buf = grown;
    }
    return nullptr;
}
