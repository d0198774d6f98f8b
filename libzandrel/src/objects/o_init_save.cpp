// The saved record of the game's object table and discoveries ("OCLL"). Every value read
// back is checked against the template table before it is used: a record that names rows,
// materials, colours or properties that do not exist is damaged.

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "gamestate.h"
#include "objclass.h"
#include "save.h"

namespace {

// The player's name for a type, with its terminating zero.
constexpr int32_t max_uname_length = 256;
constexpr int colour_count = 16;
// The blindfold's and towel's property is stored exclusive-or this, which saves it as 0.
constexpr uint8_t blindfold_property_mask = 30;
// oc_dir is three bits: the low two at bits 20-21, the high one at bit 13.
constexpr int dir_low_shift = 20;
constexpr int dir_high_shift = 13;
// A type's fixed fields: the flag word, six 16-bit values, nine bytes and the name length.
constexpr size_t type_record_bytes = 4 + 6 * 2 + 9 + 4;

uint32_t bit(unsigned value, int shift) { return uint32_t(value) << shift; }

uint32_t pack_type_flags(const objclass &t)
{
    return bit(t.oc_name_known, 31) | bit(t.oc_merge, 30) | bit(t.oc_uses_known, 29) |
           bit(t.oc_pre_discovered, 28) | bit(t.oc_magic, 27) | bit(t.oc_charged, 26) |
           bit(t.oc_unique, 25) | bit(t.oc_nowish, 24) | bit(t.oc_big, 23) |
           bit(t.oc_tough, 22) | bit(t.oc_dir & 3, dir_low_shift) | bit(t.oc_material, 15) |
           bit(t.oc_disclose_id, 14) | bit(t.oc_dir >> 2, dir_high_shift);
}

void unpack_type_flags(objclass &t, uint32_t w)
{
    auto at = [w](int shift, unsigned width) { return (w >> shift) & ((1u << width) - 1); };
    t.oc_name_known = at(31, 1);
    t.oc_merge = at(30, 1);
    t.oc_uses_known = at(29, 1);
    t.oc_pre_discovered = at(28, 1);
    t.oc_magic = at(27, 1);
    t.oc_charged = at(26, 1);
    t.oc_unique = at(25, 1);
    t.oc_nowish = at(24, 1);
    t.oc_big = at(23, 1);
    t.oc_tough = at(22, 1);
    t.oc_dir = at(dir_low_shift, 2) | at(dir_high_shift, 1) << 2;
    t.oc_material = at(15, 5);
    t.oc_disclose_id = at(14, 1);
    if (t.oc_material >= MAT_COUNT)
        damaged_record("object material", t.oc_material);
}

bool stores_property_masked(const objclass &t)
{
    return t.oc_class == OCLASS_TOOL && t.oc_material == MAT_CLOTH && t.oc_nutrition == 2;
}

using type_record = mrecord_in<type_record_bytes>;

int16_t read_row_index(type_record &record, const char *what)
{
    int16_t idx = record.get<int16_t>();
    if (idx < 0 || idx >= num_object_types)
        damaged_record(what, idx);
    return idx;
}

void read_bytes(type_record &record, objclass &t, int otyp)
{
    t.oc_subtyp = record.get<int8_t>();
    t.oc_oprop = record.get<uint8_t>();
    t.oc_class = record.get<int8_t>();
    t.oc_delay = record.get<int8_t>();
    t.oc_color = record.get<uint8_t>();
    t.oc_wsdam = record.get<int8_t>();
    t.oc_wldam = record.get<int8_t>();
    t.oc_oc1 = record.get<int8_t>();
    t.oc_oc2 = record.get<int8_t>();
    if (t.oc_class != const_objects[otyp].oc_class)
        damaged_record("object class", t.oc_class);
    if (stores_property_masked(t))
        t.oc_oprop ^= blindfold_property_mask;
    if (t.oc_oprop >= num_property_slots)
        damaged_record("object property", t.oc_oprop);
    if (t.oc_color >= colour_count)
        damaged_record("object colour", t.oc_color);
}

char *read_uname(memfile *mf, int32_t len)
{
    if (len == 0)
        return nullptr;
    if (len < 1 || len > max_uname_length)
        damaged_record("object type name length", len);
    auto *name = static_cast<char *>(std::malloc(size_t(len)));
    if (!name)
        throw std::bad_alloc();
    mread(mf, name, size_t(len));
    if (name[len - 1] != '\0') {
        std::free(name);
        damaged_record("object type name", len);
    }
    return name;
}

// The fixed fields come in one read, as the record is restored at every turn boundary.
void read_type(memfile *mf, int otyp)
{
    objclass &t = objects[otyp];
    type_record record(mf);
    unpack_type_flags(t, record.get<uint32_t>());
    t.oc_name_idx = read_row_index(record, "object name index");
    t.oc_descr_idx = read_row_index(record, "object description index");
    t.oc_weight = record.get<uint16_t>();
    t.oc_prob = record.get<int16_t>();
    t.oc_cost = record.get<int16_t>();
    t.oc_nutrition = record.get<uint16_t>();
    read_bytes(record, t, otyp);
    std::free(t.oc_uname);
    t.oc_uname = read_uname(mf, record.get<int32_t>());
}

// Each entry of a class's section is empty or a type of that class.
void check_disco()
{
    for (int d = 0; d < num_object_types; d++) {
        int otyp = disco[d];
        if (otyp != 0 &&
            (otyp < 0 || otyp >= num_object_types ||
             const_objects[otyp].oc_class != const_objects[d].oc_class))
            damaged_record("discovered object type", otyp);
    }
}

// Appends value's bytes, least significant first, as the memory file's writes lay them out.
template <typename T>
void put_le(std::vector<uint8_t> &bytes, T value)
{
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); i++)
        bytes.push_back(uint8_t(bits >> (8 * i)));
}

void put_type(std::vector<uint8_t> &bytes, const objclass &t)
{
    put_le(bytes, pack_type_flags(t));
    for (int16_t half : {t.oc_name_idx, t.oc_descr_idx, int16_t(t.oc_weight), t.oc_prob,
                         t.oc_cost, int16_t(t.oc_nutrition)})
        put_le(bytes, half);
    uint8_t oprop = t.oc_oprop ^ (stores_property_masked(t) ? blindfold_property_mask : 0);
    for (int8_t byte : {t.oc_subtyp, int8_t(oprop), t.oc_class, t.oc_delay, int8_t(t.oc_color),
                        t.oc_wsdam, t.oc_wldam, t.oc_oc1, t.oc_oc2})
        put_le(bytes, byte);
    int32_t len = t.oc_uname ? int32_t(std::strlen(t.oc_uname)) + 1 : 0;
    put_le(bytes, len);
    if (len)
        bytes.insert(bytes.end(), t.oc_uname, t.oc_uname + len);
}

// The record after its magic and tag: the discoveries, then each type.
std::vector<uint8_t> encode_names()
{
    std::vector<uint8_t> bytes;
    bytes.reserve(4 * num_object_types + num_object_types * type_record_bytes);
    for (int16_t entry : disco)
        put_le(bytes, int32_t(entry));
    for (int i = 0; i < num_object_types; i++)
        put_type(bytes, objects[i]);
    return bytes;
}

// The last record read that passed every check and saves back to the same bytes, with the
// table and discoveries it holds. A turn boundary saves the record twice and reads it once,
// and few turns change it: a save of the table held writes the bytes held, and a read of the
// bytes held takes the table held, with the same result as the work they skip. It is keyed
// by content alone, so no path that changes the table needs to know of it.
struct names_record {
    std::vector<uint8_t> bytes;
    std::vector<objclass> table;  // oc_uname as in objects when taken; the texts are below
    std::vector<std::optional<std::string>> unames;
    std::array<int16_t, num_object_types> discoveries{};

    // Whether the table and discoveries in play are the ones held. A name is compared by its
    // text too, as a new name may be allocated where an old one was freed.
    bool holds_current_table() const
    {
        if (bytes.empty() || std::memcmp(disco, discoveries.data(), sizeof disco) != 0 ||
            std::memcmp(objects, table.data(), sizeof(objclass) * num_object_types) != 0)
            return false;
        for (int i = 0; i < num_object_types; i++)
            if (objects[i].oc_uname && *unames[size_t(i)] != objects[i].oc_uname)
                return false;
        return true;
    }

    bool lies_at(const memfile *mf) const
    {
        return !bytes.empty() && mf->pos >= 0 &&
               int64_t(mf->pos) + int64_t(bytes.size()) <= mf->data_end &&
               std::memcmp(mf->buf.get() + mf->pos, bytes.data(), bytes.size()) == 0;
    }

    void restore(memfile *mf)
    {
        std::memcpy(disco, discoveries.data(), sizeof disco);
        for (int i = 0; i < num_object_types; i++) {
            std::free(objects[i].oc_uname);
            objects[i] = table[size_t(i)];
            objects[i].oc_uname = copy_uname(unames[size_t(i)]);
        }
        take_table();
        mf->pos += int32_t(bytes.size());
    }

    // Holds the table in play, just read from record, unless it saves to other bytes.
    void remember(const uint8_t *record, size_t length)
    {
        bytes = encode_names();
        if (bytes.size() != length || std::memcmp(bytes.data(), record, length) != 0) {
            bytes.clear();
            return;
        }
        std::memcpy(discoveries.data(), disco, sizeof disco);
        unames.assign(num_object_types, std::nullopt);
        for (int i = 0; i < num_object_types; i++)
            if (objects[i].oc_uname)
                unames[size_t(i)] = objects[i].oc_uname;
        take_table();
    }

private:
    void take_table() { table.assign(objects, objects + num_object_types); }

    static char *copy_uname(const std::optional<std::string> &name)
    {
        if (!name)
            return nullptr;
        auto *copy = static_cast<char *>(std::malloc(name->size() + 1));
        if (!copy)
            throw std::bad_alloc();
        std::memcpy(copy, name->c_str(), name->size() + 1);
        return copy;
    }
};
names_record last_record;

}  // namespace

void savenames(memfile *mf)
{
    mfmagic_set(mf, mfmagic_ocll);
    mtag(mf, 0, MTAG_OCLASSES);
    if (last_record.holds_current_table()) {
        mwrite(mf, last_record.bytes.data(), last_record.bytes.size());
        return;
    }
    std::vector<uint8_t> bytes = encode_names();
    mwrite(mf, bytes.data(), bytes.size());
}

void restnames(memfile *mf)
{
    mfmagic_check(mf, mfmagic_ocll);
    if (last_record.lies_at(mf)) {
        last_record.restore(mf);
        return;
    }
    const int32_t start = mf->pos;
    for (int16_t &entry : disco) {
        int32_t value = mread32(mf);
        if (value < 0 || value >= num_object_types)
            damaged_record("discovered object type", value);
        entry = int16_t(value);
    }
    check_disco();
    for (int i = 0; i < num_object_types; i++)
        read_type(mf, i);
    last_record.remember(mf->buf.get() + start, size_t(mf->pos - start));
}

void freenames()
{
    if (!objects)
        return;
    for (int i = 0; i < num_object_types; i++) {
        std::free(objects[i].oc_uname);
        objects[i].oc_uname = nullptr;
    }
}
