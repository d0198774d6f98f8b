// The artifact page of the spoilers: what each artifact does when equipped, carried and
// invoked, whom it favours, and what else sets it apart.

#include "spoiler_internal.h"

#include "artifact.h"
#include "messages.h"
#include "objnam.h"
#include "permonst.h"
#include "prop.h"
#include "you.h"

#include <iterator>

namespace {

// Builds the artifact page as one HTML table. write_artifact_page walks const_artilist and prints
// a row for each entry, with helpers that turn flags, damage types, invocations and alignments
// into marked-up text for the cells. Two tables hold the wording, so a new effect or invocation
// usually needs just a new row there. The helpers return an empty string or a bare frame where an
// artifact has nothing to show, which keeps the columns in line.
static_assert(INVIS == 13 && LEVITATION == 18 && CONFLICT == 21);

// Pairs one flag bit with its markup. The order of the rows in effect_words, not the value of the
// bits, sets the order of the words on the page.
struct effect_word {
    uint32_t bit;
    const char *text;
};

// clang-format off
constexpr effect_word effect_words[] = {
    {SPFX_SEARCH,    "<span class=\"spfx spfxseek\">+n search</span> "},
    {SPFX_WARN,      "<span class=\"spfx spfxwarn\">warn</span> "},
    {SPFX_DRLI,      "<span class=\"spfx spfxdrli\">drain</span>"},
    {SPFX_SEARCHING, "<span class=\"spfx spfxsearch\">autosrch</span> "},
    {SPFX_BEHEAD,    "<span class=\"spfx spfxbehead\">vorpal</span> "},
    {SPFX_HALRES,    "<span class=\"spfx spfxhalres\"><abbr title=\"hallucination resistance\">halres</abbr></span> "},
    {SPFX_ESP,       "<span class=\"spfx spfxesp\">ESP</span> "},
    {SPFX_STLTH,     "<span class=\"spfx spfxstealth\">stealth</span> "},
    {SPFX_REGEN,     "<span class=\"spfx spfxregen\">regen</span> "},
    {SPFX_EREGEN,    "<span class=\"spfx spfxeregen\">eregen</span> "},
    {SPFX_HSPDAM,    "<span class=\"spfx spfxhspdam\">half-spell</span> "},
    {SPFX_HPHDAM,    "<span class=\"spfx spfxhphdam\">half-phys</span> "},
    {SPFX_TCTRL,     "<span class=\"spfx spfxtctrl\">T-ctrl</span> "},
    {SPFX_LUCK,      "<span class=\"spfx spfxluck\">luck</span> "},
    {SPFX_XRAY,      "<span class=\"spfx spfxxray\">xray</span> "},
    {SPFX_REFLECT,   "<span class=\"spfx spfxreflect\">reflect</span> "},
    {SPFX_STORM,     "<span class=\"spfx spfxstrm\">storm</span>"},
};

// prop is compared with an artifact's inv_prop as a plain number.
struct invoke_word {
    int prop;
    const char *text;
};

// invoke_text returns the first row that matches, so a second row with the same prop would never
// be reached.
constexpr invoke_word invoke_words[] = {
    {INVIS,          "<span class=\"invoke invokeinvis\">invisibility</span>"},
    {LEVITATION,     "<span class=\"invoke invokelev\">levitation</span>"},
    {CONFLICT,       "<span class=\"invoke invokeconflict\">conflict</span>"},
    {TAMING,         "<span class=\"invoke invoketaming\">taming</span>"},
    {HEALING,        "<span class=\"invoke invokehealing\">healing</span>"},
    {ENERGY_BOOST,   "<span class=\"invoke invokeenergyboost\">power</span>"},
    {UNTRAP,         "<span class=\"invoke invokeuntrap\">untrap</span>"},
    {CHARGE_OBJ,     "<span class=\"invoke invokecharging\">charging</span>"},
    {LEV_TELE,       "<span class=\"invoke invokelevport\">levelport</span>"},
    {CREATE_PORTAL,  "<span class=\"invoke invokebranchport\">branchport</span>"},
    {ENLIGHTENING,   "<span class=\"invoke invokeenlight\">enlightenment</span>"},
    {CREATE_AMMO,    "<span class=\"invoke invokeammo\">create ammo</span>"},
    {REMOVE_CURSES,  "<span class=\"invoke invokeuncurse\">remove curse</span>"},
};
// clang-format on

const char *spoilarteffects(uint32_t spfx, const attack &attk)
{
    const char *out = "";
    // Several bits may be set at once, and each one adds its word. A bit without a row here is
    // passed over silently, except for SPFX_FREEACT, which is handled below.
    for (const effect_word &w : effect_words)
        if (spfx & w.bit)
            out = msgcat(out, w.text);
    out = msgcat(out, " ");
    if (spfx & SPFX_FREEACT)
        out = msgcat(out, "<span class=\"spfx spfxfreea\">free act.</span>");
    // Magic missile is tested first because it shows as MR rather than as a damage word. Types 2
    // to 46 go to spoil_damage_word; any other type leaves the word empty, though its span is
    // still printed.
    const char *damage = attk.adtyp == AdMagicMissile          ? "MR"
                         : attk.adtyp >= 2 && attk.adtyp <= 46 ? spoil_damage_word(attk.adtyp)
                                                               : "";
    return msgprintf("%s<span class=\"artattk\">%s</span>", out, damage);
}

const char *invoke_text(int prop)
{
    // Zero means the artifact cannot be invoked, so its cell stays empty.
    if (!prop)
        return "";
    for (const invoke_word &w : invoke_words)
        if (w.prop == prop)
            return w.text;
    // An invocation without a row prints its bare number behind an HTML comment, so the gap shows
    // on the page instead of vanishing.
    return msgprintf("<!-- unknown invoke property -->%d", prop);
}

const char *alignment_cell(const artifact &art)
{
    // The text grows from left to right: intelligence, alignment, role, race. Each step passes the
    // text so far into the next format.
    const char *out = (art.spfx & SPFX_INTEL) ? "<span class=\"artint\">Int</span> " : "";
    const int a = art.alignment;
    // Only the four known alignments are handed to spoil_align; any other value prints ERR.
    const char *word = a == A_NONE || a == 1 || a == 0 || a == -1
                           ? spoil_align(a)
                           : "<span class=\"error alnunknown\">ERR</span>";
    out = msgprintf("%s<span class=\"artaln\">%s</span> ", out, word);
    // NON_PM stands for no role or race and must not be used as an index into mons.
    if (art.role != NON_PM)
        out = msgprintf("%s<span class=\"role\">%s</span> ", out, mons[art.role].mname);
    if (art.race != NON_PM)
        out = msgprintf("%s<span class=\"race\">%s</span> ", out, mons[art.race].mname);
    return out;
}

const char *other_info(const artifact &art)
{
    const char *out = "";
    if (art.spfx & SPFX_NOGEN)
        out = msgcat(out, "<span class=\"artother artnogen\">nogen</span> ");
    // This test is the reverse of its neighbours: the word appears when SPFX_RESTR is missing. An
    // artifact with neither SPFX_RESTR nor SPFX_NOGEN thus shows only #name, plus speaks if it has
    // SPFX_SPEAK.
    if (!(art.spfx & SPFX_RESTR))
        out = msgcat(out, "<span class=\"artother artcanname\">#name</span> ");
    if (art.spfx & SPFX_SPEAK)
        out = msgcat(out, "<span class=\"artother artspeak\">speaks</span> ");
    return out;
}

}  // namespace

void write_artifact_page(FILE *f)
{
    // The eight headings must match the eight cells of each row below in number and order.
    fputs("\n<p>For weapon artifacts, see also the <a href=\"weapon-spoiler.html\">weapon "
          "spoiler</a></p>\n"
          "\n<table id=\"artifacts\"><thead>\n  <tr><th>name</th><th>base "
          "object</th><th>alignments</th>"
          "<th>when equipped</th><th>when carried</th><th>when invoked</th><th>other info</th>"
          "<th class=\"numeric price\">cost</th></tr></thead><tbody>\n",
          f);
    // Entry 0 is skipped, and the first later entry with an otyp of 0 ends the loop, so the table
    // must keep such an end marker.
    for (int a = 1; const_artilist[a].otyp; a++) {
        const artifact &art = const_artilist[a];
        // spoilarteffects serves two columns: spfx with the defn attack for an equipped artifact,
        // cspfx with the cary attack for a carried one. The cast to long matches %ld, whatever
        // type cost has.
        fprintf(f,
                "<tr><td class=\"artifact\">%s</td><td class=\"object\">%s</td>"
                "<td class=\"artalign\">%s</td><td class=\"artequipped\">%s</td>"
                "<td class=\"artcarried\">%s</td><td class=\"artinvoked\">%s</td>"
                "<td class=\"artotherinfo\">%s</td><td class=\"numeric price\">%ld</td></tr>",
                art.name, simple_typename(art.otyp), alignment_cell(art),
                spoilarteffects(art.spfx, art.defn), spoilarteffects(art.cspfx, art.cary),
                invoke_text(art.inv_prop), other_info(art), long(art.cost));
    }
    // Also closes the html element that htmlheader opened in the same stream.
    fputs("\n</tbody></table>\n</html>\n", f);
}
