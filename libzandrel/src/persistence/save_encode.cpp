// The countdown encoding of saved values and the old-to-new identifier mapping used while
// bones are loaded.

#include <deque>

#include "gamestate.h"
#include "save.h"
#include "trie.h"

namespace {

// The amount by which values of `bits` bits are rotated under the current encoding. The
// amount is taken as an unsigned 32-bit value, so one with all bits set counts as 0.
uint64_t rotation(int bits, int32_t rel, int32_t rel2)
{
    uint64_t modulus = (uint64_t{1} << bits) - 1;
    int32_t amount = flags.save_encoding == saveenc_moverel ? rel : rel2;
    return uint64_t(uint32_t(amount)) % modulus;
}

uint64_t rotate(uint64_t value, int bits, int32_t rel, int32_t rel2, bool encode)
{
    if (value == 0 || flags.save_encoding == saveenc_unencoded)
        return value;
    uint64_t modulus = (uint64_t{1} << bits) - 1;
    uint64_t r = rotation(bits, rel, rel2);
    uint64_t shifted = encode ? value - 1 + (modulus - r) : value - 1 + r;
    return 1 + shifted % modulus;
}

// The mapping: each old identifier's trie entry points at its new identifier's cell, so a
// later pair for the same old identifier overwrites the cell and the newest pair wins.
struct id_mapping_state {
    trietable *index = nullptr;
    std::deque<uint32_t> new_ids;  // stable addresses as it grows
};
id_mapping_state id_mapping;

}  // namespace

uint8_t save_encode_8(uint8_t value, int32_t rel, int32_t rel2)
{
    return uint8_t(rotate(value, 8, rel, rel2, true));
}
uint16_t save_encode_16(uint16_t value, int32_t rel, int32_t rel2)
{
    return uint16_t(rotate(value, 16, rel, rel2, true));
}
uint32_t save_encode_32(uint32_t value, int32_t rel, int32_t rel2)
{
    return uint32_t(rotate(value, 32, rel, rel2, true));
}
uint8_t save_decode_8(uint8_t value, int32_t rel, int32_t rel2)
{
    return uint8_t(rotate(value, 8, rel, rel2, false));
}
uint16_t save_decode_16(uint16_t value, int32_t rel, int32_t rel2)
{
    return uint16_t(rotate(value, 16, rel, rel2, false));
}
uint32_t save_decode_32(uint32_t value, int32_t rel, int32_t rel2)
{
    return uint32_t(rotate(value, 32, rel, rel2, false));
}

void add_id_mapping(uint32_t gid, uint32_t nid)
{
    if (auto *cell = static_cast<uint32_t *>(trietable_find(id_mapping.index, gid))) {
        *cell = nid;
    } else {
        id_mapping.new_ids.push_back(nid);
        trietable_add(&id_mapping.index, gid, &id_mapping.new_ids.back());
    }
}

bool lookup_id_mapping(uint32_t gid, uint32_t *nidp)
{
    auto *cell = static_cast<uint32_t *>(trietable_find(id_mapping.index, gid));
    if (cell)
        *nidp = *cell;
    return cell != nullptr;
}

void clear_id_mapping()
{
    trietable_empty(&id_mapping.index);
    id_mapping.new_ids.clear();
}
