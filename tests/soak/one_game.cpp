// One soak game: the character, the play sessions, the replay, the last load and the panic
// log, in that order; the first fault found is the game's result.

#include "one_game.h"

#include <fstream>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bot.h"
#include "damaged_log.h"
#include "frozen_clock.h"
#include "script_client.h"
#include "soak_client.h"
#include "zandrel.h"

namespace {

// The four numbers index the engine's role tables; the description names only role and race, not
// gender or alignment.
struct character {
    int role, race, gender, align;
    std::string description;
};

// Game numbers walk through every role and race in turn; the number of rounds picks the
// gender and alignment among those the pair allows.
character character_for(int number)
{
    zd_roles_info *roles = zd_get_roles();
    // The matrix is flat, with alignment varying fastest, then gender, race and role. With 5
    // races, 2 genders and 3 alignments, role 1, race 0, gender 1, alignment 2 is entry ((1 * 5 +
    // 0) * 2 + 1) * 3 + 2 = 35.
    auto allowed = [&](int role, int race, int gender, int align) {
        return roles->matrix[((role * roles->num_races + race) * roles->num_genders + gender) *
                                 roles->num_aligns +
                             align] != 0;
    };
    std::vector<character> pairs;
    for (int role = 0; role < roles->num_roles; role++)
        for (int race = 0; race < roles->num_races; race++) {
            std::vector<character> choices;
            for (int gender = 0; gender < roles->num_genders; gender++)
                for (int align = 0; align < roles->num_aligns; align++)
                    if (allowed(role, race, gender, align))
                        choices.push_back({role, race, gender, align, {}});
            // A pair with no allowed gender and alignment is dropped, which also keeps the
            // remainder by choices.size() below from dividing by zero.
            if (choices.empty())
                continue;
            size_t round = static_cast<size_t>(number) / static_cast<size_t>(
                               roles->num_roles * roles->num_races);
            character chosen = choices[round % choices.size()];
            chosen.description = std::string(roles->rolenames_m[role]) + " " +
                                 roles->racenames[race];
            pairs.push_back(chosen);
        }
    // Needs a number of zero or more and at least one playable pair. With 20 pairs, game 43 gets
    // pair 3. The flavour plays no part, so games of the same number share a character across
    // flavours.
    return pairs[static_cast<size_t>(number) % pairs.size()];
}

game_options options_for(const game_spec &spec, const character &who)
{
    std::string seed = seed_text(spec);
    game_options opts = tester_options(who.role, who.race, who.gender, who.align, seed.c_str());
    // A plain game keeps the mode that tester_options gave it.
    if (spec.kind == flavour::sturdy)
        opts.set_enum("mode", MODE_EXPLORE);
    else if (spec.kind == flavour::debug)
        opts.set_enum("mode", MODE_WIZARD);
    return opts;
}

std::string status_line(const char *what, zd_play_status status, const soak_client &client)
{
    std::string line = std::string(what) + " ended with status " + std::to_string(status);
    if (!client.raw_prints().empty())
        line += ": " + client.raw_prints().front();
    return line;
}

// A log may end with the hero's game rather than at a waiting command, so the two game-over
// statuses count as reaching the end too.
bool replay_reached_its_end(zd_play_status status)
{
    return status == REPLAY_FINISHED || status == GAME_OVER || status == GAME_ALREADY_OVER;
}

// Plays until the commands run out or the game ends; false when the engine failed.
bool play_sessions(int fd, soak_client &client, bool &game_over)
{
    // Each pass is one session on the same log. Only a detach the bot asked for, with budget left,
    // leads to another; a detach after the budget is spent ends play normally.
    for (;;) {
        client.begin(session::play);
        zd_play_status status = zd_play_game(fd, FM_PLAY);
        // Trouble is looked at before the status, because a session that noted a fault may still
        // end with an ordinary detach.
        if (client.trouble_kind() != failure_kind::none)
            return false;
        game_over = status == GAME_OVER;
        // left_to_reload() must be read before the next begin(), which clears it.
        if (status == GAME_DETACHED && client.left_to_reload() && !client.budget_spent())
            continue;
        if (status == GAME_DETACHED || status == GAME_OVER)
            return true;
        client.note_trouble(failure_kind::load_failure, status_line("play", status, client));
        return false;
    }
}

void replay_and_compare(int fd, soak_client &client, bool game_over)
{
    client.begin(session::replay);
    zd_play_status status = zd_play_game(fd, FM_REPLAY);
    if (!replay_reached_its_end(status))
        client.note_trouble(failure_kind::replay_failure, status_line("replay", status, client));
    // Covers both trouble noted during the replay and the bad status above. The trace of a replay
    // that failed part way is not compared, as its missing tail would only repeat the failure.
    if (client.trouble_kind() != failure_kind::none)
        return;
    if (std::optional<trace_difference> difference =
            client.play_trace().first_difference(client.replay_trace(), game_over))
        client.note_trouble(difference->at_load ? failure_kind::load_messages
                                                : failure_kind::replay_difference,
                            difference->text);
}

// The client compares the screen of its first request with the one the bot left.
void load_again(int fd, soak_client &client)
{
    // begin() marks the next command request as the first; in a reload session that request makes
    // the comparison and then leaves the game.
    client.begin(session::reload);
    zd_play_status status = zd_play_game(fd, FM_PLAY);
    if (status != GAME_DETACHED)
        client.note_trouble(failure_kind::load_failure, status_line("loading", status, client));
}

// The engine's own record of a panic or an internal error comes first: the other
// symptoms follow from it.
void read_panic_log(const std::string &folder, game_result &result)
{
    // Only the first line counts. A missing or empty log leaves the result as the client reported
    // it.
    std::ifstream log(folder + "paniclog");
    std::string line;
    if (!std::getline(log, line))
        return;
    // "<version> <date>: <type> <reason>"
    size_t colon = line.find(": ");
    // Cuts at the first colon followed by a space, so "1.0 20260101: panic no room" becomes "panic
    // no room" and counts as a panic. A line without that separator is kept whole.
    std::string entry = colon == std::string::npos ? line : line.substr(colon + 2);
    result.kind = entry.compare(0, 6, "panic ") == 0 ? failure_kind::panic
                                                     : failure_kind::internal_error;
    result.first_line = entry;
}

}  // namespace

// The frozen clock, the current client and the engine library belong to the whole process, so two
// calls must not overlap.
game_result play_one_game(const game_spec &spec, const std::string &folder)
{
    game_result result;
    result.spec = spec;
    std::vector<std::string> prefixes(PREFIX_COUNT, folder);
    prefixes[DATAPREFIX] = ZANDREL_BUILD_DATADIR;
    std::vector<const char *> paths;
    // The pointers refer into the strings of prefixes, which must stay unchanged and alive as long
    // as paths is used.
    for (const std::string &prefix : prefixes)
        paths.push_back(prefix.c_str());
    paths.push_back(nullptr);

    // Done before the library starts, since the engine dates the game and its time-of-day effects
    // from the clock.
    freeze_wall_clock(game_date(spec));
    bot player(spec);
    // A failed open does not stop the game: the client skips its progress writes when the
    // descriptor is negative.
    int progress =
        open((folder + progress_file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The constructor makes this the current client, which the engine's callbacks look up, so it
    // has to exist before the library receives them.
    soak_client client(player, spec.commands, progress);
    zd_lib_init(&soak_client::procs(), paths.data());
    character who = character_for(spec.number);
    result.character = who.description;
    // The temporary stream is closed at the end of this statement, so the name is in the file even
    // if the process dies during the game.
    std::ofstream(folder + character_file) << who.description;
    int fd = open((folder + "game.log").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    game_options opts = options_for(spec, who);
    // The descriptor is tested first, so the engine is never handed a failed one; both cases
    // become a create failure.
    if (fd < 0 || zd_create_game(fd, opts.get()) != ZDCREATE_OK) {
        client.note_trouble(failure_kind::create_failure,
                            client.raw_prints().empty() ? "the game was not created"
                                                        : client.raw_prints().front());
    } else {
        int count = 0;
        zd_cmd_desc *commands = zd_get_commands(&count);
        player.learn_commands(commands, count);
        bool game_over = false;
        if (play_sessions(fd, client, game_over)) {
            replay_and_compare(fd, client, game_over);
            if (client.trouble_kind() == failure_kind::none)
                load_again(fd, client);
        }
    }
    if (fd >= 0)
        close(fd);
    if (progress >= 0)
        close(progress);

    // Both traces are written whatever the outcome; the replay's has nothing from a replay when
    // play failed before it.
    std::ofstream(folder + "play.trace") << client.play_trace().listing();
    std::ofstream(folder + "replay.trace") << client.replay_trace().listing();
    // The client's account is copied first because read_panic_log may replace the kind and first
    // line. In the opposite order the client's values would overwrite the engine's own report.
    result.kind = client.trouble_kind();
    result.first_line = client.trouble();
    result.commands = client.commands_given();
    result.turns = client.turns();
    read_panic_log(folder, result);
    // The damaged copies' own panics go to the panic log the game's check has read.
    if (result.kind == failure_kind::none && spec.damaged_logs > 0)
        load_damaged_logs(spec, folder, spec.damaged_logs, result);
    zd_lib_exit();
    return result;
}
