#pragma once
// What the server keeps in its scratch folder: the accounts, and the games with their
// owners. Several connections, each in a process of its own, share the folder.

#include <string>
#include <vector>

#include "zandrel_client.h"

void store_init(const std::string &scratch);

// An authresult: AUTH_SUCCESS_NEW for a known user with that password.
int check_login(const std::string &user, const std::string &password);
// Adds an account; AUTH_SUCCESS_NEW, or AUTH_FAILED_BAD_PASSWORD when the name is taken or
// not made of letters, digits and '_'.
int register_account(const std::string &user, const std::string &password,
                     const std::string &email);
// Replaces a field of an existing account; false when it cannot be written.
bool set_account_password(const std::string &user, const std::string &password);
bool set_account_email(const std::string &user, const std::string &email);

struct stored_game {
    int id;
    std::string owner;
};

// Creates an empty game file: its descriptor (read and write) and id, or -1.
int create_game_file(int &id);
// Lists the game created in file id as owner's; false when it cannot be written.
bool keep_game(int id, const std::string &owner);
// Removes the file of a game that could not be created.
void discard_game_file(int id);
// Opens the file of game id, for writing when playing; -1 when there is none.
int open_game_file(int id, bool for_play);
std::vector<stored_game> stored_games();
// The owner of game id, empty when there is none.
std::string game_owner(int id);

// One connection plays a game at a time: holds the game's play lock for its life, waiting a
// little for a connection that is leaving it.
class play_lock {
public:
    explicit play_lock(int id);
    ~play_lock();
    play_lock(const play_lock &) = delete;
    play_lock &operator=(const play_lock &) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
// Whether some connection plays game id now.
bool game_in_play(int id);
