// Stand-ins for objects, inventory and equipment.

#include "objects_standin.h"

#include <cstdlib>

#include "gamestate.h"
#include "messages.h"
#include "objclass.h"
#include "save.h"
#include "standin/monsters.h"

void reset_encumber_msg() {}

void init_objects() {}

void set_wear(obj *) {}

void update_inventory() {}

// The type's true name.
const char *xname(const obj *otmp)
{
    const char *name = obj_descr[otmp->otyp].oc_name;
    return msg_from_string(name ? name : "strange object");
}

const char *currency(int32_t amount) { return amount == 1 ? "zorkmid" : "zorkmids"; }

// Only worn objects are held back.
bool canletgo(const obj *otmp, const char *) { return !(otmp->owornmask & 0x7ff); }

// Any carried object fits.
bool validate_object(obj *, const char *, const char *) { return true; }

// Nothing is ever chosen.
obj *getobj(const char *, const char *, bool) { return nullptr; }

int dofeel(const zd_cmd_arg *) { return 0; }

int ddoinv(const zd_cmd_arg *) { return 0; }

int dodiscovered(const zd_cmd_arg *) { return 0; }

int dopickup(const zd_cmd_arg *) { return 0; }

int doloot(const zd_cmd_arg *) { return 0; }

int dolook(const zd_cmd_arg *) { return 0; }

int doorganize(const zd_cmd_arg *) { return 0; }

int dopramulet(const zd_cmd_arg *) { return 0; }

int doprarm(const zd_cmd_arg *) { return 0; }

int doprgold(const zd_cmd_arg *) { return 0; }

int doprinuse(const zd_cmd_arg *) { return 0; }

int doprring(const zd_cmd_arg *) { return 0; }

int doprtool(const zd_cmd_arg *) { return 0; }

int doprwep(const zd_cmd_arg *) { return 0; }

int dotypeinv(const zd_cmd_arg *) { return 0; }

int doddrop(const zd_cmd_arg *) { return 0; }

int dodrop(const zd_cmd_arg *) { return 0; }

int doequip(const zd_cmd_arg *) { return 0; }

int dounequip(const zd_cmd_arg *) { return 0; }

int dowear(const zd_cmd_arg *) { return 0; }

int doswapweapon(const zd_cmd_arg *) { return 0; }

int dotwoweapon(const zd_cmd_arg *) { return 0; }

int dowield(const zd_cmd_arg *) { return 0; }

int dowieldquiver(const zd_cmd_arg *) { return 0; }

void freeinv(obj *otmp)
{
    extract_nobj(otmp, &invent, &turnstate.floating_objects, OBJ_FREE);
}

int merged(obj **, obj **) { return 0; }

void obj_no_longer_held(obj *) {}

void obj_ice_effects(struct level *, int, int, bool) {}

// The type's weight per item, plus the contents.
int32_t weight(obj *otmp)
{
    int32_t total = int32_t(objects[otmp->otyp].oc_weight) * otmp->quan;
    for (obj *content = otmp->cobj; content; content = content->nobj)
        total += int32_t(content->owt);
    return total;
}

void setworn(obj *, int32_t) {}

void useup(obj *otmp)
{
    obj_extract_self(otmp);
    obfree(otmp, nullptr);
}

// Object names and discoveries never change in the stand-in game.
void savenames(memfile *) {}

void restnames(memfile *) {}

void freenames() {}
