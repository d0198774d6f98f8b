// The bitwise trie: insertion, lookup and release. A walk visits at most one node per
// key bit plus the root, whatever the number of entries.

#include "trie.h"

#include <utility>

namespace {

trietable **child_slot(trietable *node, uint32_t remainder)
{
    return (remainder & 1) ? &node->ptr1 : &node->ptr0;
}

} // namespace

void trietable_add(trietable **table, uint32_t key, void *value)
{
    trietable **slot = table;
    uint32_t remainder = key;
    while (*slot) {
        trietable *node = *slot;
        if (remainder == 0) {
            // The new entry belongs here: it displaces the node's entry, which moves on
            // down its own path. A displaced remainder of 0 is the same key: drop it.
            std::swap(remainder, node->key);
            std::swap(value, node->value);
            if (remainder == 0)
                return;
        }
        slot = child_slot(node, remainder);
        remainder >>= 1;
    }
    *slot = new trietable{.ptr0 = nullptr, .ptr1 = nullptr, .value = value, .key = remainder};
}

void *trietable_find(const trietable *table, uint32_t key)
{
    uint32_t remainder = key;
    for (const trietable *node = table; node; remainder >>= 1) {
        if (node->key == remainder)
            return node->value;
        node = (remainder & 1) ? node->ptr1 : node->ptr0;
    }
    return nullptr;
}

void trietable_empty(trietable **table)
{
    if (!*table)
        return;
    trietable_empty(&(*table)->ptr0);
    trietable_empty(&(*table)->ptr1);
    delete *table;
    *table = nullptr;
}
