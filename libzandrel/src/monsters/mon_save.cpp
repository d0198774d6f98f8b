// The monster save record: the fixed part of a monster field by field, its name and its role
// extension, and the fixed random-monster block. Every value read back is checked before the
// record is used; a damaged record ends the load through the damaged-record panic.

#include <cstring>
#include <memory>

#include "checkpoint.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "level_types.h"
#include "memfile.h"
#include "messagechannel.h"
#include "messages.h"
#include "mon.h"
#include "mon_cham.h"
#include "mon_names.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop_internal.h"
#include "role.h"
#include "save.h"
#include "terrain.h"

namespace {

// Species codes of the per-game species records, and of no species at all.
struct species_code {
    int32_t code;
    permonst *record;
};
// The code for a null species pointer; being negative and absent from per_game_species, it cannot
// be mistaken for an index into mons or for a per-game record.
constexpr int32_t no_species_code = -6000;
const species_code per_game_species[] = {
    {-1000, &pm_leader},   {-2000, &pm_guardian},   {-3000, &pm_nemesis},
    {-4000, &pm_you_male}, {-5000, &pm_you_female},
};

// save_mon refuses to write a monster with this identity, so restore_mon treats it in a record as
// damage.
constexpr uint32_t temporary_monster_ident = 1;
// Shop types run from 16 to 26 inclusive (16 + 11 - 1); 0, meaning no type, is handled apart in
// rest_eshk.
constexpr int first_shop_type = 16;
constexpr int num_shop_types = 11;
// Writer and reader must agree on this size, or everything that follows the block in the file is
// read from the wrong place.
constexpr int rndmonst_block_bytes = 362;

// Lets restore_mon hold a half-read monster in a unique_ptr, so that leaving the function early
// still gives it back through dealloc_monst.
struct monst_release {
    void operator()(monst *mon) const { dealloc_monst(mon); }
};

// ---- The flag word: bit 31 is female, bit 0 iswiz.

uint32_t pack_flags(const monst &m)
{
    // Most flags take one bit, but cham takes bits 25 to 27, mspeed 20 and 21, and permspeed 18
    // and 19. All 32 bits are taken, so a further flag needs room elsewhere in the record. An
    // mspeed of 2 together with iswiz, for instance, gives 0x200001. Each value is widened to
    // unsigned before the shift, which keeps female out of the sign bit of an int.
    return uint32_t(m.female) << 31 | uint32_t(m.minvis) << 30 | uint32_t(m.invis_blkd) << 29 |
           uint32_t(m.perminvis) << 28 | uint32_t(m.cham) << 25 | uint32_t(m.mundetected) << 24 |
           uint32_t(m.mcan) << 23 | uint32_t(m.mburied) << 22 | uint32_t(m.mspeed) << 20 |
           uint32_t(m.permspeed) << 18 | uint32_t(m.mrevived) << 17 | uint32_t(m.mavenge) << 16 |
           uint32_t(m.mflee) << 15 | uint32_t(m.mcansee) << 14 | uint32_t(m.mcanmove) << 13 |
           uint32_t(m.msleeping) << 12 | uint32_t(m.mstun) << 11 | uint32_t(m.mconf) << 10 |
           uint32_t(m.mpeaceful) << 9 | uint32_t(m.mtrapped) << 8 | uint32_t(m.mleashed) << 7 |
           uint32_t(m.msuspicious) << 6 | uint32_t(m.mnitro) << 5 | uint32_t(m.isshk) << 4 |
           uint32_t(m.isminion) << 3 | uint32_t(m.isgd) << 2 | uint32_t(m.ispriest) << 1 |
           uint32_t(m.iswiz);
}

// The inverse of pack_flags: every shift and mask here has to match the one there, or saved games
// load with flags swapped.
void unpack_flags(monst &m, uint32_t f)
{
    auto bit = [f](int n) { return (f >> n) & 1; };
    m.female = bit(31), m.minvis = bit(30), m.invis_blkd = bit(29), m.perminvis = bit(28);
    // Three bits can hold 0 to 7, which may be more than there are shape-changer kinds;
    // read_fields checks cham against cham_sandestin afterwards.
    m.cham = (f >> 25) & 7, m.mundetected = bit(24), m.mcan = bit(23), m.mburied = bit(22);
    m.mspeed = (f >> 20) & 3, m.permspeed = (f >> 18) & 3, m.mrevived = bit(17);
    m.mavenge = bit(16), m.mflee = bit(15), m.mcansee = bit(14), m.mcanmove = bit(13);
    m.msleeping = bit(12), m.mstun = bit(11), m.mconf = bit(10), m.mpeaceful = bit(9);
    m.mtrapped = bit(8), m.mleashed = bit(7), m.msuspicious = bit(6), m.mnitro = bit(5);
    m.isshk = bit(4), m.isminion = bit(3), m.isgd = bit(2), m.ispriest = bit(1), m.iswiz = bit(0);
}

// A role bit selects the code that reads its extension: a shopkeeper, temple priest or guard
// bit needs its own record, and a minion serves through a minion's record or, for the species
// that carry one, a priest's. A minion's record without the minion bit is never made.
bool role_fits_extension(const monst &m)
{
    // A monster has a single extension kind, so two of isshk, ispriest and isgd set together can
    // never pass. The check runs one way for those three: a shopkeeper's record without the isshk
    // bit is accepted.
    const int kind = m.mxtyp;
    if ((m.isshk && kind != MX_ESHK) || (m.ispriest && kind != MX_EPRI) ||
        (m.isgd && kind != MX_EGD))
        return false;
    if (m.isminion)
        return kind == MX_EMIN || kind == MX_EPRI;
    return kind != MX_EMIN;
}

// A disguise names what it shows, and the display looks it up: a background symbol, an
// object type or a species.
bool disguise_fits(const monst &m)
{
    // read_fields has already limited m_ap_type to 0 to 3. mappearance is unsigned, so a negative
    // number in the file arrives as a huge one and fails the upper bound; no lower bound is
    // needed. Without a disguise the value is not looked at.
    switch (m.m_ap_type) {
    case M_AP_FURNITURE:
        return m.mappearance < uint32_t(num_bg_symbols);
    case M_AP_OBJECT:
        return m.mappearance < uint32_t(num_object_types);
    case M_AP_MONSTER:
        return m.mappearance < uint32_t(num_species);
    default:
        return true;
    }
}

// ---- Species

int32_t species_code_of(const permonst *data)
{
    if (!data)
        return no_species_code;
    // An ordinary species is saved as its index in mons, so reordering that table changes what
    // older records mean.
    if (data >= mons && data < mons + num_species)
        return int32_t(data - mons);
    // The per-game records lie outside mons and are recognised by address, so the pointer itself
    // must be one of theirs, not a copy.
    for (const species_code &c : per_game_species)
        if (c.record == data)
            return c.code;
    impossible("Bad monster type detected.");
    return 0;
}

// The inverse of species_code_of. A null result is legitimate and stands for a monster saved
// without a species; a code that is neither an index nor a listed one ends in panic.
const permonst *species_of_code(int32_t code)
{
    if (code >= 0 && code < num_species)
        return &mons[code];
    if (code == no_species_code)
        return nullptr;
    for (const species_code &c : per_game_species)
        if (c.code == code)
            return c.record;
    panic("Restoring bad monster data.");
}

// ---- Positions: a square of the map, or off the map at column 79.

bool valid_position(int x, int y)
{
    // Off the map, row map_rows itself is allowed, one more than on the map, where both upper
    // bounds are exclusive.
    if (x == map_cols)
        return y >= 0 && y <= map_rows;
    return x >= 0 && x < map_cols && y >= 0 && y < map_rows;
}

void read_position(memfile *mf, xchar *x, xchar *y, const char *what)
{
    *x = mread8(mf);
    *y = mread8(mf);
    // Both coordinates go into the report as one number: column 80, row 5 is reported as 8005.
    if (!valid_position(*x, *y))
        damaged_record(what, *x * 100 + *y);
}

// Stricter than read_position: the off-map column is refused, since a temple altar, a shop door or
// a shopkeeper's post has to be a real square.
void read_square(memfile *mf, coord *c, const char *what)
{
    c->x = mread8_in(mf, 0, map_cols - 1, what);
    c->y = mread8_in(mf, 0, map_rows - 1, what);
}

int8_t read_alignment(memfile *mf, const char *what)
{
    int8_t a = mread8(mf);
    // Besides -1, 0 and 1, the value -128 is also a legal alignment here.
    if (a != -128 && (a < -1 || a > 1))
        damaged_record(what, a);
    return a;
}

// ---- Extensions

void save_epri(memfile *mf, const epri &e)
{
    // The order and widths of these writes are the format; rest_epri has to read the same fields
    // in the same order.
    mwrite8(mf, e.shralign);
    mwrite8(mf, e.shroom);
    save_coords(mf, &e.shrpos, 1);
    save_d_level(mf, &e.shrlevel);
}

void rest_epri(memfile *mf, epri &e)
{
    e.shralign = read_alignment(mf, "priest's alignment");
    e.shroom = mread8_in(mf, 0, room_slots + 2, "priest's temple");
    read_square(mf, &e.shrpos, "priest's altar");
    restore_d_level(mf, &e.shrlevel);
}

void save_edog(memfile *mf, const edog &e)
{
    // The list needs a single element type, so the unsigned times and distance are cast to
    // int32_t; rest_edog casts them back and gets the same bits.
    for (int32_t v : {int32_t(e.droptime), int32_t(e.dropdist), e.apport,
                      int32_t(e.whistletime), int32_t(e.hungrytime), e.abuse, e.revivals,
                      e.mhpmax_penalty})
        mwrite32(mf, v);
    mwrite8(mf, int8_t(e.save_compat_bytes[0]));
    mwrite8(mf, int8_t(e.save_compat_bytes[1]));
    mwrite8(mf, int8_t(e.killed_by_u));
}

void rest_edog(memfile *mf, edog &e)
{
    e.droptime = uint32_t(mread32(mf));
    e.dropdist = uint32_t(mread32(mf));
    e.apport = mread32(mf);
    e.whistletime = uint32_t(mread32(mf));
    e.hungrytime = uint32_t(mread32(mf));
    // Counted up from 0; a draw of one in abuse + 1 judges the abuser.
    e.abuse = mread32_in(mf, 0, INT32_MAX, "pet's abuse");
    e.revivals = mread32(mf);
    e.mhpmax_penalty = mread32(mf);
    e.save_compat_bytes[0] = uint8_t(mread8(mf));
    e.save_compat_bytes[1] = uint8_t(mread8(mf));
    e.killed_by_u = mread8_in(mf, 0, 1, "pet killed by the hero");
}

void save_eshk(memfile *mf, const eshk &e)
{
    // The order here is mirrored in rest_eshk. Each braced list holds fields of one width, and the
    // calls inside the loops run in list order.
    mwrite32(mf, e.bill_inactive);
    save_coords(mf, &e.shk, 1);
    save_coords(mf, &e.shd, 1);
    for (int32_t v : {e.robbed, e.credit, e.debit, e.loan})
        mwrite32(mf, v);
    for (int16_t v : {e.shoptype, e.billct, e.visitct})
        mwrite16(mf, v);
    save_d_level(mf, &e.shoplevel);
    for (int8_t v : {e.shoproom, e.following, e.surcharge})
        mwrite8(mf, v);
    mwrite(mf, e.customer, sizeof e.customer);
    mwrite(mf, e.shknam, sizeof e.shknam);
    // Every slot of the bill is written, used or not, so the length of a shopkeeper's record does
    // not depend on billct.
    for (const bill_x &b : e.bill) {
        mwrite32(mf, int32_t(b.bo_id));
        mwrite32(mf, b.price);
        mwrite32(mf, b.bquan);
        mwrite8(mf, b.useup);
    }
}

// Reads a 16-bit number and refuses it outside lo to hi, both ends included; what names the field
// in the damage report.
int16_t read16_in(memfile *mf, int lo, int hi, const char *what)
{
    int16_t v = mread16(mf);
    if (v < lo || v > hi)
        damaged_record(what, v);
    return v;
}

void rest_eshk(memfile *mf, eshk &e)
{
    e.bill_inactive = mread32(mf);
    read_square(mf, &e.shk, "shopkeeper's post");
    read_square(mf, &e.shd, "shop door");
    e.robbed = mread32(mf);
    e.credit = mread32(mf);
    e.debit = mread32(mf);
    e.loan = mread32(mf);
    e.shoptype = mread16(mf);
    // A keeper made anywhere but in a shop being stocked has no shop type.
    if (e.shoptype != 0 &&
        (e.shoptype < first_shop_type || e.shoptype >= first_shop_type + num_shop_types))
        damaged_record("shop type", e.shoptype);
    // billct says how many bill slots are in use, so it is bounded before anything can walk the
    // bill by it.
    e.billct = read16_in(mf, 0, max_bill_entries, "bill entries");
    e.visitct = mread16(mf);
    restore_d_level(mf, &e.shoplevel);
    e.shoproom = mread8_in(mf, 0, room_slots + 2, "shop room");
    e.following = mread8_in(mf, 0, 1, "shopkeeper following");
    e.surcharge = mread8_in(mf, 0, 1, "shop surcharge");
    mread(mf, e.customer, sizeof e.customer);
    mread_text(mf, e.shknam, sizeof e.shknam, "shopkeeper's name");
    // All slots are read whatever billct says, matching save_eshk; stopping at billct would leave
    // the rest of the file out of step.
    for (bill_x &b : e.bill) {
        b.bo_id = uint32_t(mread32(mf));
        b.price = mread32(mf);
        b.bquan = mread32(mf);
        b.useup = mread8_in(mf, 0, 1, "bill entry used up");
    }
}

void save_egd(memfile *mf, const egd &e)
{
    for (int32_t v : {e.fcbeg, e.fcend, e.vroom})
        mwrite32(mf, v);
    for (int8_t v : {e.gdx, e.gdy, e.ogx, e.ogy})
        mwrite8(mf, v);
    save_d_level(mf, &e.gdlevel);
    mwrite8(mf, e.warncnt);
    mwrite8(mf, int8_t(e.gddone));
    // The whole corridor array goes out, not only the stretch between fcbeg and fcend, which keeps
    // the record at a fixed length.
    for (const fakecorridor &f : e.fakecorr) {
        mwrite8(mf, f.fx);
        mwrite8(mf, f.fy);
        mwrite8(mf, f.ftyp);
    }
}

void rest_egd(memfile *mf, egd &e)
{
    e.fcbeg = mread32_in(mf, 0, max_fake_corridor, "fake corridor start");
    // The start just read is the lower bound of the end, so the corridor range can be empty but
    // never reversed: with fcbeg 3, an fcend of 2 is damage.
    e.fcend = mread32_in(mf, e.fcbeg, max_fake_corridor, "fake corridor end");
    e.vroom = mread32_in(mf, 0, room_slots - 1, "guarded vault");
    // The guard's goal and last square may lie off the map, so they go through read_position,
    // while the corridor squares below must be on it.
    read_position(mf, &e.gdx, &e.gdy, "guard's goal");
    read_position(mf, &e.ogx, &e.ogy, "guard's last square");
    restore_d_level(mf, &e.gdlevel);
    e.warncnt = mread8(mf);
    e.gddone = mread8_in(mf, 0, 1, "guard done");
    for (fakecorridor &f : e.fakecorr) {
        f.fx = mread8_in(mf, 0, map_cols - 1, "fake corridor x");
        f.fy = mread8_in(mf, 0, map_rows - 1, "fake corridor y");
        f.ftyp = mread8_in(mf, 0, max_terrain, "fake corridor terrain");
    }
}

void save_extension(memfile *mf, monst *mon)
{
    // The accessors select the one extension the monster has; a monster without any writes nothing
    // here. The kind is not repeated, because save_mon has already put mxtyp at the head of the
    // record.
    if (epri *e = EPRI(mon))
        save_epri(mf, *e);
    else if (emin *e = EMIN(mon))
        mwrite8(mf, e->min_align);
    else if (edog *e = EDOG(mon))
        save_edog(mf, *e);
    else if (eshk *e = ESHK(mon))
        save_eshk(mf, *e);
    else if (egd *e = EGD(mon))
        save_egd(mf, *e);
}

void rest_extension(memfile *mf, monst *mon)
{
    // The branch follows from the extension that newmonst allocated for the saved kind, so it
    // reads back what save_extension wrote for that kind.
    if (epri *e = EPRI(mon))
        rest_epri(mf, *e);
    else if (emin *e = EMIN(mon))
        e->min_align = read_alignment(mf, "minion's alignment");
    else if (edog *e = EDOG(mon))
        rest_edog(mf, *e);
    else if (eshk *e = ESHK(mon))
        rest_eshk(mf, *e);
    else if (egd *e = EGD(mon))
        rest_egd(mf, *e);
}

// ---- The fixed part

int32_t fleetim_rel2(const struct level *lev) { return lev ? -lev->lastmoves : 0; }

// The fields go out in a few records of one write each, split where the diff is told that a
// coordinate pair follows.
void write_fields(memfile *mf, const monst *mon, const struct level *lev, xchar mux, xchar muy)
{
    // The template argument is the number of bytes: seven 32-bit counters and two single bytes
    // make 30. Adding a field means changing the size here and the matching reads in read_fields.
    mrecord<30> counters;
    for (int32_t v : {mon->mhp, mon->mhpmax, mon->mspec_used, int32_t(mon->mtrapseen),
                      int32_t(mon->mlstmv), mon->mstrategy, mon->meating})
        counters.put(v);
    counters.put(mon->xyloc).put(mon->xyflags).write(mf);
    mhint_mon_coordinates(mf);
    // 1 + 1 + 4 + 2 bytes; the zero in the middle is a reserved word that read_fields reads and
    // drops.
    mrecord<8>()
        .put(mon->xlocale)
        .put(mon->ylocale)
        .put(int32_t{0})
        .put(mon->orig_mnum)
        .write(mf);
    mhint_mon_coordinates(mf);
    mrecord<2>().put(mon->mx).put(mon->my).write(mf);
    mhint_mon_coordinates(mf);
    mrecord<30> rest;
    // mux and muy come from the caller rather than from the monster, because save_mon may have
    // replaced them by the unknown position.
    rest.put(mux).put(muy).put(int8_t(mon->m_lev)).put(mon->malign);
    rest.put(mon->moveoffset).put(int16_t(mon->mintrinsics));
    for (uint8_t v : {uint8_t(mon->mtame), mon->m_ap_type, mon->mfrozen, mon->mblinded,
                      mon->mslowed})
        rest.put(v);
    rest.put(int32_t(mon->mappearance)).put(pack_flags(*mon));
    // The flee timer is squeezed into one byte relative to the turn counter and, when there is a
    // level, to its lastmoves. read_fields passes the same two bases, so moves and lastmoves must
    // hold their saved values before a monster is read.
    rest.put(save_encode_8(mon->mfleetim, -int32_t(moves), fleetim_rel2(lev)));
    rest.put(mon->weapon_check).put(mon->misc_worn_check).put(int8_t(mon->wormno));
    // Only marks for the inventory and the wielded weapon are stored here, not the objects.
    rest.put(int8_t(mon->minvent ? 1 : 0)).put(int8_t(mon->mw ? 1 : 0)).write(mf);
}

// Reads the fields after m_id and the marks of the chains that follow.
monst_marks read_fields(memfile *mf, monst *mon, const struct level *lev)
{
    // The reads follow write_fields field by field; the grouping into records there leaves no
    // trace in the reading order.
    mon->mhp = mread32(mf);
    mon->mhpmax = mread32(mf);
    mon->mspec_used = mread32(mf);
    mon->mtrapseen = uint32_t(mread32(mf));
    mon->mlstmv = uint32_t(mread32(mf));
    mon->mstrategy = mread32(mf);
    mon->meating = mread32(mf);
    mon->xyloc = uint8_t(mread8(mf));
    mon->xyflags = uint8_t(mread8(mf));
    mon->xlocale = uint8_t(mread8(mf));
    mon->ylocale = uint8_t(mread8(mf));
    mread32(mf);  // reserved
    // NON_PM is the lowest value allowed, so a monster without a first species passes.
    mon->orig_mnum = read16_in(mf, NON_PM, num_species - 1, "monster's first species");
    read_position(mf, &mon->mx, &mon->my, "monster position");
    if (mon->mx == map_cols) {
        // Off the map, a migrating monster keeps its destination level there, which may lie
        // deeper than the map has rows.
        mon->mux = mread8(mf);
        mon->muy = mread8(mf);
    } else {
        read_position(mf, &mon->mux, &mon->muy, "monster's idea of the hero's position");
    }
    mon->m_lev = uint8_t(mread8(mf));
    mon->malign = mread8(mf);
    mon->moveoffset = mread16(mf);
    // A negative offset cannot come from a sound record and is refused before the monster takes
    // part in movement.
    if (mon->moveoffset < 0)
        damaged_record("monster move offset", mon->moveoffset);
    mon->mintrinsics = uint16_t(mread16(mf));
    mon->mtame = mread8(mf);
    mon->m_ap_type = uint8_t(mread8_in(mf, 0, 3, "monster disguise"));
    mon->mfrozen = uint8_t(mread8(mf));
    mon->mblinded = uint8_t(mread8(mf));
    mon->mslowed = uint8_t(mread8(mf));
    mon->mappearance = uint32_t(mread32(mf));
    // Checked as soon as both the kind and the appearance are known, before anything can look the
    // appearance up in a table.
    if (!disguise_fits(*mon))
        damaged_record("monster disguise", mon->mappearance);
    unpack_flags(*mon, uint32_t(mread32(mf)));
    // Play buries no monster; one marked buried would stand unseen on a square that the hero
    // and the other monsters take for empty, and share it with them.
    if (mon->mburied)
        damaged_record("buried monster", 1);
    // Needs the flags just unpacked and mxtyp, which newmonst has to set from the kind given to
    // it, as nothing here does. It must come before rest_extension and any code that trusts a role
    // bit.
    if (!role_fits_extension(*mon))
        damaged_record("monster role without its record", mon->mxtyp);
    if (mon->cham > cham_sandestin)
        damaged_record("shape-changer kind", mon->cham);
    mon->mfleetim = save_decode_8(uint8_t(mread8(mf)), -int32_t(moves), fleetim_rel2(lev));
    mon->weapon_check = mread8(mf);
    mon->misc_worn_check = mread32(mf);
    // The worm number must stay below max_worms, the number of worms a level can keep track of.
    mon->wormno = uint8_t(mread8_in(mf, 0, max_worms - 1, "worm number"));
    monst_marks marks;
    marks.inventory = mread8_in(mf, 0, 1, "monster inventory mark");
    marks.weapon = mread8_in(mf, 0, 1, "monster weapon mark");
    // On a level, a monster never believes the hero to stand on its own square: at (10, 5) with a
    // belief of (10, 5), the belief becomes the unknown position. Without a level the pair is left
    // as read.
    if (lev && mon->mux == mon->mx && mon->muy == mon->my) {
        mon->mux = mu_unknown_x;
        mon->muy = mu_unknown_y;
    }
    return marks;
}

}  // namespace

void save_mon(memfile *mf, const monst *mon, const struct level *lev)
{
    // The monster is const, so a corrected belief lives in these copies and reaches only the file.
    xchar mux = mon->mux, muy = mon->muy;
    // Off-map monsters are left out: their mux and muy hold a destination level, which may happen
    // to equal the position numbers.
    if (mon->mx != map_cols && mon->my != map_rows && mux == mon->mx && muy == mon->my) {
        pline(msgc_debug, "%s", k_monnam(mon));
        impossible("save_mon: muxy and mxy are equal?");
        mux = mu_unknown_x;
        muy = mu_unknown_y;
    }
    // Returns before the first byte is written, so such a monster leaves no partial record behind.
    if (mon->m_id == 1) {
        impossible("temporary monster encountered in save code!");
        return;
    }
    // The record has no field for deadmonster, so a dead monster would come back alive.
    if (mon->deadmonster)
        panic("attempting to save a dead monster");
    mfmagic_set(mf, mfmagic_mon);
    mtag(mf, int32_t(mon->m_id), MTAG_MON);
    // Name length and extension kind come before the fields because restore_mon needs both to
    // allocate the monster.
    mwrite16(mf, int16_t(mon->mnamelth));
    mwrite16(mf, int16_t(mon->mxtyp));
    mwrite32(mf, species_code_of(mon->data));
    mwrite32(mf, int32_t(mon->m_id));
    mhint_mon_coordinates(mf);
    write_fields(mf, mon, lev, mux, muy);
    // The record is only read here; the accessors take the writable form.
    auto *record = const_cast<monst *>(mon);
    // The length counts the terminating zero, so a monster called "Rex" has 4 bytes here; an
    // unnamed one has length 0 and writes nothing.
    if (mon->mnamelth)
        mwrite(mf, monst_name(record), mon->mnamelth);
    mwrite16(mf, mon->former_player);
    save_extension(mf, record);
}

// Reads one record in the order save_mon wrote it. The caller owns the result and learns from
// marks whether an inventory and a wielded weapon belong to it.
monst *restore_mon(memfile *mf, struct level *lev, monst_marks *marks)
{
    mfmagic_check(mf, mfmagic_mon);
    // Both numbers are checked before newmonst sees them, since they decide how much is allocated.
    const int namelen = read16_in(mf, 0, max_monst_name, "monster name length");
    const int extyp = read16_in(mf, MX_NONE, MX_EGD, "monster extension kind");
    std::unique_ptr<monst, monst_release> owner(newmonst(extyp, namelen));
    monst *mon = owner.get();
    // Set even when lev is null, which is the case of a monster on no level.
    mon->dlevel = lev;
    mon->data = species_of_code(mread32(mf));
    mon->m_id = uint32_t(mread32(mf));
    if (mon->m_id == temporary_monster_ident)
        damaged_record("monster identity", mon->m_id);
    *marks = read_fields(mf, mon, lev);
    if (namelen) {
        char *name = monst_name(mon);
        mread(mf, name, size_t(namelen));
        // The last byte has to be the terminator, or later string code would run past the name's
        // buffer.
        if (name[namelen - 1] != '\0')
            damaged_record("monster name", namelen);
    }
    mon->former_player = mread16(mf);
    // Comes after read_fields, which has already refused role bits that do not fit the extension.
    rest_extension(mf, mon);
    // The shop's type names the shop to its customers.
    if (mon->isshk && ESHK(mon)->shoptype == 0)
        damaged_record("shopkeeper without a shop type", 0);
    // Everything has passed its checks, so ownership leaves the guard.
    return owner.release();
}

void save_rndmonst_state(memfile *mf)
{
    // No random-monster state is kept: zeros fill the space the format sets aside.
    constexpr uint8_t zeros[rndmonst_block_bytes] = {};
    mtag(mf, 0, MTAG_RNDMONST);
    mwrite(mf, zeros, sizeof zeros);
}

void restore_rndmonst_state(memfile *mf)
{
    // The bytes are read only to move past the block; their contents have no effect.
    uint8_t ignored[rndmonst_block_bytes];
    mread(mf, ignored, sizeof ignored);
}
