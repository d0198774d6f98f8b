// Keeping unchanged levels through the reload of a turn boundary: finding each level's record
// in a snapshot, telling which records a turn left alone, and copying a kept level's record
// into the snapshot that checks the reload.

#include "save_reuse.h"

#include <cstring>

#include "checkpoint.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "save.h"
#include "you.h"

namespace {

// The record magic written before the tag that follows the levels.
constexpr int32_t magic_bytes = 4;

// Whether a kept level is saved again and compared with the record copied for it. A copy
// that no longer matches its level would go into every later snapshot, so the tests and the
// soak run with the check; the release build trusts the rule that keeps a level.
#ifdef NDEBUG
constexpr bool check_kept_records = false;
#else
constexpr bool check_kept_records = true;
#endif

bool same_record(const memfile &a, const level_span &sa, const memfile &b, const level_span &sb)
{
    const int32_t length = sa.end - sa.begin;
    if (length != sb.end - sb.begin || sa.end_tag - sa.first_tag != sb.end_tag - sb.first_tag)
        return false;
    if (std::memcmp(a.buf.get() + sa.begin, b.buf.get() + sb.begin, size_t(length)) != 0)
        return false;
    for (size_t i = 0; i < sa.end_tag - sa.first_tag; i++) {
        const memfile_tag &ta = a.tag_list[sa.first_tag + i];
        const memfile_tag &tb = b.tag_list[sb.first_tag + i];
        if (ta.tagdata != tb.tagdata || ta.tagtype != tb.tagtype ||
            ta.pos - sa.begin != tb.pos - sb.begin)
            return false;
    }
    return true;
}

// Unused where the release build leaves the check out.
[[maybe_unused]] void check_kept_record(int ledger, const memfile &from, const level_span &span)
{
    memfile fresh;
    mnew(&fresh, nullptr);
    // As far into the file as the real record, so that its magic is written alike.
    mwrite32(&fresh, 0);
    mwrite8(&fresh, int8_t(ledger));
    savelev(&fresh, ledger);
    const int32_t length = fresh.pos - magic_bytes;
    if (length != span.end - span.begin ||
        std::memcmp(fresh.buf.get() + magic_bytes, from.buf.get() + span.begin, size_t(length)) != 0)
        panic("kept level %d no longer saves to its record", ledger);
}

// What the game may have changed since it was last loaded from the current snapshot.
struct level_marks {
    bool valid = false;   // the game was loaded from the current snapshot
    int hero_ledger = 0;  // the hero's level then
    // The encoding of saved numbers then. Every level record holds such numbers: a new
    // encoding changes them all, and only relative to each level's last visit are they the
    // same from one turn to the next.
    save_encoding encoding = saveenc_unencoded;
    level_set changed;
};
level_marks marks;

}  // namespace

void mark_level_changed(int levnum)
{
    if (levnum < 1 || levnum >= max_ledgers)
        panic("level %d marked changed", levnum);
    marks.changed.set(size_t(levnum));
}

void start_level_marks()
{
    marks = level_marks{.valid = true,
                        .hero_ledger = ledger_no(&u.uz),
                        .encoding = flags.save_encoding,
                        .changed = {}};
}

void forget_level_marks() { marks.valid = false; }

level_set levels_left_alone(const level_spans &base_spans)
{
    level_set alone;
    if (!marks.valid || marks.encoding != saveenc_levelrel ||
        flags.save_encoding != saveenc_levelrel)
        return alone;
    for (int ledger = 1; ledger < max_ledgers; ledger++)
        alone[size_t(ledger)] = levels[ledger] && base_spans[size_t(ledger)].begin >= 0;
    alone &= ~marks.changed;
    alone.reset(size_t(marks.hero_ledger));
    alone.reset(size_t(ledger_no(&u.uz)));
    if (level)
        alone.reset(size_t(ledger_no(&level->z)));
    return alone;
}

level_spans find_level_spans(const memfile &snapshot)
{
    level_spans spans;
    level_span *open = nullptr;
    const std::vector<memfile_tag> &tags = snapshot.tag_list;
    for (size_t i = 0; i < tags.size(); i++) {
        const memfile_tag &tag = tags[i];
        const bool level_start = tag.tagtype == MTAG_LEVELS && tag.tagdata > 0;
        const bool levels_end = tag.tagtype == MTAG_GAMESTATE;
        if (!level_start && !levels_end)
            continue;
        if (open) {
            open->end = levels_end ? tag.pos - magic_bytes : tag.pos;
            open->end_tag = i;
            open = nullptr;
        }
        if (levels_end)
            return spans;
        if (tag.tagdata >= max_ledgers)
            panic("level tag for ledger %d", tag.tagdata);
        open = &spans[size_t(tag.tagdata)];
        open->begin = tag.pos;
        open->first_tag = i;
    }
    panic("snapshot without the end of its levels");
}

level_set unchanged_levels(const memfile &before, const level_spans &old_spans,
                           const memfile &after, const level_spans &new_spans,
                           const level_set &copied)
{
    const int hero = ledger_no(&u.uz);
    level_set unchanged = copied;
    for (int ledger = 1; ledger < max_ledgers; ledger++) {
        if (copied[size_t(ledger)])
            continue;
        const level_span &was = old_spans[size_t(ledger)], &is = new_spans[size_t(ledger)];
        if (ledger != hero && was.begin >= 0 && is.begin >= 0 && same_record(before, was, after, is))
            unchanged.set(size_t(ledger));
    }
    return unchanged;
}

void copy_level_record(memfile *mf, const memfile &from, const level_span &span)
{
    auto write = [mf, &from](int32_t at, int32_t end) {
        if (mf->relativeto == &from)
            mwrite_from_base(mf, at, size_t(end - at));
        else
            mwrite(mf, from.buf.get() + at, size_t(end - at));
    };
    // A record that goes on from where the diff stands in its base, none of whose tags makes
    // the diff seek, is one run of copied bytes: the common case of every kept level.
    const int32_t lands_at = mf->pos;
    const bool in_step = !mf->relativeto || (mf->relativepos == span.begin &&
                                             !mf->pending_edits && !mf->pending_seeks);
    if (in_step &&
        mtag_copied_run(mf, from, span.first_tag, span.end_tag, lands_at - span.begin)) {
        write(span.begin, span.end);
    } else {
        // Tag by tag: each tag may seek in the base, as the level's own save would.
        int32_t at = span.begin;
        for (size_t i = span.first_tag; i < span.end_tag; i++) {
            const memfile_tag &tag = from.tag_list[i];
            write(at, tag.pos);
            at = tag.pos;
            mtag(mf, tag.tagdata, tag.tagtype);
        }
        write(at, span.end);
    }
    mcrc_copy_run(mf, lands_at, from, span.begin, span.end);
}

void write_kept_level(memfile *mf, const kept_levels &keep, int ledger, kept_records how)
{
    const level_span &span = keep.spans[size_t(ledger)];
    if constexpr (check_kept_records)
        check_kept_record(ledger, *keep.snapshot, span);
    if (how == kept_records::copied)
        copy_level_record(mf, *keep.snapshot, span);
}

bool equal_around_kept(const memfile &mf, const kept_levels &keep)
{
    const memfile &whole = *keep.snapshot;
    int32_t from = 0, at = 0;
    // Compares whole from `from` up to `to` with mf at `at`, and moves `at` past them.
    auto same_up_to = [&](int32_t to) {
        const int32_t length = to - from;
        const bool same = at + int64_t(length) <= mf.pos &&
                          std::memcmp(mf.buf.get() + at, whole.buf.get() + from, size_t(length)) == 0;
        at += length;
        return same;
    };
    for (int ledger = 1; ledger < max_ledgers; ledger++) {
        if (!keep.kept[size_t(ledger)])
            continue;
        const level_span &span = keep.spans[size_t(ledger)];
        if (!same_up_to(span.begin))
            return false;
        from = span.end;
    }
    return same_up_to(whole.pos) && at == mf.pos;
}
