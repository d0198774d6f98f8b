#pragma once
// A map from 32-bit keys to borrowed pointers, used while a level is restored to find
// objects by identifier. Each node sits on the path chosen by the low bits of its key,
// lowest first, and stores the rest of the key.

#include <cstdint>

struct trietable {
    trietable *ptr0; // child for a next key bit of 0
    trietable *ptr1; // child for a next key bit of 1
    void *value;     // not owned by the table
    uint32_t key;    // the entry's key shifted right by the node's depth
};

// Adds an entry to the table whose root pointer is *table. Adding a key that is already
// present replaces its value only where the key's remainder is 0; elsewhere a second
// entry is stored deeper and lookups keep finding the first.
void trietable_add(trietable **table, uint32_t key, void *value);
// The value stored under key, or null.
void *trietable_find(const trietable *table, uint32_t key);
// Frees every node and leaves *table null; the values are not touched.
void trietable_empty(trietable **table);
