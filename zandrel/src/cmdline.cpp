// The command line: switches with an optional value in the same or the next argument, the
// usage and version texts, and the case-blind role and race lookup.
#include "cmdline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "ascii.h"
#include "clientstate.h"
#include "version.h"
#include "zandrel_client.h"

// Role and race start at -1 because 0 is a valid index, the first entry in the engine's tables.
command_line cmdline = {
    .name = {}, .role = -1, .race = -1, .gend = -1, .align = -1,
    .random_player = false, .hackdir = nullptr, .userdir = nullptr,
};

namespace {

constexpr const char *usage_lines[] = {
    "Usage: zdoskel [--interface PLUGIN] [OPTIONS]",
    "",
    "-k          connection-only mode",
    "-D          start games in wizard mode",
    "-X          start games in explore mode",
    "-u name     specify player name",
    "-p role     specify role",
    "-r race     specify race",
    "-@          specify a random character",
    "-H dir      override the playfield location",
    "-U dir      override the user directory",
    "-Z          disable suspending the process",
    "",
    "PLUGIN can be any libscrivet plugin that is installed",
    "on your system; examples may include 'tty' and 'sdl'.",
};
static_assert(std::size(usage_lines) == 15);

[[noreturn]] void print_usage()
{
    for (const char *line : usage_lines)
        printf("%s\n", line);
    exit(0);
}

[[noreturn]] void print_version()
{
    printf("Zandrel Oskel version %d.%d.%d\n", client_version_major, client_version_minor,
           client_version_patch);
    exit(0);
}

// An empty prefix matches any name that isn't null, and a name shorter than the prefix fails at
// its end: "wiz" matches "Wizard", "wizards" does not. The casts keep bytes above 127 from
// reaching ascii_tolower as negative numbers.
bool begins_caseblind(const char *name, const char *prefix)
{
    if (!name)
        return false;
    for (; *prefix; ++name, ++prefix)
        if (!*name || ascii_tolower(static_cast<unsigned char>(*name)) !=
                          ascii_tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

// The value of the switch at argv[*i]: the rest of that argument when there is any, else the
// next argument (which is then used up); null when there is none.
const char *switch_value(int argc, char **argv, int *i)
{
    // "-uAnn" gives "Ann" and leaves *i alone; "-u Ann" moves *i on, so that the caller's loop
    // skips the value. The next argument is taken even when it begins with '-'.
    if (argv[*i][2])
        return argv[*i] + 2;
    if (*i + 1 < argc)
        return argv[++*i];
    return nullptr;
}

// Handles one switch that takes a value; false when the value is missing, which ends the
// reading.
bool value_switch(char which, const char *value, const zd_roles_info *ri)
{
    if (!value) {
        if (which == 'u')
            printf("Player name expected after -u");
        return false;
    }
    int found;
    switch (which) {
    case 'u':
        // Copied, unlike the two directories, and cut to 255 characters and the terminator.
        snprintf(cmdline.name, sizeof cmdline.name, "%s", value);
        break;
    case 'p':
        // A name that matches nothing leaves the earlier choice standing, and reading goes on.
        if ((found = str2role(ri, value)) >= 0)
            cmdline.role = found;
        break;
    case 'r':
        if ((found = str2race(ri, value)) >= 0)
            cmdline.race = found;
        break;
    case 'H':
        cmdline.hackdir = value;
        break;
    case 'U':
        cmdline.userdir = value;
        break;
    }
    return true;
}

} // namespace

int str2role(const zd_roles_info *ri, const char *str)
{
    if (!ri || !str)
        return -1;
    // The table order decides between several matches. The feminine names are optional as a table,
    // and a null name in either table simply doesn't match.
    for (int i = 0; i < ri->num_roles; i++)
        if (begins_caseblind(ri->rolenames_m[i], str) ||
            (ri->rolenames_f && begins_caseblind(ri->rolenames_f[i], str)))
            return i;
    return -1;
}

int str2race(const zd_roles_info *ri, const char *str)
{
    if (!ri || !str)
        return -1;
    for (int i = 0; i < ri->num_races; i++)
        if (begins_caseblind(ri->racenames[i], str))
            return i;
    return -1;
}

void process_args(int argc, char **argv)
{
    const zd_roles_info *ri = zdnet_get_roles();
    // The first argument without a leading '-' ends the reading, and so does an empty one.
    for (int i = 1; i < argc && argv[i][0] == '-'; i++) {
        const std::string_view arg = argv[i];
        if (arg == "--help")
            print_usage();
        if (arg == "--version")
            print_version();
        // A lone "-" becomes 0 and is ignored. Just the first letter counts, so "-DX" selects
        // wizard mode alone; long switches other than the two above arrive here as '-' and fall to
        // the default.
        switch (arg.size() > 1 ? arg[1] : 0) {
        case 'k':
            ui_flags.connection_only = 1;
            break;
        case 'D':
            ui_flags.playmode = MODE_WIZARD;
            break;
        case 'X':
            ui_flags.playmode = MODE_EXPLORE;
            break;
        case '@':
            cmdline.random_player = true;
            break;
        case 'Z':
            ui_flags.no_stop = 1;
            break;
        case 'u':
        case 'p':
        case 'r':
        case 'H':
        case 'U':
            // switch_value may advance i before value_switch looks at the value. A missing value
            // stops the reading, but what earlier switches recorded stays in force.
            if (!value_switch(arg[1], switch_value(argc, argv, &i), ri))
                return;
            break;
        default: // unknown switches are ignored
            break;
        }
    }
}
