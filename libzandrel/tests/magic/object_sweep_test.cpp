// Every wand, scroll, potion, spellbook, ring, amulet and tool is used, and every spell cast,
// through the commands a player gives: blessed, uncursed and cursed, confused and not, aimed
// east, south-east, up, down and at the hero where it takes a direction, with a monster beside
// the hero. Prompts are cancelled in one round and answered in the next. No use may end in an
// internal error, and no prompt may be asked again and again without end.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar.h"
#include "checkpoint.h"
#include "cmd.h"
#include "combat_fixture.h"
#include "invent.h"
#include "mkobj.h"
#include "spell.h"
#include "u_init_kits.h"

namespace {

// More prompts than this in one use means the engine asks without end.
constexpr int prompt_limit = 200;

struct endless_prompts {};  // thrown out of the prompt that went past the limit

int prompts_left = prompt_limit;

void count_prompt()
{
    if (--prompts_left < 0)
        throw endless_prompts{};
}

// The scripted client's table, with every prompt counted.
zd_window_procs counting_procs()
{
    static const zd_window_procs &script = script_client::procs();
    zd_window_procs procs = script;
    procs.win_display_menu = [](zd_menulist *ml, const char *title, int how, int hint,
                                void *arg, void (*callback)(const int *, int, void *)) {
        count_prompt();
        script.win_display_menu(ml, title, how, hint, arg, callback);
    };
    procs.win_display_objects = [](zd_objlist *ol, const char *title, int how, int hint,
                                   void *arg,
                                   void (*callback)(const zd_objresult *, int, void *)) {
        count_prompt();
        script.win_display_objects(ol, title, how, hint, arg, callback);
    };
    procs.win_query_key = [](const char *query, zd_query_key_flags flags, zd_bool count) {
        count_prompt();
        return script.win_query_key(query, flags, count);
    };
    procs.win_getpos = [](int x, int y, zd_bool force, const char *goal) {
        count_prompt();
        return script.win_getpos(x, y, force, goal);
    };
    procs.win_getdir = [](const char *query, zd_bool restricted) {
        count_prompt();
        return script.win_getdir(query, restricted);
    };
    procs.win_yn_function = [](const char *query, const char *resp, char def) {
        count_prompt();
        return script.win_yn_function(query, resp, def);
    };
    procs.win_getlin = [](const char *query, void *arg, void (*callback)(const char *, void *)) {
        count_prompt();
        script.win_getlin(query, arg, callback);
    };
    return procs;
}

enum class how_used { zap, read, drink, wear, apply, cast };

// The command that uses an object the way named; casting takes none.
const char *command_of(how_used how)
{
    switch (how) {
    case how_used::zap: return "zap";
    case how_used::read: return "read";
    case how_used::drink: return "drink";
    case how_used::wear: return "wear";
    case how_used::apply: return "apply";
    case how_used::cast: break;
    }
    return nullptr;
}

// One use: the object type, its curse state, confusion, the direction (DIR_NONE: asked), and
// whether the prompts it raises are answered or cancelled.
struct use_case {
    int otyp;
    int bless;  // 1 blessed, 0 uncursed, -1 cursed
    bool confused;
    zd_direction dir;
    bool answered;
};

constexpr zd_direction aims[] = {DIR_E, DIR_SE, DIR_UP, DIR_DOWN, DIR_SELF};

class ObjectSweep : public combat_fixture {
protected:
    // Every use of the types of the class: with a direction for each aim when the type takes
    // one, else once answering and once cancelling the prompts.
    static std::vector<use_case> uses_of_class(int oclass)
    {
        std::vector<use_case> uses;
        for (int otyp = 1; otyp < num_object_types; otyp++) {
            // Spare rows only lend their appearance to the shuffle: they are no type.
            if (objects[otyp].oc_class != oclass || !obj_descr[objects[otyp].oc_name_idx].oc_name)
                continue;
            const bool aimed = oclass == OCLASS_WAND && objects[otyp].oc_dir != aim_nodir;
            for (const int bless : {1, 0, -1})
                for (const bool confused : {false, true})
                    add_uses(uses, {otyp, bless, confused, DIR_NONE, false}, aimed);
        }
        return uses;
    }

    // Every spell, cast uncursed, confused and not, in each aim when it takes one.
    static std::vector<use_case> uses_of_spells()
    {
        std::vector<use_case> uses;
        for (int otyp = SPE_DIG; otyp <= SPE_STONE_TO_FLESH; otyp++)
            for (const bool confused : {false, true})
                add_uses(uses, {otyp, 0, confused, DIR_NONE, false},
                         objects[otyp].oc_dir != aim_nodir);
        return uses;
    }

    // Runs every use in a fresh game, each failure named by its use.
    void sweep(const std::vector<use_case> &uses, how_used how)
    {
        for (const use_case &use : uses) {
            TearDown();
            SetUp();
            const std::string what = describe(use);
            SCOPED_TRACE(what);
            const size_t troubles = trouble_log().size();
            run_use(use, how);
            const std::string log = trouble_log();
            if (log.size() > troubles)
                ADD_FAILURE() << "internal error: " << log.substr(troubles);
        }
    }

private:
    static void add_uses(std::vector<use_case> &uses, use_case use, bool aimed)
    {
        if (!aimed) {
            for (const bool answered : {false, true}) {
                use.answered = answered;
                uses.push_back(use);
            }
            return;
        }
        bool answered = false;
        for (const zd_direction dir : aims) {
            use.dir = dir;
            use.answered = answered = !answered;
            uses.push_back(use);
        }
    }

    static std::string describe(const use_case &use)
    {
        static const char *const aim_names[] = {"west", "north-west", "north", "north-east",
                                                "east", "south-east", "south", "south-west",
                                                "up", "down", "self"};
        const char *name = obj_descr[objects[use.otyp].oc_name_idx].oc_name;
        std::string text = name ? name : "?";
        text += use.bless > 0 ? ", blessed" : use.bless < 0 ? ", cursed" : ", uncursed";
        if (use.confused)
            text += ", confused";
        if (use.dir >= 0)
            text += std::string(", aimed ") + aim_names[use.dir];
        text += use.answered ? ", prompts answered" : ", prompts cancelled";
        return text;
    }

    // The hero: a Wizard of some experience, full of energy, with a jackal beside him.
    void prepare_hero(const use_case &use)
    {
        become("Wizard");
        u.ubirthday = utc_time();
        u.ulevel = u.ulevelmax = 14;
        u.uhp = u.uhpmax = 120;
        u.uen = u.uenmax = 300;
        u.uhunger = 900;
        for (int i = 0; i < A_MAX; i++)
            u.acurr.a[i] = u.amax.a[i] = 16;
        u.acurr.a[A_INT] = u.amax.a[A_INT] = 25;  // most spells succeed
        for (int skill = P_ATTACK_SPELL; skill <= P_MATTER_SPELL; skill++)
            u.weapon_skills[skill] = {P_EXPERT, P_EXPERT, 0};
        if (use.confused)
            u.uintrinsic[CONFUSION] = 20;
        monster_east(PM_JACKAL, 20);
    }

    // The answers of a player who goes along with what is asked.
    static void script_answers(script_client &answers)
    {
        for (int i = 0; i < 3; i++) {
            answers.yes_no('y');
            answers.direction(DIR_E);
            answers.position(u.ux + 2, u.uy);
            answers.line("nothing");
        }
    }

    void run_use(const use_case &use, how_used how)
    {
        script_client answers;
        if (use.answered)
            script_answers(answers);
        const zd_window_procs procs = counting_procs();
        windowprocs = procs;
        prompts_left = prompt_limit;
        checkpoint_scope scope;
        try {
            prepare_hero(use);
            act(use, how);
        } catch (const engine_unwind &) {
            program_state.panicking = 0;  // a death or an ended game: the next use starts afresh
        } catch (const endless_prompts &) {
            ADD_FAILURE() << "a prompt was asked more than " << prompt_limit << " times";
        }
    }

    static void act(const use_case &use, how_used how)
    {
        zd_cmd_arg arg{};
        if (use.dir != DIR_NONE) {
            arg.argtype = ARG_DIR;
            arg.dir = use.dir;
        }
        if (how == how_used::cast) {
            spl_book[0] = {int16_t(use.otyp), schar(objects[use.otyp].oc_oc2),
                           spell_fresh_memory};
            spelleffects(0, false, &arg);
            return;
        }
        obj *o = mksobj(level, use.otyp, true, false, rng_main);
        o->blessed = use.bless > 0;
        o->cursed = use.bless < 0;
        o = addinv(o);
        arg.argtype |= ARG_OBJ;
        arg.invlet = o->invlet;
        do_command(get_command_idx(command_of(how)), &arg);
    }

protected:
    void SetUp() override
    {
        combat_fixture::SetUp();
        open_game_log();
    }
};

TEST_F(ObjectSweep, EveryWand) { sweep(uses_of_class(OCLASS_WAND), how_used::zap); }

TEST_F(ObjectSweep, EveryScroll) { sweep(uses_of_class(OCLASS_SCROLL), how_used::read); }

TEST_F(ObjectSweep, EveryPotion) { sweep(uses_of_class(OCLASS_POTION), how_used::drink); }

TEST_F(ObjectSweep, EverySpellbook) { sweep(uses_of_class(OCLASS_SPELLBOOK), how_used::read); }

TEST_F(ObjectSweep, EveryRing) { sweep(uses_of_class(OCLASS_RING), how_used::wear); }

TEST_F(ObjectSweep, EveryAmulet) { sweep(uses_of_class(OCLASS_AMULET), how_used::wear); }

TEST_F(ObjectSweep, EveryTool) { sweep(uses_of_class(OCLASS_TOOL), how_used::apply); }

TEST_F(ObjectSweep, EverySpell) { sweep(uses_of_spells(), how_used::cast); }

}  // namespace
