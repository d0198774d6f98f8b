// Keeping unchanged levels through the reload of a turn boundary: finding each level's record
// in a snapshot, telling which records a turn left alone, and copying a kept level's record
// into the snapshot that checks the reload.

#include "save_reuse.h"

#include <cstring>

#include "checkpoint.h"
#include "dungeon.h"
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

}  // namespace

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

level_set unchanged_levels(const memfile &before, const memfile &after,
                           const level_spans &new_spans)
{
    const level_spans old_spans = find_level_spans(before);
    const int hero = ledger_no(&u.uz);
    level_set unchanged;
    for (int ledger = 1; ledger < max_ledgers; ledger++) {
        const level_span &was = old_spans[size_t(ledger)], &is = new_spans[size_t(ledger)];
        if (ledger != hero && was.begin >= 0 && is.begin >= 0 && same_record(before, was, after, is))
            unchanged.set(size_t(ledger));
    }
    return unchanged;
}

void copy_level_record(memfile *mf, const memfile &from, const level_span &span)
{
    if (mf->relativeto)
        panic("a level record copied into a file with a base");
    int32_t at = span.begin;
    for (size_t i = span.first_tag; i < span.end_tag; i++) {
        const memfile_tag &tag = from.tag_list[i];
        mwrite(mf, from.buf.get() + at, size_t(tag.pos - at));
        at = tag.pos;
        mtag(mf, tag.tagdata, tag.tagtype);
    }
    mwrite(mf, from.buf.get() + at, size_t(span.end - at));
}

void copy_kept_level(memfile *mf, const kept_levels &keep, int ledger)
{
    const level_span &span = keep.spans[size_t(ledger)];
    if constexpr (check_kept_records)
        check_kept_record(ledger, *keep.snapshot, span);
    copy_level_record(mf, *keep.snapshot, span);
}
