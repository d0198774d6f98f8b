// The version stamp of saves, bones and data files, its checks, and the "version" command.
#include "version.h"

#include <cinttypes>
#include <iterator>

#include "messages.h"

namespace {

// Keeps the version texts and decides whether a file's three-word stamp fits this build.
// store_version writes the words and read_stamp takes them back in the same order. check_stamp
// demands full equality with the stamp it is given, save_file_version for uptodate and
// data_file_version for check_version, while readable_layouts also accepts lower save layout
// numbers.
constexpr char version_text[] =
    "Linux Zandrel Oskel tty version 4.3.0.4 (tarball) - last build Sat Apr 07 10:23:46 2018.";

}  // namespace

const char *version_string() { return "4.3.0.4"; }

const char *version_text_full() { return version_text; }

int doversion(const zd_cmd_arg *)
{
    pline(msgc_info, "%s", version_text);
    return 0;
}

void store_version(struct memfile *mf)
{
    mtag(mf, 0, MTAG_VERSION);
    mwrite32(mf, static_cast<int32_t>(save_file_version.incarnation));
    mwrite32(mf, static_cast<int32_t>(save_file_version.feature_set));
    mwrite32(mf, static_cast<int32_t>(save_file_version.entity_count));
}

// Returns 1 on a full match, else 0. The incarnation is tested first, so a file that differs in
// everything reports only the version mismatch.
int check_stamp(const version_info &stamp, const version_info &own, const char *filename,
                bool complain)
{
    if (stamp.incarnation != own.incarnation) {
        if (complain)
            pline(msgc_saveload, "Version mismatch for file \"%s\".", filename);
        return 0;
    }
    if (stamp.feature_set != own.feature_set || stamp.entity_count != own.entity_count) {
        if (complain)
            pline(msgc_saveload, "Configuration incompatibility for file \"%s\".", filename);
        return 0;
    }
    return 1;
}

int check_version(const version_info *version_data, const char *filename, bool complain)
{
    return check_stamp(*version_data, data_file_version, filename, complain);
}

// Moves mf past the stamp. A null name silences the complaint, so the message never formats a null
// string.
bool uptodate(struct memfile *mf, const char *name)
{
    return check_stamp(read_stamp(mf), save_file_version, name, name != nullptr) != 0;
}

// Separate statements fix the read order, which must mirror store_version; the tag is not read
// here.
version_info read_stamp(struct memfile *mf)
{
    version_info stamp;
    stamp.incarnation = static_cast<uint32_t>(mread32(mf));
    stamp.feature_set = static_cast<uint32_t>(mread32(mf));
    stamp.entity_count = static_cast<uint32_t>(mread32(mf));
    return stamp;
}

std::span<const record_layout> readable_layouts(const version_info &stamp)
{
    // The build before the layout number wrote the floor piles' places and the warned doors
    // under layout 0's number: its games are the likelier, and the first layout's are read
    // when its records do not fit.
    static constexpr record_layout layout0[] = {record_layout::piles_and_doors,
                                                record_layout::first};
    static constexpr record_layout layout1[] = {record_layout::messages};
    static constexpr std::span<const record_layout> by_number[] = {layout0, layout1};
    // Raising save_layout without adding a row to by_number stops the build.
    static_assert(std::size(by_number) == save_layout + 1);
    const uint32_t number = stamp.incarnation & 0xFF;
    // The XOR exceeds 0xFF when any bit above the layout byte differs: 0x04030001 against
    // 0x04030000 gives 1 and passes, 0x04030100 gives 0x100 and fails. The last test keeps the
    // index inside by_number.
    if ((stamp.incarnation ^ version_incarnation) > 0xFF ||
        stamp.feature_set != save_file_version.feature_set ||
        stamp.entity_count != save_file_version.entity_count || number > save_layout)
        return {};
    return by_number[number];
}

std::string stamp_version_text(const version_info &stamp)
{
    // One byte per part, highest first: 0x04030001 reads "4.3.0, save layout 1".
    const uint32_t v = stamp.incarnation;
    std::string text = msgprintf("%" PRIu32 ".%" PRIu32 ".%" PRIu32 ", save layout %" PRIu32,
                                 v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    if (stamp.feature_set != save_file_version.feature_set ||
        stamp.entity_count != save_file_version.entity_count)
        text += ", another configuration";
    return text;
}

void checkformail() {}
