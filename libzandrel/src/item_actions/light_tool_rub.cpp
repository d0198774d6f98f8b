// The "rub" command: a lamp is wielded and rubbed (a magic lamp may free its djinni), and a
// gray stone goes to the stone tools.

#include "light_tool.h"

#include "apply_stone.h"
#include "cmd.h"
#include "flag.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "potion.h"
#include "rng.h"
#include "shk.h"
#include "timer.h"
#include "wield.h"
#include "worn.h"
#include "zandrel_types.h"

namespace {

constexpr char rubbables[] = {OCLASS_TOOL, OCLASS_GEM, 0};

bool is_gray_stone(int otyp)
{
    return otyp == LUCKSTONE || otyp == LOADSTONE || otyp == TOUCHSTONE || otyp == FLINT;
}

int rub_gem(obj *gem)
{
    if (is_gray_stone(gem->otyp))
        return use_stone(gem);
    pline(msgc_mispaste, "Sorry, I don't know how to use that.");
    return 0;
}

// The djinni leaves: the lamp becomes an ordinary oil lamp with a fresh supply of oil.
int release_djinni(obj *lamp)
{
    check_unpaid_usage(lamp, true);
    discover_object(MAGIC_LAMP, true, true, false);
    lamp->otyp = OIL_LAMP;
    lamp->spe = 0;
    lamp->age = rn2(500) + 1000;
    lamp->owt = weight(lamp);
    if (lamp->lamplit)
        begin_burn(lamp, true);
    djinni_from_bottle(lamp);
    update_inventory();
    return 1;
}

int rub_wielded_lamp(obj *lamp)
{
    if (lamp->otyp == MAGIC_LAMP) {
        if (lamp->spe > 0 && !rn2(3))
            return release_djinni(lamp);
        if (!rn2(2) || hero_cannot_see())
            pline(msgc_failrandom, "Nothing happens.");
        else
            pline(msgc_failrandom, "You see a puff of smoke.");
        return 1;
    }
    if (lamp->otyp == BRASS_LANTERN) {
        pline(msgc_yafm, "Rubbing the electric lamp is not particularly rewarding.");
        pline_implied(msgc_yafm, "Anyway, nothing exciting happens.");
        return 1;
    }
    pline(msgc_failrandom, "Nothing happens.");
    return 1;
}

}  // namespace

int dorub(const zd_cmd_arg *arg)
{
    obj *rubbed = getargobj(arg, rubbables, "rub");
    if (!rubbed || rubbed == &zeroobj)
        return 0;
    if (rubbed->oclass == OCLASS_GEM)
        return rub_gem(rubbed);
    if (is_lamp_type(rubbed->otyp) && rubbed != which_armor(&youmonst, os_wep)) {
        const char *why = rubbed->otyp == BRASS_LANTERN ? "preparing to rub your lantern"
                                                        : "preparing to rub your lamp";
        const int readied = wield_tool(rubbed, why, occ_prepare);
        if (readied == 0)
            return 0;
        if (readied != 1)
            return 1;  // getting it ready took the turn; repeating goes on rubbing
    }
    if (is_lamp_type(rubbed->otyp))
        return rub_wielded_lamp(rubbed);
    pline(msgc_failrandom, "Nothing happens.");
    return 1;
}
