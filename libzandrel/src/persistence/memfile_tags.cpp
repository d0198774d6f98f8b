// Save tags of memory files and the comparison of two files, which names the tagged record
// that holds the first difference.

#include <cstring>

#include "checkpoint.h"
#include "memfile.h"
#include "messages.h"

namespace {

// Each map square is saved as 8 bytes, column by column, 21 squares to a column.
constexpr int32_t location_bytes = 8;
constexpr int32_t location_rows = 21;

// The newest tag of mf with this type and data, or null.
const memfile_tag *find_tag(const memfile *mf, int32_t tagdata, memfile_tagtype tagtype)
{
    for (int32_t i = mf->tags[mtag_bucket(tagdata, tagtype)]; i >= 0; i = mf->tag_list[i].next) {
        const memfile_tag &tag = mf->tag_list[i];
        if (tag.tagtype == tagtype && tag.tagdata == tagdata)
            return &tag;
    }
    return nullptr;
}

// The tag with the greatest position not above `at`: buckets in order, chains newest first,
// the first found among tags of the same position.
const memfile_tag *tag_at_or_before(const memfile *mf, int32_t at)
{
    const memfile_tag *best = nullptr;
    for (int32_t head : mf->tags)
        for (int32_t i = head; i >= 0; i = mf->tag_list[i].next) {
            const memfile_tag &tag = mf->tag_list[i];
            if (tag.pos <= at && (!best || tag.pos > best->pos))
                best = &tag;
        }
    return best;
}

const char *plural(int32_t n) { return n == 1 ? "" : "s"; }

const char *describe_difference(const memfile *mf2, int32_t at, uint8_t was, uint8_t is)
{
    const memfile_tag *tag = tag_at_or_before(mf2, at);
    if (!tag)
        return msgprintf("desync at %d (untagged), was %02x is %02x", at, was, is);
    int32_t d = at - tag->pos;
    if (tag->tagtype == MTAG_LOCATIONS) {
        int32_t byte = d % location_bytes;
        return msgprintf("desync at %d ((%d, %d) + %d byte%s), was %02x is %02x", at,
                         d / (location_bytes * location_rows), (d / location_bytes) % location_rows,
                         byte, plural(byte), was, is);
    }
    return msgprintf("desync at %d (%d:%x + %d byte%s), was %02x is %02x", at, int(tag->tagtype),
                     uint32_t(tag->tagdata), d, plural(d), was, is);
}

// The length a file is compared at: its position, which must lie within its data.
int32_t compared_length(const memfile *mf)
{
    if (mf->pos > mf->data_end)
        panic("memory file position %d beyond its data (%d)", mf->pos, mf->data_end);
    return mf->pos;
}

}  // namespace

namespace {

// Whether a run copied from a file known to have distinct tag keys is looked up anyway and
// found to make no seek. A run whose tag did seek would give a diff unlike the level's own
// save, so the tests and the soak run with the check; the release build trusts the rule.
#ifdef NDEBUG
constexpr bool check_distinct_keys = false;
#else
constexpr bool check_distinct_keys = true;
#endif

void push_tag(memfile *mf, int32_t tagdata, memfile_tagtype tagtype, int32_t pos)
{
    int32_t bucket = mtag_bucket(tagdata, tagtype);
    mf->tag_list.push_back(
        {.next = mf->tags[bucket], .tagdata = tagdata, .tagtype = tagtype, .pos = pos});
    mf->tags[bucket] = int32_t(mf->tag_list.size() - 1);
    mf->distinct_tag_keys = false;
}

// Whether each of from's tags [first, end) is the newest of its kind there.
bool newest_of_their_kinds(const memfile &from, size_t first, size_t end)
{
    for (size_t i = first; i < end; i++) {
        const memfile_tag &tag = from.tag_list[i];
        if (find_tag(&from, tag.tagdata, tag.tagtype)->pos != tag.pos)
            return false;
    }
    return true;
}

// Whether tag_list entry i of mf is the only one of its kind.
bool only_of_its_kind(const memfile &mf, int32_t i)
{
    const memfile_tag &tag = mf.tag_list[size_t(i)];
    for (int32_t j = mf.tags[mtag_bucket(tag.tagdata, tag.tagtype)]; j >= 0;
         j = mf.tag_list[size_t(j)].next) {
        const memfile_tag &other = mf.tag_list[size_t(j)];
        if (j != i && other.tagtype == tag.tagtype && other.tagdata == tag.tagdata)
            return false;
    }
    return true;
}

}  // namespace

void mtag(memfile *mf, int32_t tagdata, memfile_tagtype tagtype)
{
    push_tag(mf, tagdata, tagtype, mf->pos);
    if (!mf->relativeto)
        return;

    // Jump to the base's copy of the same record, so that a record that moved costs a seek
    // instead of a long edit.
    const memfile_tag *base_tag = find_tag(mf->relativeto, tagdata, tagtype);
    if (!base_tag || base_tag->pos == mf->relativepos)
        return;
    if (mf->pending_copies || mf->pending_edits)
        mdiffflush(mf, false);
    mf->pending_seeks += mf->relativepos - base_tag->pos;
    mf->relativepos = base_tag->pos;
}

bool mtag_copied_run(memfile *mf, const memfile &from, size_t first, size_t end, int32_t shift)
{
    if (mf->relativeto) {
        if (mf->relativeto != &from)
            return false;
        const bool looked_up = !from.distinct_tag_keys || check_distinct_keys;
        if (looked_up && !newest_of_their_kinds(from, first, end)) {
            if (from.distinct_tag_keys)
                panic("tags copied from a file of distinct tag keys would seek");
            return false;
        }
        const auto begins_at = int32_t(mf->tag_list.size());
        mf->copied_tag_runs.emplace_back(begins_at, begins_at + int32_t(end - first));
    }
    for (size_t i = first; i < end; i++) {
        const memfile_tag &tag = from.tag_list[i];
        push_tag(mf, tag.tagdata, tag.tagtype, tag.pos + shift);
    }
    return true;
}

void mtag_note_distinct_keys(memfile *mf)
{
    if (!mf->relativeto)
        panic("distinct tag keys noted for a file without a base");
    int32_t i = 0;
    // The tags between the copied runs, and after the last.
    auto singles_distinct = [mf, &i](int32_t up_to) {
        for (; i < up_to; i++)
            if (!only_of_its_kind(*mf, i))
                return false;
        return true;
    };
    for (const auto &[first, end] : mf->copied_tag_runs) {
        if (!singles_distinct(first))
            return;
        i = end;
    }
    mf->distinct_tag_keys = singles_distinct(int32_t(mf->tag_list.size()));
}

bool mequal(const memfile *mf1, const memfile *mf2, const char **difference_reason)
{
    int32_t len1 = compared_length(mf1), len2 = compared_length(mf2);
    int32_t n = len1 < len2 ? len1 : len2;
    const uint8_t *b1 = mf1->buf.get(), *b2 = mf2->buf.get();
    bool same_prefix = n == 0 || std::memcmp(b1, b2, size_t(n)) == 0;
    if (same_prefix && len1 == len2) {
        if (difference_reason)
            *difference_reason = "files are equal";
        return true;
    }
    if (!difference_reason)
        return false;
    if (same_prefix) {
        *difference_reason = msgprintf("lengths differ (was %d is %d)", len1, len2);
        return false;
    }
    int32_t at = 0;
    while (b1[at] == b2[at])
        at++;
    *difference_reason = describe_difference(mf2, at, b1[at], b2[at]);
    return false;
}
