// Where an object is: the search by identity on one level, and the climb out of nested
// containers to the outermost object and its carrier.

#include <gtest/gtest.h>

#include "gamestate.h"
#include "invent.h"
#include "monst_types.h"
#include "obj_location.h"
#include "objchain.h"
#include "object_fixture.h"
#include "permonst.h"

namespace {

using save_roundtrip::new_object;

// Puts objects on a second level's floor, underground, in a dog's pack, inside containers and in
// the hero's pack, then checks what the lookups say about them. Searches go by o_id, so the
// pointer returned must be the very object that was placed. The climb follows containers outward
// and reports through its return value and two output pointers. The fixture adds only a helper for
// filling containers; game and creatures come from object_fixture.
class ObjLocation : public object_fixture {
protected:
    // otyp inside the given container, which is returned.
    static obj *holding(obj *container, int otyp)
    {
        // The result is the object put in, not the container, so calls nest: holding(holding(sack,
        // LARGE_BOX), RUBY) gives a ruby in a box in the sack.
        return add_to_container(container, new_object(otyp));
    }
};

TEST_F(ObjLocation, SearchByIdentityOnOneLevelLooksOnItsFloorBuriedAndPacksOnly)
{
    struct level *other = levels[2];
    obj *box = new_object(LARGE_BOX);
    place_object(box, other, 3, 3);
    obj *in_box = holding(box, RUBY);
    obj *buried = new_object(ROCK);
    // add_to_buried takes no level, so olev must name the right one before the call.
    buried->olev = other;
    add_to_buried(buried);
    obj *sack = new_object(SACK);
    add_to_minv(creature(PM_DOG, other, 7, 7), sack);
    obj *in_pack = holding(sack, DART);
    obj *carried = addinv(new_object(DAGGER));

    // The level search must find contained objects too, while the search without a level must
    // reach a level that is not the current one.
    for (const obj *o : {box, in_box, buried, sack, in_pack}) {
        SCOPED_TRACE(o->otyp);
        EXPECT_EQ(find_oid_lev(other, o->o_id), o);
        EXPECT_EQ(find_oid_lev(level, o->o_id), nullptr) << "another level's object";
        EXPECT_EQ(find_oid(o->o_id), o);
    }
    EXPECT_EQ(find_oid_lev(level, carried->o_id), nullptr) << "the hero's pack is no level's";
    EXPECT_EQ(find_oid(carried->o_id), carried);
}

TEST_F(ObjLocation, ContainerLocationClimbsToTheOutermostObjectAndItsCarrier)
{
    monst *dog = creature(PM_DOG, level, 10, 10);
    obj *sack = new_object(SACK);
    add_to_minv(dog, sack);
    obj *gem_in_box_in_sack = holding(holding(sack, LARGE_BOX), RUBY);
    obj *chest = new_object(CHEST);
    place_object(chest, level, 4, 4);
    obj *gem_in_chest = holding(chest, EMERALD);
    obj *dart = new_object(DART);
    add_to_minv(dog, dart);

    // nesting counts the containers around the object, not its carrier: the ruby in the box in the
    // sack gives 2, the dart held directly by the dog gives 0.
    const struct {
        const char *what;
        const obj *o;
        const monst *carrier;
        int loc, nesting;
    } cases[] = {
        {"two containers deep in a pack", gem_in_box_in_sack, dog, OBJ_MINVENT, 2},
        {"in a chest on the floor", gem_in_chest, nullptr, OBJ_FLOOR, 1},
        {"the chest itself", chest, nullptr, OBJ_FLOOR, 0},
        {"in a pack, in no container", dart, dog, OBJ_MINVENT, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from -1 shows that the call really stored a value, since 0 is a valid nesting.
        int loc = -1, nesting = -1;
        EXPECT_EQ(get_container_location(c.o, &loc, &nesting), c.carrier);
        EXPECT_EQ(loc, c.loc);
        EXPECT_EQ(nesting, c.nesting);
        // Reset so that the second call has to store the place again when no depth is wanted.
        loc = -1;
        EXPECT_EQ(get_container_location(c.o, &loc, nullptr), c.carrier) << "depth not asked";
        EXPECT_EQ(loc, c.loc);
    }

    int loc = -1, nesting = -1;
    EXPECT_EQ(get_container_location(nullptr, &loc, &nesting), nullptr);
    // The ruby does have a carrier, the dog, yet without a pointer for the place the answer is
    // null and nesting stays untouched.
    EXPECT_EQ(get_container_location(gem_in_box_in_sack, nullptr, &nesting), nullptr);
    EXPECT_EQ(loc, -1) << "nothing is stored without an object or a place for the answer";
    EXPECT_EQ(nesting, -1);
}

}  // namespace
