// The scripted test client's state and the folders and files a test game needs.

#include "script_client.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plat.h"

namespace {

// Queues a test's scripted answers, gives them out one at a time as the callbacks ask, and keeps
// the calls those callbacks record. This pointer names the client they reach: constructing a
// client sets it and remembers the one before, and destroying a client puts that one back, so
// clients must end in the reverse order of their making. The log file and the option list own the
// descriptor and the strings they hand out, so they must outlive the use of them.
script_client *current_client = nullptr;

// mkdtemp overwrites the six X characters in place, so the pattern must be a writable string. It
// creates the folder as it picks the name, so two clients never share one.
std::string make_temporary_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zdscriptXXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern + "/";
}

}  // namespace

script_client::script_client() : folder_(make_temporary_folder()), previous_(current_client)
{
    path_texts_.assign(PREFIX_COUNT, folder_);
#ifdef ZANDREL_BUILD_DATADIR
    path_texts_[DATAPREFIX] = ZANDREL_BUILD_DATADIR;
#endif
    // The pointers refer to the characters inside path_texts_, so they are taken only after its
    // last change; altering it later would leave them dangling.
    for (const std::string &path : path_texts_)
        path_pointers_.push_back(path.c_str());
    path_pointers_.push_back(nullptr);
    current_client = this;
}

script_client::~script_client()
{
    current_client = previous_;
    // With an error_code argument, a folder that cannot be removed does not throw out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

script_client &script_client::current()
{
    if (!current_client)
        std::abort();  // a slot was called with no client in the test
    return *current_client;
}

script_client &script_client::command(const std::string &name, zd_cmd_arg arg)
{
    command_step step;
    step.name = name;
    step.cmd.arg = arg;
    commands_.push_back(std::move(step));
    return *this;
}

script_client &script_client::command_dir(const std::string &name, zd_direction dir)
{
    zd_cmd_arg arg{};
    arg.argtype = ARG_DIR;
    arg.dir = dir;
    return command(name, arg);
}

script_client &script_client::on_command_request(std::function<void()> action)
{
    command_step step;
    step.action = std::move(action);
    commands_.push_back(std::move(step));
    return *this;
}

std::optional<script_client::command_step> script_client::next_command()
{
    std::optional<command_step> step = pop(commands_);
    // The caller must point cmd at the step's name once the step has its final place;
    // script_request_command does so just before its callback.
    if (step)
        step->cmd.cmd = nullptr;  // the name's storage moved with the step
    return step;
}

script_client &script_client::key(int key, int count)
{
    keys_.push_back({key, count});
    return *this;
}

script_client &script_client::direction(zd_direction dir)
{
    directions_.push_back(dir);
    return *this;
}

script_client &script_client::position(int x, int y, zd_client_response how)
{
    positions_.push_back({how, static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return *this;
}

script_client &script_client::yes_no(char answer)
{
    yes_no_.push_back(answer);
    return *this;
}

script_client &script_client::line(const std::string &text)
{
    lines_.push_back(text);
    return *this;
}

script_client &script_client::menu(std::vector<int> ids)
{
    menus_.push_back(std::move(ids));
    return *this;
}

script_client &script_client::objects(std::vector<zd_objresult> picks)
{
    object_picks_.push_back(std::move(picks));
    return *this;
}

script_client &script_client::repeat_unfinished(int limit)
{
    repeat_limit_ = limit;
    return *this;
}

// Called for each command request. With a limit of 2, an action that stays unfinished gets true,
// true, then false, and the count returns to 0, so the scripted command taken next has 2 repeats
// of its own. The default limit of 0 always gives false.
bool script_client::take_repeat(bool completed, bool interrupted)
{
    if (completed || interrupted || repeats_ >= repeat_limit_) {
        repeats_ = 0;
        return false;
    }
    repeats_++;
    return true;
}

script_client &script_client::exit_when_done(int exit_type)
{
    exit_type_ = exit_type;
    return *this;
}

// The pointers refer to elements of calls_, so they hold only until forget_calls or the next
// recorded call, which may move the vector's storage.
std::vector<const callback_record *> script_client::calls_to(slot which) const
{
    std::vector<const callback_record *> found;
    for (const callback_record &rec : calls_)
        if (rec.which == which)
            found.push_back(&rec);
    return found;
}

std::vector<std::string> script_client::texts_of(slot which) const
{
    std::vector<std::string> texts;
    for (const callback_record *rec : calls_to(which))
        texts.push_back(rec->text);
    return texts;
}

std::vector<std::string> script_client::messages() const { return texts_of(slot::print_message); }

std::vector<std::string> script_client::messages_on(msg_channel msgc) const
{
    std::vector<std::string> texts;
    for (const callback_record *rec : calls_to(slot::print_message))
        if (rec->values.at(0) == msgc)
            texts.push_back(rec->text);
    return texts;
}

game_file::game_file(const script_client &client, const std::string &name)
    : fd_(open((client.folder() + name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
{
    if (fd_ < 0)
        throw std::runtime_error("cannot create the game file");
}

game_file::~game_file() { close(fd_); }

std::string game_file::contents() const
{
    struct stat st;
    if (fstat(fd_, &st) != 0)
        return {};
    std::string text(static_cast<size_t>(st.st_size), '\0');
    // pread leaves the descriptor's own position alone, so looking at the log in mid-game does not
    // shift where the next write lands. A failed read gives an empty text.
    ssize_t got = pread(fd_, text.data(), text.size(), 0);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

game_options &game_options::add(const char *name, zd_opttype type, zd_optvalue value,
                                int text_index)
{
    // get() leaves a nameless terminator at the end. It is dropped from both vectors before a new
    // setting goes in, since entry i of text_index_ describes entry i of opts_.
    if (!opts_.empty() && !opts_.back().name) {
        opts_.pop_back();
        text_index_.pop_back();
    }
    zd_option_desc opt{};
    opt.name = name;
    opt.type = type;
    opt.value = value;
    opts_.push_back(opt);
    text_index_.push_back(text_index);
    return *this;
}

game_options &game_options::set_int(const char *name, int value)
{
    zd_optvalue v{};
    v.i = value;
    return add(name, OPTTYPE_INT, v, -1);
}

game_options &game_options::set_enum(const char *name, int value)
{
    zd_optvalue v{};
    v.e = value;
    return add(name, OPTTYPE_ENUM, v, -1);
}

game_options &game_options::set_string(const char *name, const char *value)
{
    texts_.emplace_back(value);
    return add(name, OPTTYPE_STRING, zd_optvalue{}, static_cast<int>(texts_.size()) - 1);
}

zd_option_desc *game_options::get()
{
    // A terminator already in place is not added twice. The options of tester_options with a seed
    // become seven entries: six settings and the terminator.
    if (opts_.empty() || opts_.back().name)
        add(nullptr, OPTTYPE_BOOL, zd_optvalue{}, -1);
    // String pointers are set only here, because adding a string may move the storage of texts_,
    // and because a copied game_options must point at its own strings.
    for (size_t i = 0; i < opts_.size(); i++)
        if (text_index_[i] >= 0)
            opts_[i].value.s = texts_[static_cast<size_t>(text_index_[i])].data();
    return opts_.data();
}

game_options tester_options(int role, int race, int gender, int align, const char *seed)
{
    game_options opts;
    opts.set_string("name", "Tester").set_enum("role", role).set_enum("race", race);
    opts.set_enum("gender", gender).set_enum("align", align);
    if (seed)
        opts.set_string("seed", seed);
    return opts;
}
