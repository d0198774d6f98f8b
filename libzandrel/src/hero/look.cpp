// The look commands: "whatis" and "farlook" describe the squares the player picks and can
// follow with the encyclopedia; "idtrap" names a seen trap; "license" and "verhistory" show
// two texts of the data archive. All take no time.
#include "look.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "artifact.h"
#include "ascii.h"
#include "cmd.h"
#include "display.h"
#include "dlb.h"
#include "drawing.h"
#include "dungeon.h"
#include "encyclopedia.h"
#include "files.h"
#include "gamestate.h"
#include "level.h"
#include "messagechannel.h"
#include "messages.h"
#include "objclass.h"
#include "objnam.h"
#include "prompts.h"
#include "prop.h"
#include "rng.h"
#include "trap.h"
#include "zandrel.h"
#include "zandrel_types.h"

namespace {

constexpr int first_warning_dbuf_mon = num_species + 1;  // display values above 413 warn

// Every object class, for the object prompt of "whatis".
constexpr char all_classes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0};
// The list holds 17 class codes and a closing 0, 18 elements in all, so a change of OCLASS_COUNT
// stops the build here until the prompt's list is brought into line.
static_assert(std::size(all_classes) == OCLASS_COUNT);

// What one looked-at square says and what it is about.
struct square_look {
    char sentence[desc_field_size] = "";
    const char *subject = nullptr;  // the first text used: what the encyclopedia looks up
    const permonst *species = nullptr;
    bool warning = false;
};

// A stack already reads as a plural, and this one artifact's name carries its own "The", so an()
// must not put another article before either.
bool top_object_needs_no_article(int x, int y)
{
    const obj *top = level->objects[x][y];
    return top && (top->quan > 1 ||
                   (top->oartifact && !std::strcmp(artiname(top->oartifact),
                                                   "The Eyes of the Overworld")));
}

// The species the creature text was about: the creature on the square, or the hero.
const permonst *species_looked_at(int x, int y)
{
    if (x == u.ux && y == u.uy)
        return youmonst.data;
    const monst *mtmp = level->monsters[x][y];
    return mtmp && !mtmp->mburied ? mtmp->data : nullptr;
}

// The first text that append_str accepts becomes the subject. Empty texts are refused, so a square
// without an effect or creature passes the role on to its object, trap or background.
void use_text(square_look &look, const char *text, bool is_plur, bool is_in)
{
    if (append_str(look.sentence, text, is_plur, is_in) && !look.subject)
        look.subject = text;
}

// The texts are joined from the topmost thing down, so the order of the calls is the order of the
// sentence: "a peaceful dog", "dagger" and "doorway" give "a peaceful dog on a dagger on a
// doorway". The same order decides the subject.
void look_at(int x, int y, zd_desc_buf &bufs, square_look &look)
{
    int is_in = 0;
    // Passing a non-null is_in also changes the object text: in solid terrain or a shut door it
    // ends in a bare " embedded" or " stuck", and the background text then completes it after " in
    // ".
    zd_describe_pos(x, y, &bufs, &is_in);
    look.warning = dbuf_get_mon(x, y) > first_warning_dbuf_mon;
    use_text(look, bufs.effectdesc, false, false);
    use_text(look, bufs.invisdesc, false, false);
    // The creature text brings its own article, hence is_plur is true.
    use_text(look, bufs.mondesc, true, false);
    // This compares addresses, not text: it holds only when the creature text was the first one
    // used, so a species is never paired with an effect or a remembered unseen creature.
    if (look.subject == bufs.mondesc)
        look.species = species_looked_at(x, y);
    use_text(look, bufs.objdesc, top_object_needs_no_article(x, y), false);
    use_text(look, bufs.trapdesc, false, false);
    // An object text such as one ending in " in water" has already named the feature, and the
    // background would say it twice.
    if (!bufs.feature_described)
        use_text(look, bufs.bgdesc, false, is_in == 1);
}

void say_sentence(const square_look &look)
{
    if (!look.subject) {
        pline(msgc_info, "I've never heard of such things.");
        return;
    }
    pline(msgc_info, "%c%s.", ascii_toupper(look.sentence[0]), look.sentence + 1);
}

// Asks what to look up when no square was given; true to go on and pick squares.
bool choose_cursor_or_text(const zd_cmd_arg *arg)
{
    // Only 'y' leads on to the map. With 'n' the typed word is looked up here and the command
    // ends, so the caller sees the same false as for 'q'.
    const char answer = yn_function("Specify unknown object by cursor?", "ynq", 'q');
    if (answer == 'q')
        return false;
    if (answer == 'y')
        return true;
    const char *text = getarglin(arg, "Specify what? (type the word)");
    if (text && *text && *text != '\033')
        checkfile(text, nullptr, true, true);
    return false;
}

// Each round describes one square and then decides from the client's answer whether to open the
// encyclopedia and whether to ask again. The warned flag lives outside the loop: once a warning
// has been looked at, no later square of the same command is looked up either.
void pick_squares(bool quick, const zd_cmd_arg *arg)
{
    coord cc{u.ux, u.uy};
    bool warned = false;
    for (;;) {
        pline(msgc_uiprompt, "Please move the cursor to %s.", "an unknown object");
        const int how = getargpos(arg, &cc, false, "an unknown object");
        if (how == ZDCR_CLIENT_CANCEL || cc.x < 0) {
            pline(msgc_cancelled, quick ? "Never mind." : "Done.");
            return;
        }
        // The subject in look points into bufs, so bufs must live until checkfile has returned.
        // Both are new each round, which keeps one square's words out of the next sentence.
        zd_desc_buf bufs;
        square_look look;
        look_at(cc.x, cc.y, bufs, look);
        warned = warned || look.warning;
        say_sentence(look);
        if (how == ZDCR_CONTINUE)
            continue;
        const bool more = how == ZDCR_MOREINFO || how == ZDCR_MOREINFO_CONTINUE;
        // The full command tries the encyclopedia on a plain pick too, while the quick one does so
        // only when the client asked for more information.
        if (!warned && look.subject && (more || !quick))
            checkfile(look.subject, look.species, false, more);
        // ZDCR_CONTINUE has already gone round above, so of the remaining answers only this one
        // keeps the loop going.
        if (how != ZDCR_MOREINFO_CONTINUE)
            break;
    }
    if (!quick)
        pline(msgc_cancelled, "Done.");
}

// The leading space belongs to the word, because doidtrap joins it directly to the trap's name: "a
// web" and " woven" and " by you".
const char *trap_setting_word(int ttyp)
{
    return ttyp == WEB                    ? " woven"
           : ttyp == PIT || ttyp == SPIKED_PIT || ttyp == HOLE ? " dug"
                                                             : " set";
}

}  // namespace

// The result tells whether there was text to add, not whether it fitted: a long sentence is cut at
// the field's end and still returns true. With "a newt" in buf, "doorway" becomes " on a doorway".
bool append_str(char *buf, const char *new_str, bool is_plur, bool is_in)
{
    if (!*new_str)
        return false;
    const size_t used = std::strlen(buf);
    std::snprintf(buf + used, desc_field_size - used, "%s%s", used ? (is_in ? " in " : " on ") : "",
                  is_plur ? new_str : an(new_str));
    return true;
}

int do_look(bool quick, const zd_cmd_arg *arg)
{
    // An object argument is settled first and never reaches the map. Cancelling the prompt (null)
    // or choosing the zeroobj placeholder looks nothing up.
    if (arg->argtype & ARG_OBJ) {
        if (const obj *otmp = getargobj(arg, all_classes, "explain"))
            if (otmp != &zeroobj)
                checkfile(simple_typename(otmp->otyp), nullptr, false, true);
        return 0;
    }
    // A square supplied with the command makes the question pointless, so only the full command
    // without one asks it.
    if (!quick && !(arg->argtype & ARG_POS) && !choose_cursor_or_text(arg))
        return 0;
    pick_squares(quick, arg);
    return 0;
}

int dowhatis(const zd_cmd_arg *arg) { return do_look(false, arg); }

int doquickwhatis(const zd_cmd_arg *arg) { return do_look(true, arg); }

int doidtrap(const zd_cmd_arg *arg)
{
    schar dx, dy, dz;
    if (!getargdir(arg, nullptr, &dx, &dy, &dz))
        return 0;
    const int x = u.ux + dx, y = u.uy + dy;
    const trap *t = isok_position(x, y) ? t_at(level, x, y) : nullptr;
    // Holes and trap doors do not answer to a look upwards, nor a falling rock trap to a look
    // downwards. An unseen trap gets the same reply as no trap, so the answer gives nothing away.
    if (!t || !t->tseen || (dz < 0 && (t->ttyp == HOLE || t->ttyp == TRAPDOOR)) ||
        (dz > 0 && t->ttyp == FALLING_ROCK_TRAP)) {
        pline(msgc_info, "I can't see a trap there.");
        return 0;
    }
    int shown = t->ttyp;
    if (u_have_property(HALLUC, any_reason, false)) {
        const int remembered = level->locations[x][y].mem_trap;
        // While hallucinating, the kind remembered on the map is preferred, so that the answer
        // agrees with what is displayed. Otherwise a kind from 1 to max_trap_kind is drawn, 0
        // being no trap.
        shown = remembered && remembered <= max_trap_kind ? remembered
                                                          : rn2_on_display_rng(max_trap_kind) + 1;
    }
    pline(msgc_info, "That is %s%s%s.", an(trapexplain[shown - 1]),
          t->madeby_u ? trap_setting_word(shown) : "", t->madeby_u ? " by you" : "");
    return 0;
}

void display_file(const char *fname, zd_bool complain)
{
    unique_dlb file(dlb_fopen(fname, "r"));
    if (!file) {
        if (complain)
            pline(msgc_saveload, "Cannot open \"%s\".", fname);
        else if (program_state.game_running)
            doredraw();
        return;
    }
    std::vector<char> text;
    char chunk[4096];
    // A read of zero or less ends the loop, and a short read adds just the bytes received.
    for (int got; (got = dlb_fread(chunk, 1, sizeof chunk, file.get())) > 0;)
        text.insert(text.end(), chunk, chunk + got);
    // The client call receives no length, so the terminator marks the end; it also makes an empty
    // file a valid empty string.
    text.push_back('\0');
    windowprocs.win_display_buffer(text.data(), complain);
}

int dolicense(const zd_cmd_arg *)
{
    display_file("license", true);
    return 0;
}

int doverhistory(const zd_cmd_arg *)
{
    display_file("history", true);
    return 0;
}
