// The quest text file: loading the common and the role's message tables from "quest.dat",
// finding a message and delivering its lines, and the quest's species and artifact. The
// escapes inside the lines are expanded by quest_escapes.
#include "quest_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checkpoint.h"
#include "dlb.h"
#include "gamestate.h"
#include "makemon.h"
#include "messages.h"
#include "quest_escapes.h"
#include "quest_index.h"
#include "role.h"

namespace {

constexpr const char quest_file_name[] = "quest.dat";

namespace qi = quest_index;

// The open file and the two tables of the current game; loaded once per game, unchanged while
// it runs, and emptied with the game's dynamic data.
struct quest_text_state {
    unique_dlb msg_file;
    int32_t file_size = 0;
    std::vector<qi::message_record> common, chrole;
};
quest_text_state qt_state;

// The tables last read from the archive, for the role of that file code. The archive does not
// change while it is open, and a game is freed and loaded again at every turn boundary: the
// tables are read from it once.
struct kept_tables {
    uint32_t generation = 0;  // dlb_member_generation of the file read; 0: nothing kept
    std::string filecode;
    int32_t file_size = 0;
    std::vector<qi::message_record> common, chrole;
};
kept_tables kept;

bool kept_tables_fit(uint32_t generation)
{
    return generation && kept.generation == generation && urole.filecode &&
           kept.filecode == urole.filecode;
}

// Reads at pos through the open file; the number of bytes read.
size_t read_at(int32_t pos, char *buf, size_t want)
{
    if (dlb_fseek(qt_state.msg_file.get(), pos, SEEK_SET) != 0)
        return 0;
    return static_cast<size_t>(dlb_fread(buf, 1, static_cast<int>(want), qt_state.msg_file.get()));
}

// A short read is fatal, as the file is the game's own.
void check_read(const qi::result &r)
{
    if (r.what == qi::status::short_read)
        panic("PREMATURE EOF ON QUEST TEXT FILE! Expected %d bytes, got %d",
              static_cast<int>(r.expected), static_cast<int>(r.got));
}

// The table of a matching class; a damaged one leaves the list missing (false).
bool construct_qtlist(int32_t hdr_offset, std::vector<qi::message_record> &list)
{
    qi::result r = qi::read_table(read_at, qt_state.file_size, hdr_offset, list);
    check_read(r);
    return r.what == qi::status::ok;
}

int32_t file_length()
{
    if (dlb_fseek(qt_state.msg_file.get(), 0, SEEK_END) != 0)
        return 0;
    return std::max(dlb_ftell(qt_state.msg_file.get()), int32_t{0});
}

const qi::message_record *find_message(const std::vector<qi::message_record> &list, int msgnum)
{
    for (const qi::message_record &r : list) {
        if (r.msgnum <= 0)
            break;
        if (r.msgnum == msgnum)
            return &r;
    }
    return nullptr;
}

// Reads the next stored line of the message (at most max_line bytes and its newline) and adds
// its stored length to *read; null at the end of the file.
const char *next_line(int32_t *read)
{
    char line[quest_format::max_line + 2];
    if (!dlb_fgets(line, sizeof line, qt_state.msg_file.get()))
        return nullptr;
    *read += static_cast<int32_t>(std::strlen(line));
    return convert_line(line);
}

void deliver_by_lines(const qi::message_record &msg)
{
    int32_t read = 0;
    while (read < msg.size) {
        const char *line = next_line(&read);
        if (!line)
            break;
        pline(msgc_npcvoice, "%s", line);
    }
}

// Blank lines end paragraphs; a line that begins with a blank starts a line of its own, any
// other continues the paragraph after a blank.
void deliver_by_window(const qi::message_record &msg)
{
    std::string text;
    bool paragraph_ended = true;
    int32_t read = 0;
    while (read < msg.size) {
        const char *line = next_line(&read);
        if (!line)
            break;
        if (!*line) {
            if (!paragraph_ended)
                text += "\n \n";
            paragraph_ended = true;
            continue;
        }
        if (!paragraph_ended)
            text += line[0] == ' ' ? "\n" : " ";
        text += line;
        paragraph_ended = false;
    }
    windowprocs.win_display_buffer(text.c_str(), true);
}

void deliver(const std::vector<qi::message_record> &list, int msgnum, const char *pager)
{
    const qi::message_record *msg = find_message(list, msgnum);
    if (!msg) {
        impossible("%s: message %d not found.", pager, msgnum);
        return;
    }
    if (dlb_fseek(qt_state.msg_file.get(), msg->offset, SEEK_SET) != 0)
        return;
    if (msg->delivery == quest_format::delivery_lines)
        deliver_by_lines(*msg);
    else if (program_state.followmode != FM_REPLAY)
        deliver_by_window(*msg);
}

// The species of the quest enemy kind: the role's own species 4 times in 5 when it has one,
// else one of its class.
const permonst *quest_enemy(const d_level *dlev, int16_t species, char mclass, rng stream)
{
    if (species != NON_PM && rn2_on_rng(5, stream))
        return &mons[species];
    return mkclass(dlev, mclass, 0, stream);
}

}  // namespace

void load_qtlist()
{
    unload_qtlist();
    qt_state.msg_file.reset(dlb_fopen(quest_file_name, "rb"));
    if (!qt_state.msg_file)
        panic("CANNOT OPEN QUEST TEXT FILE %s.", quest_file_name);
    const uint32_t generation = dlb_member_generation(qt_state.msg_file.get());
    if (kept_tables_fit(generation)) {
        qt_state.file_size = kept.file_size;
        qt_state.common = kept.common;
        qt_state.chrole = kept.chrole;
        return;
    }
    qt_state.file_size = file_length();
    std::vector<qi::text_class> classes;
    qi::result r = qi::read_classes(read_at, classes);
    check_read(r);
    bool have_common = false, have_role = false;
    for (const qi::text_class &c : classes) {
        if (qi::is_common_class(c))
            have_common = construct_qtlist(c.table, qt_state.common);
        else if (urole.filecode && qi::is_role_class(c, urole.filecode))
            have_role = construct_qtlist(c.table, qt_state.chrole);
    }
    if (!have_common || !have_role) {
        impossible("load_qtlist: cannot load quest text.");
        return;
    }
    if (generation)
        kept = {generation, urole.filecode, qt_state.file_size, qt_state.common, qt_state.chrole};
}

void unload_qtlist()
{
    qt_state = quest_text_state{};
}

void com_pager(int msgnum)
{
    deliver(qt_state.common, msgnum, "com_pager");
}

void qt_pager(int msgnum)
{
    deliver(qt_state.chrole, msgnum, "qt_pager");
}

int quest_info(int typ)
{
    switch (typ) {
    case 0: return urole.questarti;
    case MsLeader:
    case MsNemesis:
    case MsGuardian:
        // Before a role is chosen there is no quest, and no species is the leader's.
        if (!urole.name.m)
            return NON_PM;
        return typ == MsLeader ? urole.ldrnum : typ == MsNemesis ? urole.neminum : urole.guardnum;
    default:
        impossible("quest_info(%d)", typ);
        return 0;
    }
}

bool is_quest_artifact(const obj *otmp)
{
    return otmp->oartifact && otmp->oartifact == urole.questarti;
}

const permonst *qt_montype(const d_level *dlev, enum rng stream)
{
    if (rn2_on_rng(5, stream))
        return quest_enemy(dlev, urole.enemy1num, urole.enemy1sym, stream);
    return quest_enemy(dlev, urole.enemy2num, urole.enemy2sym, stream);
}
