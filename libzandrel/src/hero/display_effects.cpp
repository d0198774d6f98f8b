// Temporary symbols drawn over the map: the live list, drawing each style, restoring what was
// drawn through newsym_core, and the effect encoders. Callers are the zap, throw, kick and
// explosion code.

#include "display_effects.h"

#include <iterator>

#include "checkpoint.h"
#include "display.h"
#include "display_internal.h"
#include "level.h"
#include "messages.h"
#include "prop.h"
#include "vision.h"

namespace {

// The live symbols, newest first.
tmp_sym *tsym_head = nullptr;

// The miscellaneous effects "shield1" .. "shield4" of a resisted attack, in their order.
constexpr int shield_steps[] = {4, 5, 6, 5, 4, 5, 7, 4, 5, 6, 5, 4, 5, 7, 4, 5, 6, 5, 4, 5, 7};
static_assert(std::size(shield_steps) == 21);

constexpr int num_beam_types = 8;

// The bounds test comes first, so cansee is only asked about positions on the map.
bool in_sight(int x, int y) { return isok_position(x, y) && cansee(x, y); }

tmp_sym *tmpsym_initimpl(int style, int sym, int extra)
{
    auto *tsym = new tmp_sym{.saved = {}, .style = style, .sym = sym, .extra = extra,
                             .prev = nullptr, .next = tsym_head};
    // Changes already waiting in the buffer go out before the new symbol draws anything, unless
    // flushing is delayed.
    flush_screen();
    if (tsym_head)
        tsym_head->prev = tsym;
    tsym_head = tsym;
    return tsym;
}

void draw(const tmp_sym *tsym, int x, int y)
{
    if (tsym->style == DISP_OBJECT)
        dbuf_set_object(x, y, tsym->sym, tsym->extra);
    else
        dbuf_set_effect(x, y, tsym->sym);
}

void unlink(tmp_sym *tsym)
{
    // A node without a prev is the head of the list, so the head itself has to move on.
    if (tsym->prev)
        tsym->prev->next = tsym->next;
    else
        tsym_head = tsym->next;
    if (tsym->next)
        tsym->next->prev = tsym->prev;
}

}  // namespace

tmp_sym *tmpsym_init(int style, int sym)
{
    // An object needs two values, its type and its species, and this call carries only one.
    if (style == DISP_OBJECT)
        panic("Use tmpsym_initobj for DISP_OBJECT!");
    return tmpsym_initimpl(style, sym, 0);
}

tmp_sym *tmpsym_initobj(const obj *otmp)
{
    int sym = otmp->otyp + 1, extra = otmp->corpsenm + 1;
    if (u_have_property(HALLUC, any_reason, false)) {
        // The draw gives 0 to num_object_types - 2, so adding 2 yields types 1 to num_object_types
        // - 1 in type + 1 form; type 0 is not picked.
        sym = hallucination_draw(num_object_types - 1) + 2;
        extra = hallucination_draw(num_species) + 1;
    }
    return tmpsym_initimpl(DISP_OBJECT, sym, extra);
}

void tmpsym_change(tmp_sym *tsym, int sym)
{
    if (tsym->style == DISP_OBJECT)
        panic("Can't change symbol of DISP_OBJECT tmpsym!");
    // Nothing is redrawn here: the new symbol appears with the next tmpsym_at.
    tsym->sym = sym;
}

void tmpsym_at(tmp_sym *tsym, int x, int y)
{
    // A beam keeps every square it has drawn on, so the whole trail stays up until tmpsym_end
    // restores it.
    if (tsym->style == DISP_BEAM) {
        if (!in_sight(x, y))
            return;
        tsym->saved.push_back(coord{xchar(x), xchar(y)});
        dbuf_set_effect(x, y, tsym->sym);
        flush_screen();
        return;
    }
    // The other styles hold at most one square. The old one is restored before the new one is
    // drawn, so a symbol that moves out of sight still vanishes from its last square.
    if (!tsym->saved.empty()) {
        const coord old = tsym->saved.back();
        tsym->saved.clear();
        newsym_core(old.x, old.y, false);
    }
    if (in_sight(x, y)) {
        tsym->saved.push_back(coord{xchar(x), xchar(y)});
        draw(tsym, x, y);
        flush_screen();
    } else if (tsym->style == DISP_ALWAYS) {
        tsym->saved.push_back(coord{xchar(x), xchar(y)});
        if (isok_position(x, y))
            dbuf_set_effect(x, y, tsym->sym);
        flush_screen();
    }
}

void tmpsym_end(tmp_sym *tsym)
{
    // The squares are only redrawn in the buffer; the client sees them restored at the next flush.
    for (const coord &c : tsym->saved)
        newsym_core(c.x, c.y, false);
    unlink(tsym);
    delete tsym;
}

void tmpsym_freeall()
{
    // Frees the list without restoring any square, so pointers still held to these symbols are
    // dead afterwards.
    while (tmp_sym *tsym = tsym_head) {
        tsym_head = tsym->next;
        delete tsym;
    }
}

int32_t zapdir_to_effect(int dx, int dy, int beam_type)
{
    if (beam_type < 0 || beam_type >= num_beam_types) {
        impossible("zapdir_to_effect:  illegal beam type");
        beam_type = 0;
    }
    // Equal steps give 2, the other diagonal 3, horizontal 1 and vertical 0. For dx 1, dy -1 and
    // beam type 2 the low part is 2 * 4 + 3 = 11.
    const int orientation = dx == dy ? 2 : dx && dy ? 3 : dx ? 1 : 0;
    return 1 + (E_ZAP << 16 | (beam_type * 4 + orientation));
}

int32_t swallow_to_effect(int species, int position)
{
    if (u_have_property(HALLUC, any_reason, false))
        species = hallucination_draw(num_species);
    // Each species takes eight consecutive numbers, so position must stay within 0 to 7. The added
    // 1 keeps 0 free to mean no effect.
    return 1 + (E_SWALLOW << 16 | (species * 8 + position));
}

void shieldeff(int x, int y)
{
    if (!flags.sparkle || !in_sight(x, y))
        return;
    for (int step : shield_steps) {
        dbuf_set_effect(x, y, 1 + (E_MISC << 16 | step));
        // Each step is sent and held for a moment before the next one overwrites it.
        flush_screen();
        windowprocs.win_delay();
    }
    dbuf_set_effect(x, y, 0);
}
