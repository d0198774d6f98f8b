// The monster page of the spoilers: one row per species with its numbers, attacks,
// resistances, what eating it grants, size, race and flags.

#include "spoiler_internal.h"

#include "colors.h"
#include "drawing.h"
#include "messages.h"
#include "permonst.h"

namespace {

// The heading row comes again before species 17, 34, 51 and so on; index 0 is left out because the
// table head already stands above it.
constexpr int header_repeat = 17;
// Jump links are made only for indexes below this. Species from here on still get their rows in
// the table.
constexpr int navigation_species = 360;

// The bounds are tested before mons is read. An mlet of 0 also ends the table, since both loops of
// the page stop at the first index refused here.
bool in_table(int i) { return i >= 0 && i < num_species && mons[i].mlet != 0; }

// The cells follow the order of the columns in write_species_row, so a column added or moved in
// one must be changed in the other. A null class gives a plain cell, used for the column that
// holds skills and attacks together.
const char *header_row()
{
    static constexpr const char *cells[][2] = {
        {"mlet", ""},
        {"monster", "monster"},
        {"numeric level", "lv"},
        {"numeric monstr", "mon<br />str"},
        {"numeric speed", "mov"},
        {"numeric ac", "def"},
        {"numeric monmr willpower", "will"},
        {"align", "aln"},
        {nullptr, "<span class=\"skills\">skills</span>    <span class=\"attacks\">attacks</span>"},
        {"resistances", "resists"},
        {"resgranted", "grants"},
        {"numeric nutrition", "nut"},
        {"numeric weight", "wt"},
        {"size", "sz"},
        {"mrace", "race"},
        {"flags", "flags"},
    };
    const char *row = "<tr>";
    for (const auto &cell : cells)
        row = cell[0] ? msgprintf("%s<th class=\"%s\">%s</th>", row, cell[0], cell[1])
                      : msgprintf("%s<th>%s</th>", row, cell[1]);
    return msgcat(row, "</tr>\n");
}

// The value is compared whole, not bit by bit: a species with two race bits set matches no case
// and gets the UNKNOWN word.
const char *race_word(uint32_t race)
{
    switch (race) {
    case 0: return "<span class=\"mrace norace\">N/A</span>";
    case FlHuman: return "<span class=\"mrace humanrace\">human</span>";
    case FlElf: return "<span class=\"mrace elfrace\">elf</span>";
    case FlDwarf: return "<span class=\"mrace dwarfrace\">dwarf</span>";
    case FlGnome: return "<span class=\"mrace gnomerace\">gnome</span>";
    case FlOrc: return "<span class=\"mrace orcrace\">orc</span>";
    case FlFairy: return "<span class=\"mrace fairyrace\">fairy</span>";
    case FlScurrier: return "<span class=\"mrace rodentrace\">rodent</span>";
    case FlGiantRace: return "<span class=\"mrace giantrace\">giant</span>";
    default: return "<span class=\"mrace unknownrace error\">UNKNOWN</span>";
    }
}

const char *wand_skill(uint32_t mskill)
{
    static constexpr const char *levels[] = {nullptr, "Basic", "Skilled", "Expert"};
    // The masked bits index the table directly, so they must stay within 0 to 3. 0 means no wand
    // skill and leaves the cell without a span; 3 reads Expert.
    const uint32_t level = mskill & SkWandExpert;
    if (!level)
        return "";
    return msgprintf("<span class=\"skill %sskill\"><span class=\"label\">%s:</span> "
                     "<span class=\"level\">%s</span></span>",
                     "wand", "wand", levels[level]);
}

const char *class_symbol(const permonst &pm)
{
    // The underline bit shares mcolor with the colour number. It is tested here and masked off
    // below, so the class names the bare colour.
    const bool underlined = pm.mcolor & CLR_UNDERLINE;
    return msgprintf("<span class=\"color%d\">%s%c%s</span>", pm.mcolor & ~CLR_UNDERLINE,
                     underlined ? "<u>" : "", def_monsyms[pm.mlet], underlined ? "</u>" : "");
}

void write_species_row(FILE *f, int i)
{
    const permonst &pm = mons[i];
    // Armour class is turned round so that higher is better: an ac of 3 shows as 7 and an ac of -2
    // as 12. The two resistance cells come from one function, first for what the species resists,
    // then for what eating it grants.
    fprintf(f,
            "<tr><td class=\"mlet\" id=\"monst%d\">%s</td><td class=\"monster\">%s</td>"
            "<td class=\"numeric level\">%d</td><td class=\"numeric monstr\">%d</td>"
            "<td class=\"numeric speed\">%d</td><td class=\"numeric ac\">%d</td>"
            "<td class=\"numeric monmr\">%d</td><td class=\"align\">%s</td>"
            "<td><span class=\"skills\">%s</span>    <span class=\"attacks\">%s</span></td>"
            "<td class=\"resistances\">%s</td><td class=\"resgranted\">%s</td>"
            "<td class=\"numeric nutrition\">%d</td><td class=\"numeric weight\">%d</td>"
            "<td class=\"size\">%s</td><td class=\"mrace\">%s</td><td "
            "class=\"flags\">%s%s%s</td></tr>\n",
            i, class_symbol(pm), pm.mname, int(pm.mlevel), int(pm.difficulty), int(pm.mmove),
            10 - pm.ac, int(pm.mr), spoil_align(pm.maligntyp), wand_skill(pm.mskill),
            spoilattacks(i), spoilresistances(pm.mresists, false, i),
            spoilresistances(pm.mconveys, true, i), int(pm.cnutrit), int(pm.cwt),
            spoil_size(pm.msize), race_word(pm.mflagsr), spoilmonflagone(pm.mflags1),
            spoilmonflagtwo(pm.mflags2, false), spoilmonflagthree(pm.mflags3));
}

}  // namespace

void write_monster_page(FILE *f)
{
    fputs("<div class=\"nav\">Jump to: ", f);
    int last_class = -1;
    for (int i = 0; i < navigation_species && in_table(i); i++) {
        // A link is made where the class letter changes, so a class split into two runs gets two
        // links. Each link points at the row id that write_species_row gives the first species of
        // the run.
        if (mons[i].mlet == last_class)
            continue;
        last_class = mons[i].mlet;
        fprintf(f, "<a href=\"#monst%d\">%c</a> ", i, def_monsyms[last_class]);
    }
    fputs("</div>", f);
    const char *header = header_row();
    // The heading string is built once and used again for the repeats below; it already ends in a
    // newline.
    fprintf(f, "\n<table id=\"monsters\"><thead>\n  %s</thead><tbody>\n", header);
    for (int i = 0; in_table(i); i++) {
        if (i && i % header_repeat == 0)
            fprintf(f, "  %s", header);
        write_species_row(f, i);
    }
    fputs("\n</tbody></table>\n</html>\n", f);
}
