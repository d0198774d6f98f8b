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

int32_t mtag_bucket(int32_t tagdata, memfile_tagtype tagtype)
{
    // The product wraps in 32 bits, as the stored diffs of earlier saves expect.
    auto sum = int32_t(uint32_t(tagtype) + 619u * uint32_t(tagdata));
    int32_t bucket = sum % memfile_bucket_count;
    return bucket < 0 ? bucket + memfile_bucket_count : bucket;
}

namespace {

void push_tag(memfile *mf, int32_t tagdata, memfile_tagtype tagtype, int32_t pos)
{
    int32_t bucket = mtag_bucket(tagdata, tagtype);
    mf->tag_list.push_back(
        {.next = mf->tags[bucket], .tagdata = tagdata, .tagtype = tagtype, .pos = pos});
    mf->tags[bucket] = int32_t(mf->tag_list.size() - 1);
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
        for (size_t i = first; i < end; i++) {
            const memfile_tag &tag = from.tag_list[i];
            if (find_tag(&from, tag.tagdata, tag.tagtype)->pos != tag.pos)
                return false;
        }
    }
    for (size_t i = first; i < end; i++) {
        const memfile_tag &tag = from.tag_list[i];
        push_tag(mf, tag.tagdata, tag.tagtype, tag.pos + shift);
    }
    return true;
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
