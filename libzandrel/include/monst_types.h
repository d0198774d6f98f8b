#pragma once
// The monster record, shared by every creature of the game including the hero's own
// record `youmonst`, and the role extensions that trail it in the same allocation.
// Creation, movement and the save record live with the monster units; this header only
// fixes the layout.

#include <cstdint>

#include "dungeon.h"
#include "permonst.h"
#include "you.h"

struct level;
struct obj;

// A monster's believed hero position when it has no idea where the hero is.
inline constexpr xchar mu_unknown_x = 79;
inline constexpr xchar mu_unknown_y = 21;

// Longest stored name, its terminating zero included.
inline constexpr int max_monst_name = 63;

struct monst {
    monst *nmon;
    const permonst *data;
    level *dlevel;
    obj *minvent;
    obj *mw;
    uint32_t m_id;  // 1 marks a temporary record that is never saved
    int32_t mhp, mhpmax;
    int32_t mspec_used;
    uint32_t mtrapseen;
    uint32_t mlstmv;
    int32_t mstrategy;
    uint8_t xyloc, xyflags, xlocale, ylocale;
    int16_t orig_mnum;
    uint8_t m_lev;
    xchar mx, my;
    xchar mux, muy;
    schar malign;
    int16_t moveoffset;
    uint16_t mintrinsics;
    schar mtame;
    uint8_t m_ap_type;
    uint8_t mfrozen;
    uint8_t mblinded;
    uint8_t mslowed;
    uint32_t mappearance;
    // Flag word 1, lowest bit first.
    uint32_t female : 1;
    uint32_t minvis : 1;
    uint32_t invis_blkd : 1;
    uint32_t perminvis : 1;
    uint32_t cham : 3;
    uint32_t mundetected : 1;
    uint32_t mcan : 1;
    uint32_t mburied : 1;
    uint32_t miceblk : 1;
    uint32_t mspeed : 2;
    uint32_t permspeed : 2;
    uint32_t mrevived : 1;
    uint32_t mavenge : 1;
    uint32_t mflee : 1;
    uint32_t mcansee : 1;
    uint32_t mcanmove : 1;
    uint32_t msleeping : 1;
    uint32_t mstun : 1;
    uint32_t mconf : 1;
    uint32_t mpeaceful : 1;
    uint32_t mtrapped : 1;
    uint32_t mleashed : 1;
    uint32_t msuspicious : 1;  // a watch member who has warned the hero off digging
    uint32_t mnitro : 1;
    uint32_t isshk : 1;
    uint32_t isminion : 1;
    uint32_t isgd : 1;
    uint32_t ispriest : 1;
    // Flag word 2.
    uint32_t iswiz : 1;
    uint32_t deadmonster : 1;
    uint8_t mfleetim;
    uint8_t wormno;
    xchar weapon_check;
    int32_t misc_worn_check;
    int16_t former_player;
    uint8_t mnamelth;  // name length with its terminating zero; 0 for none, at most 63
    uint8_t mxtyp;     // mon_extypes (permonst.h)
    int16_t mxlth;
    int32_t meating;
};

// The tail allocated with the record: mxlth bytes of extension, then mnamelth bytes of name.
inline unsigned char *monst_extra(monst *m) { return reinterpret_cast<unsigned char *>(m + 1); }

// ---- The role extensions, one at most per record; the kind is fixed at allocation.

// Temple priests and roaming priests.
struct epri {
    aligntyp shralign;  // the altar's alignment; -128 for Moloch
    schar shroom;       // temple room number (index + 3); a roamer: 1 renegade, 0 ordinary
    coord shrpos;       // the altar square
    d_level shrlevel;   // the temple's level
};

// Minions. The alignment shares its place with epri::shralign.
struct emin {
    aligntyp min_align;  // 1 lawful, 0 neutral, -1 chaotic, -128 none
};

// Pets.
struct edog {
    uint32_t droptime;  // turn of the last drop; 0 never
    uint32_t dropdist;  // squared distance to the hero at that drop; 10000 none
    int32_t apport;
    uint32_t whistletime;
    uint32_t hungrytime;
    int32_t abuse;
    int32_t revivals;
    int32_t mhpmax_penalty;  // non-zero while starving
    uint8_t save_compat_bytes[2];
    uint8_t killed_by_u : 1;
};

inline constexpr int max_bill_entries = 200;

struct bill_x {
    uint32_t bo_id;  // the billed object's o_id
    boolean useup;   // used up: the object lies on the level's bill-object list
    int32_t price;   // unit price when billed
    int32_t bquan;
};

inline constexpr int shk_name_size = 32;

// Shopkeepers.
struct eshk {
    bill_x bill[max_bill_entries];  // entries 0 .. billct - 1 are in use
    int32_t bill_inactive;
    coord shk;  // the post inside the door
    coord shd;  // the door
    int32_t robbed, credit, debit, loan;
    int16_t shoptype;  // room type, 16 and up
    int16_t billct;
    int16_t visitct;
    d_level shoplevel;
    schar shoproom;
    boolean following;
    boolean surcharge;
    char customer[shk_name_size];  // not necessarily terminated
    char shknam[shk_name_size];    // terminated
};

struct fakecorridor {
    xchar fx, fy;
    schar ftyp;  // the terrain the square had before
};

inline constexpr int max_fake_corridor = 100;

// Vault guards.
struct egd {
    int32_t fcbeg;  // first entry not yet restored
    int32_t fcend;  // next free entry
    int32_t vroom;  // the vault's room index
    xchar gdx, gdy;
    xchar ogx, ogy;
    d_level gdlevel;
    schar warncnt;
    uint8_t gddone : 1;
    fakecorridor fakecorr[max_fake_corridor];
};

// Bytes of the extension of a kind; 0 for MX_NONE and any unknown kind.
constexpr int16_t mon_extension_size(int extyp)
{
    switch (extyp) {
    case MX_EPRI: return sizeof(epri);
    case MX_EMIN: return sizeof(emin);
    case MX_EDOG: return sizeof(edog);
    case MX_ESHK: return sizeof(eshk);
    case MX_EGD: return sizeof(egd);
    default: return 0;
    }
}

// The extension as its kind, or null when the record carries another kind.
template <typename Ext, int Kind> inline Ext *mon_extension(monst *m)
{
    return m->mxtyp == Kind ? reinterpret_cast<Ext *>(monst_extra(m)) : nullptr;
}
inline epri *EPRI(monst *m) { return mon_extension<epri, MX_EPRI>(m); }
inline emin *EMIN(monst *m) { return mon_extension<emin, MX_EMIN>(m); }
inline edog *EDOG(monst *m) { return mon_extension<edog, MX_EDOG>(m); }
inline eshk *ESHK(monst *m) { return mon_extension<eshk, MX_ESHK>(m); }
inline egd *EGD(monst *m) { return mon_extension<egd, MX_EGD>(m); }

// The stored name with its terminating zero, or null for an unnamed record.
inline char *monst_name(monst *m)
{
    return m->mnamelth ? reinterpret_cast<char *>(monst_extra(m) + m->mxlth) : nullptr;
}
