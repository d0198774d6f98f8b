// The systematic bones sweep: a real bones file, left by a debug game that dies on a level
// with a shop, a temple, a vault and its guard, a minion, a pet, piles, a chest, traps and
// engravings, has each of its bytes changed in turn by two masks. Every copy is loaded by a
// later game that arrives on the level, plays on, saves, loads again, kills everything on the
// level, and is then replayed. A copy may load or be refused; it never harms the game.
//
// Each copy runs in a child process, so that a crash is counted as harm and the sweep goes
// on. CTest runs a strided sample; ZANDREL_BONES_SWEEP=1 sweeps every byte (tests/soak/README.md).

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
#include <vector>

#include <gtest/gtest.h>

#include <sys/random.h>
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
#include "role.h"
#include "script_client.h"
#include "teleport.h"
#include "terrain.h"
#include "trap.h"
#include "vault.h"
#include "zandrel.h"

// Every game of this program starts from the same seed: the dead hero's game and the later
// games share one dungeon, so the later game finds the file under the level's own name. A
// definition in the program comes first in the dynamic lookup, ahead of the C library's.
extern "C" ssize_t getrandom(void *buf, size_t len, unsigned int)
{
    auto *bytes = static_cast<unsigned char *>(buf);
    for (size_t i = 0; i < len; i++)
        bytes[i] = static_cast<unsigned char>(i * 37 + 2);
    return static_cast<ssize_t>(len);
}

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

// ---- The dead hero's game

// Goes down to the first level that has a vault and may hold bones; false when none does.
bool go_to_a_bones_level_with_a_vault()
{
    for (xchar dl = 2; dl <= 12; dl++) {
        d_level next{u.uz.dnum, dl};
        goto_level(&next, false, false, false);
        if (search_special(level, RTYPE_VAULT) && !no_bones_level(&u.uz))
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

struct dead_heros_level {
    std::string name;   // the bones file's name
    std::string bytes;  // and its bytes
    int depth = 0;      // the level's number in the main dungeon
    std::string trouble;
};

// The hero waits in the vault until its guard has come, and dies there.
dead_heros_level die_beside_the_guard()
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
        if (!findgd() && waited++ < 100) {
            client.command("search");
            client.on_command_request(wait_for_guard);
            return;
        }
        // "Die?", the five questions of the end of a game, and debug mode's "Save bones?".
        for (char answer : {'y', 'n', 'n', 'n', 'n', 'n', 'y'})
            client.yes_no(answer);
        done(DIED, "a sweep of its bones");
    };
    client.on_command_request([&] {
        if (!go_to_a_bones_level_with_a_vault())
            return;
        made.depth = u.uz.dlevel;
        u.uhp = u.uhpmax = 500;
        flags.pickup = false;
        furnish_the_level();
        vault_tele();
        wait_for_guard();
    });
    client.line("Tester");  // who the hero is, asked by the guard
    const zd_play_status status = zd_play_game(file.fd(), FM_PLAY);
    const std::vector<std::string> files = bones_in(client.folder());
    if (status != GAME_OVER || files.size() != 1)
        made.trouble = "the dead hero left no bones (status " + std::to_string(status) + ")";
    else {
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
    std::string roles;  // of the monsters found on the loaded level
};

// A letter for each role a monster of the level has: shopkeeper, temple priest, vault guard,
// minion, and the pet's record that a tame monster of the dead hero keeps.
std::string roles_on_level()
{
    bool seen[5] = {};
    for (monst *m = level->monlist; m; m = m->nmon) {
        seen[0] |= m->isshk, seen[1] |= m->ispriest, seen[2] |= m->isgd;
        seen[3] |= m->isminion, seen[4] |= EDOG(m) != nullptr;
    }
    std::string roles;
    for (int i = 0; i < 5; i++)
        if (seen[i])
            roles += "SPGMD"[i];
    return roles;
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
            result.roles = roles_on_level();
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

// ---- The copies, each in a child process

struct damaged_copy {
    size_t at;
    unsigned char mask;
};

struct running_copy {
    damaged_copy copy;
    int from_child;  // the pipe the child writes its result to
};

// The child writes its outcome's letter and the harm, and ends without unwinding the test
// program's own state.
[[noreturn]] void run_copy_in_child(const dead_heros_level &dead, const damaged_copy &copy,
                                    int to_parent)
{
    alarm(copy_time_limit);
    std::string bytes = dead.bytes;
    bytes[copy.at] = char(bytes[copy.at] ^ copy.mask);
    const copy_result result = load_in_a_later_game(dead, bytes);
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

TEST(BonesSweep, EveryByteDamagedLoadsOrIsRefusedAndNeverHarmsTheGame)
{
    const dead_heros_level dead = die_beside_the_guard();
    ASSERT_EQ(dead.trouble, "");
    // The version stamp, the identifier's length and its letters: a changed letter names
    // another level, which is trickery rather than damage. The terminator is swept.
    const std::string id = dead.name.substr(std::strlen("bon"));
    const size_t first = bones_stamp_bytes() + 1 + id.size();
    ASSERT_EQ(dead.bytes.compare(first - id.size(), id.size(), id), 0);
    const copy_result undamaged = load_in_a_later_game(dead, dead.bytes);
    ASSERT_EQ(undamaged.harm, "");
    ASSERT_TRUE(undamaged.outcome == copy_outcome::loaded);
    ASSERT_EQ(undamaged.roles, "SPGMD") << "every role is in the file";

    // A sample strides over the whole file; ZANDREL_BONES_SWEEP=1 takes every byte.
    const size_t swept = dead.bytes.size() - first;
    // ZANDREL_BONES_SWEEP_FROM starts later, to take one reported byte again.
    const size_t stride = size_t(setting("ZANDREL_BONES_SWEEP", int(swept / 24)));
    const size_t from = std::max(first, size_t(setting("ZANDREL_BONES_SWEEP_FROM", 0)));
    const int jobs = setting("ZANDREL_BONES_SWEEP_JOBS", 2);
    std::vector<damaged_copy> copies;
    for (size_t at = from; at < dead.bytes.size(); at += stride)
        for (unsigned char mask : masks)
            copies.push_back({at, mask});

    std::map<pid_t, running_copy> running;
    std::map<copy_outcome, int> counts;
    size_t finished = 0;
    std::vector<std::string> harms;
    auto wait_for_one = [&] {
        int wait_status = 0;
        const pid_t pid = waitpid(-1, &wait_status, 0);
        ASSERT_GT(pid, 0) << std::strerror(errno);
        const running_copy done_copy = running.at(pid);
        running.erase(pid);
        const copy_result result = collect(done_copy, wait_status);
        counts[result.outcome]++;
        if (++finished % progress_every == 0)
            std::fprintf(stderr,
                         "bones sweep: %zu of %zu copies: %d loaded, %d refused, %d harmed\n",
                         finished, copies.size(), counts[copy_outcome::loaded],
                         counts[copy_outcome::refused], counts[copy_outcome::harmed]);
        if (result.outcome == copy_outcome::harmed) {
            char where[64];
            std::snprintf(where, sizeof where, "byte %zu ^ 0x%02x: ", done_copy.copy.at,
                          done_copy.copy.mask);
            harms.push_back(where + result.harm);
        }
    };
    for (const damaged_copy &copy : copies) {
        while (int(running.size()) >= jobs)
            wait_for_one();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(channel[0]);
            run_copy_in_child(dead, copy, channel[1]);
        }
        close(channel[1]);
        running[pid] = {copy, channel[0]};
    }
    while (!running.empty())
        wait_for_one();

    std::printf("bones sweep: %zu bytes of %zu, %zu copies: %d loaded, %d refused, %d harmed\n",
                (swept + stride - 1) / stride, dead.bytes.size(), copies.size(),
                counts[copy_outcome::loaded], counts[copy_outcome::refused],
                counts[copy_outcome::harmed]);
    for (const std::string &harm : harms)
        ADD_FAILURE() << harm;
}

}  // namespace
