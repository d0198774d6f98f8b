// Saving and restoring the game state: the countdown encoding, the identifier mapping, the
// round trip of a whole game with levels, rooms, piles and nested containers, the exact forms
// of a few fields, and the damaged records a restore must refuse.

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "do_name.h"
#include "dungeon.h"
#include "flag.h"
#include "game_free.h"
#include "gamestate.h"
#include "god_names.h"
#include "level.h"
#include "level_types.h"
#include "light.h"
#include "memfile.h"
#include "memfile_fixture.h"
#include "mon.h"
#include "move.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "prop.h"
#include "rect.h"
#include "save.h"
#include "save_roundtrip.h"
#include "teleport_pos.h"
#include "terrain.h"
#include "terrain_query.h"
#include "timer.h"
#include "trap.h"
#include "version.h"
#include "worn.h"
#include "you.h"

namespace {

using save_roundtrip::new_object;

// ---- Countdown encoding

TEST(SaveEncoding, CountdownSavesAsTheSameValueEveryTurn)
{
    // The countdown falls by one while the amount does too: 10 - (-100) and 9 - (-101) both give
    // 110. A timer that merely runs down therefore leaves its saved bytes as they were.
    flags.save_encoding = saveenc_levelrel;
    EXPECT_EQ(save_encode_32(10, 0, -100), save_encode_32(9, 0, -101));
    EXPECT_EQ(save_encode_8(10, 0, -100), save_encode_8(9, 0, -101));
    // A countdown of 0 stands for none running, and it stays 0 whatever the amount, or a stopped
    // countdown would differ from turn to turn.
    for (int32_t turn : {1, 100, 5000})
        EXPECT_EQ(save_encode_32(0, -turn, -turn), 0u);
    // The flags are global and these tests have no fixture to reset them, so the encoding is put
    // back by hand for the tests that follow.
    flags = flag{};
}

TEST(SaveEncoding, DecodeUndoesEncodeAtEveryWidth)
{
    for (auto encoding : {saveenc_unencoded, saveenc_moverel, saveenc_levelrel}) {
        flags.save_encoding = encoding;
        // The amounts include ones an 8-bit value cannot hold, such as 300, and INT32_MIN, whose
        // negation overflows. Decoding must still undo encoding for them.
        for (int32_t rel : {0, 1, -1, -77, 300, INT32_MIN}) {
            SCOPED_TRACE(rel);
            for (uint32_t v : {0u, 1u, 2u, 200u, 254u, 255u}) {
                EXPECT_EQ(save_decode_8(save_encode_8(uint8_t(v), rel, rel), rel, rel), v);
                // Multiplying by 257 puts the same byte in both halves, so 1 becomes 257 and 255
                // becomes 65535. The 16-bit check thus reaches both ends of its range from the
                // 8-bit list.
                EXPECT_EQ(save_decode_16(save_encode_16(uint16_t(v * 257), rel, rel), rel, rel), v * 257);
            }
            for (uint32_t v : {0u, 1u, 12345u, 0xFFFFFFFEu, 0xFFFFFFFFu})
                EXPECT_EQ(save_decode_32(save_encode_32(v, rel, rel), rel, rel), v);
        }
    }
    flags = flag{};
}

TEST(SaveEncoding, EncodingPicksItsAmountAndAnAllOnesAmountCountsAsZero)
{
    // The same call goes through the three encodings: unencoded keeps 50, moverel takes off the
    // second argument (50 - 7 = 43), and levelrel takes off the third (50 - 9 = 41).
    flags.save_encoding = saveenc_unencoded;
    EXPECT_EQ(save_encode_32(50, 7, 9), 50u);
    flags.save_encoding = saveenc_moverel;
    EXPECT_EQ(save_encode_32(50, 7, 9), 43u);
    flags.save_encoding = saveenc_levelrel;
    EXPECT_EQ(save_encode_32(50, 7, 9), 41u);
    EXPECT_EQ(save_encode_32(50, 0, -1), 50u);
    // Rotation stays within the non-zero values: 1 minus 1 wraps to the largest.
    EXPECT_EQ(save_encode_8(1, 0, 1), 255u);
    flags = flag{};
}

// ---- Identifier mapping

TEST(IdMapping, NewestPairWinsAndUnknownIdentifiersAreMissing)
{
    clear_id_mapping();
    // A pair is the saved identifier and then its new one. Identifier 10 is added twice with
    // another between, so the lookup must prefer the later pair and still find 11 behind it.
    add_id_mapping(10, 100);
    add_id_mapping(11, 110);
    add_id_mapping(10, 101);
    uint32_t nid = 0;
    ASSERT_TRUE(lookup_id_mapping(10, &nid));
    EXPECT_EQ(nid, 101u);
    ASSERT_TRUE(lookup_id_mapping(11, &nid));
    EXPECT_EQ(nid, 110u);
    EXPECT_FALSE(lookup_id_mapping(12, &nid));
    clear_id_mapping();
    EXPECT_FALSE(lookup_id_mapping(10, &nid));
    EXPECT_FALSE(lookup_id_mapping(11, &nid));
}

// ---- Round trips

class SaveRoundTrip : public memfile_fixture {
protected:
    // The game is freed before the base fixture tears down, so code in the base teardown cannot
    // count on a live game. FreeingTheGameLeavesNothing frees the game itself, so freeing must
    // also work a second time, on an empty state.
    void TearDown() override
    {
        freedynamicdata();
        memfile_fixture::TearDown();
    }

    // The default argument is read at each call, so it means the hero's level at that moment,
    // including after a restore has replaced the level.
    static obj *put(int otyp, int x, int y, struct level *lev = level)
    {
        obj *o = new_object(otyp);
        place_object(o, lev, x, y);
        return o;
    }

    // The result is what add_to_container hands back, not the object made here. Callers should use
    // that pointer to nest further.
    static obj *into(obj *container, int otyp, int32_t quan = 1)
    {
        return add_to_container(container, new_object(otyp, quan));
    }

    // The object is moved from the floating list straight to the head of the inventory, with the
    // letter the caller chose. The object carried last therefore comes first in invent, an order
    // that the inventory checks below rely on.
    static obj *carry(int otyp, char letter)
    {
        obj *o = new_object(otyp);
        o->invlet = letter;
        extract_nobj(o, &turnstate.floating_objects, &invent, OBJ_INVENT);
        return o;
    }

    // A used-up object waiting on the level's bill for payment.
    static obj *on_bill(int otyp)
    {
        obj *o = new_object(otyp);
        // The object was not placed on a map, so its level is filled in by hand before it joins
        // the bill.
        o->olev = level;
        extract_nobj(o, &turnstate.floating_objects, &level->billobjs, OBJ_ONBILL);
        return o;
    }

    // A monster of no level, whose identity only the hero record names.
    static monst *away_monster()
    {
        // The object is static so that the pointer stays valid after the return. It is linked into
        // no level's monster list, so a restored level cannot contain a monster with its identity
        // and the hero's link to it cannot be resolved.
        static monst away{};
        away.m_id = 4321;
        return &away;
    }

    // The hero held in the given way, over a trap of the given kind.
    static void hold_hero(unsigned how, int trap_kind)
    {
        // NO_TRAP leaves the hero's square bare. The kind of hold and the trap are chosen
        // separately, so a caller can make them agree or disagree.
        if (trap_kind != NO_TRAP)
            maketrap(level, u.ux, u.uy, trap_kind, rng_main);
        u.utrap = 4;
        u.utraptype = how;
    }

    // The level's one room, of the given type; its room number.
    static int one_room(schar rtype)
    {
        level->nroom = 1;
        level->rooms[0] = room(3, 8, 2, 6, rtype);
        // A negative hx marks the end of the room list, so the entry after the last room in use
        // must have it.
        level->rooms[1].hx = -1;
        // Room numbers start at 3: the room at index 0 is number 3, the one at index 1 is number
        // 4. The squares of the first room in build_squares carry the same 3.
        return 3;
    }

    static mkroom room(schar lx, schar hx, schar ly, schar hy, schar rtype)
    {
        // Value initialization zeroes the fields not set below, such as the door and subroom
        // counts, so callers add just what differs.
        mkroom r{};
        r.lx = lx;
        r.hx = hx;
        r.ly = ly;
        r.hy = hy;
        r.rtype = rtype;
        return r;
    }

    // Two rooms; the second has a subroom that has a subroom of its own.
    static void build_rooms(struct level *lev)
    {
        lev->nroom = 2;
        lev->rooms[0] = room(3, 8, 2, 6, RTYPE_ORDINARY);
        lev->rooms[0].rlit = 1;
        lev->rooms[0].doorct = 2;
        lev->rooms[1] = room(20, 40, 3, 15, RTYPE_SHOP + 3);
        lev->rooms[1].doorct = 1;
        // Rooms share one door array, and each takes doorct entries starting at fdoor. The first
        // room has doors 0 and 1, so the second starts at 2, and doorindex ends up as 2 + 1 = 3.
        lev->rooms[1].fdoor = 2;
        lev->rooms[1].nsubrooms = 1;
        lev->subrooms[0] = room(22, 30, 5, 10, RTYPE_TEMPLE);
        lev->subrooms[0].nsubrooms = 1;
        lev->subrooms[0].irregular = 1;
        lev->subrooms[1] = room(24, 26, 6, 8, RTYPE_VAULT);
        // Subrooms are reached by pointers into the level's own array. Such addresses mean nothing
        // in a record, so a restore has to build these links anew, at both depths.
        lev->rooms[1].sbrooms[0] = &lev->subrooms[0];
        lev->subrooms[0].sbrooms[0] = &lev->subrooms[1];
        lev->nsubroom = 2;
        // Both lists are closed right after their last entry. The counts and the closing entries
        // must agree, and the restored level is checked for both.
        lev->rooms[2].hx = -1;
        lev->subrooms[2].hx = -1;
        lev->doors[0] = {3, 1};
        lev->doors[1] = {9, 4};
        lev->doors[2] = {19, 7};
        lev->doorindex = 3;
    }

    static void build_squares(struct level *lev)
    {
        for (int x = 3; x <= 8; x++)
            for (int y = 2; y <= 6; y++) {
                // These loops cover exactly the interior of the first room built by build_rooms,
                // columns 3 to 8 and rows 2 to 6, so that room numbers and room bounds match.
                rm &sq = lev->locations[x][y];
                sq.typ = ROOM;
                sq.lit = 1;
                sq.roomno = 3;
                sq.mem_bg = 19;
                sq.seenv = 0xFF;
            }
        rm &door = lev->locations[9][4];
        // The door stands at column 9, just right of the room, at the place of the second entry in
        // the door list. Its remembered background has both door bits set, which the record folds
        // into one number.
        door.typ = DOOR;
        door.flags = 4 | 8 | 16;
        door.edge = 1;
        door.mem_bg = 24;
        door.mem_door_l = door.mem_door_t = 1;
        // The remembered object and figure are held one higher than their type, with 0 left for
        // nothing. These are thus the largest values that a restore must accept.
        lev->locations[5][5].mem_obj = num_object_types;   // the last type, plus one
        lev->locations[5][5].mem_obj_mn = num_species + 1;  // a figure dreamt up
        lev->locations[5][5].mem_stepped = 1;
        std::strcpy(lev->levname, "the first room");
        // The down stairs and the special stairs are set, but no up stairs, so the level also
        // carries a stairway that does not exist.
        lev->dnstair = {6, 4, {0, 2}, 0};
        lev->sstairs = {7, 5, {0, 3}, 1};
        lev->updest = {1, 1, 10, 10, 3, 3, 4, 4};
        lev->flags.graveyard = 1;
        lev->flags.forgotten = 1;
        lev->lastmoves = 42;
    }

    // The lists are linked by hand, with the portal ahead of the pit. The nodes are handed over to
    // the level, and nothing here deletes them.
    static void build_lists(struct level *lev)
    {
        trap *portal = new trap{};
        portal->tx = 4;
        portal->ty = 3;
        portal->dst = {0, 2};
        portal->launch = {7, 3};
        portal->ttyp = 18;
        portal->tseen = 1;
        portal->vl = 999;
        trap *pit = new trap{};
        pit->tx = 5;
        pit->ty = 4;
        pit->ttyp = 11;
        // A destination of -1, -1 is the unset form, unlike the portal's {0, 2}. The damage table
        // turns half of such a pair into a real level to show that the mixture is refused.
        pit->dst = {-1, -1};  // no destination
        pit->launch = {-1, -1};
        pit->once = pit->madeby_u = 1;
        portal->ntrap = pit;
        lev->lev_traps = portal;
        damage *broken = new damage{};
        broken->when = 30;
        broken->cost = 200;
        broken->place = {9, 4};
        broken->typ = DOOR;
        lev->damagelist = broken;
    }

    // Objects on the floor (a pile under a boulder), buried, billed, carried, in the magic
    // chest, and containers nested three deep.
    static void build_objects(struct level *lev)
    {
        // The dagger goes beneath the boulder already there, so the pile reads boulder, dagger,
        // arrows from the top. Note that put and lev must mean the same level: put uses the
        // current one, so pass that.
        put(ARROW, 5, 5)->quan = 12;
        put(BOULDER, 5, 5);
        put(DAGGER, 5, 5)->blessed = 1;
        obj *box = put(LARGE_BOX, 4, 4);
        obj *bag = into(box, SACK);
        obj *inner = into(bag, BAG_OF_HOLDING);
        // The gold lies three containers down, box, sack, bag of holding, so a restore that
        // follows contents for just one or two steps loses it.
        into(inner, GOLD_PIECE, 75)->invlet = '$';
        into(bag, APPLE, 3);
        obj *buried = new_object(ROCK);
        // Burying does not go through place_object here, so the position and level are written by
        // hand before the object joins the buried list.
        buried->ox = 7;
        buried->oy = 6;
        buried->olev = lev;
        add_to_buried(buried);
        obj *billed = new_object(POT_WATER);
        billed->olev = lev;
        extract_nobj(billed, &turnstate.floating_objects, &lev->billobjs, OBJ_ONBILL);

        obj *sack = carry(SACK, 'a');
        obj *inner_sack = into(sack, OILSKIN_SACK);
        into(inner_sack, SCR_IDENTIFY);
        obj *sword = carry(LONG_SWORD, 'b');
        sword->spe = -3;
        sword->owornmask = 1 << 11;
        sword->was_dropped = 1;
        obj *chest_gem = new_object(RUBY);
        extract_nobj(chest_gem, &turnstate.floating_objects, &u.magicchestobjs, OBJ_MAGIC_CHEST);
        // One tracked slot points to a carried object, one to the shared zeroobj marker, and the
        // rest are left alone. The record must tell these apart, and the restored pointer must
        // lead to the restored sack.
        u.utracked[tos_book] = sack;
        u.utracked[tos_lock] = &zeroobj;
        u.uoccupation_progress[tos_book] = 7;
    }

    static void build_state()
    {
        save_roundtrip::start_game(3);
        build_rooms(level);
        build_squares(level);
        build_lists(level);
        build_objects(level);
        // The corpse makes ledger 3 differ from ledger 2, which keeps no objects. A restore that
        // mixed up the levels would show it.
        put(CORPSE, 40, 12, levels[3])->corpsenm = 5;
        moves = 1234;
        flags.save_encoding = saveenc_levelrel;
        u.uhunger = 900;
        u.utrap = 3;
        u.utraptype = UTT_IN_ICE;  // held by nothing else on the square
        // The text is a heap copy rather than a literal, since this state is later freed along
        // with the game.
        u.delayed_killers.illness = strdup("food poisoning");
    }
};

TEST_F(SaveRoundTrip, SavingARestoredGameGivesTheSameBytes)
{
    build_state();
    auto shots = save_roundtrip::round_trip();
    // Two equally empty snapshots would compare equal too. The squares alone take 8 bytes each on
    // three levels, so a snapshot must be longer than that to count.
    ASSERT_GT(shots.first.size(), size_t(3 * map_cols * map_rows * 8));
    EXPECT_EQ(shots.first, shots.second);
}

TEST_F(SaveRoundTrip, RestoredLevelKeepsPilesContainersRoomsAndLists)
{
    build_state();
    ASSERT_TRUE(save_roundtrip::restore_bytes(save_roundtrip::save_bytes()));
    ASSERT_EQ(level, levels[1]);
    struct level *lev = level;

    // Going down nexthere gives the pile from top to bottom, which is the reverse of a plain stack
    // here because the boulder stays on top of the dagger added after it.
    obj *top = lev->objects[5][5];
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->otyp, BOULDER);
    EXPECT_EQ(top->nexthere->otyp, DAGGER);
    EXPECT_EQ(top->nexthere->nexthere->otyp, ARROW);
    EXPECT_EQ(top->nexthere->nexthere->quan, 12);

    obj *box = lev->objects[4][4];
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->cobj, nullptr);
    obj *bag = box->cobj->otyp == SACK ? box->cobj : box->cobj->nobj;
    ASSERT_EQ(bag->otyp, SACK);
    EXPECT_EQ(bag->ocontainer, box);
    EXPECT_EQ(bag->where, OBJ_CONTAINED);
    obj *inner = nullptr;
    // The sack holds the bag of holding and the apples, and the search avoids depending on which
    // of them comes first.
    for (obj *o = bag->cobj; o; o = o->nobj)
        if (o->otyp == BAG_OF_HOLDING)
            inner = o;
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner->cobj, nullptr);
    EXPECT_EQ(inner->cobj->quan, 75);
    EXPECT_EQ(inner->cobj->ocontainer, inner);
    // The level pointer has to reach contents at any depth, here an object three containers down,
    // and must name the new level rather than the old one.
    EXPECT_EQ(inner->cobj->olev, lev);

    EXPECT_EQ(lev->nroom, 2);
    EXPECT_EQ(lev->nsubroom, 2);
    // The addresses are compared, not just the room contents, because a link has to lead into this
    // level's own subroom array.
    EXPECT_EQ(lev->rooms[1].sbrooms[0], &lev->subrooms[0]);
    EXPECT_EQ(lev->subrooms[0].sbrooms[0], &lev->subrooms[1]);
    EXPECT_EQ(lev->subrooms[1].rtype, RTYPE_VAULT);
    EXPECT_EQ(lev->rooms[2].hx, -1);
    EXPECT_EQ(lev->subrooms[2].hx, -1);
    EXPECT_EQ(lev->doorindex, 3);

    EXPECT_FALSE(stairway_exists(lev->upstair));
    EXPECT_EQ(lev->dnstair.sx, 6);
    rm &door = lev->locations[9][4];
    EXPECT_EQ(door.mem_bg, 24u);
    // The record holds the background and the two door bits as one number. Getting 24 and both
    // bits back shows that the restore unfolds it.
    EXPECT_TRUE(door.mem_door_l && door.mem_door_t);
    ASSERT_NE(lev->lev_traps, nullptr);
    EXPECT_EQ(lev->lev_traps->ttyp, 18u);
    EXPECT_EQ(lev->lev_traps->vl, 999);
    EXPECT_EQ(lev->lev_traps->ntrap->ttyp, 11u);
    ASSERT_NE(lev->damagelist, nullptr);
    EXPECT_EQ(lev->damagelist->cost, 200);
    EXPECT_EQ(levels[3]->objects[40][12]->corpsenm, 5);
    EXPECT_EQ(levels[2]->objlist, nullptr);
}

// The watch's warnings stay with their doors, on the hero's level and on one the hero left.
TEST_F(SaveRoundTrip, WarnedDoorsStayOnTheirOwnLevels)
{
    save_roundtrip::start_game(3);
    level->warned_doors = {{9, 4}, {78, 20}};
    // The entry at (0, 0) is a real one and must not be taken for an empty list. Ledger 2 has
    // none, and ledger 1 includes the far corner of the map.
    levels[3]->warned_doors = {{0, 0}};
    auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    ASSERT_TRUE(save_roundtrip::restore_bytes(shots.first));
    auto places = [](const struct level *lev) {
        std::vector<std::pair<int, int>> at;
        for (const coord &c : lev->warned_doors)
            at.emplace_back(c.x, c.y);
        return at;
    };
    using at = std::vector<std::pair<int, int>>;
    EXPECT_EQ(places(levels[1]), (at{{9, 4}, {78, 20}}));
    EXPECT_EQ(places(levels[2]), at{});
    EXPECT_EQ(places(levels[3]), (at{{0, 0}}));
}

// A level made before the hero came keeps its greeting for her through a save.
TEST_F(SaveRoundTrip, AnArrivalMessageWaitsWithItsLevel)
{
    save_roundtrip::start_game(3);
    // The message contains a line break, so it must be kept as a whole text and not line by line.
    // Ledger 1 has no message and must come back with an empty one.
    levels[3]->arrival_message = "You hear water.\nSomething splashes.";
    auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    ASSERT_TRUE(save_roundtrip::restore_bytes(shots.first));
    EXPECT_EQ(levels[3]->arrival_message, "You hear water.\nSomething splashes.");
    EXPECT_EQ(levels[1]->arrival_message, "");
}

// A restored object goes back where it lay without leaving anybody's hands: a crysknife on
// the floor, or in a box there, stays one through every reload.
// A dagger put under the upper of two boulders lies above the lower one once the upper is
// taken away; every reload keeps that pile and the floor list, here and on a level away.
TEST_F(SaveRoundTrip, APileKeepsItsOrderWhenItsTopBoulderIsGone)
{
    save_roundtrip::start_game(3);
    for (struct level *lev : {levels[1], levels[3]}) {
        obj *upper = put(BOULDER, 5, 5, lev);
        put(BOULDER, 5, 5, lev);
        put(DAGGER, 5, 5, lev);
        // The upper boulder is taken off its lists before it is freed, so that neither the pile
        // nor the floor list keeps a pointer to it.
        obj_extract_self(upper);
        dealloc_obj(upper);
    }
    const std::vector<uint8_t> saved = save_roundtrip::save_bytes();
    ASSERT_TRUE(save_roundtrip::restore_bytes(saved));
    // Simply placing the two objects again would slip the dagger under the boulder, as
    // build_objects shows. The restored pile must instead keep the dagger on top, and the second
    // save must reproduce the same bytes.
    EXPECT_EQ(save_roundtrip::save_bytes(), saved);
    for (int ledger : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "ledger " << ledger);
        const obj *top = levels[ledger]->objects[5][5];
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->otyp, DAGGER);
        ASSERT_NE(top->nexthere, nullptr);
        EXPECT_EQ(top->nexthere->otyp, BOULDER);
        EXPECT_EQ(top->nexthere->nexthere, nullptr);
        ASSERT_NE(levels[ledger]->objlist, nullptr);
        EXPECT_EQ(levels[ledger]->objlist->otyp, DAGGER) << "the newest leads the floor list";
    }
}

TEST_F(SaveRoundTrip, ACrysknifeOnTheFloorSurvivesEveryReload)
{
    save_roundtrip::start_game();
    obj *loose = put(CRYSKNIFE, 5, 5);
    obj *box = put(LARGE_BOX, 6, 5);
    obj *boxed = into(box, CRYSKNIFE);
    loose->otyp = boxed->otyp = CRYSKNIFE;  // placing them may already have turned them
    loose->oerodeproof = boxed->oerodeproof = 0;
    const std::vector<uint8_t> saved = save_roundtrip::save_bytes();
    // The change is a matter of chance, so one reload could miss it. Each round starts from the
    // same bytes and would have to differ from them if a knife turned on the way.
    for (int reload = 0; reload < 30; reload++) {
        ASSERT_TRUE(save_roundtrip::restore_bytes(saved));
        ASSERT_EQ(save_roundtrip::save_bytes(), saved) << "reload " << reload;
    }
    EXPECT_EQ(level->objects[5][5]->otyp, CRYSKNIFE);
    EXPECT_EQ(level->objects[6][5]->cobj->otyp, CRYSKNIFE);
}

TEST_F(SaveRoundTrip, RestoredHeroKeepsInventoryCountdownsAndTrackedObjects)
{
    build_state();
    // The mark goes on the sword, the head of the inventory, so that finding it cleared after the
    // restore means something.
    invent->bypass = 1;
    u.far_noise = true;
    u.noisetime = 1230;
    u.followmsg = 1231;
    std::strcpy(u.empty_shops, "\x12");
    ASSERT_TRUE(save_roundtrip::restore_bytes(save_roundtrip::save_bytes()));
    EXPECT_EQ(moves, 1234u);
    EXPECT_TRUE(u.far_noise);
    EXPECT_EQ(u.noisetime, 1230u);
    EXPECT_EQ(u.followmsg, 1231);
    EXPECT_STREQ(u.empty_shops, "\x12");
    EXPECT_EQ(u.uhunger, 900);
    EXPECT_EQ(u.utrap, 3u);
    ASSERT_NE(u.delayed_killers.illness, nullptr);
    EXPECT_STREQ(u.delayed_killers.illness, "food poisoning");
    EXPECT_STREQ(u.uplname, "Tester");

    // Inventory order (the sword was carried last) and the bag inside the bag.
    obj *sword = invent;
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->invlet, 'b');
    EXPECT_EQ(sword->spe, -3);
    obj *sack = sword->nobj;
    ASSERT_NE(sack, nullptr);
    ASSERT_NE(sack->cobj, nullptr);
    EXPECT_EQ(sack->cobj->otyp, OILSKIN_SACK);
    ASSERT_NE(sack->cobj->cobj, nullptr);
    EXPECT_EQ(sack->cobj->cobj->otyp, SCR_IDENTIFY);
    EXPECT_TRUE(sword->was_dropped);
    EXPECT_FALSE(sword->bypass);  // cleared on every restored object
    ASSERT_NE(u.magicchestobjs, nullptr);
    EXPECT_EQ(u.magicchestobjs->otyp, RUBY);

    // Pointer equality matters: the slot must lead to the very object now in the inventory. The
    // second slot keeps the marker's address and the third stays null, so the three cases remain
    // distinct.
    EXPECT_EQ(u.utracked[tos_book], sack);
    EXPECT_EQ(u.utracked[tos_lock], &zeroobj);
    EXPECT_EQ(u.utracked[tos_dig], nullptr);
    EXPECT_EQ(u.uoccupation_progress[tos_book], 7);
}

// The game is loaded again at every turn boundary; a warning given must stay given.
TEST_F(SaveRoundTrip, TheLowHitPointWarningIsNotRepeatedAfterAReload)
{
    save_roundtrip::start_game();
    moves = 1234;
    u.uhp = 1;
    u.uhpmax = 100;
    maybe_wail();
    ASSERT_EQ(client.messages_on(msgc_fatal).size(), 1u);
    ASSERT_TRUE(save_roundtrip::restore_bytes(save_roundtrip::save_bytes()));
    // Time moves on and the hit points are still at 1 of 100, so the second call would warn again
    // if the restore had lost the turn or mark of the first warning. The count would then be 2.
    moves++;
    maybe_wail();
    EXPECT_EQ(client.messages_on(msgc_fatal).size(), 1u);
}

TEST_F(SaveRoundTrip, ObjectRecordKeepsEveryFlagNameAndMonsterIdentity)
{
    save_roundtrip::start_game();
    obj *o = new_object(FIGURINE);
    o->cursed = o->unpaid = o->known = o->rknown = o->oerodeproof = o->obroken = 1;
    o->oeroded = 2;
    o->oeroded2 = 3;
    o->recharged = 5;
    o->greased = o->in_use = o->was_thrown = o->was_dropped = o->bypass = 1;
    o->corpsenm = 12;
    o->age = -5;
    const std::string name(62, 'n');  // the longest name an object takes
    // The size passed includes the terminator, 62 + 1 = 63. Both this call and the next hand back
    // the object to use from then on, so o is assigned again instead of kept.
    o = realloc_obj(o, 0, nullptr, int(name.size() + 1), name.c_str());
    o = obj_attach_mid(o, 4242);
    ASSERT_NE(o, nullptr);

    memfile mf;
    mnew(&mf, nullptr);
    save_obj(&mf, o);
    // Saving leaves the position after the record, so it is moved back to the start before
    // reading.
    mf.pos = 0;
    // Both results begin with values opposite to the expected ones, so the checks below fail if
    // restore_obj leaves them unwritten.
    bool has_contents = true;
    int8_t saved_where = -1;
    obj *back = restore_obj(&mf, &has_contents, &saved_where);
    EXPECT_FALSE(has_contents);
    EXPECT_EQ(saved_where, OBJ_FREE);
    EXPECT_EQ(back->where, OBJ_FREE);
    EXPECT_EQ(obj_name(back), name);
    EXPECT_EQ(back->oattached, ATTACHED_MONSTER_ID);
    uint32_t mid = 0;
    std::memcpy(&mid, obj_extra(back), sizeof mid);
    EXPECT_EQ(mid, 4242u);

    memfile again;
    mnew(&again, nullptr);
    save_obj(&again, back);
    // The lengths are compared first, so the byte comparison cannot pass on a shorter record that
    // merely begins in the same way.
    ASSERT_EQ(again.pos, mf.data_end);
    EXPECT_EQ(std::memcmp(again.buf.get(), mf.buf.get(), size_t(again.pos)), 0);
}

TEST_F(SaveRoundTrip, FiftyLevelsRoundTrip)
{
    save_roundtrip::start_game(50);
    // The object's kind, column and row all depend on the ledger, so neighbouring levels differ.
    // Ledger 21 gets an arrow in row 0 and ledger 50 a rock at column 50, row 8.
    for (int ledger = 1; ledger <= 50; ledger++)
        put(ledger % 2 ? ARROW : ROCK, ledger, ledger % map_rows, levels[ledger]);
    auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    for (int ledger = 1; ledger <= 50; ledger++)
        EXPECT_NE(levels[ledger], nullptr) << ledger;
}

TEST_F(SaveRoundTrip, EverySquareStateOfAGameLoads)
{
    // The flags each terrain is given in play, down column 1: every wall at its highest
    // mode and hardened, doors and secret doors in the states that share a wall's mode bits,
    // a drawbridge over each underside, every altar's god with both marks.
    struct square_state {
        schar typ;
        unsigned flags;
    };
    constexpr unsigned hard = wall_nondiggable | wall_nonpasswall;
    constexpr unsigned marks = altar_shrine_bit | altar_sanctum_bit;
    // clang-format off
    const square_state states[] = {
        {VWALL,     2 | hard},  {BLCORNER,  2 | hard},   {TUWALL,  3 | hard},    {CROSSWALL, 6 | hard},
        {DBWALL,    wall_nondiggable},                   {SDOOR,   D_CLOSED},    {SDOOR, 2 | D_LOCKED | D_TRAPPED},
        {DOOR,      D_BROKEN | D_LOCKED},                {DOOR,    D_CLOSED | D_TRAPPED},
        {DRAWBRIDGE_UP,   DB_WEST | DB_MOAT},  {DRAWBRIDGE_UP,   DB_LAVA},
        {DRAWBRIDGE_DOWN, DB_EAST | DB_ICE},   {DRAWBRIDGE_DOWN, DB_FLOOR},
        {ALTAR,     0 | marks}, {ALTAR,     1},          {ALTAR,   2 | marks},   {ALTAR,     4 | altar_shrine_bit},
    };
    // clang-format on
    static_assert(std::size(states) < map_rows);
    save_roundtrip::start_game();
    for (size_t y = 0; y < std::size(states); y++) {
        // Each state takes one row of column 1, starting at row 0. The static_assert above keeps
        // the table shorter than a column, so the index stays on the map.
        rm &sq = level->locations[1][y];
        sq.typ = states[y].typ;
        sq.flags = states[y].flags;
        sq.seenv = 0xFF;
    }
    auto shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second) << trouble_log();
    // Equal bytes alone would also hold if both saves dropped a flag, so the values in the
    // restored level are compared with the table as well.
    for (size_t y = 0; y < std::size(states); y++)
        EXPECT_EQ(level->locations[1][y].flags, states[y].flags) << "row " << y;
}

// A monster of the species on the hero's level at (10,10), with 5 hit points.
monst *monster_on_level(int pm)
{
    monst *mon = newmonst(MX_NONE, 0);
    mon->data = &mons[pm];
    mon->m_id = next_ident();
    mon->mhp = mon->mhpmax = 5;
    mon->dlevel = level;
    // The monster is put at the head of the level's list before it is placed on the map, because
    // both the list and the square have to know it. Its fixed square suits one monster in a game.
    mon->nmon = level->monlist;
    level->monlist = mon;
    place_monster(mon, 10, 10);
    return mon;
}

TEST_F(SaveRoundTrip, MonsterFindsItsWieldedWeaponAgain)
{
    save_roundtrip::start_game(1);
    monst *mon = monster_on_level(PM_GNOME_LORD);
    // The apple gives the monster more than one object, so the weapon has to be picked out by its
    // worn mark and not by being the sole thing carried.
    add_to_minv(mon, new_object(APPLE));
    obj *dagger = new_object(DAGGER);
    add_to_minv(mon, dagger);
    dagger->owornmask = slot_bit(os_wep);
    mon->mw = dagger;

    const save_roundtrip::snapshots shots = save_roundtrip::round_trip();
    EXPECT_EQ(shots.first, shots.second);
    // The round trip has replaced the game, so the pointers taken before it no longer belong to
    // it. The monster is looked up again from the level.
    monst *back = level->monlist;
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->mw, nullptr);
    EXPECT_EQ(back->mw->otyp, DAGGER);
    EXPECT_EQ(back->mw->ocarry, back);

    // A weapon mark with no object in the weapon slot is reported, and the load goes on.
    back->mw->owornmask = 0;
    ASSERT_TRUE(save_roundtrip::restore_bytes(save_roundtrip::save_bytes()));
    EXPECT_NE(trouble_log().find("bad monster weapon restore"), std::string::npos);
    EXPECT_EQ(level->monlist->mw, nullptr);
}

TEST_F(SaveRoundTrip, RestoredLevelStartsWithTheWholeMapFree)
{
    save_roundtrip::start_game(1);
    init_rect(rng_main);
    const zdrect room_area = {10, 5, 20, 10};
    // Cutting a room out of the free space leaves no rectangle as large as the map, which the null
    // result below confirms. Without this step the check after the restore would prove nothing.
    split_rects(get_rect(&room_area), &room_area);
    const zdrect whole_map = {0, 0, 78, 20};
    ASSERT_EQ(get_rect(&whole_map), nullptr);
    ASSERT_TRUE(save_roundtrip::restore_bytes(save_roundtrip::save_bytes()));
    // Only the whole map: taking it leaves nothing.
    zdrect *free_area = get_rect(&whole_map);
    ASSERT_NE(free_area, nullptr);
    // Removing the one rectangle found must empty the list. If pieces of the earlier split had
    // remained, rnd_rect would still return one of them.
    remove_rect(free_area);
    EXPECT_EQ(rnd_rect(), nullptr);
}

TEST_F(SaveRoundTrip, ForeignStampIsRefusedAndThePositionKept)
{
    save_roundtrip::start_game();
    auto bytes = save_roundtrip::save_bytes();
    bytes[0] = save_layout + 1;  // the incarnation's low byte: a later save layout
    memfile mf;
    mnew(&mf, nullptr);
    mwrite(&mf, bytes.data(), bytes.size());
    // Writing has moved the position to the end of the data. A refused restore must leave it
    // exactly there, so the caller sees the memfile as it was.
    int32_t pos = mf.pos;
    EXPECT_FALSE(dorecover(&mf));
    EXPECT_EQ(mf.pos, pos);
}

TEST_F(SaveRoundTrip, FreeingTheGameLeavesNothing)
{
    build_state();
    ASSERT_TRUE(save_roundtrip::restore_bytes(save_roundtrip::save_bytes()));
    freedynamicdata();
    for (struct level *lev : levels)
        EXPECT_EQ(lev, nullptr);
    EXPECT_EQ(invent, nullptr);
    EXPECT_EQ(u.magicchestobjs, nullptr);
    EXPECT_EQ(level, nullptr);
    // Freeing must reach the lists that belong to no level as well: the inventory, the magic chest
    // and the floating objects. The table of object types goes too, so no type can be looked up
    // until a new game starts.
    EXPECT_EQ(turnstate.floating_objects, nullptr);
    EXPECT_EQ(objects, nullptr);
}

TEST_F(SaveRoundTrip, ObjectsLeftInUseAreUsedUpAndReported)
{
    save_roundtrip::start_game();
    // The apple is carried first and so sits behind the pear. Using it up must take it from the
    // end of the list and leave the pear with no successor.
    carry(APPLE, 'a')->in_use = 1;
    carry(PEAR, 'b');
    inven_inuse(true);
    ASSERT_NE(invent, nullptr);
    EXPECT_EQ(invent->otyp, PEAR);
    EXPECT_EQ(invent->nobj, nullptr);
    EXPECT_EQ(trouble_log().find("inuse"), std::string::npos);

    // The same state gives a report when the argument is false, while with true above the object
    // was used up without one.
    carry(APPLE, 'c')->in_use = 1;
    inven_inuse(false);
    EXPECT_NE(trouble_log().find("inuse was set in neutral turnstate"), std::string::npos);
}

// ---- Damaged records: a snapshot patched at a tagged position must end in the panic that
// names what was read.

int32_t tag_position(const memfile &mf, memfile_tagtype type, int32_t data)
{
    // The first tag with this type and data wins. The data tells apart records of the same kind,
    // such as a ledger for a level part or an identity for an object.
    for (const memfile_tag &tag : mf.tag_list)
        if (tag.tagtype == type && tag.tagdata == data)
            return tag.pos;
    // A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
    // the test goes on with position 0.
    ADD_FAILURE() << "no tag " << type << " " << data;
    return 0;
}

struct damage_case {
    const char *name;
    memfile_tagtype tag;
    // This is a function and not a number because the table exists before any game does, and an
    // object's identity is known only once build_state has run.
    int32_t (*tag_data)();  // which record of that kind
    int offset;             // bytes after the tag
    // The bytes overwrite as many bytes already in the snapshot, so the length stays the same and
    // the records behind keep their places.
    std::vector<uint8_t> patch;
    const char *panic_text;
};

int32_t ledger_one() { return 1; }
int32_t zero() { return 0; }
// Under the boulder in the pile at (5, 5) lies the dagger. It is read from the live game, so it
// has to be asked for before the patched bytes are restored.
int32_t dagger_id() { return int32_t(level->objects[5][5]->nexthere->o_id); }
// A trap's tag packs the ledger, column and row as 1 + 256 * x + 65536 * y. The portal at (4, 3)
// gives 197633, and the pit at (5, 4) below gives 263425.
int32_t first_trap() { return 1 + 256 * 4 + 65536 * 3; }
int32_t second_trap() { return 1 + 256 * 5 + 65536 * 4; }

// A byte of the square at (1, 1), which build_state leaves as plain rock.
constexpr int square_byte(int byte) { return (1 * map_rows + 1) * 8 + byte; }
// The terrain, seen directions and square word of that square with flags set.
std::vector<uint8_t> square_with_flags(schar typ, unsigned flags)
{
    // These are bytes 4 to 7 of the square. The flags take the top five bits of the last byte,
    // hence the shift by 3, which also clears the three bits below them. Flags of 3 are stored as
    // 24.
    return {uint8_t(typ), 0xFF, 0, uint8_t(flags << 3)};
}

// Remembered things are packed across bytes: for the object, 0xA8 and 0x0D form 0x0DA8 = 3496, and
// shifted right by 3 that is 437. The trap's 0x0320 shifted by 5 is 25, and the species' 0x067C
// shifted by 2 is 415. Positions appear in the panic as x + 256 * y, so -1, -1 reads -257 and
// column 79, row 3 reads 847. Offsets follow the record layout, so moving a field means changing
// them here too.
const damage_case damage_cases[] = {
    {"object type", MTAG_OBJ, dagger_id, 36, {0xE7, 0x03}, "Damaged game record: object type"},
    {"object chain", MTAG_OBJ, dagger_id, 44, {OBJ_INVENT}, "Damaged game record: object chain"},
    {"object quantity", MTAG_OBJ, dagger_id, 12, {0, 0, 0, 0}, "Damaged game record: object quantity (0)"},
    {"duplicate identity", MTAG_OBJ, dagger_id, 4, {2, 0, 0, 0}, "Damaged game record: object identity (2)"},
    {"room count", MTAG_ROOMS, ledger_one, 0, {41, 0, 0, 0}, "Damaged game record: room count (41)"},
    {"terrain", MTAG_LOCATIONS, ledger_one, 4, {39}, "Damaged game record: terrain (39)"},
    {"straight wall mode", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(VWALL, 3), "Damaged game record: wall mode (3)"},
    {"corner mode", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(BRCORNER, wall_nondiggable | 3), "Damaged game record: wall mode (3)"},
    {"T wall mode", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(TDWALL, 4), "Damaged game record: wall mode (4)"},
    {"cross wall mode", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(CROSSWALL, 7), "Damaged game record: wall mode (7)"},
    {"drawbridge underside", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(DRAWBRIDGE_UP, DB_LAVA | DB_ICE), "Damaged game record: what lies under a drawbridge (12)"},
    {"lowered drawbridge underside", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(DRAWBRIDGE_DOWN, DB_UNDER), "Damaged game record: what lies under a drawbridge (28)"},
    {"altar god", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(ALTAR, 3), "Damaged game record: altar's god (3)"},
    {"altar god beside its marks", MTAG_LOCATIONS, ledger_one, square_byte(4), square_with_flags(ALTAR, altar_shrine_bit | 6), "Damaged game record: altar's god (6)"},
    {"remembered background", MTAG_LOCATIONS, ledger_one, square_byte(3), {58 << 2}, "Damaged game record: remembered background (58)"},
    {"remembered trap", MTAG_LOCATIONS, ledger_one, square_byte(2), {0x20, 0x03}, "Damaged game record: remembered trap (25)"},
    {"remembered object", MTAG_LOCATIONS, ledger_one, square_byte(1), {0xA8, 0x0D}, "Damaged game record: remembered object (437)"},
    {"remembered species", MTAG_LOCATIONS, ledger_one, square_byte(0), {0x7C, 0x06}, "Damaged game record: remembered species (415)"},
    {"trap kind", MTAG_TRAP, first_trap, 6, {0, 0}, "Damaged game record: trap kind (0)"},
    {"rolling boulder without a start", MTAG_TRAP, second_trap, 6, {0x00, ROLLING_BOULDER_TRAP << 3}, "Damaged game record: rolling boulder's start (-257)"},
    {"rolling boulder off the map", MTAG_TRAP, second_trap, 4, {7, 3, 0x00, ROLLING_BOULDER_TRAP << 3, map_cols, 3}, "Damaged game record: rolling boulder's far end (847)"},
    {"portal into another dungeon", MTAG_TRAP, first_trap, 2, {1, 1}, "Damaged game record: portal's destination (1)"},
    {"portal below the dungeon", MTAG_TRAP, first_trap, 3, {4}, "Damaged game record: portal's destination (4)"},
    {"branch stairs below the dungeon", MTAG_STAIRWAYS, ledger_one, 4 * 5 + 3, {4}, "Damaged game record: branch stairs' destination (4)"},
    {"level flag without a flag", MTAG_LFLAGS, ledger_one, 0, {0x01}, "Damaged game record: level flags"},
    {"unset destination with a level", MTAG_TRAP, first_trap, 2, {0xFF, 3}, "Damaged game record: level number (3)"},
    {"hero position", MTAG_YOU, zero, 220, {90}, "Damaged game record: hero position"},
    {"noise distance", MTAG_YOU, zero, 250, {2}, "Damaged game record: distance of the last noise (2)"},
    {"deserted shops", MTAG_YOU, zero, 259, {1, 1, 1, 1, 1}, "Damaged game record: deserted shops (5)"},
};

// The test library picks this up by its name and prints the case's name. Otherwise it would print
// the raw bytes of the struct.
void PrintTo(const damage_case &c, std::ostream *out) { *out << c.name; }

class SaveDamage : public SaveRoundTrip, public ::testing::WithParamInterface<damage_case> {};

TEST_P(SaveDamage, PatchedSnapshotEndsInTheDamagedRecordPanic)
{
    const damage_case &c = GetParam();
    build_state();
    memfile mf;
    mnew(&mf, nullptr);
    savegame(&mf);
    // The position is worked out while the game that was saved is still in place, since tag_data
    // may read from it. The restore comes later and replaces that game.
    int32_t at = tag_position(mf, c.tag, c.tag_data()) + c.offset;
    std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
    // The patch is copied without a bounds check, so a case's offset and patch must fit inside the
    // snapshot.
    std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + at);
    EXPECT_TRUE(panics_with([&] { save_roundtrip::restore_bytes(bytes); }, c.panic_text))
        << trouble_log();
}

INSTANTIATE_TEST_SUITE_P(Records, SaveDamage, ::testing::ValuesIn(damage_cases),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             // Test names allow letters, digits and underscores, so spaces are
                             // replaced. Names in the table must otherwise keep to those
                             // characters and be unique.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(SaveRoundTrip, TruncatedSnapshotFailsToRead)
{
    build_state();
    auto bytes = save_roundtrip::save_bytes();
    // Cutting the data in half ends it before the records are complete, so the failure comes from
    // running out of bytes and not from a bad value.
    bytes.resize(bytes.size() / 2);
    EXPECT_TRUE(panics_with([&] { save_roundtrip::restore_bytes(bytes); },
                            "Error reading game data."));
}

// The snapshot ends with the line a later line told once is compared with: its length, then
// its text. None is held here, so the snapshot ends with a length of 0.
TEST_F(SaveRoundTrip, ADamagedLineToRepeatIsRefused)
{
    build_state();
    // With no line held, the last four bytes are a length of 0, which the assertion below makes
    // sure of. The cases can then replace exactly those bytes with a tail of their own.
    forget_line_to_repeat();
    const std::vector<uint8_t> saved = save_roundtrip::save_bytes();
    ASSERT_EQ(std::vector<uint8_t>(saved.end() - 4, saved.end()), std::vector<uint8_t>(4, 0));
    struct line_case {
        const char *name;
        std::vector<uint8_t> tail;  // in place of the length of 0
        const char *panic_text;
    };
    // Lengths are stored with the low byte first, so 0, 1, 0, 0 is 256. The second case announces
    // 2 characters and supplies 1, and the third has the right length but a zero byte inside the
    // text.
    const line_case cases[] = {
        {"longer than a line", {0, 1, 0, 0}, "Damaged game record: length of the line shown once (256)"},
        {"beyond the data", {2, 0, 0, 0, 'A'}, "Damaged game record: length of the line shown once (2)"},
        {"a terminator inside", {3, 0, 0, 0, 'A', 0, 'B'}, "Damaged game record: line shown once (3)"},
    };
    for (const line_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes(saved.begin(), saved.end() - 4);
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        EXPECT_TRUE(panics_with([&] { save_roundtrip::restore_bytes(bytes); }, c.panic_text))
            << trouble_log();
    }
}

TEST_F(SaveRoundTrip, RestoringIntoAFilledLedgerSlotPanics)
{
    save_roundtrip::start_game(2);
    memfile mf;
    mnew(&mf, nullptr);
    savelev(&mf, 2);
    // Saving leaves the level in its slot, so reading the same record back as ledger 2 finds the
    // slot taken. The restore must stop there instead of replacing a live level.
    mf.pos = 0;
    EXPECT_TRUE(panics_with([&] { getlev(&mf, 2, false, 0, written_record_layout); },
                            "Unsupported: trying to restore level 2 which already exists."));
}

TEST_F(SaveRoundTrip, ATimerOrALightItsOwnerCannotHoldIsRefused)
{
    struct owner_case {
        const char *name;
        // The lambdas capture nothing and so convert to plain function pointers. They work on
        // global state and on the lamp passed in.
        void (*make)(obj *lamp);
        const char *panic_text;
    };
    // clang-format off
    const owner_case cases[] = {
        {"a timer of no object, whose function takes one",
         [](obj *) { start_timer(level, 10, TIMER_LEVEL, ROT_CORPSE, reinterpret_cast<void *>(7)); },
         "Damaged game record: timer kind (0)"},
        {"the light of a lamp that is not lit",
         [](obj *lamp) { new_light_source(level, 5, 5, 2, LS_OBJECT, lamp); },
         "Damaged game record: light of an unlit object"},
    };
    // clang-format on
    for (const owner_case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new game starts for each case, because the one before ended in a panic partway through
        // a restore.
        save_roundtrip::start_game();
        c.make(put(OIL_LAMP, 5, 5));
        const auto bytes = save_roundtrip::save_bytes();
        EXPECT_TRUE(panics_with([&] { save_roundtrip::restore_bytes(bytes); }, c.panic_text))
            << trouble_log();
    }
}

// Links between records that each record alone cannot show: a restored game checks them as a
// bones level does, and a mismatch is the damaged-record panic, not an internal error later.
TEST_F(SaveRoundTrip, LinksTheRecordsDoNotBearOutAreDamage)
{
    struct link_case {
        const char *name;
        // The pet and the leash are there in each case, but untied. A case that needs neither
        // ignores them, and one about a leash sets either side of the tie, or both.
        void (*make)(monst *pet, obj *leash);
        const char *panic_text;  // none for a game whose links hold
    };
    // clang-format off
    const link_case cases[] = {
        {"a leashed pet held by the hero's leash",
         [](monst *pet, obj *leash) { pet->mleashed = 1, leash->leashmon = int32_t(pet->m_id); },
         nullptr},
        {"a timer count without its timer",
         [](monst *, obj *) { put(LONG_SWORD, 6, 6)->timed = 1; },
         "Damaged game record: object's timer count (0)"},
        {"a worm number without its body",
         [](monst *pet, obj *) { pet->wormno = 5; },
         "Damaged game record: monster's worm without its body (5)"},
        {"a leashed monster without a leash",
         [](monst *pet, obj *) { pet->mleashed = 1; },
         "Damaged game record: leashed monster and its leash"},
        {"a leash tied to a monster that is not leashed",
         [](monst *pet, obj *leash) { leash->leashmon = int32_t(pet->m_id); },
         "Damaged game record: leashed monster and its leash"},
        {"a leash tied to no monster of the level",
         [](monst *, obj *leash) { leash->leashmon = 4321; },
         "Damaged game record: leash tied to no leashed monster (4321)"},
        {"worn bits on the floor",
         [](monst *, obj *) { put(LONG_SWORD, 6, 6)->owornmask = slot_bit(os_wep); },
         "Damaged game record: worn bits of an object nobody carries"},
        {"a lit object on a bill", [](monst *, obj *) { on_bill(OIL_LAMP)->lamplit = 1; },
         "Damaged game record: billed object lit or timed"},
        {"a timer count on a bill", [](monst *, obj *) { on_bill(EGG)->timed = 1; },
         "Damaged game record: billed object lit or timed"},
        // The second level has no object of its own, so its timer is relinked to the first
        // level's egg. The egg names the timer's level as its own, so that freeing the state
        // built here finds the timer.
        {"a timer of one level naming an object of another",
         [](monst *, obj *) {
             obj *egg = put(EGG, 6, 6);
             egg->olev = levels[2];
             start_timer(levels[2], 50, TIMER_OBJECT, HATCH_EGG, egg);
         },
         "Damaged game record: timer of an object off its level"},
        {"an engulfed hero that nothing holds",
         [](monst *, obj *) { u.uswallow = 1; },
         "Damaged game record: engulfed hero without its engulfer (0)"},
        {"a steed of the hero's level", [](monst *pet, obj *) { u.usteed = pet; }, nullptr},
        {"a steed the hero's level does not hold",
         [](monst *, obj *) { u.usteed = away_monster(); },
         "Damaged game record: hero's steed (4321)"},
        {"a holder the hero's level does not hold",
         [](monst *, obj *) { u.ustuck = away_monster(); },
         "Damaged game record: monster holding the hero (4321)"},
        {"a hero in the pit on its square",
         [](monst *, obj *) { hold_hero(UTT_PIT, SPIKED_PIT); },
         nullptr},
        {"a hero stuck in the floor", [](monst *, obj *) { hold_hero(UTT_IN_FLOOR, NO_TRAP); },
         nullptr},
        {"a hero in a bear trap that is not there",
         [](monst *, obj *) { hold_hero(UTT_BEAR_TRAP, NO_TRAP); },
         "Damaged game record: hero held by nothing on its square (0)"},
        {"a hero in a pit that is a web", [](monst *, obj *) { hold_hero(UTT_PIT, WEB); },
         "Damaged game record: hero held by nothing on its square (1)"},
        {"a hero in lava on the floor", [](monst *, obj *) { hold_hero(UTT_LAVA, NO_TRAP); },
         "Damaged game record: hero held by nothing on its square (3)"},
        {"a hero in the shop of the level",
         [](monst *, obj *) { u.ushops[0] = char(one_room(RTYPE_SHOP + 2)); },
         nullptr},
        {"a hero in a shop that is an ordinary room",
         [](monst *, obj *) { u.ushops[0] = char(one_room(RTYPE_ORDINARY)); },
         "Damaged game record: hero's shop that is no shop (3)"},
        {"a hero out of shops, who stood in two on the level she left",
         [](monst *, obj *) { u.ushops[1] = char(one_room(RTYPE_ORDINARY)); },
         nullptr},
        {"a hero in two shops, the second an ordinary room",
         [](monst *, obj *) {
             // The first entry names a real shop, number 3, so the 4 in the panic shows that the
             // check goes on to the second entry. In the case before, the first entry is not set,
             // and the second is not held against the hero.
             u.ushops[0] = char(one_room(RTYPE_SHOP));
             u.ushops[1] = char(4);
         },
         "Damaged game record: hero's shop that is no shop (4)"},
    };
    // clang-format on
    for (const link_case &c : cases) {
        SCOPED_TRACE(c.name);
        save_roundtrip::start_game(2);
        monst *pet = monster_on_level(PM_JACKAL);
        // The leash is carried before the case runs, so it is at the head of the inventory and
        // belongs to the game that gets saved.
        c.make(pet, carry(LEASH, 'a'));
        const auto bytes = save_roundtrip::save_bytes();
        // Cases without a text must load. They guard against a check so strict that it refuses
        // links which do hold.
        if (c.panic_text)
            EXPECT_TRUE(panics_with([&] { save_roundtrip::restore_bytes(bytes); }, c.panic_text))
                << trouble_log();
        else
            EXPECT_TRUE(save_roundtrip::restore_bytes(bytes)) << trouble_log();
    }
    // The last cases may leave the hero linked to a monster, possibly the static one that belongs
    // to no level. The links are cleared before teardown frees the game.
    u.uswallow = 0;
    u.usteed = u.ustuck = nullptr;
}

// ---- Exact forms

TEST_F(SaveRoundTrip, LevelRecordFoldsDoorMemoryAndSavesAMissingStairAsZero)
{
    save_roundtrip::start_game();
    rm &door = level->locations[9][4];
    door.mem_bg = 24;
    door.mem_door_l = door.mem_door_t = 1;
    memfile mf;
    mnew(&mf, nullptr);
    savelev(&mf, 1);
    const uint8_t *bytes = mf.buf.get();
    int32_t squares = tag_position(mf, MTAG_LOCATIONS, 1);
    // Squares are stored column by column, 8 bytes each. The door at (9, 4) is number 9 * 21 + 4 =
    // 193, so its bytes start 1544 after the tag.
    int32_t word_at = squares + (9 * map_rows + 4) * 8;
    // The remembered background fills the top six bits of the fourth byte, so shifting by 2 drops
    // the lowest bits of the trap field.
    EXPECT_EQ(bytes[word_at + 3] >> 2, 54);
    int32_t stairs = tag_position(mf, MTAG_STAIRWAYS, 1);
    EXPECT_EQ(bytes[stairs], 0);  // the missing up stairs: (0, 0)
    EXPECT_EQ(bytes[stairs + 1], 0);
}

TEST(SaveForms, EverySquareFieldLandsOnItsOwnBitsWhateverTheSquareBeforeIt)
{
    // Down one column in save order, so that each square follows one that differs from it
    // in a single field, or in none; the top door bit comes after the same door without it.
    struct square_case {
        void (*set)(rm &);
        // This is the whole square as one 64-bit number. Comparing all of it also catches a field
        // that spills into its neighbours' bits.
        uint64_t saved;
    };
    // clang-format off
    const square_case cases[] = {
        {[](rm &sq) { sq.mem_bg = 63; },        uint64_t{63} << 26},
        {[](rm &sq) { sq.mem_trap = 31; },      uint64_t{31} << 21},
        {[](rm &sq) { sq.mem_obj = 1023; },     uint64_t{1023} << 11},
        {[](rm &sq) { sq.mem_obj = 1023; },     uint64_t{1023} << 11},
        {[](rm &sq) { sq.mem_obj_mn = 511; },   uint64_t{511} << 2},
        {[](rm &sq) { sq.mem_invis = 1; },      uint64_t{1} << 1},
        {[](rm &sq) { sq.mem_stepped = 1; },    uint64_t{1}},
        {[](rm &sq) { sq.typ = DOOR; },         uint64_t{DOOR} << 32},
        {[](rm &sq) { sq.seenv = 0xFF; },       uint64_t{0xFF} << 40},
        {[](rm &sq) { sq.flags = 31; },         uint64_t{31} << 59},
        {[](rm &sq) { sq.horizontal = 1; },     uint64_t{1} << 58},
        {[](rm &sq) { sq.lit = 1; },            uint64_t{1} << 57},
        {[](rm &sq) { sq.waslit = 1; },         uint64_t{1} << 56},
        {[](rm &sq) { sq.roomno = 63; },        uint64_t{63} << 50},
        {[](rm &sq) { sq.edge = 1; },           uint64_t{1} << 49},
        {[](rm &sq) { sq.mem_bg = 22; },        uint64_t{22} << 26},
        {[](rm &sq) { sq.mem_bg = 22; sq.mem_door_t = 1; }, uint64_t{47} << 26},
        {[](rm &) {},                           0},
    };
    // clang-format on
    struct level *lev = alloc_level(nullptr);
    lev->z = {0, 1};
    for (size_t y = 0; y < std::size(cases); y++)
        cases[y].set(lev->locations[1][y]);
    // The level goes into its ledger slot because savelev is given a ledger number and not a
    // pointer.
    levels[1] = lev;
    memfile mf;
    mnew(&mf, nullptr);
    savelev(&mf, 1);
    // Column 0 comes first with 21 squares of 8 bytes, so column 1 starts 168 bytes after the tag.
    const uint8_t *column = mf.buf.get() + tag_position(mf, MTAG_LOCATIONS, 1) + map_rows * 8;
    for (size_t y = 0; y < std::size(cases); y++) {
        uint64_t saved = 0;
        // The number is put together from its lowest byte up, so the comparison does not depend on
        // the byte order of the machine.
        for (int i = 0; i < 8; i++)
            saved |= uint64_t(column[8 * y + size_t(i)]) << (8 * i);
        EXPECT_EQ(saved, cases[y].saved) << "row " << y;
    }
    // These tests have no fixture to free a game. The slot is emptied here, or a later restore
    // into ledger 1 would find it filled.
    freelev(1);
}

TEST(SaveForms, DoorMemoryFoldsForEachDoorBackgroundAndBitPair)
{
    struct fold_case { uint32_t bg; bool left, top; uint32_t saved; };
    // A door background with a bit set becomes 46 + 3 * (background - 22), plus 0 for left, 1 for
    // top or 2 for both. Background 23 with both gives 46 + 3 + 2 = 51, and 25 with both gives 57.
    // Without a bit, 24 stays 24. Background 19 is no door, so its bits are dropped and it stays
    // 19.
    const fold_case cases[] = {{22, true, false, 46}, {22, false, true, 47}, {23, true, true, 51},
                               {25, true, true, 57},  {24, false, false, 24}, {19, true, true, 19}};
    for (const fold_case &c : cases) {
        SCOPED_TRACE(c.saved);
        struct level *lev = alloc_level(nullptr);
        lev->z = {0, 1};
        rm &sq = lev->locations[1][1];
        sq.mem_bg = c.bg;
        sq.mem_door_l = c.left;
        sq.mem_door_t = c.top;
        memfile mf;
        mnew(&mf, nullptr);
        levels[1] = lev;
        savelev(&mf, 1);
        int32_t word_at = tag_position(mf, MTAG_LOCATIONS, 1) + (1 * map_rows + 1) * 8;
        EXPECT_EQ(mf.buf.get()[word_at + 3] >> 2, int(c.saved));
        freelev(1);
    }
}

}  // namespace
