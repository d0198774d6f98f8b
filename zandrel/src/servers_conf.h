#pragma once
// The server list "servers.conf": one line per server with its host, port, user name and
// password, the password sealed under the user's own key.

#include <string>
#include <string_view>
#include <vector>

#include "server_secret.h"

struct server_info {
    std::string hostname;
    std::string username;
    std::string password;
    int port; // 0: the default port
};

// The list from the file in the configuration folder; empty when there is none, and after
// "warning: servers.conf is corrupted" when it cannot be read whole.
std::vector<server_info> read_server_list();
// Rewrites the file from the list; nothing happens when the folder is unknown or the file
// cannot be written (the old one then stays as it was).
void write_server_list(const std::vector<server_info> &servers);

// The file's content and back; key is null when no key could be had, and passwords are then
// kept in the plain base64 form.
std::string format_server_list(const std::vector<server_info> &servers, const secret_key *key);
std::vector<server_info> parse_server_list(std::string_view content, const secret_key *key);

std::string base64_encode(std::string_view bytes);
// Decodes groups of four characters into three bytes each; characters outside the alphabet
// count as zero bits and padding shortens the last group.
std::string base64_decode(std::string_view text);
