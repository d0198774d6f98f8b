// The magic marker: choosing the paper, naming the type to write, paying the ink and the
// hero's knowledge test. The apply command hands the marker over; object creation, naming
// and the pack are other units'.

#include "write.h"

#include <array>
#include <string>
#include <string_view>

#include "ascii.h"
#include "attrib.h"
#include "body_part.h"
#include "cmd.h"
#include "do_drop.h"
#include "dungeon.h"
#include "engrave.h"
#include "gamestate.h"
#include "invent.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "rng.h"
#include "role.h"
#include "shk.h"
#include "strutil.h"
#include "terrain.h"
#include "turnloop.h"
#include "wield.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

struct scroll_ink {
    int16_t otyp;
    int8_t cost;
};

// clang-format off
constexpr std::array<scroll_ink, 21> scroll_inks = {{
//   type                  cost
    {SCR_ENCHANT_ARMOR,    8},
    {SCR_DESTROY_ARMOR,    5},
    {SCR_CONFUSE_MONSTER,  6},
    {SCR_SCARE_MONSTER,    10},
    {SCR_REMOVE_CURSE,     8},
    {SCR_ENCHANT_WEAPON,   8},
    {SCR_CREATE_MONSTER,   5},
    {SCR_TAMING,           10},
    {SCR_GENOCIDE,         15},
    {SCR_LIGHT,            4},
    {SCR_TELEPORTATION,    10},
    {SCR_GOLD_DETECTION,   4},
    {SCR_IDENTIFY,         7},
    {SCR_MAGIC_MAPPING,    4},
    {SCR_WATER,            4},
    {SCR_FIRE,             4},
    {SCR_EARTH,            4},
    {SCR_PUNISHMENT,       5},
    {SCR_CHARGING,         8},
    {SCR_STINKING_CLOUD,   10},
    {SCR_CONSECRATION,     22},
}};
// clang-format on

constexpr char write_on[] = {OCLASS_SCROLL, OCLASS_SPELLBOOK, 0};

enum class match_kind { name, description, called };

struct wanted_type {
    int otyp = STRANGE_OBJECT;
    match_kind how = match_kind::name;
};

bool same_text(const char *known, const std::string &typed)
{
    return known && fuzzymatch(known, typed.c_str(), "", true);
}

// Drops prefix from the front of text when it starts there, letters compared without case.
bool strip_prefix(std::string &text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); i++)
        if (ascii_tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    text.erase(0, prefix.size());
    return true;
}

// The player's answer as a bare type name: no "scroll of" or "spellbook of", and the
// British spelling of armour made American.
std::string bare_type_name(const char *answer)
{
    std::string text = answer;
    if (!strip_prefix(text, "scroll "))
        strip_prefix(text, "spellbook ");
    strip_prefix(text, "of ");
    if (const char *armour = strstri(text.c_str(), " armour"))
        text.replace(size_t(armour - text.c_str()), 7, " armor");
    return text;
}

// The first type of the class, in table order, named, described or called as typed.
wanted_type find_type(int oclass, const std::string &typed)
{
    for (int i = bases[size_t(oclass)]; objects[i].oc_class == oclass; i++) {
        const objclass &type = objects[i];
        if (!obj_descr[size_t(type.oc_name_idx)].oc_name)
            continue;
        if (same_text(obj_descr[size_t(type.oc_name_idx)].oc_name, typed))
            return {i, match_kind::name};
        if (same_text(obj_descr[size_t(type.oc_descr_idx)].oc_descr, typed))
            return {i, match_kind::description};
        if (same_text(type.oc_uname, typed))
            return {i, match_kind::called};
    }
    return {};
}

const char *description_of(int otyp)
{
    return obj_descr[size_t(objects[otyp].oc_descr_idx)].oc_descr;
}

// The refusals that stop writing before any ink is spent, said; false when there is none.
bool refuses(const wanted_type &wanted)
{
    if (wanted.otyp == SCR_BLANK_PAPER || wanted.otyp == SPE_BLANK_PAPER) {
        pline(msgc_cancelled1, "You can't write that!");
        pline(msgc_cancelled1, "It's obscene!");
    } else if (wanted.otyp == SPE_BOOK_OF_THE_DEAD) {
        pline(msgc_cancelled1, "No mere dungeon adventurer could write that.");
    } else if (objects[wanted.otyp].oc_class == OCLASS_SPELLBOOK &&
               wanted.how != match_kind::name && !objects[wanted.otyp].oc_name_known) {
        pline(msgc_cancelled1, "Unfortunately you don't have enough information to go on.");
    } else {
        return false;
    }
    return true;
}

// Whether the hand is steady and the paper blank; the refusals take a turn once the hero
// has reached for the paper.
bool paper_is_blank(obj *paper, const char *typeword)
{
    if (u_have_property(BLINDED, any_reason, false) && !paper->dknown) {
        pline(msgc_cancelled1, "You don't know if that %s is blank or not!", typeword);
        return false;
    }
    paper->dknown = 1;
    if (paper->otyp != SCR_BLANK_PAPER && paper->otyp != SPE_BLANK_PAPER) {
        pline(msgc_cancelled1, "That %s is not blank!", typeword);
        exercise(A_WIS, false);
        return false;
    }
    return true;
}

// The marker could not pay the drawn cost: all its ink is gone, and a scroll with it.
void dry_out(obj *pen, obj *paper)
{
    pen->spe = 0;
    pline(msgc_itemloss, "Your marker dries out!");
    if (paper->oclass == OCLASS_SPELLBOOK) {
        pline(msgc_failcurse, "The spellbook is left unfinished and your writing fades.");
        update_inventory();
    } else {
        pline(msgc_failcurse, "The scroll is now useless and disappears!");
        useup(paper);
    }
}

bool knows_how_to_write(int otyp)
{
    return objects[otyp].oc_name_known || !rnl(urole.malenum == PM_WIZARD ? 3 : 15);
}

void write_succeeds(obj *made, obj *paper, int blessing)
{
    useup(paper);
    if (made->oclass == OCLASS_SPELLBOOK)
        pline(msgc_actionok, "The spellbook warps strangely, then turns %s.",
              description_of(made->otyp));
    made->blessed = blessing > 0;
    made->cursed = blessing < 0;
    hold_another_object(made, "Oops!  %s out of your grasp!", The(aobjnam(made, "slip")),
                        nullptr);
}

void write_fails(const wanted_type &wanted, obj *paper)
{
    const bool by_description = wanted.how == match_kind::description;
    pline(msgc_failrandom, "You %s to write that!", by_description ? "fail" : "don't know how");
    if (paper->oclass == OCLASS_SPELLBOOK) {
        pline_implied(msgc_failrandom,
                      "You write in your best handwriting:  \"My Diary\", but it quickly fades.");
        update_inventory();
        return;
    }
    const char *text = by_description
                           ? eroded_text(description_of(wanted.otyp), (36 - u.ulevel) / 6, 0)
                           : msgprintf("%s was here!", u.uplname);
    pline_implied(msgc_failrandom, "You write \"%s\" and the scroll disappears.", text);
    useup(paper);
}

// Writes the chosen type: the conduct, the ink, the knowledge test and the outcome.
void write_type(obj *pen, obj *paper, const wanted_type &wanted)
{
    break_conduct(conduct_illiterate);
    obj *made = mksobj(level, wanted.otyp, false, false, rng_main);
    made->bknown = paper->bknown && pen->bknown;
    check_unpaid(pen);

    const int base = ink_cost(wanted.otyp);
    if (base == 0 || pen->spe < base) {
        pline(msgc_failcurse, "Your marker is too dry to write that!");
        obfree(made, nullptr);
        return;
    }
    const int cost = base + rn2(base);
    const int blessing = bcsign(pen) + bcsign(paper);
    if (pen->spe < cost) {
        dry_out(pen, paper);
        obfree(made, nullptr);
        return;
    }
    pen->spe = schar(pen->spe - cost);
    if (knows_how_to_write(wanted.otyp)) {
        write_succeeds(made, paper, blessing);
        return;
    }
    write_fails(wanted, paper);
    obfree(made, nullptr);
}

}  // namespace

int ink_cost(int otyp)
{
    if (objects[otyp].oc_class == OCLASS_SPELLBOOK)
        return 5 * objects[otyp].oc_oc2;
    for (const scroll_ink &row : scroll_inks)
        if (row.otyp == otyp)
            return row.cost;
    return 0;
}

int dowrite(obj *pen, const zd_cmd_arg *arg)
{
    if (youmonst.data->mflags1 & FlNoHands) {
        pline(msgc_cancelled, "You need hands to be able to write!");
        return 0;
    }
    if (u.uintrinsic[GLIB]) {
        pline(msgc_badidea, "%s from your %s.", Tobjnam(pen, "slip"),
              makeplural(body_part(PART_FINGER)));
        unwield_silently(pen);
        dropx(pen);
        return 1;
    }
    obj *paper = getargobj(arg, write_on, "write on");
    if (!paper)
        return 0;
    const char *typeword = paper->oclass == OCLASS_SPELLBOOK ? "spellbook" : "scroll";
    if (!paper_is_blank(paper, typeword))
        return 1;

    const char *answer =
        getarglin(arg, msgprintf("What type of %s do you want to write?", typeword));
    if (!answer || answer[0] == '\033')
        return 1;
    answer = msgmungspaces(answer);
    if (!*answer)
        return 1;

    const wanted_type wanted = find_type(paper->oclass, bare_type_name(answer));
    if (wanted.otyp == STRANGE_OBJECT) {
        pline(msgc_cancelled1, "There is no such %s!", typeword);
        return 1;
    }
    if (!refuses(wanted))
        write_type(pen, paper, wanted);
    return 1;
}
