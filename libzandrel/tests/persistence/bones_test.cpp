// Bones levels: which levels take part, their identifiers, a dying hero's level written as a
// bones file, and a later game's level creation loading it, from the bones folder or from the
// game log, or refusing a damaged file and making the level afresh.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bones.h"
#include "bones_layout.h"
#include "end_bones.h"
#include "invent.h"
#include "light.h"
#include "makemon.h"
#include "memfile.h"
#include "mklev.h"
#include "mklev_fixture.h"
#include "mkobj.h"
#include "mkroom.h"
#include "mondata.h"
#include "monst_types.h"
#include "objchain.h"
#include "options.h"
#include "permonst.h"
#include "role.h"
#include "save.h"
#include "timer.h"
#include "trap.h"
#include "version.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// "D0.5.N3": level 5 of the main dungeon, a normal game, birthday 3 modulo 16.
constexpr int bones_level = 5;
constexpr const char *bones_name = "bonD0.5.N3";

// What loading a bones file may move on in the later game, and what it may leave behind.
struct game_traces {
    uint32_t ident;
    std::vector<int> born;
    std::vector<std::string> fruits;
    std::vector<unsigned char> streams;
    bool level_in_slot, floating_objects;

    static game_traces now(int ledger)
    {
        game_traces t{flags.ident, {}, {}, {std::begin(flags.rngstate), std::end(flags.rngstate)},
                      levels[ledger] != nullptr, turnstate.floating_objects != nullptr};
        for (const mvitals_entry &v : mvitals)
            t.born.push_back(v.born);
        for (const fruit *f = gamestate.fruits.chain; f; f = f->nextf)
            t.fruits.push_back(f->fname);
        return t;
    }
    bool operator==(const game_traces &) const = default;
};

class Bones : public mklev_fixture {
protected:
    void SetUp() override
    {
        mklev_fixture::SetUp();
        folder_ = client.folder();
        if (folder_.back() != '/')
            folder_ += '/';
        fqn_prefix[BONESPREFIX] = folder_.data();
        gamestate.dungeons[0].boneid = 'D';
        gamestate.dungeons[1].boneid = 'Q';
        flags.bones_enabled = true;
        flags.polyinit_mnum = -1;
        moves = 500;
        flags.ident = 1000;  // 1 is the identity of temporary records
        open_game_log();
        become_the_hero();
    }

    void TearDown() override
    {
        level = nullptr;
        free_fruit_chain();
        clear_id_mapping();
        fqn_prefix[BONESPREFIX] = nullptr;
        mklev_fixture::TearDown();
    }

    static void become_the_hero()
    {
        u.initrole = str2role("Valkyrie");
        u.initrace = str2race("human");
        u.initgend = 1;
        u.initalign = str2align("neutral");
        role_init();
        u.umonnum = u.umonster = urace.femalenum >= 0 ? urace.femalenum : urace.malenum;
        youmonst.data = &mons[u.umonnum];
        u.ulevel = 7;
        u.uhp = u.uhpmax = 40;
        u.ufemale = 1;
        u.ualign.type = A_NEUTRAL;
        u.ugrave_arise = NON_PM;
        u.ubirthday = 0x53;
        std::strcpy(u.uplname, "Agnes");
    }

    // Makes the level as in play and puts the hero on its up stairs.
    static struct level *visit(int dlevel)
    {
        u.uz = {0, xchar(dlevel)};
        level = mklev(&u.uz);
        u.ux = level->upstair.sx;
        u.uy = level->upstair.sy;
        return level;
    }

    // The hero dies on the bones level carrying a long sword and a slime mold of the fruit
    // "kumquat", and the level becomes a bones file.
    void die_on_bones_level()
    {
        visit(bones_level);
        carry(mksobj(level, LONG_SWORD, false, false, rng_main));
        obj *mold = mksobj(level, SLIME_MOLD, false, false, rng_main);
        char fruit[] = "kumquat";
        mold->spe = fruitadd(fruit);
        carry(mold);
        hero_square_ = {xchar(u.ux), xchar(u.uy)};
        savebones(nullptr, false);
        ASSERT_TRUE(std::filesystem::exists(folder_ + bones_name));
    }

    static void carry(obj *o)
    {
        obj_extract_self(o);
        addinv(o);
    }

    // Everything of the dying game is gone; the later game knows other fruits first.
    static void start_later_game()
    {
        level = nullptr;
        for (int i = 0; i < max_ledgers; i++)
            if (levels[i])
                freelev(i);
        free_fruit_chain();
        clear_id_mapping();
        for (const char *name : {"apple", "banana"}) {
            char text[32];
            std::strcpy(text, name);
            fruitadd(text);
        }
        u.uz = {0, bones_level};
    }

    // Seeds the streams so that the level's one-in-three bones draw succeeds; the seed's
    // number, for seeding the same again.
    static int seed_for_bones(const d_level &z)
    {
        for (int n = 1; n < 100; n++) {
            seed(n);
            if (rn2_on_rng(3, rng_for_level(&z)) == 0) {
                seed(n);
                return n;
            }
        }
        ADD_FAILURE() << "no seed gives bones";
        return 0;
    }

    static struct level *make_bones_level()
    {
        const d_level z{0, bones_level};
        seed_for_bones(z);
        return mklev(&z);
    }

    std::string read_bones_file() const
    {
        std::ifstream in(folder_ + bones_name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void write_bones_file(const std::string &bytes) const
    {
        std::ofstream(folder_ + bones_name, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::vector<std::string> folder_entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static struct monst *find_species(struct level *lev, int mndx)
    {
        for (struct monst *m = lev->monlist; m; m = m->nmon)
            if (m->data == &mons[mndx] && !m->deadmonster)
                return m;
        return nullptr;
    }
    static struct monst *find_ghost(struct level *lev) { return find_species(lev, PM_GHOST); }

    static void collect_ids(obj *chain, std::set<uint32_t> &ids)
    {
        for (obj *o = chain; o; o = o->nobj) {
            ids.insert(o->o_id);
            collect_ids(o->cobj, ids);
        }
    }

    static std::set<uint32_t> all_ids(struct level *lev)
    {
        std::set<uint32_t> ids;
        for (struct monst *m = lev->monlist; m; m = m->nmon) {
            ids.insert(m->m_id);
            collect_ids(m->minvent, ids);
        }
        collect_ids(lev->objlist, ids);
        collect_ids(lev->buriedobjlist, ids);
        return ids;
    }

    static std::vector<uint8_t> level_bytes(int ledger)
    {
        memfile mf;
        mnew(&mf, nullptr);
        savelev(&mf, ledger);
        std::vector<uint8_t> bytes(mf.buf.get(), mf.buf.get() + mf.pos);
        mfree(&mf);
        return bytes;
    }

    // The bones level as made in play and as made again from the game log, with the log
    // position each left behind; after_play checks the played level before the replay.
    struct made_twice {
        std::vector<uint8_t> played, replayed;
        int32_t played_to = 0, replayed_to = 0;
    };
    made_twice make_then_replay(const std::function<void(struct level *)> &after_play)
    {
        start_later_game();
        const int32_t log_position = program_state.end_of_gamestate_location;
        const uint32_t first_ident = flags.ident;
        // Bones monsters count among those born: the replay starts from the same counts.
        const std::vector<mvitals_entry> vitals(std::begin(mvitals), std::end(mvitals));
        const d_level z{0, bones_level};
        const int n = seed_for_bones(z);
        made_twice made;
        struct level *played = mklev(&z);
        EXPECT_NE(played, nullptr);
        if (!played)
            return made;
        after_play(played);
        made.played = level_bytes(ledger_no(&z));
        made.played_to = program_state.end_of_gamestate_location;

        // Back to where the level was made: the log's next line is the "B" record.
        start_later_game();
        flags.ident = first_ident;
        std::copy(vitals.begin(), vitals.end(), std::begin(mvitals));
        program_state.end_of_gamestate_location = log_position;
        seed(n);
        EXPECT_NE(mklev(&z), nullptr);
        made.replayed = level_bytes(ledger_no(&z));
        made.replayed_to = program_state.end_of_gamestate_location;
        // A replayed input still waiting for its record call would stop the next replay.
        EXPECT_FALSE(program_state.input_was_just_replayed);
        return made;
    }

    static obj *object_of_type(struct level *lev, int x, int y, int otyp)
    {
        for (obj *o = lev->objects[x][y]; o; o = o->nexthere)
            if (o->otyp == otyp)
                return o;
        return nullptr;
    }

    // The bytes of the monster's record after its magic, as it saves now.
    static std::string record_after_magic(const struct monst *m)
    {
        memfile mf;
        mnew(&mf, nullptr);
        save_mon(&mf, m, level);
        const std::string bytes(mf.buf.get(), mf.buf.get() + mf.pos);
        mfree(&mf);
        std::string magic;
        for (int i = 0; i < 4; i++)
            magic += char(mfmagic_mon >> (8 * i));
        return bytes.substr(bytes.find(magic) + magic.size());
    }

    // The bones file with the monster's record as it saves once `change` is made to it: a
    // damage that savebones itself would undo, made after it.
    void change_record_in_file(struct monst *m, const std::function<void(struct monst *)> &change)
    {
        std::string bytes = read_bones_file();
        const std::string before = record_after_magic(m);
        change(m);
        const size_t at = bytes.find(before);
        ASSERT_NE(at, std::string::npos);
        write_bones_file(bytes.replace(at, before.size(), record_after_magic(m)));
    }

    // Cut at places past its identifier, the bones file `whole` of level z is refused in every
    // copy, and the later game goes on as if there had been no file at all: no identifier, born
    // monster, fruit name or draw taken, no object left on a list, no link looked up.
    void expect_every_cut_refused_without_trace(const std::string &whole, const d_level &z)
    {
        char id[bones_id_size];
        make_bones_id(id, &z);
        const std::string file = folder_ + "bon" + id;
        std::filesystem::remove(file);
        const int ledger = ledger_no(&z);
        const uint32_t ident = flags.ident;
        const std::vector<mvitals_entry> vitals(std::begin(mvitals), std::end(mvitals));
        auto load_from_the_same_start = [&] {
            flags.ident = ident;
            std::copy(vitals.begin(), vitals.end(), std::begin(mvitals));
            seed_for_bones(z);
            EXPECT_EQ(getbones(&z), 0);
            return game_traces::now(ledger);
        };
        const game_traces no_file = load_from_the_same_start();
        ASSERT_FALSE(no_file.level_in_slot);
        const size_t first = bones_stamp_bytes() + 1 + std::strlen(id) + 1;
        for (size_t end = first; end < whole.size(); end += whole.size() / 200) {
            SCOPED_TRACE("cut at " + std::to_string(end) + " of " + std::to_string(whole.size()));
            std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, end);
            if (flags.debug)
                client.yes_no('y').yes_no('y');  // "Get bones?", "Unlink bones?"
            EXPECT_TRUE(load_from_the_same_start() == no_file);
            ASSERT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
            ASSERT_FALSE(std::filesystem::exists(file));
        }
    }

    std::string folder_;
    coord hero_square_{};  // where the hero died
};

TEST_F(Bones, LevelsThatNeverTakePart)
{
    struct eligibility_case {
        d_level lev;
        bool excluded;
        const char *why;
    };
    // clang-format off
    const eligibility_case cases[] = {
    //   level                      excluded  why
        {{0, 1},                    true,     "first level of the main dungeon"},
        {{0, 5},                    false,    "an ordinary level"},
        {{0, 11},                   true,     "a branch level below level 1"},
        {{0, mklev_tree_main_levels}, true,   "the bottom level"},
        {{1, 2},                    false,    "a quest level"},
        {{2, 1},                    true,     "a dungeon without a bones letter"},
    };
    // clang-format on
    for (const eligibility_case &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(no_bones_level(&c.lev), c.excluded);
    }
}

TEST_F(Bones, IdentifierNamesLevelModeAndBirthday)
{
    struct id_case {
        d_level lev;
        void (*mode)();
        const char *id;
    };
    // clang-format off
    const id_case cases[] = {
    //   level      game mode                                           identifier
        {{0, 5},    [] {},                                             "D0.5.N3"},
        {{0, 12},   [] { flags.debug = true; },                        "D0.12.W3"},
        {{0, 5},    [] { flags.explore = true; },                      "D0.5.X3"},
        {{0, 5},    [] { std::strcpy(flags.setseed, "SEED"); },        "D0.5.S3"},
        {{0, 5},    [] { flags.polyinit_mnum = PM_GHOST; },            "D0.5.P3"},
        {{0, 5},    [] { flags.challenge = true; },                    "D0.5.C3"},
        // A quest level keeps only the first letter of the role's file code.
        {{1, 2},    [] {},                                             "QV.2.N3"},
    };
    // clang-format on
    for (const id_case &c : cases) {
        flags.debug = flags.explore = flags.challenge = false;
        flags.setseed[0] = '\0';
        flags.polyinit_mnum = -1;
        c.mode();
        char buf[bones_id_size];
        EXPECT_STREQ(make_bones_id(buf, &c.lev), c.id);
    }
}

TEST_F(Bones, ShallowLevelsLeaveBonesOnlyInDebugMode)
{
    visit(3);
    EXPECT_FALSE(can_make_bones(level));
    flags.debug = true;
    EXPECT_TRUE(can_make_bones(level));
    u.uswallow = 1;
    EXPECT_FALSE(can_make_bones(level));
    u.uswallow = 0;
}

TEST_F(Bones, DyingWritesTheFileUnderItsFinalNameOnly)
{
    die_on_bones_level();
    // The temporary file of the two-step creation is gone once the file is committed.
    for (const std::string &name : folder_entries())
        EXPECT_FALSE(name.ends_with(".bn")) << name;

    const std::string bytes = read_bones_file();
    memfile mf;
    mnew(&mf, nullptr);
    std::memcpy(mmmap(&mf, int32_t(bytes.size()), 0), bytes.data(), bytes.size());
    mf.pos = 0;
    EXPECT_TRUE(uptodate(&mf, nullptr));
    ASSERT_EQ(mread8(&mf), 8);
    char id[8];
    mread(&mf, id, sizeof id);
    EXPECT_STREQ(id, "D0.5.N3");
    mfree(&mf);

    // The hero is a hostile ghost on the old square, the possessions beside it.
    struct monst *ghost = find_ghost(level);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->former_player, 1 + 2 * u.initgend + 8 * u.initalign + 32 * u.initrace +
                                        256 * u.initrole);
    EXPECT_EQ(invent, nullptr);
}

TEST_F(Bones, ExistingBonesFileIsNotReplaced)
{
    write_bones_file("older bones");
    visit(bones_level);
    savebones(nullptr, false);
    EXPECT_EQ(read_bones_file(), "older bones");
}

TEST_F(Bones, LaterGameLoadsTheLevelRenumbered)
{
    die_on_bones_level();
    const int ghost_x = hero_square_.x, ghost_y = hero_square_.y;
    const std::set<uint32_t> old_ids = all_ids(levels[ledger_no(&u.uz)]);
    start_later_game();

    struct level *lev = make_bones_level();
    ASSERT_NE(lev, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder_ + bones_name));
    for (uint32_t id : all_ids(lev))
        EXPECT_EQ(old_ids.count(id), 0u) << "identifier " << id << " kept";

    struct monst *ghost = find_ghost(lev);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->mpeaceful, 0u);
    EXPECT_EQ(ghost->mtame, 0);
    EXPECT_EQ(ghost->mhpmax, 40);
    EXPECT_EQ(ghost->mx, ghost_x);
    EXPECT_EQ(ghost->my, ghost_y);

    EXPECT_NE(object_of_type(lev, ghost_x, ghost_y, LONG_SWORD), nullptr);
    obj *mold = object_of_type(lev, ghost_x, ghost_y, SLIME_MOLD);
    ASSERT_NE(mold, nullptr);
    // "kumquat" was fruit 1 of the dead hero's game; this game names it 3, after its own two.
    EXPECT_EQ(mold->spe, 3);
    char kumquat[] = "kumquat";
    EXPECT_EQ(fruitadd(kumquat), 3);
}

// Bones files kept from each landed build load into a later game with their ghost, reporting
// nothing, and leave the folder. The Valkyrie died on level 5 with her long sword and a slime
// mold of "kumquat"; the debug Knight of saves/writer died there too, in a shop, beside lamps,
// candles and oil alight, timed eggs and corpses, worms, a web, a buried lance, an engraving
// and a gas cloud. The knights' files are written by the writer at the commit each names; at
// a83fc15 it names the gender and alignment by their table rows, which had no lookup by name
// yet. Its games' frozen clock gives their names the birthday digit 0.
TEST_F(Bones, KeptFilesOfEveryLandedLayoutLoad)
{
    // The ghost stands on her things, and the mold is of the later game's third fruit.
    const auto her_things_lie_under_the_ghost = [](struct level *lev, const monst *ghost) {
        EXPECT_NE(object_of_type(lev, ghost->mx, ghost->my, LONG_SWORD), nullptr);
        const obj *mold = object_of_type(lev, ghost->mx, ghost->my, SLIME_MOLD);
        ASSERT_NE(mold, nullptr);
        EXPECT_EQ(mold->spe, 3);
    };
    // Every lit object on the level burns with its light source.
    const auto the_lights_burn = [](struct level *lev, const monst *) {
        int lit = 0;
        for (const obj *o = lev->objlist; o; o = o->nobj) {
            if (!o->lamplit)
                continue;
            lit++;
            bool has_light = false;
            for (const light_source *ls = lev->lev_lights; ls; ls = ls->next)
                has_light |= ls->type == LS_OBJECT && ls->id == o;
            EXPECT_TRUE(has_light) << "object " << o->o_id << " is lit without a light";
        }
        EXPECT_GE(lit, 3) << "the lamp, the candle and the oil";
    };
    struct kept_bones {
        const char *path;
        bool debug_game;  // which names its files for a debug game and asks before loading them
        int birthday;     // whose last hex digit the file's name carries
        void (*holds)(struct level *lev, const monst *ghost);
    };
    const kept_bones kept_files[] = {
        {ZANDREL_SAVES_DIR "/layout0_bones.bin", false, 0x53, her_things_lie_under_the_ghost},
        {ZANDREL_SAVES_DIR "/layout0_piles_bones.bin", false, 0x53,
         her_things_lie_under_the_ghost},
        {ZANDREL_SAVES_DIR "/layout1_bones.bin", false, 0x53, her_things_lie_under_the_ghost},
        {ZANDREL_SAVES_DIR "/layout0_a83fc15_knight_bones.bin", true, 0x50, the_lights_burn},
        {ZANDREL_SAVES_DIR "/layout0_piles_cd6185f_knight_bones.bin", true, 0x50,
         the_lights_burn},
        {ZANDREL_SAVES_DIR "/layout1_3408f4d_knight_bones.bin", true, 0x50, the_lights_burn},
        {ZANDREL_SAVES_DIR "/layout1_53f3bcd_knight_bones.bin", true, 0x50, the_lights_burn},
    };
    // A file's failed assertion ends its own check only.
    const auto load = [this](const kept_bones &kept) {
        std::ifstream in(kept.path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(bytes.empty());
        start_later_game();
        flags.debug = kept.debug_game;
        u.ubirthday = kept.birthday;
        const d_level z{0, bones_level};
        char id[bones_id_size];
        const std::string name = folder_ + "bon" + make_bones_id(id, &z);
        std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
        if (kept.debug_game)
            client.yes_no('y').yes_no('y');  // "Get bones?", "Unlink bones?"
        client.forget_calls();

        struct level *lev = make_bones_level();
        ASSERT_NE(lev, nullptr);
        EXPECT_FALSE(std::filesystem::exists(name));
        EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
        const monst *ghost = find_ghost(lev);
        ASSERT_NE(ghost, nullptr);
        kept.holds(lev, ghost);
    };
    for (const kept_bones &kept : kept_files) {
        SCOPED_TRACE(kept.path);
        load(kept);
    }
    flags.debug = false;
}

// The watch warned the dead hero about a door, never the hero who finds the bones.
TEST_F(Bones, ALaterHeroIsNotWarnedAboutTheDeadHerosDoors)
{
    visit(bones_level);
    level->warned_doors = {{10, 5}};
    savebones(nullptr, false);
    start_later_game();
    struct level *lev = make_bones_level();
    ASSERT_NE(lev, nullptr);
    ASSERT_NE(find_ghost(lev), nullptr) << "the level came from the bones";
    EXPECT_TRUE(lev->warned_doors.empty());
}

// The dead hero's corpse rots on a timer and names its ghost by identity: both must follow
// the renumbering into the later game.
TEST_F(Bones, TheHerosCorpseKeepsItsTimerAndItsGhost)
{
    visit(bones_level);
    const xchar x = xchar(u.ux), y = xchar(u.uy);
    obj *corpse = mk_named_object(CORPSE, &mons[PM_HUMAN], x, y, u.uplname);
    ASSERT_EQ(corpse->timed, 1);
    savebones(corpse, false);
    ASSERT_TRUE(std::filesystem::exists(folder_ + bones_name));
    start_later_game();

    struct level *lev = make_bones_level();
    ASSERT_NE(lev, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder_ + bones_name));
    struct monst *ghost = find_ghost(lev);
    ASSERT_NE(ghost, nullptr);
    obj *body = object_of_type(lev, x, y, CORPSE);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->oattached, ATTACHED_MONSTER_ID);
    uint32_t named = 0;
    std::memcpy(&named, obj_extra(body), sizeof named);
    EXPECT_EQ(named, ghost->m_id);
    EXPECT_EQ(body->timed, 1);
    EXPECT_GT(report_timer(lev, ROT_CORPSE, body), 0);
}

TEST_F(Bones, ALevelMadeAheadOfTheHeroIsMadePlain)
{
    die_on_bones_level();
    start_later_game();
    u.uz = {0, bones_level - 1};
    const d_level z{0, bones_level};
    seed_for_bones(z);
    struct level *lev = mklev(&z);
    ASSERT_NE(lev, nullptr);
    EXPECT_EQ(find_ghost(lev), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder_ + bones_name)) << "kept for the hero's arrival";
}

// The level replays from the log, with bones or without, and uses up exactly the records it
// wrote.
TEST_F(Bones, ReplayTakesTheLevelFromTheLogAfterTheFileIsGone)
{
    die_on_bones_level();
    const made_twice made = make_then_replay([this](struct level *lev) {
        EXPECT_NE(find_ghost(lev), nullptr);
        EXPECT_FALSE(std::filesystem::exists(folder_ + bones_name));
    });
    EXPECT_EQ(made.replayed, made.played);
    EXPECT_EQ(made.replayed_to, made.played_to);
    EXPECT_FALSE(std::filesystem::exists(folder_ + bones_name));
}

TEST_F(Bones, ReplayOfALevelMadeWithoutBonesUsesUpItsRecord)
{
    const made_twice made = make_then_replay([](struct level *) {});
    EXPECT_EQ(made.replayed, made.played);
    EXPECT_EQ(made.replayed_to, made.played_to);
}

// In debug mode the player is asked whether to take the bones and whether to remove the file;
// a replay reads both answers back.
TEST_F(Bones, DebugReplayReadsBackBothAnswers)
{
    flags.debug = true;
    visit(bones_level);
    savebones(nullptr, false);
    client.yes_no('y').yes_no('n');
    const made_twice made =
        make_then_replay([](struct level *lev) { EXPECT_NE(find_ghost(lev), nullptr); });
    EXPECT_EQ(made.replayed, made.played);
    EXPECT_EQ(made.replayed_to, made.played_to);
    flags.debug = false;
}

TEST_F(Bones, LoadedMonstersTakeTheirStandingTowardsTheNewHero)
{
    struct standing_case {
        const char *role, *race, *alignment;
        aligntyp hero_alignment;
        bool unicorn_peaceful;
        bool orc_hostile;  // orcs are always hostile to an elf
    };
    // clang-format off
    const standing_case cases[] = {
    //   role        race     alignment               white unicorn peaceful  orc hostile
        {"Valkyrie", "human", "lawful",  A_LAWFUL,  true,                   false},
        {"Wizard",   "elf",   "chaotic", A_CHAOTIC, false,                  true},
    };
    // clang-format on
    for (const standing_case &c : cases) {
        SCOPED_TRACE(c.race);
        visit(bones_level);
        struct monst *unicorn =
            makemon(&mons[PM_WHITE_UNICORN], level, map_cols, map_rows, 0);
        struct monst *orc = makemon(&mons[PM_HILL_ORC], level, map_cols, map_rows, 0);
        ASSERT_NE(unicorn, nullptr);
        ASSERT_NE(orc, nullptr);
        unicorn->mpeaceful = !c.unicorn_peaceful;
        orc->mpeaceful = 1;
        savebones(nullptr, false);
        start_later_game();
        u.initrole = str2role(c.role);
        u.initrace = str2race(c.race);
        u.initalign = str2align(c.alignment);
        role_init();
        u.ualign.type = c.hero_alignment;

        struct level *lev = make_bones_level();
        ASSERT_NE(find_ghost(lev), nullptr);
        ASSERT_NE(find_species(lev, PM_WHITE_UNICORN), nullptr);
        EXPECT_EQ(bool(find_species(lev, PM_WHITE_UNICORN)->mpeaceful), c.unicorn_peaceful);
        ASSERT_NE(find_species(lev, PM_HILL_ORC), nullptr);
        if (c.orc_hostile) {
            EXPECT_FALSE(find_species(lev, PM_HILL_ORC)->mpeaceful);
        }
        start_later_game();
        become_the_hero();
    }
}

TEST_F(Bones, DamagedFileIsDiscardedAndTheLevelMadeNormally)
{
    die_on_bones_level();
    const std::string good = read_bones_file();
    const size_t id_at = bones_stamp_bytes();

    struct damage_case {
        const char *what;
        std::string bytes;
    };
    std::string long_id = good;
    long_id[id_at] = char(200);
    std::string foreign = good;
    foreign[id_at - 1] ^= 0x5a;
    // The incarnation's lowest byte, first in the file, is the save layout.
    std::string later_layout = good;
    later_layout[0] = char(save_layout + 1);
    // A record magic that does not match, two bytes changed: the file is refused like any
    // other damage, never the end of the game.
    std::string other_magic = good;
    std::string chain_magic;
    for (int i = 0; i < 4; i++)
        chain_magic += char(mfmagic_ochn >> (8 * i));
    const size_t magic_at = good.find(chain_magic);
    ASSERT_NE(magic_at, std::string::npos);
    other_magic[magic_at] ^= 0x11;
    other_magic[magic_at + 1] ^= 0x22;
    const damage_case cases[] = {
        {"cut inside the level", good.substr(0, good.size() - 300)},
        {"identifier longer than its buffer", long_id},
        {"another version's stamp", foreign},
        {"a later save layout's stamp", later_layout},
        {"an object chain's magic changed", other_magic},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        start_later_game();
        write_bones_file(c.bytes);
        struct level *lev = make_bones_level();
        ASSERT_NE(lev, nullptr);
        EXPECT_EQ(find_ghost(lev), nullptr);
        // No bones file is left under any name, nor anything on the free chain.
        EXPECT_THAT(folder_entries(), Not(Contains(::testing::HasSubstr("bon"))));
        EXPECT_EQ(turnstate.floating_objects, nullptr);
        EXPECT_THAT(client.messages(),
                    Contains("Discarding unuseable bones; no need to panic..."));
    }
}

// A role bit selects the code that reads the role's record: a bones monster with the bit and
// without the record is damage, refused like any other, and the claimed file goes with it.
TEST_F(Bones, ARoleBitWithoutItsRecordIsDamage)
{
    struct role_case {
        const char *role;
        void (*set_bit)(struct monst *);
    };
    const role_case cases[] = {
        {"shopkeeper", [](struct monst *m) { m->isshk = 1; }},
        {"temple priest", [](struct monst *m) { m->ispriest = 1; }},
        {"vault guard", [](struct monst *m) { m->isgd = 1; }},
        {"minion", [](struct monst *m) { m->isminion = 1; }},
    };
    for (const role_case &c : cases) {
        SCOPED_TRACE(c.role);
        visit(bones_level);
        struct monst *jackal = makemon(&mons[PM_JACKAL], level, map_cols, map_rows, 0);
        ASSERT_NE(jackal, nullptr);
        c.set_bit(jackal);
        savebones(nullptr, false);
        ASSERT_TRUE(std::filesystem::exists(folder_ + bones_name));
        start_later_game();

        struct level *lev = make_bones_level();
        ASSERT_NE(lev, nullptr);
        EXPECT_EQ(find_ghost(lev), nullptr);
        EXPECT_THAT(folder_entries(), Not(Contains(::testing::HasSubstr("bon"))));
        EXPECT_THAT(client.messages(),
                    Contains("Discarding unuseable bones; no need to panic..."));
        start_later_game();
    }
}

// Links between records that the file does not bear out are damage, found before the level
// is used: moving or merging an object checks its timer count against the timers that name
// it, a billed object burns nowhere, and the dead hero's leashes were let go before the level
// was saved.
TEST_F(Bones, LinksTheFileDoesNotBearOutAreDamage)
{
    struct link_case {
        const char *what;
        void (*damage)(obj *sword, obj *leash);
    };
    const link_case cases[] = {
        {"a timer count without timers", [](obj *sword, obj *) { sword->timed = 1; }},
        {"a leash still tied", [](obj *, obj *leash) { leash->leashmon = 4321; }},
        {"a lit object on a bill",
         [](obj *sword, obj *) {
             obj_extract_self(sword);
             extract_nobj(sword, &turnstate.floating_objects, &level->billobjs, OBJ_ONBILL);
             sword->lamplit = 1;
         }},
    };
    for (const link_case &c : cases) {
        SCOPED_TRACE(c.what);
        visit(bones_level);
        obj *sword = mksobj(level, LONG_SWORD, false, false, rng_main);
        obj *leash = mksobj(level, LEASH, false, false, rng_main);
        place_object(sword, level, u.ux, u.uy);
        place_object(leash, level, u.ux, u.uy);
        c.damage(sword, leash);
        savebones(nullptr, false);
        sword->lamplit = 0;  // the dying game's sword, freed with no light to look for
        start_later_game();

        struct level *lev = make_bones_level();
        ASSERT_NE(lev, nullptr);
        EXPECT_EQ(find_ghost(lev), nullptr);
        EXPECT_THAT(folder_entries(), Not(Contains(::testing::HasSubstr("bon"))));
        EXPECT_EQ(turnstate.floating_objects, nullptr);
        start_later_game();
    }
}

// What the dead hero's game leaves no monster of a bones level with: a leash (all were let go
// before the level was saved), or a worm number without the body it names.
TEST_F(Bones, AMonsterLinkedToWhatTheFileLacksIsDamage)
{
    struct link_case {
        const char *what;
        void (*damage)(struct monst *);
    };
    const link_case cases[] = {
        {"leashed without a leash", [](struct monst *m) { m->mleashed = 1; }},
        {"a worm number without a body", [](struct monst *m) { m->wormno = 17; }},
    };
    for (const link_case &c : cases) {
        SCOPED_TRACE(c.what);
        visit(bones_level);
        struct monst *jackal = makemon(&mons[PM_JACKAL], level, map_cols, map_rows, 0);
        ASSERT_NE(jackal, nullptr);
        savebones(nullptr, false);
        change_record_in_file(jackal, c.damage);
        jackal->mleashed = 0, jackal->wormno = 0;
        start_later_game();

        struct level *lev = make_bones_level();
        ASSERT_NE(lev, nullptr);
        EXPECT_EQ(find_ghost(lev), nullptr);
        EXPECT_THAT(folder_entries(), Not(Contains(::testing::HasSubstr("bon"))));
        start_later_game();
    }
}

// The dead hero's pets remember where their master stood. Once the ghost has moved off that
// square, one of them could step onto it and stand where it believes the hero to be.
TEST_F(Bones, MonstersForgetWhereTheDeadHeroStood)
{
    visit(bones_level);
    struct monst *jackal = makemon(&mons[PM_JACKAL], level, map_cols, map_rows, 0);
    ASSERT_NE(jackal, nullptr);
    jackal->mux = xchar(u.ux);
    jackal->muy = xchar(u.uy);
    savebones(nullptr, false);
    start_later_game();

    struct level *lev = make_bones_level();
    ASSERT_NE(find_ghost(lev), nullptr);
    for (const struct monst *m = lev->monlist; m; m = m->nmon) {
        EXPECT_EQ(m->mux, mu_unknown_x) << m->data->mname;
        EXPECT_EQ(m->muy, mu_unknown_y) << m->data->mname;
    }
}

// A keeper's bill names its objects by identity, and the later game gives every object a new
// one: the bill follows its objects, an entry whose object the file lacks names nothing of
// this game, and an unpaid mark that no bill here names (the dead hero's debt to a keeper of
// another level) is not the later hero's.
TEST_F(Bones, AKeepersBillFollowsItsObjectsIntoTheLaterGame)
{
    visit(bones_level);
    in_mklev = true;
    mkshop(level);
    in_mklev = false;
    struct monst *keeper = level->monlist;
    while (keeper && !keeper->isshk)
        keeper = keeper->nmon;
    ASSERT_NE(keeper, nullptr) << "the level has room for a shop";
    obj *sword = mksobj(level, LONG_SWORD, false, false, rng_main);
    obj *dagger = mksobj(level, DAGGER, false, false, rng_main);
    const xchar x = xchar(u.ux), y = xchar(u.uy);
    for (obj *o : {sword, dagger}) {
        o->unpaid = 1;
        place_object(o, level, x, y);
    }
    const uint32_t never_saved = sword->o_id + dagger->o_id;
    eshk &e = *ESHK(keeper);
    e.bill[0] = {.bo_id = never_saved, .useup = 0, .price = 7, .bquan = 1};
    e.bill[1] = {.bo_id = sword->o_id, .useup = 0, .price = 15, .bquan = 1};
    e.billct = 2;
    const int keeper_species = monsndx(keeper->data);
    savebones(nullptr, false);
    start_later_game();

    struct level *lev = make_bones_level();
    ASSERT_NE(find_ghost(lev), nullptr);
    struct monst *later_keeper = find_species(lev, keeper_species);
    ASSERT_NE(later_keeper, nullptr);
    ASSERT_TRUE(later_keeper->isshk);
    const obj *later_sword = object_of_type(lev, x, y, LONG_SWORD);
    const obj *later_dagger = object_of_type(lev, x, y, DAGGER);
    ASSERT_NE(later_sword, nullptr);
    ASSERT_NE(later_dagger, nullptr);
    const eshk &later = *ESHK(later_keeper);
    ASSERT_EQ(later.billct, 1);
    EXPECT_EQ(later.bill[0].bo_id, later_sword->o_id);
    EXPECT_EQ(later.bill[0].price, 15);
    EXPECT_TRUE(later_sword->unpaid);
    EXPECT_FALSE(later_dagger->unpaid);
}

// A debug game's file of level 4 whose one object says it is lit, damaged past it: the level
// is refused before its lights are linked, and freeing what was read looks for none of them.
TEST_F(Bones, ARefusedLevelFreesItsLitObjectWithoutLookingForItsLight)
{
    flags.debug = true;
    u.ubirthday = 0x50;
    std::filesystem::copy_file(ZANDREL_SAVES_DIR "/bones_lit_object_refused.bin",
                               folder_ + "bonD0.4.W0");
    client.yes_no('y').yes_no('y');  // "Get bones?", "Unlink bones?"
    const d_level z{0, 4};
    u.uz = z;
    seed_for_bones(z);
    struct level *lev = mklev(&z);
    ASSERT_NE(lev, nullptr);
    EXPECT_EQ(find_ghost(lev), nullptr);
    EXPECT_THAT(client.messages_on(msgc_impossible), ::testing::IsEmpty());
    EXPECT_THAT(folder_entries(), Not(Contains(::testing::HasSubstr("bon"))));
    EXPECT_EQ(turnstate.floating_objects, nullptr);
    flags.debug = false;
}


// A dead hero's level with what a read links by identity: a lit lamp and a rotting corpse on
// the floor beside the hero's slime mold of "kumquat", a gnome carrying a lit candle, a long
// worm.
TEST_F(Bones, ARefusedFileLeavesTheLaterGameAsNoFileWould)
{
    visit(bones_level);
    const xchar x = xchar(u.ux), y = xchar(u.uy);
    obj *lamp = mksobj(level, OIL_LAMP, true, false, rng_main);
    place_object(lamp, level, x, y);
    begin_burn(lamp, false);
    mkcorpstat(CORPSE, nullptr, &mons[PM_JACKAL], level, x, y, true, rng_main);
    obj *mold = mksobj(level, SLIME_MOLD, false, false, rng_main);
    char fruit[] = "kumquat";
    mold->spe = fruitadd(fruit);
    carry(mold);
    if (struct monst *gnome = makemon(&mons[PM_GNOME], level, map_cols, map_rows, 0)) {
        obj *candle = mksobj(level, WAX_CANDLE, true, false, rng_main);
        add_to_minv(gnome, candle);
        begin_burn(candle, false);
    }
    makemon(&mons[PM_LONG_WORM], level, map_cols, map_rows, 0);
    savebones(nullptr, false);
    const std::string whole = read_bones_file();
    ASSERT_FALSE(whole.empty());
    start_later_game();
    expect_every_cut_refused_without_trace(whole, {0, bones_level});
}

// Files of the build before the floor piles were saved: each cut copy is first read on trial
// in the later layout, which fails past the level's floor objects (the Archeologist's lamp
// not yet linked to its light, the Valkyrie's "kumquat" already in the fruit chain), and is
// then refused in its own.
TEST_F(Bones, ARefusedFileOfAnEarlierBuildLeavesNoTraceOfItsTrial)
{
    struct kept_file {
        const char *path;
        int dlevel;
        bool debug;
        int64_t birthday;
    };
    // clang-format off
    const kept_file kept[] = {
    //   file                                          level  debug  birthday
        {ZANDREL_SAVES_DIR "/layout0_lit_lamp_bones.bin", 4,  true,  0x50},
        {ZANDREL_SAVES_DIR "/layout0_bones.bin",          5,  false, 0x53},
    };
    // clang-format on
    for (const kept_file &k : kept) {
        SCOPED_TRACE(k.path);
        flags.debug = k.debug;
        u.ubirthday = k.birthday;
        std::ifstream in(k.path, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(whole.empty());
        start_later_game();
        u.uz = {0, xchar(k.dlevel)};
        expect_every_cut_refused_without_trace(whole, u.uz);
    }
    flags.debug = false;
}

// A file of the build before the floor piles were saved is first read on trial as one of the
// build after, which fails past the level's floor objects; the level then read, and the game
// around it, are as a read in the file's own layout alone leaves them.
TEST_F(Bones, TheLayoutAfterAFailedTrialReadsAsIfNoTrialHadBeen)
{
    std::ifstream in(ZANDREL_SAVES_DIR "/layout0_bones.bin", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    const d_level z{0, bones_level};
    const int ledger = ledger_no(&z);
    const std::vector<mvitals_entry> vitals(std::begin(mvitals), std::end(mvitals));
    auto read_in = [&](std::span<const record_layout> layouts) {
        start_later_game();
        flags.ident = 1000;
        std::copy(vitals.begin(), vitals.end(), std::begin(mvitals));
        seed(7);
        memfile mf;
        mnew(&mf, nullptr);
        mwrite(&mf, bytes.data(), bytes.size());
        mf.pos = int32_t(bones_stamp_bytes() + 1 + std::strlen("D0.5.N3") + 1);
        const bones_read_start start;
        get_bones_level(&mf, ledger, layouts, start);
        mfree(&mf);
        clear_id_mapping();
        return std::make_pair(game_traces::now(ledger), level_bytes(ledger));
    };
    const record_layout on_trial_first[] = {record_layout::piles_and_doors,
                                            record_layout::first};
    const record_layout own_alone[] = {record_layout::first};
    const auto after_trial = read_in(on_trial_first);
    const auto alone = read_in(own_alone);
    EXPECT_TRUE(after_trial.first == alone.first);
    EXPECT_EQ(after_trial.second, alone.second);
}

// Damage at random places: each file is loaded or refused, leaves nothing behind, and the
// level replays from the log as it was made in play.
TEST_F(Bones, RandomlyDamagedFilesAreLoadedOrRefusedAndReplay)
{
    die_on_bones_level();
    const std::string good = read_bones_file();
    // A changed letter of the stored identifier names another level: trickery, not damage.
    const size_t id_from = bones_stamp_bytes() + 1, id_to = id_from + std::strlen("D0.5.N3");
    uint32_t state = 2093;
    auto draw = [&state](size_t bound) {
        state = state * 1664525u + 1013904223u;
        return size_t(state >> 8) % bound;
    };
    // A long run names its count: ZANDREL_DAMAGED_BONES=2000.
    const char *asked = std::getenv("ZANDREL_DAMAGED_BONES");
    const int copies = asked ? std::atoi(asked) : 400;
    int refused = 0;
    for (int i = 0; i < copies; i++) {
        std::string bytes = good;
        const size_t at = draw(bytes.size());
        if (i % 4 == 3)
            bytes.resize(at);
        else if (at < id_from || at >= id_to)
            bytes[at] ^= char(1 + draw(255));
        SCOPED_TRACE("damaged file " + std::to_string(i));
        write_bones_file(bytes);
        const made_twice made = make_then_replay([](struct level *lev) {
            // The level is saved and read back at every turn boundary from now on.
            const int ledger = ledger_no(&lev->z);
            std::vector<uint8_t> bytes = level_bytes(ledger);
            freelev(ledger);
            memfile mf;
            mnew(&mf, nullptr);
            std::memcpy(mmmap(&mf, int32_t(bytes.size()), 0), bytes.data(), bytes.size());
            mf.pos = 0;
            level = getlev(&mf, ledger, false, 0, written_record_layout);
            mfree(&mf);
        });
        EXPECT_EQ(made.replayed, made.played);
        EXPECT_EQ(made.replayed_to, made.played_to);
        EXPECT_EQ(turnstate.floating_objects, nullptr);
        EXPECT_THAT(folder_entries(), Not(Contains(::testing::HasSubstr("bon"))));
        const auto &said = client.messages();
        const auto discarded = std::count(said.begin(), said.end(),
                                          "Discarding unuseable bones; no need to panic...");
        // Said once in play and once in the replay.
        EXPECT_EQ(discarded % 2, 0);
        refused = int(discarded / 2);
    }
    std::printf("damaged bones files: %d loaded, %d refused\n", copies - refused, refused);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, copies);
}

TEST_F(Bones, LevelBetweenMedusaAndCastleGetsDownStairs)
{
    gamestate.topology.d_medusa_level = {0, 3};
    gamestate.topology.d_stronghold_level = {0, 9};
    visit(bones_level);
    stairway &down = level->dnstair;
    ASSERT_TRUE(stairway_exists(down));
    level->locations[down.sx][down.sy].typ = ROOM;
    down.sx = no_stairway_x;
    down.sy = no_stairway_y;
    savebones(nullptr, false);
    start_later_game();

    struct level *lev = make_bones_level();
    ASSERT_NE(find_ghost(lev), nullptr);
    ASSERT_TRUE(stairway_exists(lev->dnstair));
    EXPECT_EQ(lev->locations[lev->dnstair.sx][lev->dnstair.sy].typ, STAIRS);
}

TEST_F(Bones, ResetobjsForgetsWhatOnlyTheDeadHeroKnew)
{
    visit(bones_level);
    const int x = u.ux, y = u.uy;
    obj *amulet = mksobj(level, AMULET_OF_ZADUZI, false, false, rng_main);
    amulet->known = amulet->dknown = amulet->bknown = 1;
    amulet->invlet = 'a';
    place_object(amulet, level, x, y);
    obj *bag = mksobj(level, SACK, false, false, rng_main);
    add_to_container(bag, mksobj(level, SPE_BOOK_OF_THE_DEAD, false, false, rng_main));
    place_object(bag, level, x, y);

    resetobjs(level->objlist, false);
    EXPECT_EQ(amulet->otyp, FAKE_AMULET_OF_ZADUZI);
    EXPECT_TRUE(amulet->cursed);
    EXPECT_EQ(amulet->dknown + amulet->bknown, 0u);
    EXPECT_EQ(amulet->invlet, 0);
    ASSERT_NE(bag->cobj, nullptr);
    EXPECT_EQ(bag->cobj->otyp, SPE_BLANK_PAPER);
    EXPECT_TRUE(bag->cobj->cursed);
}

}  // namespace
