// The saved record of one object ("OBJ"). Every field read back is checked before it is
// used: a record that does not fit the object table or the object's chain is damaged.

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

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

uint32_t pack_flags(const obj &o)
{
    uint32_t word = 0;
    for (const flag_bit &bit : packed_flags)
        word |= bit.get(o) << bit.shift;
    return word;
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

// A fresh free object with a zeroed tail of tail bytes.
obj *new_blank_obj(int32_t tail)
{
    obj *o = newobj(tail, &zeroobj);
    std::memset(obj_extra(o), 0, size_t(tail));
    return o;
}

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

// Moves the monster record read from mf into the object's tail, keeping its name.
obj *attach_monster(memfile *mf, obj *o)
{
    monst_marks marks;
    struct monst *mon = restore_mon(mf, nullptr, &marks);
    if (marks.inventory || marks.weapon)
        damaged_record("inventory of a stored monster", 1);
    size_t mon_bytes = sizeof(struct monst) + size_t(mon->mxlth) + mon->mnamelth;
    obj *moved = realloc_obj(o, int(mon_bytes), mon, o->onamelth, obj_name(o));
    dealloc_monst(mon);
    return moved;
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
    int32_t namelth = mread32_in(mf, 0, max_name_length, "object name length");
    obj *o = new_blank_obj(namelth);
    o->onamelth = namelth;
    read_fixed_fields(mf, o);
    o->ox = mread8(mf);
    o->oy = mread8(mf);
    o->spe = mread8(mf);
    o->oclass = char(mread8(mf));
    o->invlet = char(mread8(mf));
    if (!valid_invlet(o->invlet))
        damaged_record("object letter", o->invlet);
    o->oartifact = char(mread8_in(mf, 0, artifact_slots - 1, "object artifact"));
    *saved_where = mread8_in(mf, OBJ_FREE, NOBJ_STATES - 1, "object chain");
    o->timed = mread8_in(mf, 0, INT8_MAX, "object timer count");
    *has_contents = mread8_in(mf, 0, 1, "object contents mark") != 0;
    check_against_table(o);
    if (namelth) {
        mread(mf, obj_extra(o), size_t(namelth));
        if (obj_extra(o)[namelth - 1] != '\0')
            damaged_record("object name", namelth);
    }
    if (o->oattached == ATTACHED_MONSTER)
        o = attach_monster(mf, o);
    else if (o->oattached == ATTACHED_MONSTER_ID) {
        o->oattached = ATTACHED_NONE;
        auto mid = uint32_t(mread32(mf));
        obj *attached = obj_attach_mid(o, mid);
        if (!attached)
            damaged_record("object's monster identity", mid);
        o = attached;
    }
    return o;
}
