// The extended-command prompt: typed with completion of command names, or chosen from menus
// of the names' next letters, and the "extcommand" command that looks the answer up.
#include "getline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ascii.h"
#include "dialog.h"
#include "keymap.h"
#include "menu.h"
#include "menulist.h"
#include "options.h"

namespace {

// Turns what the user types or picks into an engine command. doextcmd gathers parallel lists of
// names and descriptions and passes them to curses_get_ext_cmd, which runs either the line editor
// with ext_cmd_getlin_hook or the letter menus of extcmd_via_menu. Both routes answer with text
// through the callback, and doextcmd looks that text up, since the editor may return something
// that is no command.
constexpr size_t max_prefix = 127;
constexpr int merge_threshold = 18; // from this many choices, rows sharing a key are merged
constexpr int caption_padding = 15;

bool starts_with_caseblind(const char *name, const std::string &text)
{
    // The end of the name is tested first, so a text longer than the name fails there. An empty
    // text matches every name.
    for (size_t i = 0; i < text.size(); i++)
        if (!name[i] || ascii_tolower(static_cast<unsigned char>(name[i])) !=
                            ascii_tolower(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool starts_with(const char *name, const std::string &prefix)
{
    return strncmp(name, prefix.c_str(), prefix.size()) == 0;
}

std::string padded(const std::string &text, int width)
{
    std::vector<char> buf(text.size() + static_cast<size_t>(std::max(width, 0)) + 1);
    snprintf(buf.data(), buf.size(), "%-*s", width, text.c_str());
    return buf.data();
}

// The index chosen letter by letter, or -1.
int extcmd_via_menu(const extcmd_hook_args &args)
{
    std::string prefix;
    int descwidth = 0;
    for (;;) {
        int choices = 0, only = -1;
        // Counts the names still possible and remembers the first. descwidth is not reset between
        // rounds, so the padding of the rows does not shrink as the prefix grows.
        for (int i = 0; i < args.listlen; i++)
            if (starts_with(args.namelist[i], prefix)) {
                descwidth = std::max(descwidth, static_cast<int>(strlen(args.desclist[i])));
                if (choices++ == 0)
                    only = i;
            }
        if (choices == 1)
            return only;
        if (choices == 0)
            return -1;
        zd_menulist menu;
        init_menulist(&menu);
        for (const extcmd_menu_row &row : extcmd_menu_rows(args, prefix, descwidth))
            add_menu_item(&menu, static_cast<unsigned char>(row.key), row.caption.c_str(),
                          row.key, 0);
        const std::string title = "Extended Command: " + prefix;
        int chosen = MENU_CANCELLED;
        curses_display_menu(&menu, title.c_str(), PICK_ONE, PLHINT_ANYWHERE, &chosen,
                            curses_menu_callback);
        // A cancel first goes back to the full list; only a cancel with no letter chosen leaves
        // the prompt.
        if (chosen == MENU_CANCELLED) {
            if (prefix.empty())
                return -1;
            prefix.clear();
            continue;
        }
        if (prefix.size() + 1 >= max_prefix)
            return -1;
        // A pick adds a letter, not a whole name: with just "pray" and "pay" to choose from,
        // either row gives the prefix p, and the next menu offers r and a.
        prefix += static_cast<char>(chosen);
    }
}

void show_extcmd_list(const std::vector<const char *> &names, const std::vector<const char *> &descs)
{
    zd_menulist menu;
    init_menulist(&menu);
    for (size_t i = 0; i < names.size(); i++) {
        const std::string row = std::string(" ") + names[i] + "\t- " + descs[i] + ".";
        add_menu_txt(&menu, row.c_str(), MI_TEXT);
    }
    curses_display_menu(&menu, "Extended Commands List", PICK_NONE, PLHINT_ANYWHERE, nullptr,
                        null_menu_callback);
}

} // namespace

bool ext_cmd_getlin_hook(win_getline *state, void *hookarg)
{
    const extcmd_hook_args *args = static_cast<extcmd_hook_args *>(hookarg);
    int match = -1;
    for (int i = 0; i < args->listlen; i++)
        if (starts_with_caseblind(args->namelist[i], state->buf)) {
            // A second match makes the text ambiguous and leaves it as typed, even when it is
            // already the full name of one of them.
            if (match >= 0)
                return false;
            match = i;
        }
    if (match < 0)
        return false;
    // pos is left alone, so the cursor stays behind the typed part: PR with pos 2 becomes "pray"
    // with pos 2, in the name's own case.
    state->buf = args->namelist[match];
    return true;
}

std::vector<extcmd_menu_row> extcmd_menu_rows(const extcmd_hook_args &args,
                                              const std::string &prefix, int descwidth)
{
    std::vector<int> choices;
    for (int i = 0; i < args.listlen; i++)
        if (starts_with(args.namelist[i], prefix))
            choices.push_back(i);
    const bool merge = static_cast<int>(choices.size()) >= merge_threshold;
    std::vector<extcmd_menu_row> rows;
    std::vector<int> merged; // names in the last row
    for (int i : choices) {
        const char *name = args.namelist[i];
        const char key = name[prefix.size()];
        // Only the last row is compared, so names merge when they follow each other among the
        // choices. From 18 choices on, pay, pick and pray in a row share the key p: the second
        // name turns the caption, description included, into "pay or pick", and the third appends
        // " or pray".
        if (merge && !rows.empty() && rows.back().key == key) {
            merged.push_back(i);
            if (merged.size() == 2)
                rows.back().caption = std::string(args.namelist[merged[0]]) + " or " + name;
            else
                rows.back().caption += std::string(" or ") + name;
            continue;
        }
        rows.push_back({key, std::string(name) + " [" + args.desclist[i] + "]"});
        merged.assign(1, i);
    }
    for (extcmd_menu_row &row : rows)
        row.caption = padded(row.caption, descwidth + caption_padding);
    return rows;
}

void curses_get_ext_cmd(const char *const *names, const char *const *descs, int count,
                        void *callbackarg, getlin_callback callback)
{
    extcmd_hook_args args{names, descs, count};
    if (!settings.extmenu) {
        // args lives on this stack frame; the editor finishes before hooked_curses_getlin returns,
        // so the hook can use the pointer throughout.
        hooked_curses_getlin("extended command: (? for help)", callbackarg, callback,
                             ext_cmd_getlin_hook, &args, true);
        return;
    }
    const int chosen = extcmd_via_menu(args);
    callback(chosen >= 0 ? names[chosen] : getline_cancel_text, callbackarg);
}

const zd_cmd_desc *doextcmd(bool include_debug)
{
    std::vector<const char *> names, descs;
    for (const zd_cmd_desc &cmd : engine_commands()) {
        if ((cmd.flags & CMDF_EXT) && (include_debug || !(cmd.flags & CMDF_DEBUG))) {
            names.push_back(cmd.name);
            descs.push_back(cmd.desc);
        }
    }
    // Added to both lists, which must keep the same length because one index serves both.
    names.push_back("?");
    descs.push_back("get this list of extended commands");
    for (;;) {
        std::string answer;
        curses_get_ext_cmd(names.data(), descs.data(), static_cast<int>(names.size()), &answer,
                           [](const char *line, void *arg) {
                               *static_cast<std::string *>(arg) = line;
                           });
        // A prompt the server withdrew is no command either, not an unknown one.
        if (answer.empty() || answer[0] == getline_cancel_text[0] ||
            answer == getline_server_cancel_text)
            return nullptr;
        if (answer == "?") {
            show_extcmd_list(names, descs);
            continue;
        }
        // Any engine command by its full name, extended or not; never a client command.
        const zd_cmd_desc *cmd = find_command(answer);
        if (cmd && !(cmd->flags & cmdf_client))
            return cmd;
        // An unknown text ends the prompt after the notice; the caller gets null just as for a
        // cancel.
        const std::string notice = answer + ": unknown extended command.";
        curses_msgwin(notice.c_str(), krc_notification);
        return nullptr;
    }
}
