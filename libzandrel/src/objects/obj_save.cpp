// The saved record of one object ("OBJ"). Every field read back is checked before it is
// used: a record that does not fit the object table or the object's chain is damaged.

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "checkpoint.h"
#include "do_name.h"
#include "gamestate.h"
#include "memfile.h"
#include "messages.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "save.h"
#include "terrain.h"

namespace {

constexpr uint32_t temporary_ident = 1;
constexpr int32_t max_name_length = 63;  // with its terminating zero
constexpr int artifact_slots = 35;       // artifact 0 is "none"

// clang-format off
// The packed flag word: each bit field with its lowest bit and width.
struct flag_bit { uint32_t (*get)(const obj &); void (*set)(obj &, uint32_t); int shift; int width; };
#define OBJ_FLAG(field, shift, width) \
    {[](const obj &o) -> uint32_t { return o.field; }, [](obj &o, uint32_t v) { o.field = v; }, shift, width}
constexpr flag_bit packed_flags[] = {
    OBJ_FLAG(cursed, 31, 1),      OBJ_FLAG(blessed, 30, 1),     OBJ_FLAG(unpaid, 29, 1),
    OBJ_FLAG(no_charge, 28, 1),   OBJ_FLAG(known, 27, 1),       OBJ_FLAG(dknown, 26, 1),
    OBJ_FLAG(bknown, 25, 1),      OBJ_FLAG(rknown, 24, 1),      OBJ_FLAG(oeroded, 22, 2),
    OBJ_FLAG(oeroded2, 20, 2),    OBJ_FLAG(oerodeproof, 19, 1), OBJ_FLAG(olocked, 18, 1),
    OBJ_FLAG(obroken, 17, 1),     OBJ_FLAG(otrapped, 16, 1),    OBJ_FLAG(recharged, 13, 3),
    OBJ_FLAG(lamplit, 12, 1),     OBJ_FLAG(greased, 11, 1),     OBJ_FLAG(oattached, 9, 2),
    OBJ_FLAG(in_use, 8, 1),       OBJ_FLAG(was_thrown, 7, 1),   OBJ_FLAG(bypass, 6, 1),
    OBJ_FLAG(was_dropped, 5, 1),
};
#undef OBJ_FLAG
// clang-format on
static_assert(std::size(packed_flags) == 22);

// Expanded over the table at compile time, so that every accessor is inlined: objects are
// the most numerous records of a save.
template <size_t... bit>
uint32_t pack_flags(const obj &o, std::index_sequence<bit...>)
{
    return ((packed_flags[bit].get(o) << packed_flags[bit].shift) | ...);
}

uint32_t pack_flags(const obj &o)
{
    return pack_flags(o, std::make_index_sequence<std::size(packed_flags)>());
}

void unpack_flags(obj &o, uint32_t word)
{
    for (const flag_bit &bit : packed_flags)
        bit.set(o, (word >> bit.shift) & ((1u << bit.width) - 1));
}

bool uses_species(int otyp)
{
    return otyp == CORPSE || otyp == STATUE || otyp == FIGURINE || otyp == EGG || otyp == TIN;
}

bool valid_invlet(char c)
{
    return c == 0 || c == '$' || c == '#' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Little-endian fields gathered for one write.
struct record_bytes {
    std::array<uint8_t, 48> bytes{};
    size_t used = 0;
    void put(uint32_t value, int width)
    {
        for (int i = 0; i < width; i++)
            bytes[used++] = uint8_t(value >> (8 * i));
    }
};

void read_fixed_fields(memfile *mf, obj *o)
{
    o->o_id = uint32_t(mread32(mf));
    if (o->o_id == 0 || o->o_id == temporary_ident)
        damaged_record("object identity", o->o_id);
    o->owt = uint32_t(mread32(mf));
    o->quan = mread32_in(mf, 1, INT32_MAX, "object quantity");
    o->corpsenm = mread32(mf);
    o->oeaten = uint32_t(mread32(mf));
    o->age = mread32(mf);
    o->owornmask = mread32(mf);
    unpack_flags(*o, uint32_t(mread32(mf)));
    o->otyp = mread16(mf);
    if (o->otyp < 0 || o->otyp >= num_object_types)
        damaged_record("object type", o->otyp);
}

void check_against_table(const obj *o)
{
    if (o->oclass != objects[o->otyp].oc_class)
        damaged_record("object class", o->oclass);
    if (uses_species(o->otyp) && (o->corpsenm < -1 || o->corpsenm >= num_species))
        damaged_record("object species", o->corpsenm);
    if (o->oattached > ATTACHED_MONSTER_ID)
        damaged_record("object attachment", o->oattached);
}

// The free object of the read fields with its tail: the attached record, then the name. It
// is made at its final size because nothing may move it before its timers and light are
// relinked to it by identity.
obj *new_restored_obj(const obj &fields, const void *attached, int attached_bytes,
                      const char *name)
{
    obj *o = newobj(attached_bytes + fields.onamelth, &fields);
    o->oxlth = int16_t(attached_bytes);
    if (attached_bytes)
        std::memcpy(obj_extra(o), attached, size_t(attached_bytes));
    if (fields.onamelth)
        std::memcpy(obj_extra(o) + attached_bytes, name, size_t(fields.onamelth));
    return o;
}

// The object with the monster record read from mf in its tail.
obj *with_attached_monster(memfile *mf, const obj &fields, const char *name)
{
    monst_marks marks;
    struct monst *mon = restore_mon(mf, nullptr, &marks);
    if (marks.inventory || marks.weapon)
        damaged_record("inventory of a stored monster", 1);
    size_t mon_bytes = sizeof(struct monst) + size_t(mon->mxlth) + mon->mnamelth;
    obj *o = new_restored_obj(fields, mon, int(mon_bytes), name);
    dealloc_monst(mon);
    return o;
}

}  // namespace

void save_obj(memfile *mf, obj *o)
{
    if (o->o_id == temporary_ident) {
        impossible("Temporary object encountered in save code!");
        return;
    }
    mfmagic_set(mf, mfmagic_obj);
    mtag(mf, int32_t(o->o_id), MTAG_OBJ);
    // The fixed fields go out in one write: objects are the most numerous records.
    record_bytes out;
    for (uint32_t word : {uint32_t(o->onamelth), o->o_id, o->owt, uint32_t(o->quan),
                          uint32_t(o->corpsenm), o->oeaten, uint32_t(o->age),
                          uint32_t(o->owornmask), pack_flags(*o)})
        out.put(word, 4);
    out.put(uint16_t(o->otyp), 2);
    for (int8_t byte : {o->ox, o->oy, o->spe, int8_t(o->oclass), int8_t(o->invlet),
                        int8_t(o->oartifact), o->where, o->timed, int8_t(o->cobj ? 1 : 0)})
        out.put(uint8_t(byte), 1);
    mwrite(mf, out.bytes.data(), out.used);
    if (o->onamelth)
        mwrite(mf, obj_name(o), size_t(o->onamelth));
    if (o->oattached == ATTACHED_MONSTER && o->oxlth)
        save_mon(mf, get_mtraits(o, false), nullptr);
    else if (o->oattached == ATTACHED_MONSTER_ID) {
        uint32_t mid;
        std::memcpy(&mid, obj_extra(o), sizeof mid);
        mwrite32(mf, int32_t(mid));
    }
}

obj *restore_obj(memfile *mf, bool *has_contents, int8_t *saved_where)
{
    mfmagic_check(mf, mfmagic_obj);
    obj fields = zeroobj;
    fields.onamelth = mread32_in(mf, 0, max_name_length, "object name length");
    read_fixed_fields(mf, &fields);
    fields.ox = mread8(mf);
    fields.oy = mread8(mf);
    fields.spe = mread8(mf);
    fields.oclass = char(mread8(mf));
    fields.invlet = char(mread8(mf));
    if (!valid_invlet(fields.invlet))
        damaged_record("object letter", fields.invlet);
    fields.oartifact = char(mread8_in(mf, 0, artifact_slots - 1, "object artifact"));
    *saved_where = mread8_in(mf, OBJ_FREE, NOBJ_STATES - 1, "object chain");
    fields.timed = mread8_in(mf, 0, INT8_MAX, "object timer count");
    *has_contents = mread8_in(mf, 0, 1, "object contents mark") != 0;
    check_against_table(&fields);
    std::array<char, max_name_length> name{};
    if (fields.onamelth) {
        mread(mf, name.data(), size_t(fields.onamelth));
        if (name[size_t(fields.onamelth) - 1] != '\0')
            damaged_record("object name", fields.onamelth);
    }
    if (fields.oattached == ATTACHED_MONSTER)
        return with_attached_monster(mf, fields, name.data());
    if (fields.oattached == ATTACHED_MONSTER_ID) {
        auto mid = uint32_t(mread32(mf));
        if (!mid)
            damaged_record("object's monster identity", mid);
        return new_restored_obj(fields, &mid, sizeof mid, name.data());
    }
    return new_restored_obj(fields, nullptr, 0, name.data());
}
