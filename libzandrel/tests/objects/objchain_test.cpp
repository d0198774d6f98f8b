// The object chains: identities, piles under boulders, moves between chains with their links,
// weights of nested containers, replacing and attaching, and the panics of misuse.

#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "do_name.h"
#include "game_free.h"
#include "gamestate.h"
#include "level_types.h"
#include "memfile_fixture.h"
#include "mon.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "permonst.h"
#include "save.h"
#include "save_roundtrip.h"

namespace {

using save_roundtrip::new_object;

// Drives the functions that link objects into floor, container, monster and buried chains, and
// reads the links back field by field. An object must be free before it enters a chain, and
// extracting it makes it free again; the last test breaks this rule on purpose and expects a
// panic. Tests share the current level and the floating_objects list, so the fixture starts a game
// before each test and frees its data afterwards.
class ObjChain : public memfile_fixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the game starts and torn down after the game data is
        // freed, so the game lives wholly inside it.
        memfile_fixture::SetUp();
        save_roundtrip::start_game();
    }
    void TearDown() override
    {
        freedynamicdata();
        memfile_fixture::TearDown();
    }
    // The default square is the same for each call, so successive calls build one pile at 5,5 with
    // the newest object on top, unless a boulder is there.
    static obj *put(int otyp, int x = 5, int y = 5)
    {
        obj *o = new_object(otyp);
        place_object(o, level, x, y);
        return o;
    }
};

TEST_F(ObjChain, IdentitiesCountUpAndWrapToTwo)
{
    // The old value is handed out and the counter moves on: 7 is returned and 8 is stored.
    flags.ident = 7;
    EXPECT_EQ(next_ident(), 7u);
    EXPECT_EQ(flags.ident, 8u);
    // At the top of the 32-bit range the counter restarts: 2 is returned and 3 stored, so 0 and 1
    // are not handed out after the wrap.
    flags.ident = 0xFFFFFFFF;
    EXPECT_EQ(next_ident(), 2u);
    EXPECT_EQ(flags.ident, 3u);
}

TEST_F(ObjChain, ObjectPlacedOnABoulderLiesUnderIt)
{
    obj *rock = put(ROCK);
    obj *boulder = put(BOULDER);
    // The arrow goes in beneath the boulder already on top, so the pile reads boulder, arrow,
    // rock, although the arrow was placed last.
    obj *arrow = put(ARROW);
    EXPECT_EQ(level->objects[5][5], boulder);
    EXPECT_EQ(boulder->nexthere, arrow);
    EXPECT_EQ(arrow->nexthere, rock);
    EXPECT_EQ(level->objlist, arrow);  // the level list takes the newest first
    EXPECT_EQ(arrow->where, OBJ_FLOOR);
    EXPECT_EQ(arrow->olev, level);
    EXPECT_EQ(arrow->ox, 5);

    // Taking the boulder out must pass the head of the pile to the arrow and put the boulder on
    // the list of free objects.
    obj_extract_self(boulder);
    EXPECT_EQ(level->objects[5][5], arrow);
    EXPECT_EQ(boulder->where, OBJ_FREE);
    EXPECT_EQ(turnstate.floating_objects, boulder);
}

TEST_F(ObjChain, EachChainLinksItsObjectAndExtractingFreesIt)
{
    obj *bag = new_object(SACK);
    obj *gem = new_object(RUBY);
    EXPECT_EQ(add_to_container(bag, gem), gem);
    EXPECT_EQ(gem->where, OBJ_CONTAINED);
    EXPECT_EQ(gem->ocontainer, bag);
    EXPECT_EQ(bag->cobj, gem);

    monst *mon = newmonst(MX_NONE, 0);
    obj *dart = new_object(DART);
    EXPECT_EQ(add_to_minv(mon, dart), 0);
    EXPECT_EQ(dart->where, OBJ_MINVENT);
    EXPECT_EQ(dart->ocarry, mon);

    obj *rock = new_object(ROCK);
    // The buried list belongs to a level, and add_to_buried learns which one from olev.
    rock->olev = level;
    add_to_buried(rock);
    EXPECT_EQ(level->buriedobjlist, rock);
    EXPECT_EQ(rock->where, OBJ_BURIED);

    // Extraction has to come first, because dealloc_obj panics on an object that is still in a
    // chain.
    for (obj *o : {gem, dart, rock}) {
        obj_extract_self(o);
        EXPECT_EQ(o->where, OBJ_FREE);
        dealloc_obj(o);
    }
    // The three heads must be null again before the bag and the monster go, or they would still
    // point at freed objects.
    EXPECT_EQ(bag->cobj, nullptr);
    EXPECT_EQ(mon->minvent, nullptr);
    EXPECT_EQ(level->buriedobjlist, nullptr);
    dealloc_obj(bag);
    dealloc_monst(mon);
}

TEST_F(ObjChain, TakingFromABagInABoxReweighsBoth)
{
    obj *box = put(LARGE_BOX);
    obj *bag = add_to_container(box, new_object(SACK));
    obj *apples = add_to_container(bag, new_object(APPLE, 4));
    // The false weights prove a recalculation. Taking out the apples must correct the sack first
    // and then the box holding it, leaving the box at its own weight plus that of the empty sack.
    bag->owt = 999;
    box->owt = 999;
    obj_extract_self(apples);
    EXPECT_EQ(bag->owt, uint32_t(objects[SACK].oc_weight));
    EXPECT_EQ(box->owt, uint32_t(objects[LARGE_BOX].oc_weight + objects[SACK].oc_weight));
    dealloc_obj(apples);
}

TEST_F(ObjChain, ReplacingTakesTheOldObjectsPlaceAndFrees)
{
    obj *first = put(ROCK);
    obj *second = put(ARROW);
    obj *fresh = new_object(DAGGER);
    // The arrow lies on top of the rock, so the dagger must take over both its links: head of the
    // pile, with the rock next, and head of the level's list.
    replace_object(second, fresh);
    EXPECT_EQ(level->objects[5][5], fresh);
    EXPECT_EQ(fresh->nexthere, first);
    EXPECT_EQ(level->objlist, fresh);
    EXPECT_EQ(fresh->where, OBJ_FLOOR);
    EXPECT_EQ(second->where, OBJ_FREE);

    obj *loose = new_object(APPLE);
    obj *other = new_object(PEAR);
    replace_object(loose, other);  // a free object: nothing changes
    EXPECT_EQ(loose->where, OBJ_FREE);
    EXPECT_EQ(other->where, OBJ_FREE);
    EXPECT_EQ(turnstate.floating_objects, other);
}

TEST_F(ObjChain, AttachingAMonsterIdentityKeepsTheNameAndPlace)
{
    obj *statue = put(STATUE);
    // The length 6 is the five letters of the name plus the terminating null. The returned pointer
    // is used from here on, since reallocating may give a different object.
    obj *named = realloc_obj(statue, 0, nullptr, 6, "Hilda");
    obj *attached = obj_attach_mid(named, 77);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(level->objects[5][5], attached);
    EXPECT_STREQ(obj_name(attached), "Hilda");
    EXPECT_EQ(attached->oattached, ATTACHED_MONSTER_ID);
    uint32_t mid = 0;
    // Copying the bytes avoids reading an integer through a pointer that may not be aligned for
    // one.
    std::memcpy(&mid, obj_extra(attached), sizeof mid);
    EXPECT_EQ(mid, 77u);
    // An identity of 0 is refused with null. The second check shows that an attached identity does
    // not count as a full monster record.
    EXPECT_EQ(obj_attach_mid(attached, 0), nullptr);
    EXPECT_EQ(get_mtraits(attached, false), nullptr);
}

// One wrong call with the panic text it must end in. The call is stored as a function so that it
// runs only inside panics_with.
struct misuse_case {
    const char *name;
    std::function<void()> action;
    const char *panic_text;
};

TEST_F(ObjChain, MisuseEndsInTheChainPanics)
{
    // put leaves its object on the floor and new_object leaves it free, so choosing between them
    // is what breaks each function's precondition. The last case needs a where value outside the
    // known chains, hence NOBJ_STATES.
    const misuse_case cases[] = {
        {"place twice", [] { place_object(put(ROCK), level, 3, 3); }, "place_object: obj not free"},
        {"bad position", [] { place_object(new_object(ROCK), level, 79, 3); },
         "placing object at bad position"},
        {"remove free", [] { remove_object(new_object(ROCK)); }, "remove_object: obj not on floor"},
        {"minv not free", [] { add_to_minv(&youmonst, put(ROCK)); }, "add_to_minv: obj not free"},
        {"container not free", [] { add_to_container(new_object(SACK), put(ROCK)); },
         "add_to_container: obj not free"},
        {"bury not free", [] { add_to_buried(put(ROCK)); }, "add_to_buried: obj not free"},
        {"dealloc not free", [] { dealloc_obj(put(ROCK)); }, "dealloc_obj: obj not free"},
        {"bad chain", [] { obj *o = put(ROCK); o->where = NOBJ_STATES; obj_extract_self(o); },
         "obj_extract_self"},
    };
    for (const misuse_case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(panics_with(c.action, c.panic_text));
        // A panic cuts the action short and leaves its objects behind, so the next case begins
        // with a newly started game.
        save_roundtrip::start_game();
    }
}

}  // namespace
