#pragma once
// A fixture for the artifact units: a fight-ready game (combat_fixture) with the artifact
// table fitted to the hero, and helpers that make artifacts and choose the hero's role and
// alignment.

#include <string>
#include <vector>

#include "artifact.h"
#include "combat_fixture.h"
#include "obj_types.h"
#include "objchain.h"
#include "you.h"

class artifact_fixture : public combat_fixture {
protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        moves = 1000;
        init_artilist();
        init_artifacts();
        client.forget_calls();
    }

    // The hero takes the role with the starting alignment (1, 0 or -1) and the table follows.
    static void become_aligned(const char *role, aligntyp alignment)
    {
        become(role);
        u.initalign = alignment == A_LAWFUL ? 0 : alignment == A_NEUTRAL ? 1 : 2;
        u.ualign.type = alignment;
        u.ualign.record = 10;
        init_artilist();
        init_artifacts();
    }

    // A free object of the artifact's base type that is that artifact, marked as existing.
    static obj *make_artifact(int artinum)
    {
        obj *o = save_roundtrip::new_object(const_artilist[artinum].otyp);
        mark_artifact_extant(o, const_artilist[artinum].name, true);
        return o;
    }

    // The same, carried by the hero (in the slot when one is named).
    static obj *carried_artifact(int artinum, objslot slot = os_invalid)
    {
        obj *o = addinv(make_artifact(artinum));
        if (slot != os_invalid)
            setworn(o, slot_bit(slot));
        return o;
    }

    static int row_named(const char *name)
    {
        for (int m = 1; m <= num_artifacts; m++)
            if (std::string(const_artilist[m].name) == name)
                return m;
        return 0;
    }

    std::vector<std::string> messages() const { return client.messages(); }
};
