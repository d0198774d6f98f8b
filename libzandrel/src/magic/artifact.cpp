// The game's artifacts: the working table fitted to the hero, which artifacts exist and which
// the hero has identified (with their save record), random creation and gifts, the name
// rules of naming and wishing, the discoveries list and prices. Powers live in the other
// artifact units.

#include "artifact.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ascii.h"
#include "do_name.h"
#include "gamestate.h"
#include "level_types.h"
#include "memfile.h"
#include "menulist.h"
#include "messages.h"
#include "mkobj.h"
#include "obj_types.h"
#include "objchain.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "rng.h"
#include "role.h"
#include "save.h"
#include "you.h"
#include "zandrel_types.h"

namespace {

// Every draw of a random artifact picks its entry out of this range; it divides evenly by
// every list length up to 12.
constexpr int gift_draw_range = 27720;

struct artifact_state {
    artifact table[artifact_rows];
    uint8_t exist[artifact_rows];      // non-zero: created in this game
    uint8_t disco[num_artifacts];      // identified artifacts in order; 0 ends the list
};
artifact_state state;

const artifact *rows() { return artilist ? artilist : const_artilist; }

bool is_artifact_number(int m) { return m >= 1 && m <= num_artifacts; }

// The text with a leading "the " (any case) left out.
const char *without_the(const char *name)
{
    if (ascii_tolower(uint8_t(name[0])) == 't' && ascii_tolower(uint8_t(name[1])) == 'h' &&
        ascii_tolower(uint8_t(name[2])) == 'e' && name[3] == ' ')
        return name + 4;
    return name;
}

bool same_text_any_case(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (ascii_tolower(uint8_t(*a)) != ascii_tolower(uint8_t(*b)))
            return false;
    return *a == *b;
}

// The row of this base type with exactly this name, or 0.
int row_of(int otyp, const char *name)
{
    for (int m = 1; m <= num_artifacts; m++)
        if (rows()[m].otyp == otyp && !std::strcmp(rows()[m].name, name))
            return m;
    return 0;
}

// Whether a row may be given by mk_artifact's pass; role_row reports a row of the hero's role.
struct gift_rules {
    bool by_object;
    bool unique;
    aligntyp alignment;
    bool relaxed;
};

bool gift_eligible(int m, const obj *otmp, const gift_rules &r)
{
    const artifact &a = rows()[m];
    if (state.exist[m] || ((a.spfx & SPFX_NOGEN) && !r.unique))
        return false;
    if (r.by_object)
        return a.otyp == otmp->otyp;
    const bool aligned = a.alignment == r.alignment ||
                         (a.alignment == A_NONE && (r.relaxed || u.ugifts > 0));
    if (!aligned)
        return false;
    return a.race == NON_PM || !(mons[a.race].mflagsr & uint32_t(urace.hatemask));
}

// The chosen row, or 0 when nothing fits.
int choose_gift(const obj *otmp, const gift_rules &first, int draw)
{
    int listed[num_artifacts];
    int n = 0;
    for (int pass = 0; pass < 2 && !n; pass++) {
        gift_rules r = first;
        r.relaxed = pass == 1;
        if (r.relaxed && r.by_object)
            break;  // relaxing alignment changes nothing for a given object
        for (int m = 1; m <= num_artifacts; m++) {
            if (!gift_eligible(m, otmp, r))
                continue;
            if (!r.by_object && rows()[m].role != NON_PM && rows()[m].role == urole.malenum)
                return m;
            listed[n++] = m;
        }
    }
    if (!n)
        return 0;
    return listed[std::min(draw / (gift_draw_range / n), n - 1)];
}

}  // namespace

void init_artilist()
{
    std::copy(std::begin(const_artilist), std::end(const_artilist), state.table);
    artilist = state.table;
}

void init_artifacts()
{
    std::fill(std::begin(state.exist), std::end(state.exist), uint8_t{0});
    std::fill(std::begin(state.disco), std::end(state.disco), uint8_t{0});
    hack_artifacts();
}

void hack_artifacts()
{
    // Always from a fresh copy, so that a second game in the process starts from the table.
    init_artilist();
    const int align_row = u.initalign >= 0 && u.initalign < num_aligns ? u.initalign : num_aligns;
    const aligntyp a = aligns[align_row].value;
    for (int m = 1; m <= num_artifacts; m++)
        if (artilist[m].role == urole.malenum && artilist[m].alignment != A_NONE)
            artilist[m].alignment = a;
    if (urole.malenum != PM_KNIGHT)
        artilist[ART_EXCALIBUR].role = NON_PM;
    if (is_artifact_number(urole.questarti)) {
        artilist[urole.questarti].alignment = a;
        artilist[urole.questarti].role = urole.malenum;
    }
}

void save_artifacts(memfile *mf)
{
    mtag(mf, 0, MTAG_ARTIFACT);
    mwrite(mf, state.exist, sizeof state.exist);
    mwrite(mf, state.disco, sizeof state.disco);
}

void restore_artifacts(memfile *mf)
{
    mread(mf, state.exist, sizeof state.exist);
    for (uint8_t &e : state.exist)
        e = e ? 1 : 0;
    uint8_t disco[num_artifacts];
    mread(mf, disco, sizeof disco);
    // The list indexes the table: an entry past it, a repeat, or an entry after the end
    // marker means the record is damaged.
    bool ended = false;
    bool seen[artifact_rows] = {};
    for (uint8_t m : disco) {
        if (!m) {
            ended = true;
            continue;
        }
        if (ended || !is_artifact_number(m) || seen[m])
            damaged_record("artifact discovery", m);
        seen[m] = true;
    }
    std::copy(std::begin(disco), std::end(disco), state.disco);
    hack_artifacts();
}

const artifact *get_artifact(const obj *otmp)
{
    if (!otmp || !is_artifact_number(uint8_t(otmp->oartifact)))
        return nullptr;
    return &rows()[uint8_t(otmp->oartifact)];
}

const char *artiname(int artinum) { return is_artifact_number(artinum) ? rows()[artinum].name : ""; }

obj *mk_artifact(struct level *lev, obj *otmp, aligntyp alignment, enum rng stream)
{
    gift_rules rules{};
    rules.by_object = alignment == A_NONE && otmp;
    rules.unique = rules.by_object && objects[otmp->otyp].oc_unique;
    rules.alignment = alignment;
    const int draw = rn2_on_rng(gift_draw_range, stream);
    const int m = choose_gift(otmp, rules, draw);
    if (!m)
        return rules.by_object ? otmp : nullptr;
    if (!rules.by_object)
        otmp = mksobj(lev, rows()[m].otyp, true, false, rng_main);
    if (!otmp)
        return nullptr;
    otmp = oname(otmp, rows()[m].name);
    otmp->oartifact = char(m);
    state.exist[m] = 1;
    return otmp;
}

const char *artifact_name(const char *name, int16_t *otyp)
{
    const char *wanted = without_the(name);
    for (int m = 1; m <= num_artifacts; m++) {
        if (same_text_any_case(wanted, without_the(rows()[m].name))) {
            *otyp = rows()[m].otyp;
            return rows()[m].name;
        }
    }
    return nullptr;
}

bool exist_artifact(int otyp, const char *name)
{
    if (!otyp || !name || !*name)
        return false;
    const int m = row_of(otyp, name);
    return m && state.exist[m];
}

void mark_artifact_extant(obj *otmp, const char *name, bool mod)
{
    if (!otmp || !name || !*name)
        return;
    const int m = row_of(otmp->otyp, name);
    if (!m)
        return;
    otmp->age = 0;
    otmp->oartifact = char(mod ? m : 0);
    if (otmp->otyp == RIN_INCREASE_DAMAGE)
        otmp->spe = 0;
    state.exist[m] = mod ? 1 : 0;
}

int nartifact_exist()
{
    return int(std::count_if(std::begin(state.exist) + 1, std::end(state.exist),
                             [](uint8_t e) { return e != 0; }));
}

bool restrict_name(const obj *otmp, const char *name)
{
    if (!name || !*name)
        return false;
    const char *wanted = without_the(name);
    for (int m = 1; m <= num_artifacts; m++) {
        const artifact &a = rows()[m];
        if (a.otyp != otmp->otyp || std::strcmp(without_the(a.name), wanted))
            continue;
        return (a.spfx & (SPFX_NOGEN | SPFX_RESTR)) || otmp->quan > 1;
    }
    return false;
}

aligntyp artifact_alignment(const obj *otmp)
{
    const artifact *a = get_artifact(otmp);
    return a ? a->alignment : A_NONE;
}

void discover_artifact(int artinum)
{
    // The list has no end marker when it is full, so every scan stops at its size.
    for (uint8_t &entry : state.disco) {
        if (entry == artinum)
            return;
        if (!entry) {
            entry = uint8_t(artinum);
            return;
        }
    }
    impossible("couldn't discover artifact (%d)", artinum);
}

bool undiscovered_artifact(int artinum)
{
    for (uint8_t entry : state.disco) {
        if (!entry)
            break;
        if (entry == artinum)
            return false;
    }
    return true;
}

int disp_artifact_discoveries(zd_menulist *menu)
{
    int lines = 0;
    for (uint8_t m : state.disco) {
        if (!m)
            break;
        if (!lines++)
            add_menu_txt(menu, "Artifacts", MI_HEADING);
        char line[256];
        std::snprintf(line, sizeof line, "  %s [%s %s]", rows()[m].name,
                      align_str(rows()[m].alignment), simple_typename(rows()[m].otyp));
        add_menu_txt(menu, line, MI_TEXT);
    }
    return lines ? lines + 1 : 0;  // the heading is a line too
}

int arti_cost(const obj *otmp)
{
    const artifact *a = get_artifact(otmp);
    if (!a)
        return objects[otmp->otyp].oc_cost;
    return a->cost ? a->cost : 100 * objects[otmp->otyp].oc_cost;
}
