// The version stamp of saves, bones and data files, its checks, and the "version" command.
#include "version.h"

#include <cinttypes>

#include "messages.h"

namespace {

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
    mwrite32(mf, static_cast<int32_t>(current_version.incarnation));
    mwrite32(mf, static_cast<int32_t>(current_version.feature_set));
    mwrite32(mf, static_cast<int32_t>(current_version.entity_count));
}

int check_version(const version_info *version_data, const char *filename, bool complain)
{
    if (version_data->incarnation != current_version.incarnation) {
        if (complain)
            pline(msgc_saveload, "Version mismatch for file \"%s\".", filename);
        return 0;
    }
    if (version_data->feature_set != current_version.feature_set ||
        version_data->entity_count != current_version.entity_count) {
        if (complain)
            pline(msgc_saveload, "Configuration incompatibility for file \"%s\".", filename);
        return 0;
    }
    return 1;
}

bool uptodate(struct memfile *mf, const char *name)
{
    version_info stamp = read_stamp(mf);
    return check_version(&stamp, name, name != nullptr) != 0;
}

version_info read_stamp(struct memfile *mf)
{
    version_info stamp;
    stamp.incarnation = static_cast<uint32_t>(mread32(mf));
    stamp.feature_set = static_cast<uint32_t>(mread32(mf));
    stamp.entity_count = static_cast<uint32_t>(mread32(mf));
    return stamp;
}

std::optional<uint32_t> readable_layout(const version_info &stamp)
{
    const uint32_t layout = stamp.incarnation & 0xFF;
    if ((stamp.incarnation ^ current_version.incarnation) > 0xFF ||
        stamp.feature_set != current_version.feature_set ||
        stamp.entity_count != current_version.entity_count || layout < oldest_readable_layout ||
        layout > save_layout)
        return std::nullopt;
    return layout;
}

std::string stamp_version_text(const version_info &stamp)
{
    const uint32_t v = stamp.incarnation;
    std::string text = msgprintf("%" PRIu32 ".%" PRIu32 ".%" PRIu32 ", save layout %" PRIu32,
                                 v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    if (stamp.feature_set != current_version.feature_set ||
        stamp.entity_count != current_version.entity_count)
        text += ", another configuration";
    return text;
}

void checkformail() {}
