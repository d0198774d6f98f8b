#pragma once
// The special ability of the hero's monster form: which form has which, the
// "monster" command that uses it, and each ability's action. Every action
// returns 1 when it took game time, 0 when it did not.

#include "zandrel_types.h"

struct permonst;

struct polyform_ability {
    const char *description;  // shown to the player
    bool directed;            // the handler takes the command's argument (a direction)
    union {
        int (*handler_directed)(const zd_cmd_arg *arg);
        int (*handler_undirected)();
    };
};

// Whether species pm has an ability; *pa (when given) is filled.
bool has_polyform_ability(const permonst *pm, polyform_ability *pa);
// The species whose ability the "monster" command uses: the current form, or in the hero's
// own form its race's (the role's species casts spells, the hero does not).
const permonst *monability_form();
// The "monster" command.
int domonability(const zd_cmd_arg *arg);

int dobreathe(const zd_cmd_arg *arg);
int dospit(const zd_cmd_arg *arg);
int docast_at_magc();
int doremove();
int dogaze();
int dosummon();
int dospinweb();
int dohide();
int domindblast();
int dogremlin_multiply();
int dopolyself_unihorn();
int doshriek();

// Every monster of the level wakes, one in five of the immobile ones can move
// again, and each plans anew how to reach the hero.
void aggravate();

// The description of species pm's ability ("breathe fire", "spin web", ...),
// null when it has none: what the spell list shows for it.
const char *polyform_ability_description(const permonst *pm);
