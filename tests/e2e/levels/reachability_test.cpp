// Every level file of the game, and every kind of cave the game grows without a file, built
// at its place in many seeded games: from where the hero arrives, a walk reaches every stair,
// ladder and portal, the quest's leader, nemesis and artifact, every shop, temple, throne
// room and morgue, every throne, and the luckstone at the bottom of the Mines. A level that
// is crossed by other means than walking, or that keeps something sealed on purpose, says
// so below. Nothing of any level stands on column 0, outside the playing area, no level is
// built with an internal error, and every level saves and reads back as a load reads it.
// Each game builds its levels for one hero: a quest level for one of its role's alignments,
// any other level for one role and alignment of them all, in turn over the games.
//
// The games played are 0 to 299 unless ZANDREL_REACH_GAMES names others, as a list of
// numbers and ranges such as "0-299,50000-51999" (README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "checkpoint.h"
#include "engrave.h"
#include "level_table.h"
#include "mklev.h"
#include "memfile.h"
#include "mon.h"
#include "mondata.h"
#include "role.h"
#include "save.h"
#include "sp_lev_game_fixture.h"
#include "terrain_query.h"
#include "version_info.h"

namespace {

// Enough games to see a fault that cuts one level in a hundred: one that shows in 1% of
// the games slips past all of them once in twenty runs. They are played in batches, each
// a test of its own, so that the costliest levels stay within a test's time.
constexpr const char *default_games = "0-299";
constexpr int games_per_batch = 100;
// The seed text holds seven digits of the game number.
constexpr int last_game_number = 9'999'999;

struct game_range {
    int first, last;
};

// "12" or "12-20", digits only.
bool parse_range(std::string_view item, game_range &r)
{
    const char *const end = item.data() + item.size();
    auto [after_first, bad_first] = std::from_chars(item.data(), end, r.first);
    if (bad_first != std::errc{})
        return false;
    r.last = r.first;
    if (after_first == end)
        return true;
    if (*after_first != '-')
        return false;
    auto [after_last, bad_last] = std::from_chars(after_first + 1, end, r.last);
    return bad_last == std::errc{} && after_last == end;
}

// The games of ZANDREL_REACH_GAMES, or the fixed ones. A setting that is not a list of
// numbers and ranges ends the program, since no test could say what it played.
std::vector<game_range> games_to_play()
{
    const char *setting = std::getenv("ZANDREL_REACH_GAMES");
    const std::string_view text = setting && *setting ? setting : default_games;
    std::vector<game_range> ranges;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(',', at), text.size());
        game_range r{};
        if (!parse_range(text.substr(at, end - at), r) || r.last < r.first ||
            r.last > last_game_number) {
            std::fprintf(stderr,
                         "ZANDREL_REACH_GAMES: \"%.*s\" is not a list of game numbers and "
                         "ranges from 0 to %d\n",
                         int(text.size()), text.data(), last_game_number);
            std::exit(EXIT_FAILURE);
        }
        ranges.push_back(r);
        at = end + 1;
    }
    return ranges;
}

// How the hero gets about on a level beyond walking.
enum class crossing {
    walking,
    swimming,  // water and lava are crossed by levitating, freezing or a bridge
    digging,   // the whole level is solid rock to be dug through
};

// What a level is built to keep apart from its way in.
struct level_exception {
    const char *level;
    crossing means;
    std::set<std::string> sealed;  // targets sealed on purpose
    const char *reason;
};

const level_exception exceptions[] = {
    {"castle", crossing::walking, {"throne room", "throne"},
     "the keep is behind the moat and the raised drawbridge, opened by music or force"},
    {"medusa-1", crossing::swimming, {}, "the island is reached over the water"},
    {"medusa-2", crossing::swimming, {}, "the island is reached over the water"},
    {"minend-1", crossing::swimming, {}, "the miners' cache lies on an island in the lake"},
    {"knox", crossing::swimming, {}, "the fort stands inside its moat"},
    {"water", crossing::swimming, {}, "the plane is water with bubbles of air"},
    {"fire", crossing::swimming, {}, "the plane's lava is crossed by other means"},
    {"earth", crossing::digging, {}, "the plane is rock to be dug through"},
    {"wizard1", crossing::walking, {"morgue", "down ladder"},
     "the tower's floors are sealed, joined by ladders"},
    {"wizard2", crossing::walking, {"morgue", "up ladder", "down ladder"},
     "the tower's floors are sealed, joined by ladders"},
    {"wizard3", crossing::walking, {"up ladder", "magic portal"},
     "the tower's foot is entered only by the portal from the false tower"},
    {"fakewiz1", crossing::walking, {"magic portal"},
     "the false tower's keep is walled all round: its portal is reached by digging in"},
};

const level_exception *exception_of(const std::string &level)
{
    for (const level_exception &e : exceptions)
        if (level == e.level)
            return &e;
    return nullptr;
}

// Whether the hero can stand on a square of this terrain; doors and secret doors and
// corridors count, as they are found by searching.
bool passable(schar typ, crossing means)
{
    if (typ == SDOOR || typ == SCORR || typ >= DOOR)
        return true;
    if (means == crossing::swimming && (typ == POOL || typ == MOAT || typ == WATER ||
                                        typ == LAVAPOOL))
        return true;
    return means == crossing::digging && (typ == STONE || is_wall_terrain(typ));
}

// A doorway that holds a door is entered and left only straight.
bool blocks_diagonal(const rm &sq)
{
    const unsigned state = sq.flags & D_STATE_MASK;
    return sq.typ == DOOR && state != D_NODOOR && state != D_BROKEN;
}

using reach_map = std::array<std::array<bool, map_rows>, map_cols>;

reach_map flood_from(const struct level *lev, coord start, crossing means)
{
    reach_map reached{};
    std::vector<coord> todo{start};
    reached[start.x][start.y] = true;
    while (!todo.empty()) {
        const coord at = todo.back();
        todo.pop_back();
        const rm &from = lev->locations[at.x][at.y];
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++) {
                const int x = at.x + dx, y = at.y + dy;
                if (!isok_position(x, y) || reached[x][y])
                    continue;
                const rm &to = lev->locations[x][y];
                if (!passable(to.typ, means))
                    continue;
                if (dx && dy && (blocks_diagonal(from) || blocks_diagonal(to)))
                    continue;
                reached[x][y] = true;
                todo.push_back({xchar(x), xchar(y)});
            }
    }
    return reached;
}

// Where the hero comes in: the planes by their arrival area; the dungeons climbed from
// below by their down stair; any other level by its up stair or ladder, or else by the
// branch that leads to it.
bool arrival_of(const struct level *lev, crossing means, coord *start)
{
    auto at = [&](xchar x, xchar y) {
        *start = {x, y};
        return true;
    };
    if (In_endgame(&lev->z)) {
        const dest_area &a = lev->updest;
        for (int x = a.lx; a.lx != map_cols && x <= a.hx; x++)
            for (int y = a.ly; y <= a.hy; y++)
                if (isok_position(x, y) && passable(lev->locations[x][y].typ, means))
                    return at(xchar(x), xchar(y));
        return false;
    }
    const dungeon &d = gamestate.dungeons[lev->z.dnum];
    if (d.entry_lev == d.num_dunlevs && lev->z.dnum != 0) {
        if (stairway_exists(lev->dnstair))
            return at(lev->dnstair.sx, lev->dnstair.sy);
    } else {
        for (const stairway *s : {&lev->upstair, &lev->upladder})
            if (stairway_exists(*s))
                return at(s->sx, s->sy);
    }
    if (stairway_exists(lev->sstairs))
        return at(lev->sstairs.sx, lev->sstairs.sy);
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL)
            return at(t->tx, t->ty);
    return false;
}

struct target {
    std::string what;
    std::vector<coord> squares;  // reaching any of them is enough
};

// Where an object lies: on the floor, in a container there or with its carrier.
bool where_is(const obj *o, coord *c)
{
    while (o->where == OBJ_CONTAINED)
        o = o->ocontainer;
    if (o->where == OBJ_MINVENT)
        *c = {o->ocarry->mx, o->ocarry->my};
    else if (o->where == OBJ_FLOOR)
        *c = {o->ox, o->oy};
    else
        return false;
    return true;
}

void add_artifacts(const obj *chain, std::vector<target> &targets)
{
    for (const obj *o = chain; o; o = o->nobj) {
        coord c;
        if (o->oartifact && o->oartifact == urole.questarti && where_is(o, &c))
            targets.push_back({"quest artifact", {c}});
        add_artifacts(o->cobj, targets);
    }
}

const char *room_target(int rtype)
{
    if (rtype >= RTYPE_SHOP)
        return "shop";
    switch (rtype) {
    case RTYPE_TEMPLE: return "temple";
    case RTYPE_THRONE: return "throne room";
    case RTYPE_MORGUE: return "morgue";
    default: return nullptr;
    }
}

std::vector<target> targets_of(const struct level *lev)
{
    std::vector<target> targets;
    const std::pair<const char *, const stairway *> stairs[] = {
        {"up stair", &lev->upstair},     {"down stair", &lev->dnstair},
        {"up ladder", &lev->upladder},   {"down ladder", &lev->dnladder},
        {"branch stair", &lev->sstairs},
    };
    for (const auto &[what, s] : stairs)
        if (stairway_exists(*s))
            targets.push_back({what, {{s->sx, s->sy}}});
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == MAGIC_PORTAL)
            targets.push_back({"magic portal", {{t->tx, t->ty}}});
    for (const monst *m = lev->monlist; m; m = m->nmon) {
        if (m->deadmonster)
            continue;
        if (monsndx(m->data) == urole.ldrnum)
            targets.push_back({"leader", {{m->mx, m->my}}});
        if (monsndx(m->data) == urole.neminum)
            targets.push_back({"nemesis", {{m->mx, m->my}}});
        add_artifacts(m->minvent, targets);
    }
    add_artifacts(lev->objlist, targets);
    // The bottom of the Mines keeps the miners' luckstone for the hero.
    if (lev->z.dnum == gamestate.topology.d_mines_dnum &&
        dunlev(&lev->z) == dunlevs_in_dungeon(&lev->z))
        for (const obj *o = lev->objlist; o; o = o->nobj)
            if (o->otyp == LUCKSTONE)
                targets.push_back({"luckstone", {{o->ox, o->oy}}});
    for (xchar x = 0; x < map_cols; x++)
        for (xchar y = 0; y < map_rows; y++)
            if (lev->locations[x][y].typ == THRONE)
                targets.push_back({"throne", {{x, y}}});
    for (int i = 0; i < lev->nroom; i++) {
        const mkroom &r = lev->rooms[i];
        const char *what = room_target(r.rtype);
        if (!what)
            continue;
        target t{what, {}};
        for (xchar x = r.lx; x <= r.hx; x++)
            for (xchar y = r.ly; y <= r.hy; y++)
                t.squares.push_back({x, y});
        targets.push_back(t);
    }
    return targets;
}

// A creature or object on a square the hero cannot stand on is reached from beside it.
bool reached(const struct level *lev, const reach_map &map, coord c, crossing means)
{
    if (map[c.x][c.y])
        return true;
    if (passable(lev->locations[c.x][c.y].typ, means))
        return false;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if (isok_position(c.x + dx, c.y + dy) && map[c.x + dx][c.y + dy])
                return true;
    return false;
}

struct reach_case {
    std::string file;
    const Role *role;  // the role whose quest the level belongs to; null for any role
    int first_game, last_game;
    bool grown = false;  // a cave made by the cave generator, named by its kind
};

// The caves grown without a file: the fillers and the invocation level of the lowest
// dungeon, and the fake wizard's towers, whose names the generator takes as the piece to
// embed.
const char *const grown_caves[] = {"gehcav", "fakewiz1", "fakewiz2"};

void PrintTo(const reach_case &c, std::ostream *os)
{
    *os << c.file << " in games " << c.first_game << " to " << c.last_game;
}

std::string level_name(const reach_case &c)
{
    return c.grown ? c.file : c.file.substr(0, c.file.size() - 4);
}

const Role *role_of_code(const std::string &code)
{
    for (const Role *r = roles; r->filecode; r++)
        if (code == r->filecode)
            return r;
    return nullptr;
}

// A quest level belongs to the role its name begins with; the others are built for heroes
// of every role. The level that only holds the planes' place below the Plane of Earth is
// never entered.
std::vector<reach_case> reach_cases()
{
    std::vector<reach_case> levels;
    for (const level_test::level_file &f : level_test::level_files)
        for (const std::string &level : f.levels) {
            if (level == "dummy")
                continue;
            const Role *quest_role = level.size() == 8 && level[3] == '-'
                                         ? role_of_code(level.substr(0, 3))
                                         : nullptr;
            levels.push_back({level + ".lev", quest_role, 0, 0});
        }
    for (const char *cave : grown_caves)
        levels.push_back({cave, nullptr, 0, 0, true});
    std::vector<reach_case> cases;
    for (const game_range &r : games_to_play())
        for (const reach_case &level : levels)
            for (int first = r.first; first <= r.last; first += games_per_batch) {
                reach_case c = level;
                c.first_game = first;
                c.last_game = std::min(first + games_per_batch - 1, r.last);
                cases.push_back(c);
            }
    return cases;
}

// Whatever of the level stands on column 0, by kind.
std::set<std::string> on_column_0(const struct level *lev)
{
    std::set<std::string> found;
    for (const monst *m = lev->monlist; m; m = m->nmon)
        if (!m->deadmonster && m->mx == 0)
            found.insert("monster");
    for (const obj *o = lev->objlist; o; o = o->nobj)
        if (o->ox == 0)
            found.insert("object");
    for (const obj *o = lev->buriedobjlist; o; o = o->nobj)
        if (o->ox == 0)
            found.insert("buried object");
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->tx == 0)
            found.insert("trap");
    for (const engr *e = lev->lev_engr; e; e = e->nxt_engr)
        if (e->engr_x == 0)
            found.insert("engraving");
    for (const stairway *s : {&lev->upstair, &lev->dnstair, &lev->upladder, &lev->dnladder,
                              &lev->sstairs})
        if (stairway_exists(*s) && s->sx == 0)
            found.insert("stairway");
    // Walls and a cave's background may line the edge; nothing built on purpose does.
    for (xchar y = 0; y < map_rows; y++)
        if (const schar typ = lev->locations[0][y].typ; is_furniture_terrain(typ) || typ == DOOR)
            found.insert("door or furniture");
    return found;
}

// A hero the levels are built for: a role and one of the alignments it allows.
struct hero_kind {
    const Role *role;
    const Align *alignment;
};

// The heroes of the role, or of every role when it is null.
std::vector<hero_kind> hero_kinds(const Role *only)
{
    std::vector<hero_kind> kinds;
    for (const Role *r = roles; r->filecode; r++)
        for (const Align &a : aligns)
            if ((!only || r == only) && (r->allow & a.allow & ROLE_ALIGNMASK))
                kinds.push_back({r, &a});
    return kinds;
}

std::string hero_name(const hero_kind &hero)
{
    return std::string(hero.role->filecode) + "-" + hero.alignment->filecode;
}

// The level saved and read back by the reader a load uses; why the reader refused it, or
// empty when it read it back.
std::string refusal_of_a_round_trip(const struct level *lev)
{
    const int ledger = ledger_no(&lev->z);
    memfile saved;
    mnew(&saved, nullptr);
    savelev(&saved, ledger);
    freelev(ledger);
    memfile mf;
    mnew(&mf, nullptr);
    std::memcpy(mmmap(&mf, saved.pos, 0), saved.buf.get(), size_t(saved.pos));
    mfree(&saved);
    mf.pos = 0;
    std::string refused;
    try {
        survivable_read_scope survivable;
        getlev(&mf, ledger, false, 0, written_record_layout);
    } catch (const unreadable_input &e) {
        refused = e.reason.empty() ? "no reason given" : e.reason;
        free_refused_level(ledger);
    }
    mfree(&mf);
    return refused;
}

// What went wrong on one level over a batch of games: for each kind of fault, the games.
using fault_games = std::map<std::string, std::vector<int>>;

std::string games_text(const std::vector<int> &games)
{
    std::string text;
    for (size_t i = 0; i < games.size() && i < 10; i++)
        text += (i ? ", " : "") + std::to_string(games[i]);
    return games.size() > 10 ? text + ", ..." : text;
}

class LevelReachability : public GameLevels, public ::testing::WithParamInterface<reach_case> {
protected:
    void SetUp() override
    {
        GameLevels::SetUp();
        tree_code_ = urole.filecode;
    }

    // The hero of this game; the tree keeps naming its quest levels by the role it was made
    // for.
    void become(const hero_kind &hero)
    {
        urole = *hero.role;
        urole.filecode = tree_code_;
        u.ualignbase[0] = u.ualignbase[1] = u.ualign.type = hero.alignment->value;
    }

    // The levels of the lowest dungeon that the cave generator grows: every level that is
    // not special, the fillers and the invocation level.
    static std::vector<d_level> cave_levels()
    {
        const d_level &valley = gamestate.topology.d_valley_level;
        std::vector<d_level> places;
        for (xchar dlevel = 1; dlevel <= dunlevs_in_dungeon(&valley); dlevel++) {
            const d_level z{valley.dnum, dlevel};
            if (!Is_special(&z))
                places.push_back(z);
        }
        EXPECT_TRUE(std::ranges::any_of(places, [](const d_level &z) { return Invocation_lev(&z); }))
            << "the invocation level is not grown";
        return places;
    }

    // Where the game grows a cave of the kind, each place a level of its own.
    static std::vector<d_level> places_to_grow(const std::string &kind)
    {
        return kind == "gehcav" ? cave_levels() : std::vector<d_level>{place_of(kind)};
    }

    // The cave grown at its place as the game grows it, under a checkpoint; null (with a
    // failure recorded) when an internal error was reported.
    struct level *grow(const d_level &z)
    {
        if (levels[ledger_no(&z)])
            freelev(ledger_no(&z));
        std::fill(std::begin(mvitals), std::end(mvitals), mvitals_entry{});
        const size_t errors_before = trouble_log().size();
        struct level *lev = nullptr;
        EXPECT_EQ(checked([&] { lev = mklev(&z); }), 0);
        const std::string errors = trouble_log().substr(errors_before);
        EXPECT_EQ(errors, "") << "internal errors growing a cave on level " << int(z.dlevel);
        return errors.empty() ? lev : nullptr;
    }

    // The levels one game builds: the file's, or the caves of the kind at each of its places,
    // each named for the report. A level built with an internal error is null.
    std::vector<std::pair<std::string, const struct level *>> build_game(const std::string &name)
    {
        const reach_case &c = GetParam();
        if (!c.grown)
            return {{name, build(c.file)}};
        std::vector<std::pair<std::string, const struct level *>> built;
        const std::vector<d_level> places = places_to_grow(c.file);
        for (const d_level &z : places)
            built.push_back({places.size() > 1 ? name + " on level " + std::to_string(z.dlevel)
                                               : name,
                             grow(z)});
        return built;
    }

    // The targets of the level cut off from its way in.
    static std::set<std::string> cut_off_targets(const struct level *lev,
                                                 const level_exception *exception)
    {
        const crossing means = exception ? exception->means : crossing::walking;
        coord start;
        if (!arrival_of(lev, means, &start))
            return {"way in"};
        const reach_map map = flood_from(lev, start, means);
        std::set<std::string> lost;
        for (const target &t : targets_of(lev)) {
            bool any = false;
            for (const coord &c : t.squares)
                any = any || reached(lev, map, c, means);
            if (!any && !(exception && exception->sealed.count(t.what)))
                lost.insert(t.what);
        }
        return lost;
    }

    const char *tree_code_ = nullptr;
};

TEST_P(LevelReachability, EachLevelIsReachableFromItsWayInAndLiesOnTheMap)
{
    const reach_case &c = GetParam();
    const std::string name = level_name(c);
    const level_exception *exception = exception_of(name);
    SCOPED_TRACE(exception ? exception->reason : "nothing sealed on purpose");
    fault_games cut_off, column_0, trouble, refused;  // by level, then kind
    const std::vector<hero_kind> heroes = hero_kinds(c.role);
    std::map<std::string, int> read_back;  // by hero
    for (int game = c.first_game; game <= c.last_game; game++) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        const hero_kind &hero = heroes[size_t(game) % heroes.size()];
        become(hero);
        char seed_text[17];
        std::snprintf(seed_text, sizeof seed_text, "ReachSeed%07d", game);
        seed(seed_text);
        init_artifacts();
        flags.ident = 2;  // as a new game numbers its things; 1 marks a temporary record
        for (const auto &[label, lev] : build_game(name)) {
            if (!lev) {
                trouble[label + ": built with an internal error"].push_back(game);
                continue;
            }
            for (const std::string &what : cut_off_targets(lev, exception))
                cut_off[label + ": the " + what + " is cut off"].push_back(game);
            for (const std::string &what : on_column_0(lev))
                column_0[label + ": " + what + " on column 0"].push_back(game);
            if (const std::string why = refusal_of_a_round_trip(lev); !why.empty())
                refused[label + " for a " + hero_name(hero) + ": read back refused: " + why]
                    .push_back(game);
            else
                read_back[hero_name(hero)]++;
        }
    }
    std::string counts;
    for (const auto &[hero, n] : read_back)
        counts += " " + hero + " " + std::to_string(n);
    std::printf("read back: %s games %d-%d:%s\n", name.c_str(), c.first_game, c.last_game,
                counts.c_str());
    const int games = c.last_game - c.first_game + 1;
    for (const fault_games *faults : {&cut_off, &column_0, &trouble, &refused})
        for (const auto &[what, in] : *faults)
            ADD_FAILURE() << what << " in " << in.size() << " of " << games << " games ("
                          << c.first_game << " to " << c.last_game << "): " << games_text(in);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReachability, ::testing::ValuesIn(reach_cases()),
                         [](const ::testing::TestParamInfo<reach_case> &info) {
                             std::string name = level_name(info.param);
                             for (char &c : name)
                                 if (!ascii_isalnum(c))
                                     c = '_';
                             return name + "_from_game" + std::to_string(info.param.first_game);
                         });

}  // namespace
