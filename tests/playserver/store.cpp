// The scratch folder: "accounts" (one line of name, password and e-mail address per account),
// "games/index" (one line of game number and owner per game) and the game logs beside it.
// Lines are written whole under exclusive locks, so concurrent connections never mix them.
#include "store.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// games ends in a slash and the other paths are built by plain appending. store_init must fill
// this in before any other function here is called.
struct store_state {
    std::string accounts, games, index;
};
store_state store;

constexpr int play_lock_wait_ms = 5000;

struct account {
    std::string name, password, email;
};

// Holds an exclusive lock on an open file for the life of the scope.
class file_lock {
public:
    // Blocks until the lock is granted. flock belongs to the open file, so two separate opens
    // exclude each other even within one process.
    explicit file_lock(int fd) : fd_(fd) { flock(fd_, LOCK_EX); }
    // The descriptor must still be open here, which is why users put the lock in an inner block
    // that ends before their close.
    ~file_lock() { flock(fd_, LOCK_UN); }
    file_lock(const file_lock &) = delete;
    file_lock &operator=(const file_lock &) = delete;

private:
    int fd_;
};

// A missing file reads as no lines. An empty last field is dropped by getline: "bob\tpw\t" gives
// two fields, not three.
std::vector<std::vector<std::string>> read_lines(const std::string &path)
{
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream fields_in(line);
        std::string field;
        while (std::getline(fields_in, field, '\t'))
            fields.push_back(field);
        lines.push_back(std::move(fields));
    }
    return lines;
}

bool append_line(const std::string &path, const std::string &line)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool written;
    {
        file_lock lock(fd);
        // The line goes out in a single write, and a short write counts as failure.
        written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    }
    close(fd);
    return written;
}

std::vector<account> read_accounts()
{
    std::vector<account> accounts;
    for (std::vector<std::string> &fields : read_lines(store.accounts)) {
        // Restores the empty e-mail field that read_lines drops, and makes the three indexes below
        // valid for a short line.
        fields.resize(3);
        accounts.push_back({fields[0], fields[1], fields[2]});
    }
    return accounts;
}

// Rewrites the account file whole: through a new file renamed over the old one.
bool write_accounts(const std::vector<account> &accounts)
{
    // It lies beside the account file, so the rename stays within one file system and replaces the
    // file in one step. A reader that takes no lock sees the old accounts or the new ones, never
    // half of them.
    const std::string temporary = store.accounts + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const account &a : accounts)
            out << a.name << '\t' << a.password << '\t' << a.email << '\n';
        // On a failed write the old account file is left as it was.
        if (!out.flush())
            return false;
    }
    return rename(temporary.c_str(), store.accounts.c_str()) == 0;
}

// Runs work under the exclusive lock of the account file's lock file: the account file
// itself is replaced whole, so it cannot carry the lock.
template <class Work> bool with_accounts_locked(Work work)
{
    const int fd = open((store.accounts + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool done;
    {
        file_lock lock(fd);
        done = work();
    }
    close(fd);
    return done;
}

// The accounts are read inside the lock, so a change another connection has just written is not
// lost. An unknown user gives false and nothing is rewritten.
template <class Change> bool change_account(const std::string &user, Change change)
{
    return with_accounts_locked([&] {
        std::vector<account> accounts = read_accounts();
        for (account &a : accounts)
            if (a.name == user) {
                change(a);
                return write_accounts(accounts);
            }
        return false;
    });
}

bool valid_name(const std::string &user)
{
    // The allowed characters exclude tab and newline, which separate fields and records in both
    // the account file and the index.
    if (user.empty() || user.size() > 30)
        return false;
    for (char c : user)
        if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
              (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

bool valid_text(const std::string &text)
{
    return text.find_first_of("\t\n\r") == std::string::npos;
}

std::string game_path(int id) { return store.games + std::to_string(id) + ".dirura"; }
std::string lock_path(int id) { return store.games + std::to_string(id) + ".playing"; }

} // namespace

// scratch must exist and end in a slash, as names are appended directly. mkdir's result is
// ignored, so a games folder left from before is simply used.
void store_init(const std::string &scratch)
{
    store.accounts = scratch + "accounts";
    store.games = scratch + "games/";
    store.index = store.games + "index";
    mkdir(store.games.c_str(), 0700);
}

int check_login(const std::string &user, const std::string &password)
{
    for (const account &a : read_accounts())
        if (a.name == user)
            return a.password == password ? AUTH_SUCCESS_NEW : AUTH_FAILED_BAD_PASSWORD;
    return AUTH_FAILED_UNKNOWN_USER;
}

int register_account(const std::string &user, const std::string &password,
                     const std::string &email)
{
    if (!valid_name(user) || !valid_text(password) || !valid_text(email))
        return AUTH_FAILED_BAD_PASSWORD;
    // The check for the name and the append share one lock; otherwise two connections could both
    // find the name free and both add it. Only "unknown user" lets the append go ahead, so the
    // password given to check_login does not matter.
    const bool added = with_accounts_locked([&] {
        return check_login(user, password) == AUTH_FAILED_UNKNOWN_USER &&
               append_line(store.accounts, user + '\t' + password + '\t' + email + '\n');
    });
    return added ? AUTH_SUCCESS_NEW : AUTH_FAILED_BAD_PASSWORD;
}

bool set_account_password(const std::string &user, const std::string &password)
{
    return valid_text(password) &&
           change_account(user, [&](account &a) { a.password = password; });
}

bool set_account_email(const std::string &user, const std::string &email)
{
    return valid_text(email) && change_account(user, [&](account &a) { a.email = email; });
}

int create_game_file(int &id)
{
    for (id = 1; id < 100000; id++) {
        // O_EXCL makes creating the file the claim on its number, so two processes can never get
        // the same id. A taken number moves on to the next; any other error ends the search.
        const int fd = open(game_path(id).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool keep_game(int id, const std::string &owner)
{
    return append_line(store.index, std::to_string(id) + '\t' + owner + '\n');
}

void discard_game_file(int id) { unlink(game_path(id).c_str()); }

int open_game_file(int id, bool for_play)
{
    // Without O_CREAT an unknown id fails instead of leaving an empty log behind.
    return open(game_path(id).c_str(), (for_play ? O_RDWR : O_RDONLY) | O_CLOEXEC);
}

std::vector<stored_game> stored_games()
{
    std::vector<stored_game> games;
    for (const std::vector<std::string> &fields : read_lines(store.index))
        if (fields.size() == 2)
            games.push_back({std::atoi(fields[0].c_str()), fields[1]});
    return games;
}

std::string game_owner(int id)
{
    for (const stored_game &g : stored_games())
        if (g.id == id)
            return g.owner;
    return {};
}

play_lock::play_lock(int id)
{
    const int fd = open(lock_path(id).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Tries every 10 ms, 500 times in all, rather than blocking without end behind a long game.
    for (int waited = 0; waited < play_lock_wait_ms; waited += 10) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The lock lasts as long as this descriptor is open, so it is kept for the destructor
            // to close. If the process dies, the system closes it and the game is free again.
            fd_ = fd;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(fd);
}

play_lock::~play_lock()
{
    if (fd_ >= 0)
        close(fd_);
}

bool game_in_play(int id)
{
    // The lock file is first created by play_lock, so without one the game has never been played.
    const int fd = open(lock_path(id).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared lock is refused only while a player holds the exclusive one, so several probes do
    // not mistake each other for players. A probe can make a play_lock attempt fail for a moment,
    // which its retries absorb.
    const bool taken = flock(fd, LOCK_SH | LOCK_NB) != 0;
    close(fd);
    return taken;
}
