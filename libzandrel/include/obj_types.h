#pragma once
// The object record and the chains an object can be on. The chain operations, creation
// and the save record live with the object units; this header only fixes the layout.

#include <cstdint>

struct level;
struct monst;

// The chain an object is on.
enum obj_where : int8_t {
    OBJ_FREE = 0,         // turnstate.floating_objects
    OBJ_FLOOR = 1,        // the level's objlist and the square's list
    OBJ_CONTAINED = 2,    // the container's cobj
    OBJ_INVENT = 3,       // the hero's invent
    OBJ_MINVENT = 4,      // the carrier's minvent
    OBJ_BURIED = 5,       // the level's buriedobjlist
    OBJ_ONBILL = 6,       // the level's billobjs
    OBJ_MIGRATING = 7,    // turnstate.migrating_objs
    OBJ_MAGIC_CHEST = 8,  // the hero record's magicchestobjs
    NOBJ_STATES = 9,
};

// What an object's extra data holds.
enum obj_attached : uint8_t {
    ATTACHED_NONE = 0,
    ATTACHED_MONSTER = 1,
    ATTACHED_MONSTER_ID = 2,
};

struct obj {
    obj *nobj;
    union {
        obj *nexthere;    // floor: the next object on the square
        obj *ocontainer;  // contained: the container
        monst *ocarry;    // monster inventory: the carrier
    };
    obj *cobj;
    uint32_t o_id;  // 1 marks a temporary object that is never saved
    level *olev;
    int8_t ox, oy;
    int16_t otyp;
    uint32_t owt;
    int32_t quan;
    int8_t spe;
    char oclass;
    char invlet;
    char oartifact;
    int8_t where;  // obj_where
    int8_t timed;
    uint32_t cursed : 1;
    uint32_t blessed : 1;
    uint32_t unpaid : 1;
    uint32_t no_charge : 1;
    uint32_t known : 1;
    uint32_t dknown : 1;
    uint32_t bknown : 1;
    uint32_t rknown : 1;
    uint32_t oeroded : 2;
    uint32_t oeroded2 : 2;
    uint32_t oerodeproof : 1;
    uint32_t olocked : 1;
    uint32_t obroken : 1;
    uint32_t otrapped : 1;
    uint32_t recharged : 3;
    uint32_t lamplit : 1;
    uint32_t greased : 1;
    uint32_t oattached : 2;
    uint32_t in_use : 1;
    uint32_t was_thrown : 1;
    uint32_t was_dropped : 1;
    uint32_t bypass : 1;
    union {
        int32_t corpsenm;  // species of a corpse, statue, figurine, egg or tin; -1 none
        int32_t leashmon;
        int32_t spestudied;
        int32_t fromsink;
        int32_t lastused;
    };
    uint32_t oeaten;
    int32_t onamelth;  // name length with its terminating zero; 0 for none
    int16_t oxlth;
    int32_t age;
    int32_t owornmask;
};

// The tail allocated with the record: oxlth bytes of extra data, then onamelth bytes of name.
inline unsigned char *obj_extra(obj *o) { return reinterpret_cast<unsigned char *>(o + 1); }
