#pragma once
// The monster record, shared by every creature of the game including the hero's own
// record `youmonst`. Creation, movement and the save record live with the monster units;
// this header only fixes the layout.

#include <cstdint>

#include "dungeon.h"
#include "permonst.h"

struct level;
struct obj;

// A monster's believed hero position when it has no idea where the hero is.
inline constexpr xchar mu_unknown_x = 79;
inline constexpr xchar mu_unknown_y = 21;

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
    uint32_t msuspicious : 1;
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
