// The object pages of the spoilers: weapons with the artifacts based on them, armour, and the
// tables of the other object classes. Names and appearances are the running game's.

#include "spoiler_internal.h"

#include "artifact.h"
#include "drawing.h"
#include "messages.h"
#include "objclass.h"
#include "permonst.h"
#include "weapon.h"

#include <cstdlib>

namespace {

// Index 0 is refused, so loops over the objects start at 1. They end at the first OCLASS_ILLEGAL
// entry or at the end of the table, whichever comes first.
bool in_table(int i)
{
    return i > 0 && i < num_object_types && objects[i].oc_class != OCLASS_ILLEGAL;
}

// Name and appearance are looked up through separate indexes, so the two may come from different
// obj_descr entries. Either may be null: with both, the appearance follows in brackets; with one,
// that one stands alone.
const char *spoiloname(int i)
{
    const char *name = obj_descr[objects[i].oc_name_idx].oc_name;
    const char *appearance = obj_descr[objects[i].oc_descr_idx].oc_descr;
    if (name && appearance)
        return msgprintf("%s <span class=\"appearance\">(%s)</span>", name, appearance);
    if (name)
        return name;
    if (appearance)
        return msgprintf("<span class=\"appearance\">(%s)</span>", appearance);
    return "[Unknown Object]";
}

// Shows the base type's to-hit number, then the artifact's bonus in its own span. A base of 2 with
// an artifact bonus of 5 reads +2+5, and a base of 0 leaves just the bonus. Callers pass a null
// artifact for the plain object's row.
const char *spoiltohit(int i, const artifact *art)
{
    const char *bonus = art && art->attk.damn
                            ? msgprintf("<span class=\"abon\">+%d</span>", int(art->attk.damn))
                            : "";
    const int tohit = objects[i].oc_oc1;
    if (tohit > 0)
        return msgprintf("+%d%s", tohit, bonus);
    // No sign is written here because %d already prints the minus.
    if (tohit < 0)
        return msgprintf("%d%s", tohit, bonus);
    return bonus;
}

// Gives the die against small or large targets and what an artifact adds to it. For a d8 weapon, a
// damd of 10 gives d8+d10, a damd of 1 gives d8+1, since a one-sided die is a constant, and a damd
// of 0 gives d8x2. Without an artifact it is d8 alone.
const char *spoildamage(int i, bool large, const artifact *art)
{
    const char *bonus = "";
    if (art && art->attk.damd > 0)
        bonus = msgprintf("<span class=\"dbon\">+%s%d</span>", art->attk.damd == 1 ? "" : "d",
                          int(art->attk.damd));
    else if (art)
        bonus = "<span class=\"dbon dbldam\">x2</span>";
    return msgprintf("d%d%s", int(large ? objects[i].oc_wldam : objects[i].oc_wsdam), bonus);
}

const char *two_handed(int i)
{
    return objects[i].oc_big ? "<span class=\"bimanual\" title=\"two-handed\">2H</span>" : "";
}

// Each cell is a pair of class and title, and count must not exceed the length of the array, which
// is lost when it is passed as a pointer. The row ends without a newline, so callers add what they
// need.
const char *header_cells(const char *const (*cells)[2], int count)
{
    const char *row = "<tr>";
    for (int c = 0; c < count; c++)
        row = msgprintf("%s<th class=\"%s\">%s</th>", row, cells[c][0], cells[c][1]);
    return msgcat(row, "</tr>");
}

// Whom an artifact's damage bonus is aimed at.
const char *artifact_target(const artifact *art)
{
    // mtype has no fixed meaning: the flags decide whether it is a species index, a class index or
    // a mask of species flags. The tests run in order and the first match wins, so mtype must be
    // valid for the first of these flags that is set.
    const uint32_t fx = art->spfx;
    // With neither flag set there is no chosen target. A physical attack type then reads as a
    // bonus against all, and another type as none.
    if (!(fx & (SPFX_DBONUS | SPFX_ATTK)))
        return art->attk.adtyp == AdPhys ? "vs all" : "vs none";
    if (fx & SPFX_DMONS)
        return msgprintf("vs %s", mons[art->mtype].mname);
    if (fx & SPFX_DCLAS)
        return msgprintf("vs %c - %s", def_monsyms[art->mtype], monexplain[art->mtype]);
    if (fx & SPFX_DFLAG1)
        return msgprintf("vs %s", spoilmonflagone(art->mtype));
    // Race words are asked for here, so a mask of 0x80 reads Orc. Without them that mask would
    // give an empty word.
    if (fx & SPFX_DFLAG2)
        return msgprintf("vs %s", spoilmonflagtwo(art->mtype, true));
    if (fx & SPFX_DALIGN)
        return "vs cross-aligned";
    return "vs non-resistant";
}

// Writes one row for each artifact whose base type is i, and nothing when there is none. The list
// is read from entry 1 up to the first with otyp 0. Skill, material, weight and price are those of
// the base type; name, bonuses and target are the artifact's own.
void write_artifact_rows(FILE *f, int i)
{
    for (int a = 1; const_artilist[a].otyp; a++) {
        const artifact *art = &const_artilist[a];
        if (art->otyp != i)
            continue;
        fprintf(
            f,
            "<tr><td class=\"object\"></td><td class=\"artifact\">%s</td><td "
            "class=\"skill\">%s</td>"
            "<td class=\"material\">%s</td><td class=\"numeric tohit\">%s</td>"
            "<td class=\"damage sdam\">%s</td><td class=\"damage ldam\">%s</td>"
            "<td class=\"numeric weight\">%d</td><td class=\"numeric price\">%d</td>"
            "<td class=\"notes wpnnotes artinotes\">%s <span class=\"versus\">%s</span></td></tr>",
            art->name, skill_name(std::abs(objects[i].oc_subtyp)),
            spoil_material(objects[i].oc_material), spoiltohit(i, art), spoildamage(i, false, art),
            spoildamage(i, true, art), int(objects[i].oc_weight), int(objects[i].oc_cost),
            two_handed(i), artifact_target(art));
    }
}

// The position in the table is the armour subtype. A subtype outside 0 to 6 gives an empty name.
const char *oslotname(int os)
{
    static constexpr const char *names[] = {"body armor", "off hand", "helm", "gloves",
                                            "boots",      "cloak",    "shirt"};
    return os >= 0 && os < 7 ? names[os] : "";
}

const char *armor_fit(int i)
{
    // For armour the two damage fields hold the smallest and largest size that fits, and their
    // signs are dropped. Sizes 1 and 3 read as small to large; equal sizes give a single word.
    const int smallest = std::abs(objects[i].oc_wsdam), largest = std::abs(objects[i].oc_wldam);
    if (smallest < largest)
        return msgprintf("<span class=\"range\">%s&nbsp;&mdash; %s</span>", spoil_size(smallest),
                         spoil_size(largest));
    return spoil_size(largest);
}

// Writes one table holding the objects of either class; callers with a single class pass it twice.
// aname becomes both the anchor and the table id, so links elsewhere must use the same word. The
// extra columns depend on classone alone.
void spoilobjclass(FILE *f, const char *hrname, const char *aname, int classone, int classtwo)
{
    const char *extra_header =
        classone == OCLASS_FOOD ? "<th class=\"numeric extrafield nutrition\">Nutr</th>"
        : classone == OCLASS_SPELLBOOK
            ? "<th class=\"spschool\">school</th><th class=\"numeric extrafield splev\">splev</th>"
            : "";
    fprintf(f,
            "\n<h1><a name=\"%s\">%s</a></h1>\n<table id=\"%s\"><thead>\n  <tr><th "
            "id=\"object\">object</th>"
            "<th class=\"material\">mat</th>%s<th class=\"numeric weight\">wt</th>"
            "<th class=\"numeric price\">zm</th></tr>\n</thead><tbody>\n",
            aname, hrname, aname, extra_header);
    for (int i = 1; in_table(i); i++) {
        const objclass &oc = objects[i];
        if (oc.oc_class != classone && oc.oc_class != classtwo)
            continue;
        // The extra cells follow the same tests as the extra headings above, one for food and two
        // for spellbooks. If the two sets of tests differed, the columns after them would shift.
        const char *extra = "";
        if (classone == OCLASS_FOOD)
            extra = msgprintf("<td class=\"numeric extrafield nutrition\">%d</td>",
                              int(oc.oc_nutrition));
        else if (classone == OCLASS_SPELLBOOK)
            extra = msgprintf(
                "<td class=\"spschool\">%s</td><td class=\"numeric extrafield splev\">%d</td>",
                skill_name(oc.oc_subtyp), int(oc.oc_oc2));
        // The row id is the object's index, which lets a link reach a single object inside a
        // table.
        fprintf(f,
                "<tr><td class=\"object\" id=\"obj%d\">%s</td><td class=\"material\">%s</td>%s"
                "<td class=\"numeric weight\">%d</td><td class=\"numeric price\">%d</td></tr>\n",
                i, spoiloname(i), spoil_material(oc.oc_material), extra, int(oc.oc_weight),
                int(oc.oc_cost));
    }
    fputs("</tbody></table>\n", f);
}

}  // namespace

// Lists each weapon, followed at once by the artifacts based on it. Artifacts whose base type has
// no row here do not show up on this page.
void write_weapon_page(FILE *f)
{
    static constexpr const char *cells[][2] = {
        {"object", "weapon"},       {"artifact", "artifact"}, {"skill", "skill"},
        {"material", "mat"},        {"numeric tohit", "hit"}, {"damage sdam", "sdam"},
        {"damage ldam", "ldam"},    {"numeric weight", "wt"}, {"numeric price", "zm"},
        {"notes wpnnotes", "notes"}};
    fprintf(f, "\n<table id=\"weapons\"><thead>\n  %s</thead><tbody>\n", header_cells(cells, 10));
    for (int i = 1; in_table(i); i++) {
        const objclass &oc = objects[i];
        // A tool counts as a weapon when its subtype, read as a skill, is not zero. Other tools
        // are left to the objects page.
        if (oc.oc_class != OCLASS_WEAPON && !(oc.oc_class == OCLASS_TOOL && oc.oc_subtyp))
            continue;
        // The name spans the object and artifact columns. Artifact rows fill those two separately,
        // with the first left blank, so their names stand indented under the weapon. The subtype
        // can be negative, and its absolute value is the skill.
        fprintf(f,
                "  <tr><td colspan=\"2\" class=\"object\">%s</td><td class=\"skill\">%s</td>"
                "<td class=\"material\">%s</td><td class=\"numeric tohit\">%s</td>"
                "<td class=\"damage sdam\">%s</td><td class=\"damage ldam\">%s</td>"
                "<td class=\"numeric weight\">%d</td><td class=\"numeric price\">%d</td>"
                "<td class=\"notes wpnnotes\">%s</td></tr>\n",
                spoiloname(i), skill_name(std::abs(oc.oc_subtyp)), spoil_material(oc.oc_material),
                spoiltohit(i, nullptr), spoildamage(i, false, nullptr),
                spoildamage(i, true, nullptr), int(oc.oc_weight), int(oc.oc_cost), two_handed(i));
        write_artifact_rows(f, i);
    }
    fputs("\n</tbody></table>\n", f);
}

void write_armor_page(FILE *f)
{
    fputs("<div class=\"nav\">Jump to: ", f);
    int last_category = -1;
    // This walk begins at the first armour entry and ends where the class changes, so it relies on
    // armour being contiguous in the object table. The table below scans from 1 and does not.
    for (int i = bases[OCLASS_ARMOR]; in_table(i) && objects[i].oc_class == OCLASS_ARMOR; i++) {
        // Only a change of slot makes a link, which leads to the row of the first piece in that
        // run.
        if (objects[i].oc_subtyp == last_category)
            continue;
        last_category = objects[i].oc_subtyp;
        fprintf(f, "<a href=\"#obj%d\">%s</a> ", i, oslotname(last_category));
    }
    fputs("</div>", f);
    static constexpr const char *cells[][2] = {{"slot", "slot"},         {"object", "armor"},
                                               {"numeric mc", "MC"},     {"numeric ac", "def"},
                                               {"material", "mat"},      {"size", "fits"},
                                               {"numeric weight", "wt"}, {"numeric price", "zm"}};
    fprintf(f, "\n<table id=\"armor\"><thead>\n  %s</thead><tbody>\n", header_cells(cells, 8));
    for (int i = 1; in_table(i); i++) {
        const objclass &oc = objects[i];
        if (oc.oc_class != OCLASS_ARMOR)
            continue;
        // The MC cell stays empty for a value of 0; a value of 2 reads MC2. The same field holds
        // the spell level for books.
        fprintf(f,
                "<tr><td class=\"slot\">%s</td><td class=\"object\" id=\"obj%d\">%s</td>"
                "<td class=\"numeric mc\">%s</td><td class=\"numeric ac\">%d</td>"
                "<td class=\"material\">%s</td><td class=\"armorsize\">%s</td>"
                "<td class=\"numeric weight\">%d</td><td class=\"numeric price\">%d</td></tr>\n",
                oslotname(oc.oc_subtyp), i, spoiloname(i),
                oc.oc_oc2 ? msgprintf("MC%d", int(oc.oc_oc2)) : "", int(oc.oc_oc1),
                spoil_material(oc.oc_material), armor_fit(i), int(oc.oc_weight), int(oc.oc_cost));
    }
    fputs("\n</tbody></table>\n", f);
}

void write_objects_page(FILE *f)
{
    fputs("<p>Note: for random-appearance objects, material follows appearance rather than "
          "function.</p>"
          "<p>See also: <a href=\"weapon-spoiler.html\">Weapons Spoiler</a></p>"
          "<p>See also: <a href=\"armor-spoiler.html\">Armor Spoiler</a></p>"
          "<p>See also: <a href=\"artifact-spoiler.html\">Artifact Spoiler</a></p>",
          f);
    // The links are passed as arguments because the food one shows a percent sign, which would
    // start a conversion inside the format. Amulets share a table with rings and have no anchor of
    // their own, so their link goes to the row id of AMULET_OF_ESP.
    fprintf(f, "<p>Jump to: %s %s %s %s %s %s %s %s %s</p>", "<a href=\"#jewelry\">=</a>",
            msgprintf("<a href=\"#obj%d\">&quot;</a>", int(AMULET_OF_ESP)),
            "<a href=\"#potions\">!</a>", "<a href=\"#scrolls\">?</a>", "<a href=\"#books\">+</a>",
            "<a href=\"#wands\">/</a>", "<a href=\"#tools\">(</a>", "<a href=\"#food\">%</a>",
            "<a href=\"#rocks\">*</a>");
    // The second string of each call must match the jump links above and those of the index page.
    spoilobjclass(f, "Jewelry", "jewelry", OCLASS_RING, OCLASS_AMULET);
    spoilobjclass(f, "Potions", "potions", OCLASS_POTION, OCLASS_POTION);
    spoilobjclass(f, "Scrolls", "scrolls", OCLASS_SCROLL, OCLASS_SCROLL);
    spoilobjclass(f, "Books", "books", OCLASS_SPELLBOOK, OCLASS_SPELLBOOK);
    spoilobjclass(f, "Wands", "wands", OCLASS_WAND, OCLASS_WAND);
    spoilobjclass(f, "Tools", "tools", OCLASS_TOOL, OCLASS_TOOL);
    spoilobjclass(f, "Comestibles", "food", OCLASS_FOOD, OCLASS_FOOD);
    fputs("<p>The nutritional properties of various corpses, and what resistances they can grant, "
          "are "
          "included in the <a href=\"monster-spoiler.html\">monster spoiler</a>.</p>",
          f);
    spoilobjclass(f, "Rocks and Gems", "rocks", OCLASS_GEM, OCLASS_LARGE_STONE);
}
