// Creating a new game into an empty game log: options, seeding, the character checks, the
// world in its fixed order and the first snapshot. No game stays in memory afterwards.

#include <cstdio>
#include <memory>

#include "allmain.h"
#include "artifact.h"
#include "calendar.h"
#include "checkpoint.h"
#include "common_options.h"
#include "do_wear.h"
#include "dog.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "history.h"
#include "level_types.h"
#include "log.h"
#include "mklev.h"
#include "mon_react.h"
#include "monst_types.h"
#include "move.h"
#include "o_init.h"
#include "options.h"
#include "permonst.h"
#include "polyself.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "sp_lev.h"
#include "trap.h"
#include "turnloop.h"
#include "u_init.h"
#include "vision.h"
#include "zandrel.h"
#include "zandrel_types.h"

namespace {

struct optlist_deleter {
    void operator()(zd_option_desc *list) const { zdlib_free_optlist(list); }
};
using owned_optlist = std::unique_ptr<zd_option_desc, optlist_deleter>;

// The list ends at the entry without a name, and a null list counts as empty. The result of
// set_option() is not used, so a refused entry leaves the earlier value in place.
void apply_options(const zd_option_desc *opts, newgame_options &ngo)
{
    for (const zd_option_desc *opt = opts; opt && opt->name; opt++)
        set_option(opt->name, opt->value, &ngo);
}

bool seed_streams()
{
    // A seed given as an option can fail to decode, which makes create_game() refuse the game;
    // seeding from entropy reports success every time.
    if (flags.setseed[0])
        return seed_rng_from_base64(flags.setseed);
    seed_rng_from_entropy();
    return true;
}

// Debug mode overrides any chosen name, while explore mode only fills in a missing one. In the
// other modes an empty name stays empty and character_is_valid() turns it down.
void default_hero_name()
{
    if (flags.debug)
        std::snprintf(u.uplname, sizeof u.uplname, "wizard");
    else if (!u.uplname[0] && flags.explore)
        std::snprintf(u.uplname, sizeof u.uplname, "explorer");
}

bool character_is_valid()
{
    // Each check builds on the choices before it: the race must suit the role, and gender and
    // alignment must suit both.
    return validrole(u.initrole) && validrace(u.initrole, u.initrace) &&
           validgend(u.initrole, u.initrace, u.initgend) &&
           validalign(u.initrole, u.initrace, u.initalign) &&
           (u.uplname[0] || flags.debug);
}

void note_corpseless_species()
{
    // This is a plain assignment, so of the species' generation flags only G_NOCORPSE is carried
    // over and whatever mvflags held is lost.
    for (int i = 0; i < num_species; i++)
        mvitals[i].mvflags = mons[i].geno & G_NOCORPSE;
}

void build_world(microseconds birthday)
{
    init_objects();
    role_init();
    init_dungeons();
    init_artifacts();
    u_init(birthday);
    pantheon_init(true);
    load_qtlist();
    // The global level must be set before the calls below, which place the hero on it;
    // settle_hero() reads it too.
    level = mklev(&u.uz);
    greet_arrival(level);
    u_on_upstairs();
    u_init_inv_skills();
    vision_reset();
    check_special_room(false);
}

void settle_hero(const newgame_options &ngo)
{
    // The hero was placed without regard to who stood on the stairs, so a monster there is moved
    // aside; a buried one may stay.
    monst *there = level->monsters[u.ux][u.uy];
    if (there && !there->mburied)
        mnexto(there);
    makedog(&ngo);
    level->locations[u.ux][u.uy].mem_stepped = 1;

    historic_event(false, false, "entered the Vavavado ri Vavu to retrieve the Amulet of Zaduzi!");
    set_wear();
    u.moveamt = 12;
    pre_move_tasks(false, true, false);
}

void take_starting_form()
{
    // A value of -1 means that no starting form was asked for.
    if (flags.polyinit_mnum == -1)
        return;
    polymon(flags.polyinit_mnum, false);  // a shining form brings its light
}

// Everything but the checkpoint. A refusal after the reset has allocated game data and
// opened the data archive releases them, so that nothing leaks and the next creation starts
// clean; success ends in terminate(GAME_CREATED).
zd_create_response create_game(int fd, const zd_option_desc *opts, bool &log_opened)
{
    // Refused before any global state is touched, so there is nothing to release.
    if (fd < 0)
        return ZDCREATE_INVALID;

    // set_option() refuses everything outside FM_PLAY, so this must be set before the options are
    // applied.
    program_state.followmode = FM_PLAY;
    microseconds birthday = utc_time();
    init_data(true);
    // Set after the reset, which would clear it.
    program_state.suppress_screen_updates = true;
    startup_common(true);

    newgame_options ngo{};
    // Defaults go in first so that the caller's options overwrite them. The temporary list lives
    // until the end of this statement, and set_option() copies the text it keeps.
    apply_options(owned_optlist(default_options()).get(), ngo);
    apply_options(opts, ngo);

    default_hero_name();
    // The log is not open yet, so a bad seed or character is refused without anything being
    // written to it.
    if (!seed_streams() || !character_is_valid()) {
        release_game_data();
        return ZDCREATE_INVALID;
    }

    log_init(fd);
    // Set only once log_init() has returned, so the handler in zd_create_game() does not close a
    // log that never opened.
    log_opened = true;
    log_newgame(birthday);

    flags.ident = 2;
    note_corpseless_species();
    flags.turntime = birthday;

    build_world(birthday);
    settle_hero(ngo);
    take_starting_form();

    // The snapshot comes after the starting form is taken, so it holds the hero complete.
    log_backup_save();
    program_state.suppress_screen_updates = false;
    terminate(GAME_CREATED);
}

}  // namespace

extern "C" zd_create_response zd_create_game(int fd, zd_option_desc *opts)
{
    // Kept outside the checkpointed call because the status handler still needs it after
    // create_game() has been abandoned.
    bool log_opened = false;
    return run_checkpointed([&] { return create_game(fd, opts, log_opened); },
                            [&](int status) {
                                if (log_opened)
                                    log_uninit();
                                // Success also arrives here, as a termination with GAME_CREATED;
                                // any other status is a failure. ZDCREATE_INVALID comes from
                                // create_game() returning normally.
                                return status == GAME_CREATED ? ZDCREATE_OK : ZDCREATE_FAIL;
                            });
}
