// The page of playable races and roles, and the index of all spoiler pages.

#include "spoiler_internal.h"

#include "artifact.h"
#include "messages.h"
#include "permonst.h"
#include "role.h"

namespace {

const char *attrlabel(int i)
{
    static constexpr const char *labels[] = {"Str", "Int", "Wis", "Dex", "Con", "Cha"};
    return i >= 0 && i < 6 ? labels[i] : msgprintf("%d??", i);
}

// Builds the cells of one row without the row tags, which spoilattributes adds. values must hold
// six entries in the order of attrlabel. With modifiers set, the stored number is one more than
// the real one: 3 shows as +2, 1 as +0 and 0 as -1.
const char *attribute_row(const char *label, const xchar *values, bool modifiers)
{
    const char *row = msgprintf("<th>%s:</th>", label);
    for (int i = 0; i < 6; i++) {
        // The plus sign is chosen from the stored value, so a modifier of zero also carries it.
        // Negative results bring their own minus from %d.
        if (modifiers)
            row = msgprintf("%s<td class=\"numeric attr%s\">%s%d</td>", row, attrlabel(i),
                            values[i] > 0 ? "+" : "", values[i] - 1);
        else
            row = msgprintf("%s<td class=\"numeric attr%s\">%d</td>", row, attrlabel(i),
                            int(values[i]));
    }
    return row;
}

// The attribute table; a role's third row holds its maximum modifiers, stored plus one.
const char *spoilattributes(const char *labelone, const xchar *attone, const char *labeltwo,
                            const xchar *attrtwo, const char *labelthr, const xchar *attrthr)
{
    const char *header = "<th></th>";
    for (int i = 0; i < 6; i++)
        header = msgprintf("%s<th>%s</th>", header, attrlabel(i));
    // A null label drops the third row and leaves attrthr unread, which is why the race table can
    // pass null for both.
    const char *third = labelthr ? msgprintf("  <tr class=\"attrow%s\">%s</tr>\n", labelthr,
                                             attribute_row(labelthr, attrthr, true))
                                 : "";
    return msgprintf(
        "<table class=\"attributes\"><thead>\n  <tr>%s</tr>\n</thead><tbody>\n"
        "  <tr class=\"attrow%s\">%s</tr>\n  <tr class=\"attrow%s\">%s</tr>\n%s</tbody></table>",
        header, labelone, attribute_row(labelone, attone, false), labeltwo,
        attribute_row(labeltwo, attrtwo, false), third);
}

// One row of three pairs, each a fixed part and a die: at the start, per early level and per late
// level. A fixed 2 with a die of 3 reads 2 +d3. A die of 0 is still printed, as +d0. The label
// serves as both the row's class suffix and its visible heading.
const char *spoiladvancerow(const char *label, const RoleAdvance &adv)
{
    return msgprintf(
        "<tr class=\"adv%s\"><th class=\"label\">%s:</th><td class=\"numeric advin\">    "
        "<span class=\"advfix advinfix\">%d</span>    <span class=\"advrnd "
        "advinrnd\">+d%d</span></td>"
        "<td class=\"numeric advlo\">    <span class=\"advfix advlofix\">%d</span>    "
        "<span class=\"advrnd advlornd\">+d%d</span></td><td class=\"numeric advhi\">    "
        "<span class=\"advfix advhifix\">%d</span>    <span class=\"advrnd "
        "advhirnd\">+d%d</span></td></tr>",
        label, label, int(adv.infix), int(adv.inrnd), int(adv.lofix), int(adv.lornd),
        int(adv.hifix), int(adv.hirnd));
}

// xlev 0 is a race's table, whose last column is the late gain.
const char *spoiladvance(const RoleAdvance &hp, const RoleAdvance &en, int xlev)
{
    // A role has a level at which its gain changes, so an xlev of 14 heads the last column with
    // gain >XL14.
    const char *late = xlev ? msgprintf("gain &gt;XL%d", xlev) : "late gain";
    return msgprintf("<table><thead>  <tr><th></th>      <th class=\"label\">init</th>      "
                     "<th class=\"label\">early gain</th>      <th class=\"label\">%s</th>  "
                     "</tr></thead><tbody>   %s   %s</tbody></table>\n",
                     late, spoiladvancerow("HP", hp), spoiladvancerow("Pw", en));
}

// Each bit is tested by itself, so any mix of genders can appear. A missing one leaves an empty
// string between the spaces, which a browser folds together.
const char *spoilgenders(int allow)
{
    return msgprintf(
        "<span class=\"genders\">%s %s %s</span>",
        allow & ROLE_MALE ? "<span class=\"flgmale\"><abbr title=\"male\">Mal</abbr></span>" : "",
        allow & ROLE_FEMALE ? "<span class=\"flgfemale\"><abbr title=\"female\">Fem</abbr></span>"
                            : "",
        allow & ROLE_NEUTER ? "<span class=\"flgneuter\"><abbr title=\"neuter\">Neut</abbr></span>"
                            : "");
}

// spoil_align goes by sign, so 1, 0 and -1 stand for lawful, neutral and chaotic. The words and
// their colour classes are thus the same as on the monster page.
const char *spoilaligns(int allow)
{
    return msgprintf(
        "<span class=\"aligns\">%s %s %s</span>", allow & ROLE_LAWFUL ? spoil_align(1) : "",
        allow & ROLE_NEUTRAL ? spoil_align(0) : "", allow & ROLE_CHAOTIC ? spoil_align(-1) : "");
}

// A negative penalty helps the caster and is classed as a bonus, a positive one as a malus, and 0
// writes nothing. The sign has a span of its own, so the number is printed without it: -3 becomes
// a minus span followed by 3.
const char *spoilspellpenalty(const char *cls, const char *label, int p)
{
    if (!p)
        return "";
    return msgprintf("<span class=\"%s%s\">%s: %s<span class=\"number\">%d</span></span>", cls,
                     p < 0 ? " bonus" : " malus", label,
                     p < 0 ? "<span class=\"penaltyminus\">-</span>"
                           : "<span class=\"penaltyplus\">+</span>",
                     p < 0 ? -p : p);
}

// Appends an item to a comma-separated list. An empty list returns the item itself, so the result
// has no leading comma, and callers can start from an empty string.
const char *joined(const char *list, const char *item)
{
    return *list ? msgprintf("%s, %s", list, item) : item;
}

// Collects the roles open to a race, shown by file code with the masculine name as the tooltip.
// The role table ends at the entry whose filecode is null.
const char *roles_of_race(const Race &race)
{
    const char *list = "";
    for (const Role *r = roles; r->filecode; r++)
        if (r->allow & race.selfmask & ROLE_RACEMASK)
            list =
                joined(list, msgprintf("<span class=\"role%s\"><abbr title=\"%s\">%s</abbr></span>",
                                       r->filecode, r->name.m, r->filecode));
    return msgprintf("<span class=\"roles\">%s</span>", list);
}

// The same relation seen from the role: the race's own bits are held against what the role allows.
// The race table too ends at a null filecode.
const char *races_of_role(const Role &role)
{
    const char *list = "";
    for (const Race *r = races; r->filecode; r++)
        if (r->selfmask & role.allow)
            list =
                joined(list, msgprintf("<span class=\"race%s\"><abbr title=\"%s\">%s</abbr></span>",
                                       r->filecode, r->noun, r->filecode));
    return msgprintf("<span class=\"races\">%s</span>", list);
}

// Each race takes two table rows. The code, attribute and advance cells span both, so the second
// row supplies only the roles and the alignments, and the first of these spans three columns to
// fill the width.
void write_races(FILE *f)
{
    fputs("<h1><a name=\"race\">Playable Races</a></h1>\n<table class=\"races\"><thead>"
          "<tr><th rowspan=\"2\" class=\"filecode\">TLA</th><th class=\"player race\">Race</th>"
          "<th class=\"size\">Size</th><th class=\"numeric speed\">speed</th><th "
          "class=\"gender\">Gender</th>"
          "<th rowspan=\"2\" class=\"attr\">Attributes</th><th rowspan=\"2\" "
          "class=\"advance\">Advance</th></tr>"
          "<tr><th class=\"player roles\" colspan=\"3\">Roles</th><th "
          "class=\"align\">Aligns</th></tr>"
          "</thead><tbody>\n",
          f);
    for (const Race *r = races; r->filecode; r++) {
        // A species number of 0 for the male form means there is none, and the female form is
        // used. The species gives only the size; the speed comes from the race entry.
        const int species = r->malenum ? r->malenum : r->femalenum;
        // Races have no level at which the gain changes, so 0 is passed to spoiladvance, and no
        // maximum modifiers, so the attribute table has two rows.
        fprintf(f,
                "<tr class=\"newsection\"><th rowspan=\"2\" class=\"filecode\">%s</th>"
                "<td class=\"player race\">%s</td><td class=\"size\">%s</td><td class=\"numeric "
                "speed\">%d</td>"
                "<td class=\"gender\">%s</td><td class=\"attr\" rowspan=\"2\">%s</td>"
                "<td class=\"advance\" rowspan=\"2\">%s</td></tr>\n"
                "<tr><td class=\"player roles\" colspan=\"3\">%s</td><td "
                "class=\"align\">%s</td></tr>\n",
                r->filecode, r->noun, spoil_size(mons[species].msize), int(r->basespeed),
                spoilgenders(r->allow),
                spoilattributes("min", r->attrmin, "max", r->attrmax, nullptr, nullptr),
                spoiladvance(r->hpadv, r->enadv, 0), roles_of_race(*r), spoilaligns(r->allow));
    }
    fputs("</tbody></table>\n", f);
}

// Each role takes three table rows, with the code, attributes and advance spanning all of them.
// The heading has the same three-row shape, and the two must be changed together.
void write_roles(FILE *f)
{
    fputs("<h1><a name=\"role\">Player Roles</a></h1>\n<table class=\"roles\"><thead>"
          "<tr><th rowspan=\"3\" class=\"filecode\">TLA</th><th class=\"player role\">Role</th>"
          "<th class=\"gender\">Gender</th><th rowspan=\"3\" class=\"attr\">Attributes</th>"
          "<th rowspan=\"3\" class=\"advance\">Advance</th></tr>"
          "<tr><th class=\"race\">Races</th><th class=\"align\">Aligns</th></tr>"
          "<tr><th class=\"spellcasting\">Spell Penalties</th><th "
          "class=\"questart\">Artifact</th></tr>"
          "</thead><tbody>\n",
          f);
    for (const Role *r = roles; r->filecode; r++) {
        // A null feminine name means one title serves for both; otherwise the two are joined with
        // a slash.
        const char *title = r->name.f ? msgprintf("%s/%s", r->name.m, r->name.f) : r->name.m;
        // Penalties of 0 come back as empty strings, so just the ones that matter are seen. A role
        // with four zeros gets a blank span.
        const char *spells = msgprintf("<span class=\"rolespellcasting\">%s %s %s %s</span>",
                                       spoilspellpenalty("base", "Base", r->spelbase),
                                       spoilspellpenalty("armr", "Armor", r->spelarmr),
                                       spoilspellpenalty("shld", "Shield", r->spelshld),
                                       spoilspellpenalty("heal", "Heal", r->spelheal));
        // The maximum modifiers go in as the third attribute row, where one is taken off each
        // stored value. The artifact's name is read straight from const_artilist by the role's
        // questarti, which must be a valid index there.
        fprintf(f,
                "<tr class=\"newsection\"><th rowspan=\"3\" class=\"filecode\">%s</th>"
                "<td class=\"player role\">%s</td><td class=\"gender\">%s</td>"
                "<td rowspan=\"3\" class=\"attr\">%s</td><td rowspan=\"3\" "
                "class=\"advance\">%s</td></tr>\n"
                "<tr><td class=\"races\">%s</td><td class=\"align\">%s</td></tr>\n"
                "<tr><td class=\"spellcasting\">%s</td><td class=\"questart\">%s</td></tr>\n",
                r->filecode, title, spoilgenders(r->allow),
                spoilattributes("base", r->attrbase, "dist", r->attrdist, "max", r->attrmaxm),
                spoiladvance(r->hpadv, r->enadv, r->xlev), races_of_role(*r), spoilaligns(r->allow),
                spells, const_artilist[r->questarti].name);
    }
    fputs("</tbody></table>\n", f);
}

}  // namespace

// The two links at the top rely on the anchors race and role, which the headings of write_races
// and write_roles carry. The index page links to the same two.
void write_players_page(FILE *f)
{
    fputs("<ul>   <li><a href=\"#race\">Race</a></li>   <li><a href=\"#role\">Role</a> "
          "(Profession/Class)</li>"
          "</ul><hr />\n",
          f);
    write_races(f);
    write_roles(f);
}

// The whole index is fixed text and reads no game data. Its file names and anchors must be kept in
// step by hand with the names the pages are written under and with those given to spoilobjclass.
void write_index_page(FILE *f)
{
    fputs("<ul><li><a href=\"objects-spoiler.html\">Objects</a><ul>"
          "<li><a href=\"weapon-spoiler.html\">Weapons</a></li>"
          "<li><a href=\"armor-spoiler.html\">Armor</a></li>"
          "<li><a href=\"objects-spoiler.html#jewelry\">Jewelry</a></li>"
          "<li><a href=\"objects-spoiler.html#potions\">Potions</a></li>"
          "<li><a href=\"objects-spoiler.html#scrolls\">Scrolls</a></li>"
          "<li><a href=\"objects-spoiler.html#books\">Books &amp; Spells</a></li>"
          "<li><a href=\"objects-spoiler.html#wands\">Wands</a></li>"
          "<li><a href=\"objects-spoiler.html#tools\">Tools</a></li>"
          "<li><a href=\"objects-spoiler.html#food\">Comestibles</a></li>"
          "<li><a href=\"objects-spoiler.html#rocks\">Rocks &amp; Gems</a></li></ul></li>"
          "<li><a href=\"artifact-spoiler.html\">Artifacts</a></li>"
          "<li><a href=\"monster-spoiler.html\">Monsters</a></li>"
          "<li><a href=\"players.html\">Players</a><ul>"
          "<li><a href=\"players.html#race\">Races</a></li>"
          "<li><a href=\"players.html#role\">Roles</a></li></ul></li></ul>\n</html>\n",
          f);
}
