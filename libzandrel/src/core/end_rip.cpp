// The end-of-game summary shown with the tombstone, the valuables and artifacts it lists and
// the ascension score counts, and the contents of the hero's containers.

#include "end.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "artifact.h"
#include "calendar.h"
#include "dump.h"
#include "dungeon.h"
#include "gamestate.h"
#include "invent.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "migrate.h"
#include "mon_names.h"
#include "monst_types.h"
#include "o_init.h"
#include "obj_types.h"
#include "objclass.h"
#include "objnam.h"
#include "pickup.h"
#include "prompts.h"
#include "role.h"
#include "zandrel_types.h"

namespace {

// Composes the closing summary as a text menu and hands it to the window client with the tombstone
// data. display_rip writes the farewell, then either the place of death or, for an escape or
// ascension, escape_summary's followers, artifacts, gems and amulets. It reads u.urexp for the
// points, so the final score must be stored there first, as done_noreturn does. get_valuables and
// artifact_score walk object chains recursively, and container_contents shows each container in a
// menu of its own.
constexpr int precious_gems = JADE - DILITHIUM_CRYSTAL + 1;
// Index 22, the last of the 23 gem slots, just past the precious gems at 0..21.
constexpr int glass_slot = precious_gems;
// Ties the type ranges to the array sizes declared in end.h. Slots are found by subtracting the
// first type of a range, so adding a type inside one must fail here rather than index past the
// array.
static_assert(precious_gems == 22 && AMULET_OF_ZADUZI - AMULET_OF_ESP + 1 == 12);

bool is_glass(int otyp) { return otyp >= WORTHLESS_WHITE_GLASS && otyp <= WORTHLESS_VIOLET_GLASS; }

// The slot of a gem or amulet type, or null for anything else.
valuable_data *valuable_slot(valuables &counts, const obj *o)
{
    if (o->oclass == OCLASS_AMULET && o->otyp >= AMULET_OF_ESP && o->otyp <= AMULET_OF_ZADUZI)
        return &counts.amulets[o->otyp - AMULET_OF_ESP];
    if (o->oclass != OCLASS_GEM)
        return nullptr;
    if (o->otyp >= DILITHIUM_CRYSTAL && o->otyp <= JADE)
        return &counts.gems[o->otyp - DILITHIUM_CRYSTAL];
    // All glass colors share one slot; any other member of the gem class gets null and goes
    // uncounted.
    return is_glass(o->otyp) ? &counts.gems[glass_slot] : nullptr;
}

// The containers whose contents the end of the game shows; never the bag of tricks.
bool shows_contents(const obj *o)
{
    switch (o->otyp) {
    case LARGE_BOX:
    case CHEST:
    case ICE_BOX:
    case SACK:
    case OILSKIN_SACK:
    case BAG_OF_HOLDING:
    case STATUE: return true;
    default: return false;
    }
}

const char *points_plural(int32_t n) { return n == 1 ? "" : "s"; }

// Owns the menu being built. Copying is deleted because two copies would release the same list in
// their destructors.
class rip_text {
public:
    rip_text() { init_menulist(&menu_); }
    ~rip_text() { dealloc_menulist(&menu_); }
    rip_text(const rip_text &) = delete;
    rip_text &operator=(const rip_text &) = delete;
    void line(const char *text) { add_menu_txt(&menu_, text, MI_TEXT); }
    zd_menulist *menu() { return &menu_; }
    // The list, handed over to the client, which releases it.
    zd_menulist release()
    {
        zd_menulist out = menu_;
        // Starts a fresh list so that the destructor does not release the one just handed over.
        init_menulist(&menu_);
        return out;
    }

private:
    zd_menulist menu_;
};

const char *hero_title(int how)
{
    if (how == ASCENDED)
        return u.ufemale ? "Demigoddess" : "Demigod";
    // A role without a separate female name uses the male one for both.
    return u.ufemale && urole.name.f ? urole.name.f : urole.name.m;
}

// "You died in <dungeon> on dungeon level 3", or beyond the dungeon's confines.
const char *place_of_death(int how)
{
    // In dungeon 0, level 0 uses the cause's own verb and a negative level reads "passed away".
    // Both return before a dungeon name or depth is looked up.
    if (u.uz.dnum == 0 && u.uz.dlevel <= 0)
        return msgprintf("You %s beyond the confines of the dungeon",
                         u.uz.dlevel < 0 ? "passed away" : end_verb(how));
    const char *where = on_level(&u.uz, &gamestate.topology.d_astral_level)
                            ? "The Astral Plane"
                            : gamestate.dungeons[u.uz.dnum].dname;
    const char *text = msgprintf("You %s in %s", end_verb(how), where);
    if (In_endgame(&u.uz) || on_level(&u.uz, &gamestate.topology.d_knox_level))
        return text;
    // Quest levels are numbered within their own dungeon, others by depth. The endgame and the
    // Knox level have already returned without a number.
    return msgprintf("%s on dungeon level %d", text,
                     int(In_quest(&u.uz) ? dunlev(&u.uz) : depth(&u.uz)));
}

// The followers that come along, as "You and <name>...", then the start of the next line.
const char *followers_line(rip_text &rip)
{
    keepdogs(false);
    if (!turnstate.migrating_pets)
        return "You ";
    const char *line = "You";
    // Once output is stopped the names are skipped, though the line "You" is still added.
    for (const monst *m = turnstate.migrating_pets; m; m = m->nmon)
        if (!program_state.stopprint)
            line = msgcat_many(line, " and ", x_monnam(m, MNAM_ART_THE, nullptr, MNAM_EXACT, false),
                               nullptr);
    rip.line(line);
    return "";
}

void list_valuable_group(rip_text &rip, std::span<const valuable_data> group)
{
    std::vector<valuable_data> held;
    // Empty slots are dropped first, because typ means something only once an object has been
    // counted.
    for (const valuable_data &v : group)
        if (v.count)
            held.push_back(v);
    // Largest count first; the stable sort keeps equal counts in type order.
    std::stable_sort(held.begin(), held.end(), [](const valuable_data &a, const valuable_data &b) {
        return a.count > b.count;
    });
    for (const valuable_data &v : held) {
        // Glass is listed without a worth and its type is not discovered, so the line names no
        // color.
        if (is_glass(v.typ)) {
            rip.line(msgprintf("%8ld worthless piece%s of colored glass,", long(v.count),
                               points_plural(v.count)));
            continue;
        }
        discover_object(v.typ, true, false, true);
        const char *name = obj_descr[objects[v.typ].oc_name_idx].oc_name;
        // The worth covers the whole group: 3 gems costing 500 each show 1500.
        long worth = long(v.count) * objects[v.typ].oc_cost;
        rip.line(msgprintf("%8ld %s (worth %ld %s),", long(v.count),
                           v.count == 1 ? name : makeplural(name), worth, currency(2)));
    }
}

void escape_summary(rip_text &rip, int how)
{
    const char *start = followers_line(rip);
    rip.line(msgprintf("%s%s with %d point%s,", start,
                       how == ASCENDED ? "went to your reward" : "escaped from the dungeon",
                       int(u.urexp), points_plural(u.urexp)));
    // Called for the lines it adds to the menu; the count it returns is not needed here.
    artifact_score(invent, rip.menu());
    if (program_state.stopprint)
        return;
    // Must start zeroed, since get_valuables adds to the counts it is given and never resets them.
    valuables counts{};
    get_valuables(invent, counts);
    list_valuable_group(rip, counts.gems);
    list_valuable_group(rip, counts.amulets);
}

void show_contents(const obj *container, bool identified)
{
    if (!container->cobj) {
        const char *verb = container->quan == 1 ? "is" : "are";
        const char *line = msgupcasefirst(msgprintf("%s %s empty.", the(xname(container)), verb));
        // While a dump is catching menus the line goes to the dump even if the player stopped
        // further output; only the on-screen message obeys stopprint.
        if (dump_catches_menus()) {
            dump_list_line(line);
        } else if (!program_state.stopprint) {
            pline(msgc_info, "%s", line);
            windowprocs.win_pause(P_MESSAGE);
        }
        return;
    }
    zd_objlist list;
    init_objmenulist(&list);
    for (obj *o = container->cobj; o; o = o->nobj) {
        // Has to come before doname, so that the line shows the object's full identity.
        if (identified)
            identify_for_disclosure(o);
        add_objitem(&list, MI_NORMAL, int(o->o_id), doname(o), o, false);
    }
    display_objects(&list, msgprintf("Contents of %s:", the(xname(container))), PICK_NONE,
                    PLHINT_ANYWHERE, nullptr);
}

}  // namespace

void get_valuables(const obj *chain, valuables &counts)
{
    for (const obj *o = chain; o; o = o->nobj) {
        // Contents are counted before the artifact test, so ordinary gems inside an artifact
        // container still count.
        if (o->cobj)
            get_valuables(o->cobj, counts);
        if (o->oartifact)
            continue;
        if (valuable_data *slot = valuable_slot(counts, o)) {
            // For glass, typ keeps the first color met: 2 white pieces, then 3 of another color,
            // leave count 5 and typ white, which is_glass still accepts.
            if (!slot->count)
                slot->typ = o->otyp;
            slot->count += o->quan;
        }
    }
}

// Counts objects, not quantities, at any depth of nesting. The contents of a container are counted
// and listed before the container itself.
int artifact_score(const obj *chain, zd_menulist *menu)
{
    int count = 0;
    for (const obj *o = chain; o; o = o->nobj) {
        if (o->cobj)
            count += artifact_score(o->cobj, menu);
        if (!o->oartifact)
            continue;
        count++;
        if (menu) {
            long worth = arti_cost(o);
            add_menu_txt(menu,
                         msgprintf("%s%s (worth %ld %s)", the_unique_obj(o) ? "The " : "", xname(o),
                                   worth, currency(int32_t(worth))),
                         MI_TEXT);
        }
    }
    return count;
}

void container_contents(const obj *chain, bool identified)
{
    for (const obj *o = chain; o; o = o->nobj) {
        if (!shows_contents(o))
            continue;
        // The type counts as known only while the list names the container.
        unsigned was_known = objects[o->otyp].oc_name_known;
        objects[o->otyp].oc_name_known = 1;
        show_contents(o, identified);
        objects[o->otyp].oc_name_known = was_known;
        // Recurses after the flag is restored, so a nested container of the same type saves and
        // restores it for itself. An empty container passes null and the loop ends at once.
        container_contents(o->cobj, identified);
    }
}

void display_rip(int how, int32_t gold, const char *killer)
{
    if (!program_state.game_running)
        return;
    rip_text rip;
    rip.line(msgprintf("%s %s the %s, %s...", Goodbye(), u.uplname, hero_title(how), killer));
    rip.line("");
    // Quitting and being tricked also take this branch; only escaping and ascending list followers
    // and valuables.
    if (how < ESCAPED)
        rip.line(msgprintf("%s with %d point%s,", place_of_death(how), int(u.urexp),
                           points_plural(u.urexp)));
    else
        escape_summary(rip, how);
    rip.line(msgprintf("and %ld piece%s of gold, after %u move%s.", long(gold), points_plural(gold),
                       unsigned(moves), points_plural(int32_t(moves))));
    rip.line(msgprintf("You were level %d with a maximum of %d hit point%s when you %s.",
                       int(u.ulevel), int(u.uhpmax), points_plural(u.uhpmax), end_verb(how)));
    rip.line("");
    // The client gets the list itself, and rip is left with an empty one to destroy.
    zd_menulist handed = rip.release();
    // The tombstone is requested only for deaths, causes 0 to 13, and only if the option is on;
    // quitting gets the text alone.
    windowprocs.win_outrip(&handed, how <= GENOCIDED && flags.tombstone, u.uplname, int(gold),
                           killer, how, getyear());
}
