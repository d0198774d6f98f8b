// The monster save record: round trips of records of every extension kind inside a whole
// snapshot, the fields that are not saved, the special species codes, and damaged records
// refused through the damaged-record panic.

#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "drawing.h"
#include "game_free.h"
#include "gamestate.h"
#include "level_types.h"
#include "memfile.h"
#include "memfile_fixture.h"
#include "mon.h"
#include "monst_types.h"
#include "permonst.h"
#include "prop_internal.h"
#include "role.h"
#include "save.h"
#include "save_roundtrip.h"
#include "teleport_pos.h"
#include "terrain.h"

namespace {

// Runs records through the memory file mf: make builds a monster, save_mon writes it, restore_mon
// reads it back, and the tests compare bytes more than fields, so that a field lost on the way
// shows up without being named. Monsters from make are not on the level's list; a test either
// links them or frees them itself.
class MonSave : public memfile_fixture {
protected:
    // The game must be started before make is called, since make puts its monster on the current
    // level.
    void SetUp() override
    {
        memfile_fixture::SetUp();
        save_roundtrip::start_game();
        mnew(&mf, nullptr);
    }
    // Undoes SetUp in reverse order: the buffer, then the game with the monsters still on its
    // lists, then the base fixture.
    void TearDown() override
    {
        mfree(&mf);
        freedynamicdata();
        memfile_fixture::TearDown();
    }

    // A monster with every field set apart from its neighbours, its extension bytes filled.
    monst *make(int extyp, const char *name, int x)
    {
        // The length counts the closing zero: "Spot" gives 5, while a null name gives 0 and a
        // record without a name.
        const int namelen = name ? int(std::strlen(name)) + 1 : 0;
        monst *mon = newmonst(extyp, namelen);
        // The column doubles as a seed: x = 5 gives species PM_JACKAL + 5, identity 505 and 12 hit
        // points. Two calls with the same arguments thus build equal records, which the round trip
        // test relies on.
        mon->data = &mons[PM_JACKAL + x];
        mon->m_id = uint32_t(500 + x);
        mon->dlevel = level;
        mon->mhp = 7 + x, mon->mhpmax = 20, mon->mspec_used = 3, mon->mtrapseen = 0x81;
        mon->mlstmv = 9, mon->mstrategy = 0x10002030, mon->meating = 2;
        mon->xyloc = 1, mon->xyflags = 2, mon->xlocale = 3, mon->ylocale = 4;
        mon->orig_mnum = int16_t(PM_JACKAL + x), mon->m_lev = 5, mon->malign = -3;
        mon->mux = 1, mon->muy = 2, mon->moveoffset = 7, mon->mintrinsics = 0x21;
        mon->mtame = 4, mon->m_ap_type = 2, mon->mfrozen = 6, mon->mblinded = 8;
        mon->mslowed = 1, mon->mappearance = 77, mon->female = 1, mon->cham = 3;
        mon->mspeed = 2, mon->permspeed = 1, mon->mcansee = 1, mon->mpeaceful = 1;
        mon->iswiz = 1, mon->mfleetim = 12, mon->weapon_check = 2;
        mon->misc_worn_check = 0x40, mon->wormno = 3, mon->former_player = 0x123;
        if (name)
            std::memcpy(monst_name(mon), name, size_t(namelen));
        // The pattern goes in before fill_extension, which then replaces the values its reader
        // would check. In the other order the pattern would overwrite them.
        for (int i = 0; i < mon->mxlth; i++)
            monst_extra(mon)[i] = uint8_t(i % 7);
        fill_extension(mon);
        give_role(mon);
        // Comes last and puts the monster on row 10 of the grid. A test that moves or drops the
        // monster has to clear or replace that grid entry itself.
        place_monster(mon, x, 10);
        return mon;
    }

    // Gives the extension values its reader accepts.
    static void fill_extension(monst *mon)
    {
        // The accessors return null when the record is of another kind, so at most one of these
        // branches runs, and for MX_NONE none does.
        if (epri *e = EPRI(mon))
            *e = {.shralign = 1, .shroom = 5, .shrpos = {30, 4}, .shrlevel = {0, 3}};
        if (emin *e = EMIN(mon))
            e->min_align = -128;
        // Cleared as a whole first, so that fields not named below, such as abuse, are 0 instead
        // of pattern bytes.
        if (edog *e = EDOG(mon)) {
            *e = edog{};
            e->droptime = 40, e->dropdist = 10000, e->apport = 10, e->hungrytime = 1000;
            e->save_compat_bytes[0] = e->save_compat_bytes[1] = 255, e->killed_by_u = 1;
        }
        if (eshk *e = ESHK(mon)) {
            e->shk = {10, 10}, e->shd = {9, 10}, e->shoptype = 18, e->billct = 2;
            e->shoplevel = {0, 2}, e->shoproom = 4, e->following = 1, e->surcharge = 0;
            // The 32 letters and digits fill customer with no closing zero, which the reader
            // accepts. The shopkeeper's own name on the next line does need its terminator.
            std::memcpy(e->customer, "abcdefghijklmnopqrstuvwxyz012345", shk_name_size);
            std::strcpy(e->shknam, "Tobrien");
            // Without this the pattern would leave values up to 6 in useup. The whole array is
            // saved, so the unused entries matter as well.
            for (bill_x &b : e->bill)
                b.useup = 0;
            e->bill[1] = {.bo_id = 77, .useup = 1, .price = 10, .bquan = 3};
        }
        if (egd *e = EGD(mon)) {
            // The start may not lie beyond the end: here 1 and 3, while an end of 0 with the same
            // start is refused in the damage cases.
            e->fcbeg = 1, e->fcend = 3, e->vroom = 2, e->gdx = 40, e->gdy = 5;
            e->ogx = 79, e->ogy = 21, e->gdlevel = {0, 1}, e->gddone = 1;
            // Covers the entire array and not just entries 1 to 3, because the reader checks
            // squares past fcend too: a bad entry 99 is refused.
            for (fakecorridor &f : e->fakecorr)
                f = {.fx = 3, .fy = 4, .ftyp = 24};
        }
    }

    // The role bit that goes with the extension, as the game sets it.
    static void give_role(monst *mon)
    {
        // Every bit is assigned from the kind, so at most one is set, and a pet or plain monster
        // gets none. A bit without its matching record makes restore_mon panic.
        mon->ispriest = mon->mxtyp == MX_EPRI;
        mon->isminion = mon->mxtyp == MX_EMIN;
        mon->isshk = mon->mxtyp == MX_ESHK;
        mon->isgd = mon->mxtyp == MX_EGD;
    }

    // Adds at the head, so the list runs in the reverse order of linking. The snapshot tests need
    // this, as make leaves the list alone.
    void link(monst *mon)
    {
        mon->nmon = level->monlist;
        level->monlist = mon;
    }

    // Saves the record alone and reads it back.
    monst *reread(monst *mon, monst_marks *marks)
    {
        // Starts an empty buffer, so that pos after saving is the length of this one record.
        mnew(&mf, nullptr);
        save_mon(&mf, mon, level);
        // Copied before reading, because a later bytes_of call reuses mf and would replace the
        // contents.
        written.assign(mf.buf.get(), mf.buf.get() + mf.pos);
        // Reading starts at pos, so it has to go back to the beginning first.
        mf.pos = 0;
        return restore_mon(&mf, level, marks);
    }

    // Starts mf afresh, so whatever the buffer held is gone afterwards; the copy in written is not
    // touched.
    std::vector<uint8_t> bytes_of(monst *mon)
    {
        mnew(&mf, nullptr);
        save_mon(&mf, mon, level);
        return std::vector<uint8_t>(mf.buf.get(), mf.buf.get() + mf.pos);
    }

    memfile mf;
    // The bytes of the latest reread, kept for comparison with a second save of the restored
    // monster.
    std::vector<uint8_t> written;
};

TEST_F(MonSave, EveryExtensionKindSurvivesTheSnapshotRoundTrip)
{
    // Indexed by extension kind, from MX_NONE to MX_EGD. The null entry gives one record without a
    // name.
    const char *names[] = {nullptr, "Fang", "Ilse", "Hachi", "Asidonhopo", "guard"};
    // A restored game's worm numbers name bodies of the level, and these monsters have none.
    for (int kind = MX_NONE; kind <= MX_EGD; kind++) {
        // Columns 2, 5, 8, 11, 14 and 17 keep the six monsters on separate squares, and give them
        // different species and identities.
        monst *mon = make(kind, names[kind], 2 + kind * 3);
        mon->wormno = 0;
        link(mon);
    }
    // Yields two snapshots, which must be equal byte for byte. From here on level->monlist holds
    // the restored monsters, not the ones made above.
    auto shots = save_roundtrip::round_trip();
    ASSERT_FALSE(shots.first.empty());
    EXPECT_EQ(shots.first, shots.second);

    int found = 0;
    for (monst *mon = level->monlist; mon; mon = mon->nmon, found++) {
        SCOPED_TRACE(int(mon->mxtyp));
        // Rebuilt from the restored kind and column alone, since make derives the other values
        // from these.
        monst *expected = make(mon->mxtyp, names[mon->mxtyp], mon->mx);
        expected->wormno = 0;
        // make has just put the expected monster on the same square, so the grid entry is given
        // back to the restored one before the other is freed.
        level->monsters[expected->mx][expected->my] = mon;
        EXPECT_EQ(mon->mxlth, expected->mxlth);
        EXPECT_EQ(mon->m_id, expected->m_id);
        EXPECT_EQ(mon->data, expected->data);
        EXPECT_EQ(mon->mfleetim, 12);
        EXPECT_EQ(mon->former_player, 0x123);
        EXPECT_EQ(mon->cham, 3u);
        EXPECT_EQ(bytes_of(mon), bytes_of(expected));
        if (mon->mnamelth) {
            EXPECT_STREQ(monst_name(mon), names[mon->mxtyp]);
        }
        dealloc_monst(expected);
    }
    // Without this count an empty or shortened list would pass, as the loop would have little or
    // nothing to compare.
    EXPECT_EQ(found, 6);
}

TEST_F(MonSave, UnsavedFlagsComeBackClearAndTheRestEqual)
{
    monst *mon = make(MX_NONE, "Rex", 5);
    const std::vector<uint8_t> plain = bytes_of(mon);
    // Set only after the plain bytes were taken: if the flag were saved, written would differ from
    // them.
    mon->miceblk = 1;
    // Both marks start as true, so that finding them false shows that restore_mon sets them rather
    // than leaving them alone.
    monst_marks marks{true, true};
    monst *back = reread(mon, &marks);
    EXPECT_EQ(written, plain);
    EXPECT_FALSE(back->miceblk);
    EXPECT_FALSE(marks.inventory);
    EXPECT_FALSE(marks.weapon);
    mon->miceblk = 0;
    EXPECT_EQ(bytes_of(back), plain);
    dealloc_monst(back);
    dealloc_monst(mon);
}

TEST_F(MonSave, AShopkeepersRecordDoesNotDependOnItsBill)
{
    monst *keeper = make(MX_ESHK, nullptr, 5);
    const size_t size = bytes_of(keeper).size();
    // 200 is the highest count the reader takes, 201 being refused. The size must stay what it was
    // with 2 entries in use.
    ESHK(keeper)->billct = 200;
    EXPECT_EQ(bytes_of(keeper).size(), size);
    // A record without an extension supplies the common part. What is left belongs to the shop: 99
    // bytes of fields and names plus 200 * 13 = 2600 for the bill, 2699 in all.
    monst *plain = make(MX_NONE, nullptr, 6);
    // bill_inactive, two squares, four sums, three counts, the level and three bytes, two
    // names, and 200 bill entries of 13 bytes.
    EXPECT_EQ(size, bytes_of(plain).size() + 4 + 4 + 16 + 6 + 5 + 64 + 200 * 13);
    dealloc_monst(plain);
    dealloc_monst(keeper);
}

TEST_F(MonSave, AKeeperMadeOutsideAShopComesBackWithoutAShopType)
{
    monst *keeper = make(MX_ESHK, nullptr, 5);
    *ESHK(keeper) = eshk{};
    // The bit has to go together with the cleared record: a shopkeeper with isshk set and shop
    // type 0 is refused as damaged.
    keeper->isshk = 0;
    monst_marks marks;
    monst *back = reread(keeper, &marks);
    EXPECT_EQ(ESHK(back)->shoptype, 0);
    EXPECT_EQ(bytes_of(back), written);
    dealloc_monst(back);
    dealloc_monst(keeper);
}

// The records that carry no role bit, or another role's, as the game makes them.
TEST_F(MonSave, RolesComeBackWithTheRecordsTheyAreMadeWith)
{
    // Each case changes the role bits that make has set, while the extension keeps its valid
    // contents.
    struct role_case {
        const char *name;
        int extyp;
        void (*set_role)(monst *);
    };
    // clang-format off
    const role_case cases[] = {
    //   made as                       kind     role bits
        {"a keeper outside a shop",   MX_ESHK, [](monst *m) { m->isshk = 0; }},
        {"a guard outside a vault",   MX_EGD,  [](monst *m) { m->isgd = 0; }},
        {"a priest outside a temple", MX_EPRI, [](monst *m) { m->ispriest = 0; }},
        {"a roamer or an Angel",      MX_EPRI, [](monst *m) { m->ispriest = 0, m->isminion = 1; }},
        {"a pet",                     MX_EDOG, [](monst *) {}},
    };
    // clang-format on
    for (const role_case &c : cases) {
        SCOPED_TRACE(c.name);
        monst *mon = make(c.extyp, nullptr, 5);
        c.set_role(mon);
        monst_marks marks;
        monst *back = reread(mon, &marks);
        // written holds what reread saved from the original, so saving the restored monster again
        // must give the same bytes.
        EXPECT_EQ(bytes_of(back), written);
        dealloc_monst(back);
        dealloc_monst(mon);
    }
}

TEST_F(MonSave, SpeciesCodesSelectThePerGameRecords)
{
    monst *mon = make(MX_NONE, nullptr, 5);
    // The first two are records outside the mons table and the third is no species at all, so an
    // index into mons can't stand for them. The last row of mons covers the upper end of the
    // ordinary range.
    for (const permonst *data : {static_cast<const permonst *>(&pm_you_male),
                                 static_cast<const permonst *>(&pm_nemesis),
                                 static_cast<const permonst *>(nullptr), &mons[num_species - 1]}) {
        mon->data = data;
        monst_marks marks;
        monst *back = reread(mon, &marks);
        // Compares addresses, not contents: the monster must point at the same record again, not
        // at an equal copy.
        EXPECT_EQ(back->data, data);
        dealloc_monst(back);
    }
    dealloc_monst(mon);
}

TEST_F(MonSave, BelievedPositionOnItsOwnSquareIsSavedAsUnknown)
{
    monst *mon = make(MX_NONE, nullptr, 5);
    mon->mux = mon->mx, mon->muy = mon->my;
    monst_marks marks;
    monst *back = reread(mon, &marks);
    EXPECT_NE(trouble_log().find("save_mon: muxy and mxy are equal?"), std::string::npos);
    EXPECT_EQ(mon->mux, mon->mx) << "the record in memory is left alone";
    EXPECT_EQ(back->mux, mu_unknown_x);
    EXPECT_EQ(back->muy, mu_unknown_y);
    dealloc_monst(back);

    // The square is cleared while mx and my still name it; after the next line the old entry
    // couldn't be found from the record.
    level->monsters[mon->mx][mon->my] = nullptr;
    mon->mx = mon->mux = mu_unknown_x, mon->my = mon->muy = mu_unknown_y;
    // The complaint from the first half is still in the log, so the check is that nothing was
    // added, not that the log is empty.
    const std::string before = trouble_log();
    back = reread(mon, &marks);
    EXPECT_EQ(trouble_log(), before) << "off the map and believing nothing is consistent";
    EXPECT_EQ(back->mx, mu_unknown_x);
    dealloc_monst(back);
    dealloc_monst(mon);
}

TEST_F(MonSave, AMigratingMonstersDestinationDeeperThanTheMapRowsComesBack)
{
    monst *mon = make(MX_NONE, nullptr, 5);
    level->monsters[mon->mx][mon->my] = nullptr;
    mon->mx = mu_unknown_x, mon->my = mu_unknown_y;
    // For a migrating monster these two hold a destination rather than a map square. Row 25 would
    // be refused as a position, where 21 is already off the grid, so the reader must not apply
    // that limit here.
    mon->mux = 0, mon->muy = 25;
    mon->dlevel = nullptr;
    // Put at the head of the migrating list instead of the level's, as it belongs to no level
    // while it travels.
    mon->nmon = migrating_mons;
    migrating_mons = mon;
    auto shots = save_roundtrip::round_trip();
    ASSERT_FALSE(shots.first.empty());
    EXPECT_EQ(shots.first, shots.second);
    ASSERT_NE(migrating_mons, nullptr);
    EXPECT_EQ(migrating_mons->mux, 0);
    EXPECT_EQ(migrating_mons->muy, 25);
}

TEST_F(MonSave, TemporaryRecordsAreNotSaved)
{
    monst *mon = make(MX_NONE, nullptr, 5);
    // Identity 1 marks a temporary monster. save_mon reports it and writes nothing, hence the
    // empty byte vector.
    mon->m_id = 1;
    EXPECT_TRUE(bytes_of(mon).empty());
    EXPECT_NE(trouble_log().find("temporary monster encountered in save code!"),
              std::string::npos);
    dealloc_monst(mon);
}

// Damage is done either to the monster before saving or to the bytes afterwards, and the other
// hook does nothing. panic_text is what the panic has to say, so a record refused for another
// reason fails the case.
struct damage_case {
    const char *name;
    int extyp;
    std::function<void(monst *)> damage_record;     // before saving
    std::function<void(std::vector<uint8_t> &)> damage_bytes;  // after saving
    const char *panic_text;
};

TEST_F(MonSave, DamagedRecordsAreRefused)
{
    // The record starts after four zero bytes and the magic: name length at 8, kind at 10,
    // species at 12.
    auto set16 = [](size_t at, int16_t v) {
        // Writes the low byte first: 64 at offset 8 becomes 0x40 and 0x00. Both values are
        // captured by copy, since the function runs long after set16 has returned.
        return [at, v](std::vector<uint8_t> &b) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); };
    };
    auto keep = [](std::vector<uint8_t> &) {};
    auto as_is = [](monst *) {};
    // Several cases use the nearest value out of range, such as kind 6 after MX_EGD or 201 bill
    // entries after 200. The temporary identity has to be put into the bytes, because save_mon
    // would write nothing for a monster that already had it.
    const damage_case cases[] = {
        {"name too long", MX_NONE, as_is, set16(8, 64), "Damaged game record: monster name length"},
        {"unknown kind", MX_NONE, as_is, set16(10, 6), "Damaged game record: monster extension"},
        {"bad species", MX_NONE, as_is,
         [](std::vector<uint8_t> &b) { b[12] = 0x9d, b[13] = 0x01, b[14] = b[15] = 0; },
         "Restoring bad monster data."},
        {"name unterminated", MX_NONE,
         [](monst *m) { std::memset(monst_name(m), 'x', m->mnamelth); }, keep,
         "Damaged game record: monster name"},
        {"column off the grid", MX_NONE, [](monst *m) { m->mx = 90; }, keep,
         "Damaged game record: monster position"},
        {"row off the grid", MX_NONE, [](monst *m) { m->my = 21; }, keep,
         "Damaged game record: monster position"},
        {"worm number", MX_NONE, [](monst *m) { m->wormno = 32; }, keep,
         "Damaged game record: worm number"},
        {"bill count", MX_ESHK, [](monst *m) { ESHK(m)->billct = 201; }, keep,
         "Damaged game record: bill entries"},
        {"shop type", MX_ESHK, [](monst *m) { ESHK(m)->shoptype = 27; }, keep,
         "Damaged game record: shop type"},
        {"shopkeeper name", MX_ESHK,
         [](monst *m) { std::memset(ESHK(m)->shknam, 'a', shk_name_size); }, keep,
         "Damaged game record: shopkeeper's name"},
        {"fake corridor order", MX_EGD, [](monst *m) { EGD(m)->fcend = 0; }, keep,
         "Damaged game record: fake corridor end"},
        {"fake corridor size", MX_EGD, [](monst *m) { EGD(m)->fcbeg = 101; }, keep,
         "Damaged game record: fake corridor start"},
        {"fake corridor square", MX_EGD, [](monst *m) { EGD(m)->fakecorr[99].fy = 30; }, keep,
         "Damaged game record: fake corridor y"},
        {"vault room", MX_EGD, [](monst *m) { EGD(m)->vroom = -1; }, keep,
         "Damaged game record: guarded vault"},
        {"altar square", MX_EPRI, [](monst *m) { EPRI(m)->shrpos.x = 79; }, keep,
         "Damaged game record: priest's altar"},
        {"temple room", MX_EPRI, [](monst *m) { EPRI(m)->shroom = -2; }, keep,
         "Damaged game record: priest's temple"},
        {"minion alignment", MX_EMIN, [](monst *m) { EMIN(m)->min_align = 5; }, keep,
         "Damaged game record: minion's alignment"},
        // A role bit selects the code that reads its record.
        {"shopkeeper bit without its record", MX_NONE, [](monst *m) { m->isshk = 1; }, keep,
         "Damaged game record: monster role without its record"},
        {"priest bit on a pet", MX_EDOG, [](monst *m) { m->ispriest = 1; }, keep,
         "Damaged game record: monster role without its record"},
        {"guard bit on a shopkeeper", MX_ESHK, [](monst *m) { m->isgd = 1; }, keep,
         "Damaged game record: monster role without its record"},
        {"minion bit on a guard", MX_EGD, [](monst *m) { m->isminion = 1; }, keep,
         "Damaged game record: monster role without its record"},
        {"minion record without its bit", MX_EMIN, [](monst *m) { m->isminion = 0; }, keep,
         "Damaged game record: monster role without its record"},
        {"shopkeeper without a shop type", MX_ESHK, [](monst *m) { ESHK(m)->shoptype = 0; },
         keep, "Damaged game record: shopkeeper without a shop type"},
        {"disguised as no object", MX_NONE,
         [](monst *m) { m->m_ap_type = M_AP_OBJECT, m->mappearance = num_object_types; }, keep,
         "Damaged game record: monster disguise"},
        {"disguised as no species", MX_NONE,
         [](monst *m) { m->m_ap_type = M_AP_MONSTER, m->mappearance = num_species; }, keep,
         "Damaged game record: monster disguise"},
        {"disguised as no furniture", MX_NONE,
         [](monst *m) { m->m_ap_type = M_AP_FURNITURE, m->mappearance = num_bg_symbols; }, keep,
         "Damaged game record: monster disguise"},
        {"shape-changer kind", MX_NONE, [](monst *m) { m->cham = 4; }, keep,
         "Damaged game record: shape-changer kind"},
        // Nothing in play buries a monster.
        {"buried", MX_NONE, [](monst *m) { m->mburied = 1; }, keep,
         "Damaged game record: buried monster"},
        {"temporary identity", MX_NONE, as_is,
         [](std::vector<uint8_t> &b) { b[16] = 1, b[17] = b[18] = b[19] = 0; },
         "Damaged game record: monster identity"},
        {"pet's abuse below zero", MX_EDOG, [](monst *m) { EDOG(m)->abuse = -1; }, keep,
         "Damaged game record: pet's abuse"},
        {"truncated", MX_EDOG, as_is, [](std::vector<uint8_t> &b) { b.resize(b.size() - 1); },
         "Error reading game data."},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.name);
        monst *mon = make(c.extyp, "Spot", 5);
        c.damage_record(mon);
        // Saving accepts the damaged monster without complaint; the checks under test are those of
        // the reader.
        std::vector<uint8_t> bytes = bytes_of(mon);
        c.damage_bytes(bytes);
        // bytes_of has left the undamaged record in mf, so the buffer is started again and filled
        // with the altered bytes before rewinding.
        mnew(&mf, nullptr);
        mwrite(&mf, bytes.data(), bytes.size());
        mf.pos = 0;
        // Should a record be accepted after all, the monster that comes back is freed inside the
        // call and the case fails for want of a panic.
        EXPECT_TRUE(panics_with(
            [&] {
                monst_marks marks;
                dealloc_monst(restore_mon(&mf, level, &marks));
            },
            c.panic_text));
        dealloc_monst(mon);
        // A panic cuts the restore short wherever the damage was found, so the next case begins
        // with a fresh game.
        save_roundtrip::start_game();
    }
}

TEST_F(MonSave, RandomMonsterBlockIsFixedSize)
{
    save_rndmonst_state(&mf);
    EXPECT_EQ(mf.pos, 362);
    // A marker right behind the block: reading 42 back shows that the restore consumed exactly the
    // 362 bytes that were written.
    mwrite8(&mf, 42);
    mf.pos = 0;
    restore_rndmonst_state(&mf);
    EXPECT_EQ(mread8(&mf), 42);
}

}  // namespace
