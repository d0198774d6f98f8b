#include "trie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A distinct, recognisable pointer for each test value.
int values[8];

// The deepest node's depth; the root is at depth 0.
int max_depth(const trietable *node)
{
    if (!node)
        return -1;
    return 1 + std::max(max_depth(node->ptr0), max_depth(node->ptr1));
}

} // namespace

TEST(Trie, EmptyTableFindsNothingAndEmptiesQuietly)
{
    trietable *table = nullptr;
    EXPECT_EQ(trietable_find(table, 0), nullptr);
    EXPECT_EQ(trietable_find(table, 12345), nullptr);
    trietable_empty(&table);
    EXPECT_EQ(table, nullptr);
}

TEST(Trie, KeyZeroTakesTheRootAndPushesItsEntryDown)
{
    trietable *table = nullptr;
    trietable_add(&table, 6, &values[6]);
    trietable_add(&table, 0, &values[0]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->key, 0u);
    EXPECT_EQ(table->value, &values[0]);
    // 6 moved one level down its own path (lowest bit 0), keeping 6 >> 1.
    ASSERT_NE(table->ptr0, nullptr);
    EXPECT_EQ(table->ptr0->key, 3u);
    EXPECT_EQ(trietable_find(table, 6), &values[6]);
    EXPECT_EQ(trietable_find(table, 0), &values[0]);
    EXPECT_EQ(trietable_find(table, 3), nullptr);
    trietable_empty(&table);
    EXPECT_EQ(table, nullptr);
}

TEST(Trie, DuplicateKeysReplaceOnlyWhereTheRemainderIsZero)
{
    trietable *table = nullptr;
    trietable_add(&table, 5, &values[1]);
    trietable_add(&table, 5, &values[2]); // remainder 5 at the root: stored deeper
    EXPECT_EQ(trietable_find(table, 5), &values[1]);

    trietable_add(&table, 1, &values[3]); // below the root, remainder 0
    trietable_add(&table, 1, &values[4]); // same place, remainder 0: replaces
    EXPECT_EQ(trietable_find(table, 1), &values[4]);

    trietable_empty(&table);

    trietable_add(&table, 0, &values[5]);
    trietable_add(&table, 0, &values[6]); // key 0 always has remainder 0 at the root
    EXPECT_EQ(trietable_find(table, 0), &values[6]);
    EXPECT_EQ(table->ptr0, nullptr);
    EXPECT_EQ(table->ptr1, nullptr);
    trietable_empty(&table);
}

TEST(Trie, ManyKeysAreFoundWithinTheKeyWidth)
{
    trietable *table = nullptr;
    std::vector<uint32_t> keys;
    uint32_t x = 2463534242u;
    for (int i = 0; i < 2000; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        keys.push_back(i % 3 ? x : x & 0xff); // small keys collide on short paths
    }
    keys.push_back(0xffffffffu);
    keys.push_back(0);
    for (uint32_t key : keys)
        if (!trietable_find(table, key))
            trietable_add(&table, key, &values[key % 8]);
    for (uint32_t key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(trietable_find(table, key), &values[key % 8]);
    }
    // One node per key bit below the root at most: a walk visits no more than 33 nodes.
    EXPECT_LE(max_depth(table), 32);
    EXPECT_EQ(trietable_find(table, 0x12345678u), nullptr);
    trietable_empty(&table);
    EXPECT_EQ(table, nullptr);
}
