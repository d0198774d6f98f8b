#pragma once
// Owner-chained allocation: every block is recorded on its owner's chain, and the
// owner frees the whole chain at a moment of its choosing (a turn boundary, the next
// interface call). The memory itself comes from malloc.

#include <cstdarg>
#include <cstddef>
#include <ctime>

// One record per allocation; a chain is a pointer to its newest record.
struct xmalloc_block {
    void *mem;
    xmalloc_block *next;
};

// Allocates size bytes recorded on *blocklist. Null, with the chain unchanged,
// when memory runs out.
void *xmalloc(xmalloc_block **blocklist, size_t size);

// Frees every allocation of the chain and leaves *blocklist null. Safe on an empty chain.
void xmalloc_cleanup(xmalloc_block **blocklist);

// Resizes ptr, which must be on the chain: a foreign pointer is a programming error
// that ends the process. A null ptr allocates; a size of 0 frees ptr and returns null.
// On failure the old block stays on the chain, unchanged, and null is returned.
void *xrealloc(xmalloc_block **blocklist, void *ptr, size_t size);

// vsnprintf into a block on the chain. Null when memory runs out or the text
// cannot be formatted; nothing is then left on the chain.
char *xmvasprintf(xmalloc_block **blocklist, const char *fmt, va_list args);

// strftime into a block on the chain; fmt must expand to at least one character
// (an empty expansion gives an empty text). Null when memory runs out.
char *xmastrftime(xmalloc_block **blocklist, const char *fmt, const struct tm *tm);
