// Stand-ins for the hero's item actions. The stand-in game throws nothing and has no
// engravings, so there is none to save or free.

#include "item_actions.h"

#include "objclass.h"
#include "save.h"

obj *thrownobj;

void save_engravings(memfile *, struct level *) {}

void rest_engravings(memfile *, struct level *) {}

void free_engravings(struct level *) {}

// Food only, as for a human form.
bool is_edible(const obj *otmp, bool) { return otmp->oclass == OCLASS_FOOD; }

int doapply(const zd_cmd_arg *) { return 0; }

int doclose(const zd_cmd_arg *) { return 0; }

int doeat(const zd_cmd_arg *) { return 0; }

int doengrave(const zd_cmd_arg *) { return 0; }

int dofire(const zd_cmd_arg *) { return 0; }

int doforce(const zd_cmd_arg *) { return 0; }

int dojump(const zd_cmd_arg *) { return 0; }

int dokick(const zd_cmd_arg *) { return 0; }

int doopen(const zd_cmd_arg *) { return 0; }

int dorub(const zd_cmd_arg *) { return 0; }

int dosit(const zd_cmd_arg *) { return 0; }

int dothrow(const zd_cmd_arg *) { return 0; }

int doviridira(const zd_cmd_arg *) { return 0; }
