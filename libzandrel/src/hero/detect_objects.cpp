// Detection of gold, food and objects of a class: what lies on the floor, is buried or is
// carried by monsters is shown on the detection picture, and remembered afterwards.

#include "detect.h"

#include "body_part.h"
#include "detect_internal.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "encumbrance.h"
#include "gamestate.h"
#include "invent.h"
#include "level.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "monst_types.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "potion.h"
#include "prop.h"
#include "prop_internal.h"
#include "terrain.h"
#include "vault.h"

#include <cstdio>

namespace {

// The species a mimic disguised as a corpse shows.
constexpr int disguised_corpse_species = 53;

using detection::first_coins;
using detection::show_gold_at;
using detection::show_object_at;

bool at_hero(const obj *o) { return o->ox == u.ux && o->oy == u.uy; }

bool live_on_map(const monst *mon)
{
    return !mon->deadmonster && isok_position(mon->mx, mon->my);
}

// The part the pick finds in the first carried object of the monster that has one.
template <typename Pick>
obj *first_carried_part(const monst *mon, Pick pick)
{
    // The pick may return the object itself or something nested in a container, or null to pass
    // on. What comes back still belongs to the monster's inventory.
    for (obj *o = mon->minvent; o; o = o->nobj)
        if (obj *part = pick(o))
            return part;
    return nullptr;
}

// Shows for each live monster the first carried part the pick finds, at its square.
template <typename Pick>
void show_carried(Pick pick)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (live_on_map(mon))
            if (obj *part = first_carried_part(mon, pick))
                show_object_at(*part, mon->mx, mon->my);
}

// Whether some live monster carries a part the pick finds.
template <typename Pick>
bool some_monster_carries(Pick pick)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster && first_carried_part(mon, pick))
            return true;
    return false;
}

// The part of o that a gold detection of the material shows: coins, or (blessed) gold.
obj *gold_part(obj *o, int material)
{
    // Coins win over the material, and o_in also looks into containers. A gold ring in a box is
    // found when material is MAT_GOLD; with material 0 the same box yields null unless it holds
    // coins.
    if (obj *coins = o_in(o, OCLASS_COIN))
        return coins;
    return material ? o_material(o, material) : nullptr;
}

bool gold_golem(const monst *mon) { return mon->data == &mons[PM_GOLD_GOLEM]; }

// Whether a monster's gold, or a floor object's gold away from the hero, would show.
bool gold_elsewhere(int material, bool *known)
{
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        if (first_coins(mon->minvent) || gold_golem(mon) ||
            first_carried_part(mon, [material](obj *o) { return gold_part(o, material); })) {
            *known = true;
            return true;
        }
    }
    for (obj *o = level->objlist; o; o = o->nobj)
        if (gold_part(o, material)) {
            *known = true;
            // Gold under the hero raises known but does not end the scan, since gold further along
            // the list may still justify the picture.
            if (!at_hero(o))
                return true;
        }
    return false;
}

void no_gold_feeling(obj *sobj)
{
    char text[128];
    if (gold_golem(&youmonst))
        std::snprintf(text, sizeof text, "You feel like a million %s!", currency(2));
    else if (money_cnt(invent) || hidden_gold())
        std::snprintf(text, sizeof text, "You feel worried about your future financial situation.");
    else
        std::snprintf(text, sizeof text, "You feel materially poor.");
    strange_feeling(sobj, text);
}

// ---- Food

struct food_search {
    // Built once in food_detect and handed on, so that search and messages agree on the class. The
    // confused flag keeps no_food_found from reporting a discovery.
    int oclass;
    const char *what;
    bool confused;
};

void food_found_message(obj *sobj, const food_search &s)
{
    const char *nose = body_part(PART_NOSE);
    if (!sobj) {
        pline(msgc_youdiscover, "You sense %s.", s.what);
    } else if (sobj->blessed) {
        // Read before the flag is set below, because the wording depends on it: a first blessed
        // use "starts" the tingling, a repeated one "continues" it.
        const bool already = u.uedibility;
        pline(already ? msgc_youdiscover : msgc_statusgood,
              "Your %s %s to tingle and you smell %s.", nose, already ? "continues" : "starts",
              s.what);
        u.uedibility = 1;
    } else {
        pline(msgc_youdiscover, "Your %s tingles and you smell %s.", nose, s.what);
    }
}

// A blessed item starts the tingling that lets the hero tell safe food.
void start_tingle(const obj *sobj)
{
    // A null or unblessed item changes nothing. A hero who already has the ability gets no second
    // message.
    if (!sobj || !sobj->blessed)
        return;
    if (!u.uedibility)
        pline(msgc_statusgood, "Your %s starts to tingle.", body_part(PART_NOSE));
    u.uedibility = 1;
}

// Ends a food detection that found nothing: 0 when outdated marks were forgotten from the map, 1
// when nothing changed. A confused search leaves known false even if the map changed.
int no_food_found(obj *sobj, const food_search &s, bool stale, bool *known)
{
    *known = stale && !s.confused;
    if (stale) {
        doredraw();
        pline(msgc_notarget, "You sense a lack of %s nearby.", s.what);
        start_tingle(sobj);
        return 0;
    }
    if (!sobj)
        return 1;
    const bool tingle = sobj->blessed && !u.uedibility;
    char text[128];
    std::snprintf(text, sizeof text, "Your %s twitches%s.", body_part(PART_NOSE),
                  tingle ? " then starts to tingle" : "");
    if (tingle) {
        // The hint must be seen even by a beginner: it tells of the new ability.
        const boolean beginner = flags.beginner;
        flags.beginner = false;
        strange_feeling(sobj, text);
        flags.beginner = beginner;
        u.uedibility = 1;
    } else {
        strange_feeling(sobj, text);
    }
    return 1;
}

// ---- Objects of a class

void mark_all_dknown()
{
    // do_dknown_of goes into containers itself, so following the nobj chains reaches nested
    // objects too. No class is checked: a detection of one class marks the others as well.
    const auto mark_chain = [](obj *chain) {
        for (obj *o = chain; o; o = o->nobj)
            do_dknown_of(o);
    };
    mark_chain(invent);
    mark_chain(level->objlist);
    mark_chain(level->buriedobjlist);
    for (monst *mon = level->monlist; mon; mon = mon->nmon)
        if (!mon->deadmonster)
            mark_chain(mon->minvent);
}

// Class 0 stands for no restriction and yields the object itself. Otherwise the match may lie
// inside it, so callers take the position from the outer object.
obj *class_part(obj *o, int oclass) { return oclass ? o_in(o, oclass) : o; }

bool disguise_matches(const monst *mon, int oclass)
{
    // The range test has to come before objects is indexed; an appearance out of range simply does
    // not match.
    return mon->m_ap_type == M_AP_OBJECT && mon->mappearance < unsigned(num_object_types) &&
           (!oclass || oclass == objects[mon->mappearance].oc_class);
}

bool shows_coins(const monst *mon, int oclass)
{
    return first_coins(mon->minvent) && (!oclass || oclass == OCLASS_COIN);
}

struct object_count {
    int elsewhere = 0, under_hero = 0;
};

// What matters to object_detect is whether a count is zero, not its size: a chest holding three
// potions adds 1, and so does a monster carrying four. Monsters count as elsewhere.
object_count count_objects(int oclass, bool cursed)
{
    object_count count;
    for (obj *chain : {level->objlist, level->buriedobjlist})
        for (obj *o = chain; o; o = o->nobj)
            if (class_part(o, oclass))
                ++(at_hero(o) ? count.under_hero : count.elsewhere);
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (mon->deadmonster)
            continue;
        if (first_carried_part(mon, [oclass](obj *o) { return class_part(o, oclass); }))
            count.elsewhere++;
    }
    if (cursed)
        for (monst *mon = level->monlist; mon; mon = mon->nmon)
            if (!mon->deadmonster && (disguise_matches(mon, oclass) || shows_coins(mon, oclass))) {
                count.elsewhere++;
                break;
            }
    return count;
}

void show_objects_of_class(int oclass, bool cursed)
{
    // Buried objects go first; floor objects and monsters' goods are drawn later and so take over
    // a shared square.
    for (obj *o = level->buriedobjlist; o; o = o->nobj)
        if (obj *part = class_part(o, oclass))
            show_object_at(*part, o->ox, o->oy);
    for (int x = 0; x < map_cols; x++)
        for (int y = 0; y < map_rows; y++)
            for (obj *o = level->objects[x][y]; o; o = o->nexthere)
                if (obj *part = class_part(o, oclass)) {
                    show_object_at(*part, x, y);
                    // The square can show one object, so the first match in the pile stands for
                    // the rest.
                    break;
                }
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!live_on_map(mon))
            continue;
        if (obj *part = first_carried_part(mon, [oclass](obj *o) { return class_part(o, oclass); }))
            show_object_at(*part, mon->mx, mon->my);
        if (!cursed)
            continue;
        // Drawn after the carried part, so on a cursed detection the mimicked object is what stays
        // at the monster's square.
        if (disguise_matches(mon, oclass)) {
            // A temporary object is enough, because show_object_at works on its own copy and fills
            // in the position there.
            obj disguise{};
            disguise.otyp = int16_t(mon->mappearance);
            disguise.oclass = objects[disguise.otyp].oc_class;
            disguise.corpsenm = disguised_corpse_species;
            show_object_at(disguise, mon->mx, mon->my);
        } else if (shows_coins(mon, oclass)) {
            show_gold_at(mon->mx, mon->my);
        }
    }
}

}  // namespace

int gold_detect(obj *sobj, bool *known)
{
    // 0 means coins alone; a blessed item widens the search to things made of gold.
    const int material = sobj && sobj->blessed ? MAT_GOLD : 0;
    const bool stale = clear_stale_map(OCLASS_COIN, material);
    *known = stale;
    if (!gold_elsewhere(material, known)) {
        if (!*known) {
            no_gold_feeling(sobj);
            return 1;
        }
        if (stale)
            doredraw();
        pline(msgc_youdiscover, "You notice some gold between your %s.",
              makeplural(body_part(PART_FOOT)));
        return 0;
    }

    const auto gold_of = [material](obj *o) { return gold_part(o, material); };
    // Created once there is something to show, as its constructor clears the display.
    detection_view view;
    for (obj *o = level->objlist; o; o = o->nobj)
        if (obj *part = gold_of(o))
            show_object_at(*part, o->ox, o->oy);
    for (monst *mon = level->monlist; mon; mon = mon->nmon) {
        if (!live_on_map(mon))
            continue;
        // Loose coins and golems show as a gold piece and settle this monster. Gold in a container
        // or, with a blessed item, a golden object goes through the pick below.
        if (first_coins(mon->minvent) || gold_golem(mon)) {
            show_gold_at(mon->mx, mon->my);
            continue;
        }
        if (obj *part = first_carried_part(mon, gold_of))
            show_object_at(*part, mon->mx, mon->my);
    }
    view.draw_hero();
    pline(msgc_youdiscover, "You feel very greedy, and sense gold!");
    // finish pauses for the player and brings the map back, so it has to follow the drawing and
    // the message.
    view.finish();
    return 0;
}

int food_detect(obj *sobj, bool *known)
{
    const bool confused = hero_is_confused() || (sobj && sobj->cursed);
    const food_search s = {confused ? OCLASS_POTION : OCLASS_FOOD,
                           confused ? "something" : "food", confused};
    *known = false;
    // The map is cleaned for the same class that is searched, so a confused hero forgets outdated
    // potions, not food.
    const bool stale = clear_stale_map(s.oclass, 0);
    int elsewhere = 0, under_hero = 0;
    for (obj *o = level->objlist; o; o = o->nobj)
        if (o_in(o, s.oclass))
            ++(at_hero(o) ? under_hero : elsewhere);
    const auto pick = [&s](obj *o) { return o_in(o, s.oclass); };
    // Monsters are searched here only if the floor away from the hero has nothing. carried can
    // thus be false although a monster has a match, which is why show_carried below runs in either
    // case.
    const bool carried = !elsewhere && some_monster_carries(pick);

    if (elsewhere || carried) {
        *known = true;
        detection_view view;
        for (obj *o = level->objlist; o; o = o->nobj)
            if (obj *part = o_in(o, s.oclass))
                show_object_at(*part, o->ox, o->oy);
        show_carried(pick);
        view.draw_hero();
        food_found_message(sobj, s);
        view.finish();
        return 0;
    }
    // The hero stands on the find, so a message does without the picture. With two rations here
    // and one across the room, elsewhere is 1 and the branch above is taken instead.
    if (under_hero) {
        *known = true;
        pline(msgc_youdiscover, "You %s %s nearby.", sobj ? "smell" : "sense", s.what);
        start_tingle(sobj);
        return 0;
    }
    return no_food_found(sobj, s, stale, known);
}

int object_detect(obj *detector, int oclass)
{
    // Has to come before oclass indexes oclass_names; a bad class falls back to 0, a search for
    // everything.
    if (oclass < 0 || oclass >= OCLASS_COUNT) {
        impossible("object_detect:  illegal class %d", oclass);
        oclass = 0;
    }
    const char *what = detection::hero_hallucinating() ||
                               (hero_is_confused() && oclass == OCLASS_SCROLL)
                           ? "something"
                       : oclass ? oclass_names[oclass]
                                : "objects";
    if (detector && detector->blessed &&
        (detector->oclass == OCLASS_POTION || detector->oclass == OCLASS_SPELLBOOK))
        mark_all_dknown();
    const bool cursed = detector && detector->cursed;
    const object_count count = count_objects(oclass, cursed);
    // Class 0 must be translated, since check_map_spot takes 0 as no class and would forget
    // nothing.
    const bool stale = clear_stale_map(oclass ? oclass : all_object_classes, 0);

    // Outdated marks alone are reason enough for the picture: with elsewhere at 0 and a square
    // forgotten, the view still opens and the message speaks of absence.
    if (count.elsewhere || stale) {
        detection_view view;
        show_objects_of_class(oclass, cursed);
        view.draw_hero();
        if (count.elsewhere)
            pline(msgc_youdiscover, "You detect the %s of %s.", "presence", what);
        else
            pline(msgc_notarget, "You detect the %s of %s.", "absence", what);
        view.finish();
        return 0;
    }
    if (count.under_hero) {
        pline(msgc_youdiscover, "You sense %s nearby.", what);
        return 0;
    }
    if (detector)
        strange_feeling(detector, "You feel a lack of something.");
    // 1 tells the caller that neither a matching object nor an outdated mark was found.
    return 1;
}
