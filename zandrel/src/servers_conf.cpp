// Reading and writing the server list. A protected password field is marked by a leading '!',
// which base64 never produces; a field without it is an old plain one, read as base64 and
// protected the next time the list is written.
#include "servers_conf.h"

#include "dialog.h"
#include "gamedirs.h"
#include "keyreq.h"
#include "plat.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Turns the server list into text and back, one server a line: host name, port, user name and
// password, separated by tabs. The user name and password are base64, and the password is sealed
// first when there is a key. read_server_list and write_server_list find the files and the key,
// then leave the text to parse_server_list and format_server_list, which touch no files.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t field_limit = 255;
constexpr char protected_mark = '!';

// '=' and characters outside the alphabet count as 0; base64_decode works out the padding by
// itself.
int base64_value(char c)
{
    for (int i = 0; i < 64; i++)
        if (alphabet[i] == c)
            return i;
    return 0;
}

// A decoded text field ends at its first zero byte, as padding leaves some.
std::string decoded_text(std::string_view field)
{
    std::string text = base64_decode(field);
    return text.substr(0, text.find('\0'));
}

std::string password_field(const std::string &password, const secret_key *key)
{
    if (key) {
        std::string sealed = seal_secret(*key, password);
        // Not cut to field_limit: the tag stands at the end, and without it the password could not
        // be opened.
        if (!sealed.empty())
            return protected_mark + base64_encode(sealed);
    }
    return base64_encode(password).substr(0, field_limit);
}

bool read_password(std::string_view field, const secret_key *key, std::string &password)
{
    if (field.empty() || field[0] != protected_mark) {
        password = decoded_text(field.substr(0, field_limit));
        return true;
    }
    // False when the mark is there but the key is missing or does not fit; password then keeps its
    // old value.
    return key && open_secret(*key, base64_decode(field.substr(1)), password);
}

// Runs of blanks and tabs count as one separator, so no returned field is empty. The views point
// into line and live no longer than its text.
std::vector<std::string_view> split_fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos)
            break;
        size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos)
            end = line.size();
        fields.push_back(line.substr(start, end - start));
        pos = end;
    }
    return fields;
}

bool list_paths(std::string &list, std::string &key)
{
    std::string folder;
    if (!get_gamedir(CONFIG_DIR, folder))
        return false;
    // The names are joined on directly, so the folder's path has to end in a separator.
    list = folder + "servers.conf";
    key = folder + "servers.key";
    return true;
}

} // namespace

std::string base64_encode(std::string_view bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Without the cast a byte of 0x80 or more could be sign-extended and spill into the other
        // bits.
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<uint8_t>(bytes[i + 2]);
        // Three bytes become four 6-bit digits, with '=' for those that have no byte behind them:
        // "Hi" is 0x486900, digits 18, 6 and 36, giving "SGk=".
        text += alphabet[group >> 18 & 63];
        text += alphabet[group >> 12 & 63];
        text += i + 1 < bytes.size() ? alphabet[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
    }
    return text;
}

std::string base64_decode(std::string_view text)
{
    std::string bytes;
    // An incomplete last group is dropped. A field cut at 255 characters thus decodes as 252, or
    // 189 bytes.
    for (size_t i = 0; i + 4 <= text.size(); i += 4) {
        uint32_t group = 0;
        for (size_t j = 0; j < 4; j++)
            group = group << 6 | static_cast<uint32_t>(base64_value(text[i + j]));
        // One '=' leaves two bytes of the group and two leave one, so "SGk=" gives back "Hi".
        size_t kept = text[i + 2] == '=' ? 1 : text[i + 3] == '=' ? 2 : 3;
        for (size_t j = 0; j < kept; j++)
            bytes += static_cast<char>(group >> (16 - 8 * j) & 0xff);
    }
    return bytes;
}

std::string format_server_list(const std::vector<server_info> &servers, const secret_key *key)
{
    std::string content;
    for (const server_info &server : servers) {
        char port[16];
        snprintf(port, sizeof port, "%d", server.port);
        content += server.hostname.substr(0, field_limit) + '\t' + port + '\t' +
                   base64_encode(server.username).substr(0, field_limit) + '\t' +
                   password_field(server.password, key) + '\n';
    }
    return content;
}

std::vector<server_info> parse_server_list(std::string_view content, const secret_key *key)
{
    std::vector<server_info> servers;
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = content.size();
        std::vector<std::string_view> fields = split_fields(content.substr(pos, end - pos));
        // Skips the whole run of line ends, which covers both CR LF and blank lines.
        pos = content.find_first_not_of("\r\n", end);
        if (pos == std::string_view::npos)
            pos = content.size();
        int port = 0;
        // A line with too few fields or no number for a port is passed over, and the rest of the
        // list is still read.
        if (fields.size() < 4 ||
            std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), port).ec !=
                std::errc())
            continue;
        server_info server{.hostname = std::string(fields[0].substr(0, field_limit)),
                           .username = decoded_text(fields[2].substr(0, field_limit)),
                           .password = {},
                           .port = port};
        // A password sealed under another key is lost; the server then asks for it again.
        read_password(fields[3], key, server.password);
        servers.push_back(std::move(server));
    }
    return servers;
}

std::vector<server_info> read_server_list()
{
    std::string path, key_path;
    if (!list_paths(path, key_path))
        return {};
    // A list that cannot be opened, as before the first one is written, reads as empty without a
    // message.
    unique_fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return {};
    std::string content;
    char chunk[4096];
    ssize_t got;
    while ((got = plat_read_some(fd.get(), chunk, sizeof chunk)) > 0)
        content.append(chunk, static_cast<size_t>(got));
    // A read error discards what was read so far instead of returning part of the list.
    if (got < 0) {
        curses_msgwin("warning: servers.conf is corrupted", krc_notification);
        return {};
    }
    secret_key key;
    // Makes the key file when there is none, so even reading the list can create it. Without a key
    // null is passed on, and the contents of key are not used.
    const bool have_key = load_secret_key(key_path, key);
    return parse_server_list(content, have_key ? &key : nullptr);
}

void write_server_list(const std::vector<server_info> &servers)
{
    std::string path, key_path;
    if (!list_paths(path, key_path))
        return;
    secret_key key;
    const bool have_key = load_secret_key(key_path, key);
    // The whole list is written each time, so servers must hold every entry that is to be kept.
    plat_rewrite_file(path.c_str(), format_server_list(servers, have_key ? &key : nullptr), 0600);
}
