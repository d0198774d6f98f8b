#pragma once
// The command line of zdoskel: the switches and what they record for the rest of the client.

#include "zandrel_types.h"

// What the switches chose; the name, role, race and mode win over the game options when a
// new game is created.
struct command_line {
    char name[256];       // -u, empty when not given
    int role;             // -p, -1 when not given
    int race;             // -r, -1 when not given
    int gend;             // -1: no switch sets it
    int align;            // -1: no switch sets it
    bool random_player;   // -@
    const char *hackdir;  // -H, borrowed from the argument vector
    const char *userdir;  // -U, borrowed from the argument vector
};

extern command_line cmdline;

// Reads the switches from argv[1] on into cmdline and ui_flags; --help and --version print
// and end the process with status 0. Asks for the role list first, so the engine's role
// tables must answer before the engine is started.
void process_args(int argc, char **argv);

// The first role (race) whose name begins with str, compared without regard to ASCII case;
// -1 when none does.
int str2role(const zd_roles_info *ri, const char *str);
int str2race(const zd_roles_info *ri, const char *str);
