// Writes a kept game: a debug Knight's game log and the bones file of its death, each holding
// every kind of record that a load must link. Run against a checkout's build:
//
//     kept_games_writer FOLDER NAME   writes FOLDER/NAME.dirura and FOLDER/NAME_bones.bin
//
// The Knight's game plays the scene of scene.cpp and saves. The log is loaded again and every kind
// looked for; the hero dies there, and a later game arrives on the level, takes the bones and looks
// for every kind the level keeps. A kind missing from either file is named and the program fails.

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bones.h"
#include "end.h"
#include "gamestate.h"
#include "kept_game.h"
#include "role.h"
#include "script_client.h"
#include "zandrel.h"

namespace {

// The messages shown with the trouble of a scene that stopped.
constexpr size_t shown_messages = 12;

// The program's games share one dungeon (main/fixed_entropy.cpp), so that the later one finds
// the dead Knight's level under its own name.
game_options knight_options()
{
    game_options opts = tester_options(str2role("Knight"), str2race("human"), str2gend("male"),
                                       str2align("lawful"));
    opts.set_enum("mode", MODE_WIZARD);
    return opts;
}

std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the client saw that only a fault shows.
std::string harm_seen(const script_client &client)
{
    for (msg_channel channel : {msgc_impossible, msgc_emergency})
        if (const auto lines = client.messages_on(channel); !lines.empty())
            return "message: " + lines.front();
    for (const std::string &title : client.texts_of(slot::display_menu))
        if (title == "The following error has occurred:")
            return "an error menu";
    return {};
}

class writer {
public:
    writer() { zd_lib_init(&script_client::procs(), client_.paths()); }
    ~writer() { zd_lib_exit(); }
    writer(const writer &) = delete;
    writer &operator=(const writer &) = delete;

    // Plays the scene and saves; the log as it is then.
    bool write_the_log(std::string *log)
    {
        game_options opts = knight_options();
        if (zd_create_game(log_.fd(), opts.get()) != ZDCREATE_OK)
            return fail("the game was not created");
        if (const std::string trouble = play_the_scene(client_, log_.fd()); !trouble.empty())
            return fail(trouble + last_messages());
        *log = log_.contents();
        return no_harm("the scene's game");
    }

    // Loads the game again, looks for every kind and dies; the bones file's name and bytes.
    bool die_in_the_scene(std::string *name, std::string *bones)
    {
        client_.forget_calls();
        client_.on_command_request([&] {
            missing_ = kinds_missing_from_game();
            depth_ = u.uz.dlevel;
            char id[bones_id_size];
            *name = std::string("bon") + make_bones_id(id, &u.uz);
            // "Die?" and debug mode's "Save bones?"; the end of the game shows nothing.
            flags.end_disclose = '-';
            client_.yes_no('y').yes_no('y');
            done(DIED, "a kept game's scene");
        });
        const zd_play_status status = zd_play_game(log_.fd(), FM_PLAY);
        if (!report_missing("the game log"))
            return false;
        *bones = file_text(client_.folder() + *name);
        if (status != GAME_OVER || bones->empty())
            return fail("the hero left no bones (status " + std::to_string(status) + ")");
        return no_harm("the death");
    }

    // A later game takes the bones on their level and looks for every kind the level keeps.
    bool take_the_bones()
    {
        game_file file{client_, "later.dirura"};
        game_options opts = knight_options();
        if (zd_create_game(file.fd(), opts.get()) != ZDCREATE_OK)
            return fail("the later game was not created");
        client_.forget_calls();
        client_.command("levelteleport").line(std::to_string(depth_));
        client_.yes_no('y').yes_no('y');  // "Get bones?", "Unlink bones?"
        client_.on_command_request([&] {
            missing_ = u.uz.dlevel == depth_ ? kinds_missing_from_bones(level)
                                             : std::vector<std::string>{"the bones level"};
        });
        if (zd_play_game(file.fd(), FM_PLAY) != GAME_DETACHED)
            return fail("the later game did not save");
        return report_missing("the bones file") && no_harm("the later game");
    }

    int depth() const { return depth_; }
    const std::string &trouble() const { return trouble_; }

private:
    bool fail(const std::string &why) { return trouble_ = why, false; }

    // The game's last messages, which tell why a step of the scene did not happen.
    std::string last_messages() const
    {
        const std::vector<std::string> shown = client_.messages();
        std::string text = "; the last messages:";
        for (size_t i = shown.size() > shown_messages ? shown.size() - shown_messages : 0;
             i < shown.size(); i++)
            text += "\n  " + shown[i];
        return text;
    }

    bool no_harm(const char *where)
    {
        const std::string harm = harm_seen(client_);
        return harm.empty() || fail(std::string(where) + " showed " + harm);
    }

    bool report_missing(const char *file)
    {
        if (missing_.empty())
            return true;
        std::string text = std::string(file) + " lacks:";
        for (const std::string &kind : missing_)
            text += "\n  " + kind;
        return fail(text);
    }

    script_client client_;
    game_file log_{client_, "kept.dirura"};
    std::string trouble_;
    std::vector<std::string> missing_;
    int depth_ = 0;
};

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
        return 2;
    }
    const std::string stem = std::string(argv[1]) + "/" + argv[2];
    writer w;
    std::string log, bones_name, bones;
    if (!w.write_the_log(&log) || !w.die_in_the_scene(&bones_name, &bones) || !w.take_the_bones()) {
        std::fprintf(stderr, "%s\n", w.trouble().c_str());
        return 1;
    }
    std::ofstream(stem + ".dirura", std::ios::binary) << log;
    std::ofstream(stem + "_bones.bin", std::ios::binary) << bones;
    std::printf("%s.dirura: the game log, the hero on level %d\n%s_bones.bin: bones file %s\n",
                stem.c_str(), w.depth(), stem.c_str(), bones_name.c_str());
    return 0;
}
