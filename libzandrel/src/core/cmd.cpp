// Command lookup and dispatch, the bookkeeping of the last command for "repeat", the
// argument helpers of handlers, the direction tables, the engine core's own small commands
// and the command list offered to clients. The table is in cmd_table.cpp, the commands
// offered for one object in cmd_objects.cpp.

#include "cmd.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "display.h"
#include "dungeon.h"
#include "flag.h"
#include "gamestate.h"
#include "getobj.h"
#include "level_types.h"
#include "messagechannel.h"
#include "messages.h"
#include "move.h"
#include "obj_types.h"
#include "permonst.h"
#include "prompts.h"
#include "prop.h"
#include "quest_text.h"
#include "rng.h"
#include "role.h"
#include "terrain.h"
#include "turnloop.h"
#include "xmalloc.h"
#include "zandrel.h"
#include "zandrel_types.h"

namespace {

// Deltas of the directions, indexed by zd_direction 0 to 10.
constexpr schar xdir[] = {-1, -1, 0, 1, 1, 1, 0, -1, 0, 0, 0};
// The three tables are read together: index 1 is (-1, -1, 0), indexes 8 and 9 move only in z, and
// 10 is no movement at all.
constexpr schar ydir[] = {0, -1, -1, -1, 0, 1, 1, 1, 0, 0, 0};
constexpr schar zdir[] = {0, 0, 0, 0, 0, 0, 0, 0, -1, 1, 0};
// dir_to_delta accepts directions up to DIR_SELF, so a shorter table would be read past its end.
static_assert(std::size(xdir) == DIR_SELF + 1 && std::size(ydir) == DIR_SELF + 1 &&
              std::size(zdir) == DIR_SELF + 1);
// Bounds the searches that deal with map movement alone, leaving out the two vertical entries and
// self.
constexpr int num_compass_dirs = 8;

// Command flags mix argument bits with other properties; this mask keeps just the argument bits.
constexpr unsigned int arg_parts = ARG_DIR | ARG_POS | ARG_OBJ | ARG_STR | ARG_SPELL | ARG_LIMIT;

// Index num_commands is not valid here, yet command_at reads it, so the table needs one entry
// beyond the counted ones.
bool valid_index(int idx) { return idx >= 0 && idx < num_commands; }

bool on_map(int x, int y) { return x >= 0 && x < map_cols && y >= 0 && y < map_rows; }

// The caller owns the copy and releases it with std::free. Running out of memory aborts, so the
// result is never null.
char *owned_copy(const char *text)
{
    char *copy = strdup(text);
    if (!copy)
        std::abort();
    return copy;
}

// The argument kept for "repeat": only the parts the command accepts, every other field
// zeroed, and its text in a buffer of its own. arg may be flags.last_arg itself.
void store_last_command(int idx, const zd_cmd_arg &arg)
{
    zd_cmd_arg kept{};
    kept.argtype = arg.argtype & cmdlist[idx].flags & arg_parts;
    // An unusable direction loses its bit, so a repeat asks for one instead of using it.
    if ((kept.argtype & ARG_DIR) && !valid_direction(arg.dir))
        kept.argtype &= ~ARG_DIR;
    kept.dir = (kept.argtype & ARG_DIR) ? arg.dir : static_cast<zd_direction>(0);
    if (kept.argtype & ARG_POS)
        kept.pos = arg.pos;
    if (kept.argtype & ARG_OBJ)
        kept.invlet = arg.invlet;
    if (kept.argtype & ARG_SPELL)
        kept.spelllet = arg.spelllet;
    if (kept.argtype & ARG_LIMIT)
        kept.limit = arg.limit;
    // The copy is made before the old buffer is freed, because on a repeat arg.str can point into
    // that very buffer.
    char *text = (kept.argtype & ARG_STR) && arg.str ? owned_copy(arg.str) : nullptr;
    if (!text)
        kept.argtype &= ~ARG_STR;
    std::free(flags.last_str_buf);
    flags.last_str_buf = text;
    // last_arg.str and last_str_buf share one allocation; freeing or replacing the buffer must
    // update both.
    kept.str = text;
    flags.last_cmd = idx;
    // Assigned last, after everything has been read from arg, which may be this same object.
    flags.last_arg = kept;
}

// Commands that take no time and internal ones leave the stored command alone; "welcome" is the
// exception, stored whatever its flags.
bool stored_as_last_command(const cmd_desc &cmd)
{
    return !(cmd.flags & (CMDF_NOTIME | CMDF_INTERNAL)) || !std::strcmp(cmd.name, "welcome");
}

// Runs the stored command through do_command with its stored argument. An entry without a handler
// has to be refused here, since do_command would send it straight back and the two would call each
// other without end.
int repeat_last_command()
{
    turnstate.continue_message = false;
    // Nothing to repeat yet, an index from a damaged save, or "repeat" itself.
    if (!valid_index(flags.last_cmd) || !cmdlist[flags.last_cmd].func)
        return DOCMD_BAD_INDEX;
    return do_command(flags.last_cmd, &flags.last_arg);
}

// While polymorphed, the gender of the current form counts rather than the hero's own.
bool hero_is_female()
{
    bool polymorphed = u.umonnum != u.umonster;
    return polymorphed ? u.mfemale : u.ufemale;
}

// The words between the greeting and the race: the alignment and, for a role whose title
// does not tell the gender, the gender; each with a leading blank.
std::string welcome_adjectives(bool with_alignment, bool with_gender)
{
    std::string words;
    if (with_alignment)
        words += std::string(" ") + align_str(u.ualignbase[1]);
    if (with_gender)
        words += std::string(" ") + genders[hero_is_female() ? 1 : 0].adj;
    return words;
}

// Greets a new hero in full and a returning one with only what has changed: the alignment if it
// differs from the first, the gender if it differs from the initial one and the title hides it.
void greet_hero()
{
    bool female = hero_is_female();
    const char *title = female && urole.name.f ? urole.name.f : urole.name.m;
    bool title_hides_gender = !urole.name.f;
    if (!u.uwelcomed) {
        if (flags.legacy) {
            flush_screen();
            com_pager(1);
        }
        // A role open to a single gender needs no word for it, even when its title has no female
        // form.
        bool both_genders = (urole.allow & ROLE_GENDMASK) == (ROLE_MALE | ROLE_FEMALE);
        std::string words = welcome_adjectives(true, title_hides_gender && both_genders);
        pline(msgc_intro, "%s %s, welcome to Zandrel!  You are a%s %s %s.", Hello(nullptr),
              u.uplname, words.c_str(), urace.adj, title);
    } else {
        bool gender_changed = (female ? 1 : 0) != u.initgend;
        std::string words = welcome_adjectives(u.ualignbase[0] != u.ualignbase[1],
                                               title_hides_gender && gender_changed);
        pline(msgc_intro, "%s %s, the%s %s %s, welcome back to Zandrel!", Hello(nullptr),
              u.uplname, words.c_str(), urace.adj, title);
    }
}

// strncpy fills the rest of the field with zeros, so no stale bytes of the allocated list reach
// the client. It leaves long text unterminated, hence the explicit last byte. A null text becomes
// an empty one.
void copy_cut(char *dest, size_t size, const char *text)
{
    std::strncpy(dest, text ? text : "", size - 1);
    dest[size - 1] = '\0';
}

}  // namespace

// ---- Lookup and dispatch

int get_command_idx(const char *name)
{
    // Returning early keeps an empty name from matching a table entry that has an empty name.
    if (!name || !*name)
        return -1;
    for (int i = 0; i < num_commands; i++)
        if (!std::strcmp(cmdlist[i].name, name))
            return i;
    return -1;
}

// An invalid index yields the entry after the last command, so the caller gets a reference it can
// read in either case.
const cmd_desc &command_at(int idx) { return cmdlist[valid_index(idx) ? idx : num_commands]; }

zd_bool last_command_was(const char *name)
{
    int idx = get_command_idx(name);
    // Without the sign test, an unknown name would match a last_cmd of -1.
    return idx >= 0 && flags.last_cmd == idx;
}

// Checks the index, stores the command for "repeat", applies the debug and burial rules, then runs
// the handler, whose nonzero result means that time passed.
int do_command(int command, const zd_cmd_arg *arg)
{
    if (!valid_index(command))
        return DOCMD_BAD_INDEX;
    const cmd_desc &cmd = cmdlist[command];
    // An entry without a handler is "repeat" itself; the argument passed with it is ignored.
    if (!cmd.func)
        return repeat_last_command();
    // Happens before the checks below, so a command refused for debug mode or burial is still the
    // one that "repeat" tries next. arg must not be null here.
    if (stored_as_last_command(cmd))
        store_last_command(command, *arg);
    if ((cmd.flags & CMDF_DEBUG) && !flags.debug)
        return DOCMD_DEBUG_ONLY;
    if (u.uburied && !cmd.can_if_buried) {
        pline(msgc_cancelled, "You can't do that while you are buried!");
        action_completed();
        return DOCMD_NO_TIME;
    }
    if (cmd.func(arg)) {
        turnstate.continue_message = true;
        return DOCMD_TOOK_TIME;
    }
    // Internal commands do not end the action in progress; other commands that took no time do.
    if (!(cmd.flags & CMDF_INTERNAL))
        action_completed();
    turnstate.continue_message = true;
    return DOCMD_NO_TIME;
}

// ---- Argument helpers

int getargdir(const zd_cmd_arg *arg, const char *query, schar *dx, schar *dy, schar *dz)
{
    // Falls through to the prompt when the argument has no usable direction, or a diagonal one for
    // a grid bug, which moves only along rows and columns.
    if ((arg->argtype & ARG_DIR) && dir_to_delta(arg->dir, dx, dy, dz) &&
        !(*dx && *dy && hero_is_grid_bug())) {
        set_intended_direction(dx, dy, *dz);
        return 1;
    }
    return getdir(query, dx, dy, dz, true);
}

// A position off the map is treated as missing, so the player is asked instead.
int getargpos(const zd_cmd_arg *arg, coord *cc, zd_bool force, const char *goal)
{
    if ((arg->argtype & ARG_POS) && on_map(arg->pos.x, arg->pos.y)) {
        cc->x = static_cast<xchar>(arg->pos.x);
        cc->y = static_cast<xchar>(arg->pos.y);
        return ZDCR_ACCEPTED;
    }
    return getpos(cc, force, goal, true);
}

obj *getargobj(const zd_cmd_arg *arg, const char *let, const char *word)
{
    if (arg->argtype & ARG_OBJ) {
        for (obj *otmp = invent; otmp; otmp = otmp->nobj)
            if (otmp->invlet == arg->invlet) {
                if (validate_object(otmp, let, word))
                    return otmp;
                // The search ends at the first object with this letter; if that one is unsuitable,
                // the player is prompted.
                break;
            }
        // Either character can stand for "nothing", but only if let offers that choice. The result
        // is then the address of zeroobj, which callers must tell apart from a carried object.
        bool none_letter = arg->invlet == ',' || arg->invlet == '-';
        if (none_letter && let && std::strchr(let, GETOBJ_NONE))
            return &zeroobj;
    }
    return getobj(let, word, true);
}

const char *getarglin(const zd_cmd_arg *arg, const char *query)
{
    const char *text = arg->str;
    // Empty text and a lone escape character count as no answer and lead to the prompt.
    if ((arg->argtype & ARG_STR) && text && *text && std::strcmp(text, "\033") != 0)
        return msg_from_string(text);
    return getlin(query, true);
}

// ---- Directions

bool valid_direction(int dir) { return dir >= DIR_W && dir <= DIR_SELF; }

// Returns false and leaves the deltas untouched when the direction is out of range.
zd_bool dir_to_delta(zd_direction dir, schar *dx, schar *dy, schar *dz)
{
    if (!valid_direction(dir))
        return false;
    *dx = xdir[dir];
    *dy = ydir[dir];
    *dz = zdir[dir];
    return true;
}

void arg_from_delta(schar dx, schar dy, schar dz, zd_cmd_arg *arg)
{
    arg->argtype = ARG_DIR;
    // Remains in place when no table entry matches, as with (2, 0, 0).
    arg->dir = DIR_NONE;
    for (int i = DIR_W; i <= DIR_SELF; i++)
        if (xdir[i] == dx && ydir[i] == dy && zdir[i] == dz) {
            arg->dir = static_cast<zd_direction>(i);
            return;
        }
}

// Returns the compass index of a unit step, or -1 for anything else, including (0, 0).
int xytod(schar x, schar y)
{
    for (int i = 0; i < num_compass_dirs; i++)
        if (xdir[i] == x && ydir[i] == y)
            return i;
    return -1;
}

// The reverse of xytod; an index outside the compass, such as its -1, gives (0, 0).
void dtoxy(coord *cc, int dd)
{
    bool compass = dd >= 0 && dd < num_compass_dirs;
    cc->x = compass ? xdir[dd] : 0;
    cc->y = compass ? ydir[dd] : 0;
}

void confdir(schar *dx, schar *dy)
{
    // Doubling 0 to 3 gives 0, 2, 4 or 6, the entries without diagonals, so a confused grid bug
    // still gets a step it can make.
    int dir = hero_is_grid_bug() ? 2 * rn2_on_rng(4, rng_main) : rn2_on_rng(8, rng_main);
    *dx = xdir[dir];
    *dy = ydir[dir];
}

void set_intended_direction(schar *dx, schar *dy, schar dz)
{
    // Recorded before any confusion is applied, so these fields hold the direction that was
    // chosen, not the one that results.
    turnstate.intended_dx = *dx;
    turnstate.intended_dy = *dy;
    // A command that takes no time is no act to go astray, and may not draw on the game's
    // streams: a replay never runs it.
    if (program_state.in_zero_time_command)
        return;
    // Stunning always scrambles the direction, confusion one time in five. The order matters for
    // the random stream: rn2 is drawn only for a hero who is confused and not stunned, and not at
    // all for vertical directions.
    if (!dz && (hero_is_stunned() || (hero_is_confused() && !rn2(5))))
        confdir(dx, dy);
}

// Returns 1 with cc set, or 0 with cc untouched when the player cancels or the square is off the
// map. For a vertical direction cc is the starting square, so the caller has to look at dz too.
int get_adjacent_loc(const char *prompt, const char *emsg, xchar x, xchar y, coord *cc,
                     schar *dz)
{
    schar dx, dy;
    if (!getdir(prompt, &dx, &dy, dz, false)) {
        pline(msgc_cancelled, "Never mind.");
        return 0;
    }
    // Added as int, so a sum beyond the map edge is seen by on_map before it is narrowed to xchar.
    int new_x = x + dx, new_y = y + dy;
    if (on_map(new_x, new_y)) {
        cc->x = static_cast<xchar>(new_x);
        cc->y = static_cast<xchar>(new_y);
        return 1;
    }
    if (emsg)
        pline(msgc_mispaste, "%s", emsg);
    return 0;
}

bool hero_is_grid_bug() { return u.umonnum == PM_GRID_BUG; }

// ---- The engine core's own commands

int dotravel(const zd_cmd_arg *arg)
{
    coord cc = flags.travelcc;
    // (-1, -1) means no earlier destination, so the cursor starts on the hero.
    if (cc.x == -1 && cc.y == -1)
        cc = {u.ux, u.uy};
    if (!(arg->argtype & ARG_POS))
        pline(msgc_uiprompt, "Where do you want to travel to?");
    if (getargpos(arg, &cc, false, "the desired destination") == ZDCR_CLIENT_CANCEL) {
        pline(msgc_cancelled, "Never mind.");
        return 0;
    }
    // Stored after the cancel check, so backing out keeps the earlier destination for next time.
    flags.travelcc = cc;
    u.tx = cc.x;
    u.ty = cc.y;
    action_incomplete("travelling", occ_travel);
    // The argument names no real direction: the destination travels in u.tx and u.ty, and
    // occ_travel tells domove how to move.
    zd_cmd_arg self{};
    self.argtype = ARG_DIR;
    self.dir = DIR_SELF;
    return domove(&self, exploration_interaction_status(), occ_travel);
}

int doautoexplore(const zd_cmd_arg *)
{
    action_incomplete("exploring", occ_autoexplore);
    zd_cmd_arg self{};
    self.argtype = ARG_DIR;
    self.dir = DIR_SELF;
    return domove(&self, exploration_interaction_status(), occ_autoexplore);
}

int dowelcome(const zd_cmd_arg *)
{
    // Has to come before uwelcomed is set, which is how greet_hero tells a new hero from a
    // returning one.
    greet_hero();
    u.uwelcomed = 1;
    if (flags.explore)
        pline(msgc_intro, "You are in non-scoring discovery mode.");
    if (level && level->levname[0])
        pline(msgc_info, "You named this level: %s.", level->levname);
    return 0;
}

int dointerrupt(const zd_cmd_arg *)
{
    action_interrupted();
    return 0;
}

// The prompt that the server withdrew is asked again by the prompt's own loop.
int doservercancel(const zd_cmd_arg *) { return 0; }

// Ends nothing and takes no time; it just points the player to the save command.
int doquit(const zd_cmd_arg *)
{
    pline(msgc_controlhelp, "To quit the game, use the 'save' command (typically on 'S').");
    return 0;
}

// ---- The list offered to clients

extern "C" zd_cmd_desc *zd_get_commands(int *count)
{
    // Frees the blocks handed out earlier, so a list from a previous call is invalid from here on.
    // zd_exit_game and zd_lib_exit release it as well.
    xmalloc_cleanup(&api_blocklist);
    auto *list = static_cast<zd_cmd_desc *>(
        xmalloc(&api_blocklist, num_commands * sizeof(zd_cmd_desc)));
    int listed = 0;
    for (int i = 0; i < num_commands; i++) {
        const cmd_desc &cmd = cmdlist[i];
        // Skipping entries makes list positions differ from table indexes, so clients should
        // identify a command by name. The block has room for the whole table, but only the first
        // *count entries are filled.
        if (cmd.flags & CMDF_INTERNAL)
            continue;
        zd_cmd_desc &entry = list[listed++];
        copy_cut(entry.name, sizeof entry.name, cmd.name);
        copy_cut(entry.desc, sizeof entry.desc, cmd.desc);
        entry.defkey = cmd.defkey;
        entry.altkey = cmd.altkey;
        entry.flags = cmd.flags;
    }
    *count = listed;
    return list;
}
