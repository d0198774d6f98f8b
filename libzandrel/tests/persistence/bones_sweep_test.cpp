// The systematic bones sweeps and the damage run: real bones files, each left by a debug game
// that dies in a scenario of its own, damaged and loaded by a later game that arrives on the
// level, plays on, saves, loads again, kills everything on the level, and is then replayed.
// A copy may load or be refused; it never harms the game.
//
// The single-byte sweep changes every byte of the vault scenario's file (a level with a shop,
// a temple, a vault and its guard, a minion, a pet, piles, a chest, traps and engravings) by
// two masks; the pair sweep changes every two neighbouring bytes of the punished hero's file;
// the damage run gives the file of every scenario the damage a disk or a bad copy does, at
// seeded places: a cut, two neighbouring bytes changed, two blocks swapped.
//
// Each copy runs in a child process, so that a crash is counted as harm and the run goes on.
// CTest runs samples; the settings that make the long runs are in tests/soak/README.md.
//
// The same later game takes a bones file kept from an earlier build, undamaged.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "bones.h"
#include "bones_layout.h"
#include "dog.h"
#include "dungeon.h"
#include "end.h"
#include "engrave.h"
#include "gamestate.h"
#include "golevel.h"
#include "invent.h"
#include "level.h"
#include "makemon.h"
#include "minion.h"
#include "mkobj.h"
#include "mkroom.h"
#include "objchain.h"
#include "pickup.h"
#include "read.h"
#include "role.h"
#include "script_client.h"
#include "teleport.h"
#include "terrain.h"
#include "timer.h"
#include "trap.h"
#include "vault.h"
#include "zandrel.h"

namespace {

constexpr unsigned char masks[] = {0x11, 0x80};
// A long sweep says how far it has got after this many copies.
constexpr size_t progress_every = 2000;
// Each copy has this long before it counts as hung.
constexpr unsigned copy_time_limit = 120;
// The searches of a later game's two visits, and every command it gives: the level
// teleport, the map and the searches, then the killing and the searches.
constexpr int first_searches = 20, second_searches = 10;
constexpr int commands_played = 2 + first_searches + 1 + second_searches;

game_options debug_options()
{
    game_options opts = tester_options(str2role("Valkyrie"), str2race("human"),
                                       str2gend("female"), str2align("neutral"));
    opts.set_enum("mode", MODE_WIZARD);
    return opts;
}

std::vector<std::string> bones_in(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("bon"))
            names.push_back(entry.path().filename().string());
    return names;
}

std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- The dead hero's games

// What the dead hero leaves behind besides the level and its own possessions.
enum class scenario {
    vault,     // a vault and its guard beside a shop, a temple, a minion, a pet and piles
    punished,  // ball and chain, a leashed pet, two long worms
    lights,    // lit lamps and candles on the floor and in the pack, a burning potion of oil
    shop,      // the hero dies in a shop owing for what it carries and used up; the keeper
               // settles the bill by taking the pack
};

const char *scenario_name(scenario which)
{
    static constexpr const char *names[] = {"vault", "punished hero", "lights", "shop bill"};
    return names[int(which)];
}

// Goes down to the first level that may hold bones, with a vault when asked; false when none
// does.
bool go_to_a_bones_level(bool with_vault)
{
    for (xchar dl = 2; dl <= 12; dl++) {
        d_level next{u.uz.dnum, dl};
        goto_level(&next, false, false, false);
        if ((!with_vault || search_special(level, RTYPE_VAULT)) && !no_bones_level(&u.uz))
            return true;
    }
    return false;
}

// A free floor square of a room, the n-th one found from the map's top left.
coord floor_square(int n)
{
    for (int x = 1; x < map_cols; x++)
        for (int y = 1; y < map_rows; y++) {
            if (level->locations[x][y].typ != ROOM || level->objects[x][y] ||
                level->monsters[x][y] || t_at(level, x, y) || (x == u.ux && y == u.uy))
                continue;
            if (n-- == 0)
                return {xchar(x), xchar(y)};
        }
    return {0, 0};
}

// Everything the sweep damages, besides what the level and the dying hero bring.
void furnish_the_level()
{
    // The shop and the temple are made as level creation makes them.
    in_mklev = true;
    mkshop(level);
    mktemple(level);
    in_mklev = false;
    summon_minion(A_LAWFUL, false);
    if (monst *kitten = makemon(&mons[PM_KITTEN], level, u.ux, u.uy, 0))
        tamedog(kitten, nullptr);
    for (int i = 0; i < 3; i++)
        makemon(nullptr, level, map_cols, map_rows, 0);

    const coord pile = floor_square(0);
    for (int otyp : {LONG_SWORD, SLIME_MOLD, POT_WATER})
        place_object(mksobj(level, otyp, true, false, rng_main), level, pile.x, pile.y);
    obj *chest = mksobj(level, CHEST, false, false, rng_main);
    obj *sack = mksobj(level, SACK, false, false, rng_main);
    add_to_container(sack, mksobj(level, SCR_LIGHT, true, false, rng_main));
    add_to_container(chest, sack);
    add_to_container(chest, mksobj(level, DAGGER, true, false, rng_main));
    place_object(chest, level, pile.x, pile.y);

    int n = 1;
    for (int ttyp : {BEAR_TRAP, SQUEAKY_BOARD, TELEPORTATION_TRAP}) {
        const coord at = floor_square(n += 7);
        maketrap(level, at.x, at.y, ttyp, rng_main);
    }
    const coord dust = floor_square(n += 7), burnt = floor_square(n += 7);
    make_engr_at(level, dust.x, dust.y, "Elbereth", int32_t(moves), engr_dust);
    make_engr_at(level, burnt.x, burnt.y, "ad aerarium", int32_t(moves), engr_burn);
}

// Ball and chain, a pet on a leash the hero holds, and two long worms with their bodies.
void punish_the_hero()
{
    punish(nullptr);
    obj *leash = addinv(mksobj(level, LEASH, false, false, rng_main));
    monst *dog = makemon(&mons[PM_DOG], level, u.ux, u.uy, 0);
    if (dog && (dog = tamedog(dog, nullptr))) {
        dog->mleashed = 1;
        leash->leashmon = int32_t(dog->m_id);
    }
    for (int i = 0; i < 2; i++)
        makemon(&mons[PM_LONG_WORM], level, map_cols, map_rows, 0);
}

obj *lit(obj *o)
{
    begin_burn(o, false);
    return o;
}

// Lamps and candles burning on the floor and in the pack, and a potion of oil alight.
void light_the_level()
{
    const coord floor = floor_square(3);
    for (int otyp : {OIL_LAMP, WAX_CANDLE, POT_OIL}) {
        obj *o = mksobj(level, otyp, true, false, rng_main);
        place_object(o, level, floor.x, floor.y);
        lit(o);
    }
    for (int otyp : {BRASS_LANTERN, TALLOW_CANDLE})
        lit(addinv(mksobj(level, otyp, true, false, rng_main)));
}

// A square of the shop with wares on it, away from its keeper.
bool shop_floor_with_wares(const mkroom &shop, coord *at)
{
    for (xchar x = shop.lx; x <= shop.hx; x++)
        for (xchar y = shop.ly; y <= shop.hy; y++)
            if (level->objects[x][y] && !level->monsters[x][y] && !t_at(level, x, y)) {
                *at = {x, y};
                return true;
            }
    return false;
}

// The hero steps into a new shop and picks up its wares from two squares, then uses one up:
// the bill holds what is carried and what is gone, until the hero's death settles it.
void owe_the_shopkeeper()
{
    in_mklev = true;
    mkshop(level);
    in_mklev = false;
    const mkroom *shop = search_special(level, any_shop);
    for (int square = 0; shop && square < 2; square++) {
        coord at;
        if (!shop_floor_with_wares(*shop, &at))
            break;
        teleds(at.x, at.y, false);
        while (obj *ware = level->objects[at.x][at.y])
            pickup_object(ware, ware->quan, false);
    }
    for (obj *o = invent; o; o = o->nobj)
        if (o->unpaid) {
            useup(o);
            break;
        }
}

// Goes to the scenario's level and makes what it leaves behind; false when it cannot.
bool set_the_scene(scenario which)
{
    if (!go_to_a_bones_level(which == scenario::vault))
        return false;
    switch (which) {
    case scenario::punished: punish_the_hero(); break;
    case scenario::lights: light_the_level(); break;
    case scenario::shop: owe_the_shopkeeper(); break;
    case scenario::vault:
        furnish_the_level();
        vault_tele();
        break;
    }
    return true;
}

struct dead_heros_level {
    std::string name;   // the bones file's name
    std::string bytes;  // and its bytes
    int depth = 0;      // the level's number in the main dungeon
    std::string trouble;
};

// The hero dies in the scenario: in the vault, once its guard has come; elsewhere at once.
dead_heros_level die_in(scenario which)
{
    dead_heros_level made;
    script_client client;
    zd_lib_init(&script_client::procs(), client.paths());
    game_file file{client};
    game_options opts = debug_options();
    if (zd_create_game(file.fd(), opts.get()) != ZDCREATE_OK) {
        made.trouble = "the dead hero's game was not created";
        zd_lib_exit();
        return made;
    }
    int waited = 0;
    std::function<void()> wait_for_guard = [&] {
        if (which == scenario::vault && !findgd() && waited++ < 100) {
            client.command("search");
            client.on_command_request(wait_for_guard);
            return;
        }
        // "Die?" and debug mode's "Save bones?"; the end of the game shows nothing.
        flags.end_disclose = '-';
        client.yes_no('y').yes_no('y');
        done(DIED, "a sweep of its bones");
    };
    client.on_command_request([&] {
        u.uhp = u.uhpmax = 500;
        flags.pickup = false;
        if (!set_the_scene(which))
            return;
        made.depth = u.uz.dlevel;
        wait_for_guard();
    });
    client.line("Tester");  // who the hero is, asked by the guard
    const zd_play_status status = zd_play_game(file.fd(), FM_PLAY);
    const std::vector<std::string> files = bones_in(client.folder());
    if (status != GAME_OVER || files.size() != 1)
        made.trouble = std::string("the dead hero left no bones in the ") + scenario_name(which) +
                       " scenario (status " + std::to_string(status) + ") " +
                       file_text(client.folder() + "paniclog");
    if (made.trouble.empty()) {
        made.name = files.front();
        made.bytes = file_text(client.folder() + made.name);
    }
    zd_lib_exit();
    return made;
}

// ---- A later game

enum class copy_outcome { loaded, refused, harmed };

struct copy_result {
    copy_outcome outcome = copy_outcome::harmed;
    std::string harm;
    std::string seen;  // what the scenarios leave, found on the loaded level
};

bool any_lit(const obj *chain)
{
    for (const obj *o = chain; o; o = o->nobj)
        if (o->lamplit || any_lit(o->cobj))
            return true;
    return false;
}

// A letter for each thing a scenario leaves that the level holds: a shopkeeper, a temple
// priest, a vault guard, a minion, the pet's record that a tame monster of the dead hero
// keeps; an iron ball, a long worm's body, a lit object.
std::string seen_on_level()
{
    bool seen[8] = {};
    for (monst *m = level->monlist; m; m = m->nmon) {
        seen[0] |= m->isshk, seen[1] |= m->ispriest, seen[2] |= m->isgd;
        seen[3] |= m->isminion, seen[4] |= EDOG(m) != nullptr;
        seen[6] |= m->wormno && level->wtails[m->wormno] != level->wheads[m->wormno];
        seen[7] |= any_lit(m->minvent);
    }
    for (const obj *o = level->objlist; o; o = o->nobj)
        seen[5] |= o->otyp == HEAVY_IRON_BALL;
    seen[7] |= any_lit(level->objlist);
    std::string letters;
    for (int i = 0; i < 8; i++)
        if (seen[i])
            letters += "SPGMDBWL"[i];
    return letters;
}

// The harm a game's client saw: an internal error or emergency message, an error menu.
std::string harm_seen(const script_client &client)
{
    for (msg_channel channel : {msgc_impossible, msgc_emergency})
        if (const auto lines = client.messages_on(channel); !lines.empty())
            return "message: " + lines.front();
    for (const callback_record *menu : client.calls_to(slot::display_menu)) {
        if (menu->text != "The following error has occurred:")
            continue;
        for (const std::string &item : menu->items)
            if (item.starts_with("Error: "))
                return item;
        return "an error menu";
    }
    return {};
}

std::string status_harm(const char *what, zd_play_status status, zd_play_status wanted)
{
    return status == wanted ? ""
                            : std::string(what) + " ended with status " + std::to_string(status);
}

// The later game arrives on the bones level, shows it whole and waits, leaves; comes back,
// kills everything on the level and waits again, leaves; and is replayed and loaded again.
copy_result load_in_a_later_game(const dead_heros_level &dead, const std::string &bytes)
{
    copy_result result;
    script_client client;
    zd_lib_init(&script_client::procs(), client.paths());
    std::ofstream(client.folder() + dead.name, std::ios::binary) << bytes;
    game_file file{client};
    game_options opts = debug_options();
    std::string harm;
    if (zd_create_game(file.fd(), opts.get()) != ZDCREATE_OK)
        harm = "the later game was not created";
    bool loaded = false;
    if (harm.empty()) {
        client.command("levelteleport").line(std::to_string(dead.depth));
        client.yes_no('y').yes_no('y');  // "Get bones?", "Unlink bones?"
        client.on_command_request([&] {
            for (monst *m = level->monlist; m; m = m->nmon)
                loaded |= m->former_player != 0;
            result.seen = seen_on_level();
        });
        client.command("showmap");
        for (int i = 0; i < first_searches; i++)
            client.command("search");
        harm = status_harm("play", zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    }
    if (harm.empty()) {
        client.command("levelcide");
        for (int i = 0; i < second_searches; i++)
            client.command("search");
        harm = status_harm("the next load", zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    }
    if (harm.empty()) {
        // To the first turn, then one recorded command after another, past the last.
        client.command_dir("move", DIR_NW);
        for (int i = 0; i < commands_played + 1; i++)
            client.command_dir("move", DIR_E);
        harm = status_harm("the replay", zd_play_game(file.fd(), FM_REPLAY), REPLAY_FINISHED);
    }
    if (harm.empty())
        harm = status_harm("the last load", zd_play_game(file.fd(), FM_PLAY), GAME_DETACHED);
    // What the client saw names the fault better than the status it led to.
    if (const std::string seen = harm_seen(client); !seen.empty())
        harm = seen;
    if (harm.empty() && !file_text(client.folder() + "paniclog").empty())
        harm = "trouble log: " + file_text(client.folder() + "paniclog");
    if (harm.empty() && !bones_in(client.folder()).empty())
        harm = "a bones file is left: " + bones_in(client.folder()).front();
    zd_lib_exit();
    result.harm = harm;
    result.outcome = !harm.empty() ? copy_outcome::harmed
                     : loaded      ? copy_outcome::loaded
                                   : copy_outcome::refused;
    return result;
}

// ---- The damage, and the copies, each in a child process

// What a copy's bytes suffer: `length` bytes from `at` changed, the first by `mask` and a
// second by `next_mask`; the file cut at `at`; or the blocks of `length` bytes at `at` and
// `other` swapped.
struct damage {
    enum class kind { changed, cut, swapped } how;
    size_t at;
    size_t length = 1;
    unsigned char mask = 0;
    size_t other = 0;
    unsigned char next_mask = 0;
};

std::string damaged(std::string bytes, const damage &d)
{
    switch (d.how) {
    case damage::kind::changed:
        for (size_t i = d.at; i < d.at + d.length; i++)
            bytes[i] = char(bytes[i] ^ (i == d.at ? d.mask : d.next_mask));
        break;
    case damage::kind::cut: bytes.resize(d.at); break;
    case damage::kind::swapped:
        std::swap_ranges(bytes.begin() + long(d.at), bytes.begin() + long(d.at + d.length),
                         bytes.begin() + long(d.other));
        break;
    }
    return bytes;
}

std::string describe(const damage &d)
{
    char text[96];
    switch (d.how) {
    case damage::kind::changed:
        if (d.length == 1)
            std::snprintf(text, sizeof text, "byte %zu ^ 0x%02x", d.at, d.mask);
        else if (d.mask == d.next_mask)
            std::snprintf(text, sizeof text, "bytes %zu to %zu ^ 0x%02x", d.at,
                          d.at + d.length - 1, d.mask);
        else
            std::snprintf(text, sizeof text, "bytes %zu to %zu ^ 0x%02x, 0x%02x", d.at,
                          d.at + d.length - 1, d.mask, d.next_mask);
        break;
    case damage::kind::cut: std::snprintf(text, sizeof text, "cut at byte %zu", d.at); break;
    case damage::kind::swapped:
        std::snprintf(text, sizeof text, "%zu bytes at %zu and %zu swapped", d.length, d.at,
                      d.other);
        break;
    }
    return text;
}

struct running_copy {
    damage copy;
    int from_child;  // the pipe the child writes its result to
};

// The child writes its outcome's letter and the harm, and ends without unwinding the test
// program's own state.
[[noreturn]] void run_copy_in_child(const dead_heros_level &dead, const damage &copy,
                                    int to_parent)
{
    alarm(copy_time_limit);
    const copy_result result = load_in_a_later_game(dead, damaged(dead.bytes, copy));
    const std::string line = std::string(1, "LRH"[int(result.outcome)]) + result.harm;
    (void)!write(to_parent, line.data(), line.size());
    _exit(0);
}

copy_result collect(const running_copy &running, int wait_status)
{
    std::string line;
    char buf[4096];
    for (ssize_t got; (got = read(running.from_child, buf, sizeof buf)) > 0;)
        line.append(buf, size_t(got));
    close(running.from_child);
    copy_result result;
    if (WIFSIGNALED(wait_status))
        result.harm = "signal " + std::to_string(WTERMSIG(wait_status));
    else if (line.empty())
        result.harm = "the child ended without a result";
    else if (line[0] == 'L' || line[0] == 'R')
        result.outcome = line[0] == 'L' ? copy_outcome::loaded : copy_outcome::refused;
    else
        result.harm = line.substr(1);
    return result;
}

int setting(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The bones file of a scenario, checked to load whole with everything the scenario leaves;
// the first byte that damage may change follows the version stamp, the identifier's length
// and its letters (a changed letter names another level: trickery rather than damage).
struct swept_file {
    dead_heros_level dead;
    size_t first = 0;
};

swept_file checked(dead_heros_level dead, const char *what, const std::string &leaves)
{
    swept_file file{std::move(dead)};
    EXPECT_EQ(file.dead.trouble, "");
    if (!file.dead.trouble.empty())
        return file;
    const std::string id = file.dead.name.substr(std::strlen("bon"));
    file.first = bones_stamp_bytes() + 1 + id.size();
    EXPECT_EQ(file.dead.bytes.compare(file.first - id.size(), id.size(), id), 0);
    const copy_result undamaged = load_in_a_later_game(file.dead, file.dead.bytes);
    EXPECT_EQ(undamaged.harm, "");
    EXPECT_TRUE(undamaged.outcome == copy_outcome::loaded);
    for (char letter : leaves)
        EXPECT_NE(undamaged.seen.find(letter), std::string::npos)
            << what << ": the loaded level lacks " << letter << " of "
            << leaves << " (it has " << undamaged.seen << ")";
    return file;
}

swept_file make_and_check(scenario which, const std::string &leaves)
{
    return checked(die_in(which), scenario_name(which), leaves);
}

// A bones file kept from an earlier run, in place of a scenario's own: its name and depth
// come from the level identifier it holds ("D0.4.W0": the main dungeon's level 4).
dead_heros_level kept_bones(const std::string &path)
{
    dead_heros_level kept;
    kept.bytes = file_text(path);
    const size_t at = bones_stamp_bytes();
    int dungeon = -1;
    if (kept.bytes.size() > at + 1) {
        const auto length = size_t(static_cast<unsigned char>(kept.bytes[at]));
        const std::string id = kept.bytes.substr(at + 1, length ? length - 1 : 0);
        kept.name = "bon" + id;
        std::sscanf(id.c_str(), "D%d.%d", &dungeon, &kept.depth);
    }
    if (kept.bytes.empty())
        kept.trouble = "no bones file at " + path;
    else if (dungeon != 0 || kept.depth <= 0)
        kept.trouble = path + " holds no bones of the main dungeon";
    return kept;
}

// The masks a setting names, as "0x5a,0xa5": of a pair's first byte and its second; one
// mask changes both.
std::pair<unsigned char, unsigned char> pair_masks(const char *name)
{
    const char *text = std::getenv(name);
    if (!text)
        return {masks[0], masks[0]};
    char *rest = nullptr;
    const auto first = (unsigned char)std::strtoul(text, &rest, 0);
    const auto second = *rest == ',' ? (unsigned char)std::strtoul(rest + 1, nullptr, 0) : first;
    return {first, second};
}

struct run_counts {
    std::map<copy_outcome, int> outcomes;
    std::vector<std::string> harms;
};

// Loads every copy in a child process of its own, ZANDREL_BONES_SWEEP_JOBS at once.
run_counts run_copies(const dead_heros_level &dead, const std::vector<damage> &copies,
                      const char *what)
{
    const int jobs = setting("ZANDREL_BONES_SWEEP_JOBS", 2);
    std::map<pid_t, running_copy> running;
    run_counts counts;
    size_t finished = 0;
    auto wait_for_one = [&] {
        int wait_status = 0;
        const pid_t pid = waitpid(-1, &wait_status, 0);
        ASSERT_GT(pid, 0) << std::strerror(errno);
        const running_copy done_copy = running.at(pid);
        running.erase(pid);
        const copy_result result = collect(done_copy, wait_status);
        counts.outcomes[result.outcome]++;
        if (++finished % progress_every == 0)
            std::fprintf(stderr, "%s: %zu of %zu copies: %d loaded, %d refused, %d harmed\n",
                         what, finished, copies.size(), counts.outcomes[copy_outcome::loaded],
                         counts.outcomes[copy_outcome::refused],
                         counts.outcomes[copy_outcome::harmed]);
        if (result.outcome == copy_outcome::harmed)
            counts.harms.push_back(describe(done_copy.copy) + ": " + result.harm);
    };
    for (const damage &copy : copies) {
        while (int(running.size()) >= jobs)
            wait_for_one();
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        EXPECT_GE(pid, 0);
        if (pid == 0) {
            close(channel[0]);
            run_copy_in_child(dead, copy, channel[1]);
        }
        close(channel[1]);
        running[pid] = {copy, channel[0]};
    }
    while (!running.empty())
        wait_for_one();
    std::printf("%s: %zu copies: %d loaded, %d refused, %d harmed\n", what, copies.size(),
                counts.outcomes[copy_outcome::loaded], counts.outcomes[copy_outcome::refused],
                counts.outcomes[copy_outcome::harmed]);
    for (const std::string &harm : counts.harms)
        ADD_FAILURE() << what << ": " << harm;
    return counts;
}

// Every stride-th place of `span` bytes that fits in the file, from ZANDREL_BONES_SWEEP_FROM
// on; a sample of about `sample` places unless the setting names the stride.
std::vector<size_t> swept_places(const swept_file &file, size_t span, const char *stride_setting,
                                 size_t sample)
{
    const size_t swept = file.dead.bytes.size() - file.first - (span - 1);
    const size_t stride = size_t(setting(stride_setting, int(swept / sample)));
    const size_t from = std::max(file.first, size_t(setting("ZANDREL_BONES_SWEEP_FROM", 0)));
    std::vector<size_t> places;
    for (size_t at = from; at + span <= file.dead.bytes.size(); at += stride)
        places.push_back(at);
    return places;
}

// ZANDREL_BONES_SWEEP=1 takes every byte; ZANDREL_BONES_SWEEP_FROM starts later, to take one
// reported byte again.
TEST(BonesSweep, EveryByteDamagedLoadsOrIsRefusedAndNeverHarmsTheGame)
{
    const swept_file file = make_and_check(scenario::vault, "SPGMD");
    ASSERT_FALSE(HasFailure());
    std::vector<damage> copies;
    for (size_t at : swept_places(file, 1, "ZANDREL_BONES_SWEEP", 24))
        for (unsigned char mask : masks)
            copies.push_back({damage::kind::changed, at, 1, mask});
    run_copies(file.dead, copies, "bones sweep");
}

// ZANDREL_BONES_PAIR_SWEEP=1 takes every two neighbouring bytes, each changed by 0x11 unless
// ZANDREL_BONES_PAIR_MASKS names the masks; ZANDREL_BONES_PAIR_FILE sweeps a kept bones file
// of a punished hero in place of the one the scenario leaves.
TEST(BonesSweep, EveryTwoNeighbouringBytesDamagedLoadOrAreRefused)
{
    const char *kept = std::getenv("ZANDREL_BONES_PAIR_FILE");
    const swept_file file = kept ? checked(kept_bones(kept), kept, "DBW")
                                 : make_and_check(scenario::punished, "DBW");
    ASSERT_FALSE(HasFailure());
    const auto [first_mask, second_mask] = pair_masks("ZANDREL_BONES_PAIR_MASKS");
    std::vector<damage> copies;
    for (size_t at : swept_places(file, 2, "ZANDREL_BONES_PAIR_SWEEP", 12))
        copies.push_back({.how = damage::kind::changed, .at = at, .length = 2,
                          .mask = first_mask, .next_mask = second_mask});
    run_copies(file.dead, copies, "bones pair sweep");
}

// The punished hero's kept file with bytes 14120 and 14121 changed by 0x5a and 0xa5: they mark
// a long worm buried, which play never does. Loaded, the worm would stand unseen where the
// hero and the other monsters take the square for empty; the level is refused instead.
TEST(BonesSweep, AKeptFileWhoseWormIsMarkedBuriedIsRefused)
{
    const dead_heros_level dead = kept_bones(ZANDREL_SAVES_DIR "/bones_two_bytes_muxy.bin");
    ASSERT_EQ(dead.trouble, "");
    const copy_result later = load_in_a_later_game(dead, dead.bytes);
    EXPECT_EQ(later.harm, "");
    EXPECT_TRUE(later.outcome == copy_outcome::refused);
}

// The damage of a disk or a bad copy at places drawn from a fixed seed: a cut, two
// neighbouring bytes changed, two blocks of 8 to 127 bytes swapped, in turn.
std::vector<damage> disk_damage(const swept_file &file, int count)
{
    const size_t size = file.dead.bytes.size(), room = size - file.first;
    uint32_t state = 4711;
    auto draw = [&state](size_t bound) {
        state = state * 1664525u + 1013904223u;
        return size_t(state >> 8) % bound;
    };
    std::vector<damage> copies;
    for (int i = 0; i < count; i++) {
        const size_t at = file.first + draw(room - 1);
        switch (i % 3) {
        case 0: copies.push_back({damage::kind::cut, at, 0}); break;
        case 1: {
            const auto mask = (unsigned char)(1 + draw(255));
            copies.push_back({.how = damage::kind::changed, .at = at, .length = 2,
                              .mask = mask, .next_mask = mask});
            break;
        }
        default: {
            const size_t length = 8 + draw(120);
            const size_t first = file.first + draw(room - 2 * length);
            const size_t second = first + length + draw(size - first - 2 * length + 1);
            copies.push_back({damage::kind::swapped, first, length, 0, second});
        }
        }
    }
    return copies;
}

// An Archeologist of the build before the floor piles were saved died on level 4 holding a lit
// oil lamp. Its file is first read on trial in the later layout, which fails on the level
// before the lamp is linked to its light; the right layout then reads it whole.
TEST(BonesSweep, AnEarlierBuildsFileLoadsWithItsGhostAndItsLampAlight)
{
    const dead_heros_level dead{
        "bonD0.4.W0", file_text(ZANDREL_SAVES_DIR "/layout0_lit_lamp_bones.bin"), 4, ""};
    ASSERT_FALSE(dead.bytes.empty());
    const copy_result later = load_in_a_later_game(dead, dead.bytes);
    EXPECT_EQ(later.harm, "");
    EXPECT_TRUE(later.outcome == copy_outcome::loaded);
    EXPECT_NE(later.seen.find('L'), std::string::npos) << later.seen;
}

// ZANDREL_BONES_DAMAGE=N damages each scenario's file N times.
TEST(BonesSweep, DamageOfADiskOrACopyToEveryScenarioNeverHarmsTheGame)
{
    struct scenario_case {
        scenario which;
        const char *leaves;
    };
    const scenario_case cases[] = {
        {scenario::punished, "DBW"},
        {scenario::lights, "L"},
        {scenario::shop, "S"},
    };
    const int count = setting("ZANDREL_BONES_DAMAGE", 3);
    for (const scenario_case &c : cases) {
        SCOPED_TRACE(scenario_name(c.which));
        const swept_file file = make_and_check(c.which, c.leaves);
        if (!file.dead.trouble.empty())
            continue;
        run_copies(file.dead, disk_damage(file, count),
                   (std::string("damage run, ") + scenario_name(c.which)).c_str());
    }
}

}  // namespace
