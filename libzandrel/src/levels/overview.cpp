// The dungeon overview: every level made so far, grouped by dungeon, with the features the
// hero has seen there, and the player's own names for levels. The full tree listing lives
// in overview_dungeon.cpp.

#include "overview.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "cmd.h"
#include "display.h"
#include "drawing.h"
#include "dungeon.h"
#include "gamestate.h"
#include "golevel.h"
#include "level_types.h"
#include "menulist.h"
#include "messagechannel.h"
#include "messages.h"
#include "obj_types.h"
#include "prompts.h"
#include "role.h"
#include "terrain.h"
#include "zandrel_types.h"

namespace {

// What the hero has seen on one level.
struct overview_info {
    // A count of 0 leaves the feature out of the text. An altar in a temple adds to both temples
    // and altars, while a high altar is counted apart from both.
    int fountains, magic_chests, sinks, benches, thrones, trees, temples, altars, high_altars;
    // Each flag is set by at least one ordinary altar seen, and together they choose the gods
    // named after the altar or temple count.
    bool lawful_altar, neutral_altar, chaotic_altar, unaligned_altar;
    int shopcount;
    int shoptype;  // kind offset of the only shop seen, -1 with more than one
    bool branch, portal;
    d_level branch_dst, portal_dst;
    // True when the destination level has been made. Only then is the dungeon it leads to named.
    bool branch_dst_known, portal_dst_known;
};

// clang-format off
constexpr const char *shopnames[] = {
    "a general store", "an armor shop", "a scroll shop", "a potion shop", "a weapon shop",
    "a delicatessen", "a jewelry store", "a wand shop", "a hardware shop", "a bookstore",
    "a lighting shop",
};
// clang-format on
static_assert(std::size(shopnames) == max_room_type - RTYPE_SHOP + 1);

constexpr unsigned altar_sanctum_bit = 16;
constexpr int first_room_number = 3;  // roomno values below this name no room
constexpr const char *feature_indent = "      ";

bool level_made(const d_level &lev)
{
    // The dungeon number is checked first because the ledger lookup is only meaningful for a real
    // dungeon. A null slot is a level not made yet.
    return lev.dnum >= 0 && lev.dnum < n_dgns && levels[ledger_no(&lev)] != nullptr;
}

// Level numbers of the quest and of Vive Vivudi count from their own first level.
int depth_base(const d_level &lev)
{
    if (In_quest(&lev) || in_dungeon_of(&lev, &gamestate.topology.d_knox_level))
        return 1;
    // Callers add dlevel - 1 to this base: a dungeon starting at depth 5 shows its third level as
    // 5 + 3 - 1 = 7.
    return gamestate.dungeons[lev.dnum].depth_start;
}

const mkroom *room_at(const struct level *lev, const rm &square)
{
    if (square.roomno < first_room_number)
        return nullptr;
    return &lev->rooms[square.roomno - first_room_number];
}

// Called for every seen floor square of a room, so the counted flags make each shop count once.
void count_shop(overview_info &oi, const mkroom *room, std::vector<bool> &counted,
                unsigned roomno)
{
    // The upper limit on rtype also keeps the later index into shopnames within the table.
    if (!room || room->rtype < RTYPE_SHOP || room->rtype > max_room_type || counted[roomno])
        return;
    counted[roomno] = true;
    // Must run before the increment: the first shop stores its kind and any further one resets it
    // to -1.
    oi.shoptype = oi.shopcount == 0 ? room->rtype - RTYPE_SHOP : -1;
    oi.shopcount++;
}

void count_altar(overview_info &oi, const struct level *lev, const rm &square)
{
    if (square.flags & altar_sanctum_bit) {
        oi.high_altars++;
        // Returning here keeps a high altar out of the temple count and out of the list of gods.
        return;
    }
    oi.altars++;
    // The bits are tested from the highest down, and the first one set decides. No bit set means
    // an unaligned altar.
    if (square.flags & 4)
        oi.lawful_altar = true;
    else if (square.flags & 2)
        oi.neutral_altar = true;
    else if (square.flags & 1)
        oi.chaotic_altar = true;
    else
        oi.unaligned_altar = true;
    const mkroom *room = room_at(lev, square);
    if (room && room->rtype == RTYPE_TEMPLE)
        oi.temples++;
}

void note_branch_stairs(overview_info &oi, const struct level *lev, int x, int y)
{
    const stairway &sstairs = lev->sstairs;
    // Only branch stairs that leave this dungeon are noted; the ordinary stairs fail the position
    // test.
    if (sstairs.sx != x || sstairs.sy != y || sstairs.tolev.dnum == lev->z.dnum)
        return;
    oi.branch = true;
    oi.branch_dst = sstairs.tolev;
    oi.branch_dst_known = level_made(sstairs.tolev);
}

void overview_scan(const struct level *lev, overview_info &oi)
{
    // Starts from zero, so a reused structure carries nothing over from an earlier level.
    oi = overview_info{};
    // Indexed by roomno, which must therefore stay below 64.
    std::vector<bool> shop_counted(64);
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++) {
            const rm &square = lev->locations[x][y];
            // A square the hero has never seen must not add to the listing.
            if (!square.seenv)
                continue;
            // The remembered background decides what is counted, not the terrain as it stands now,
            // so the listing follows what the hero knows.
            switch (square.mem_bg) {
            case S_room: count_shop(oi, room_at(lev, square), shop_counted, square.roomno); break;
            case S_tree: oi.trees++; break;
            case S_upstair: case S_dnstair: case S_upladder: case S_dnladder: case S_upsstair:
            case S_dnsstair: note_branch_stairs(oi, lev, x, y); break;
            case S_altar: count_altar(oi, lev, square); break;
            case S_bench: oi.benches++; break;
            case S_throne: oi.thrones++; break;
            case S_sink: oi.sinks++; break;
            case S_fountain: oi.fountains++; break;
            case S_magic_chest: oi.magic_chests++; break;
            default: break;
            }
        }
    for (const trap *t = lev->lev_traps; t; t = t->ntrap)
        if (t->ttyp == magic_portal_trap && t->tseen) {
            oi.portal = true;
            oi.portal_dst = t->dst;
            oi.portal_dst_known = level_made(t->dst);
        }
}

// The current level and any named level qualify even without features. Branches, portals, benches
// and high altars do not count here; feature_text deals with levels that have only some of those.
bool overview_is_interesting(const struct level *lev, const overview_info &oi)
{
    return on_level(&lev->z, &u.uz) || lev->levname[0] || oi.fountains || oi.magic_chests ||
           oi.sinks || oi.thrones || oi.trees || oi.temples || oi.altars || oi.shopcount;
}

// ---- The feature line

class feature_line {
public:
    void add(const std::string &item)
    {
        // The first item brings the indent, so an empty text also means that nothing was added.
        text_ += text_.empty() ? feature_indent : ", ";
        text_ += item;
    }
    // "some fountains", "a sink", "an altar".
    void add_count(int count, const char *name)
    {
        if (count)
            add(std::string(seen_string(static_cast<xchar>(count), name)) + " " + name +
                (count > 1 ? "s" : ""));
    }
    // Joins the tail to the last item without a comma, as the gods follow their altar or temple.
    void add_to(std::string tail) { text_ += tail; }
    const std::string &text() const { return text_; }

private:
    std::string text_;
};

// A god's name from the pantheon, without the mark of a goddess.
const char *god_name(const char *name)
{
    if (!name)
        return "";
    return name[0] == '_' ? name + 1 : name;
}

// "to A", "to A and B", "to A, B, and C".
std::string overview_print_gods(const overview_info &oi)
{
    std::vector<const char *> names;
    if (oi.lawful_altar)
        names.push_back(god_name(urole.lgod));
    if (oi.neutral_altar)
        names.push_back(god_name(urole.ngod));
    if (oi.chaotic_altar)
        names.push_back(god_name(urole.cgod));
    if (oi.unaligned_altar)
        names.push_back("Moloch");
    std::string text = " to ";
    // With three names the first is followed by a comma, the second by a comma and "and", and the
    // third ends the loop. With two, the first gets only "and". Callers come here only after an
    // ordinary altar was counted, so there is at least one name.
    for (size_t i = 0; i < names.size(); i++) {
        text += names[i];
        if (i + 1 == names.size())
            break;
        if (names.size() > 2)
            text += ",";
        if (i + 2 == names.size())
            text += " and";
        text += " ";
    }
    return text;
}

void add_shops(feature_line &line, const overview_info &oi)
{
    // The kind is valid only for a single shop, so the -1 stored for several never reaches the
    // table. The names there carry their own article.
    if (oi.shopcount == 1)
        line.add(shopnames[oi.shoptype]);
    else
        line.add_count(oi.shopcount, "shop");
}

void add_altars(feature_line &line, const overview_info &oi)
{
    // Temples are named only if every ordinary altar belongs to one. Two altars with one in a
    // temple read "some altars", and both gods are still listed.
    if (oi.temples && oi.temples == oi.altars)
        line.add_count(oi.temples, "temple");
    else if (oi.altars)
        line.add_count(oi.altars, "altar");
    else
        return;
    line.add_to(overview_print_gods(oi));
}

std::string feature_text(const struct level *lev, const overview_info &oi)
{
    feature_line line;
    if (overview_is_interesting(lev, oi)) {
        if (oi.shopcount)
            add_shops(line, oi);
        line.add_count(oi.high_altars, "high altar");
        add_altars(line, oi);
        line.add_count(oi.magic_chests, "magic chest");
        line.add_count(oi.fountains, "fountain");
        line.add_count(oi.sinks, "sink");
        line.add_count(oi.benches, "bench");
        line.add_count(oi.thrones, "throne");
        line.add_count(oi.trees, "tree");
    } else if (oi.branch || oi.portal || oi.benches) {
        line.add_count(oi.high_altars, "high altar");
        line.add_count(oi.benches, "bench");
    }
    return line.text();
}

const char *dungeon_name(const d_level &lev) { return gamestate.dungeons[lev.dnum].dname; }

void overview_print_info(zd_menulist *menu, const struct level *lev, const overview_info &oi)
{
    std::string features = feature_text(lev, oi);
    if (!features.empty())
        add_menu_txt(menu, features.c_str(), MI_TEXT);
    // A portal hides the branch stairs, so a level shows at most one of the two lines. A
    // destination that has not been made gets a wording that does not reveal where it leads.
    if (oi.portal)
        add_menu_txt(menu,
                     oi.portal_dst_known
                         ? msgprintf("%sportal to %s", feature_indent, dungeon_name(oi.portal_dst))
                         : msgcat(feature_indent, "a magic portal"),
                     MI_TEXT);
    else if (oi.branch)
        add_menu_txt(menu,
                     oi.branch_dst_known
                         ? msgprintf("%sstairs to %s", feature_indent, dungeon_name(oi.branch_dst))
                         : msgcat(feature_indent, "a long staircase"),
                     MI_TEXT);
}

// The heading of a dungeon: its name, with the range of levels reached when there is one.
void overview_print_dun(zd_menulist *menu, const struct level *lev)
{
    const dungeon &dgn = gamestate.dungeons[lev->z.dnum];
    int s = depth_base(lev->z);
    // Where the deepest level reached is the entry level there is no range to show, and the
    // endgame never shows one.
    if (dgn.entry_lev == dgn.dunlev_ureached || In_endgame(&lev->z)) {
        add_menu_txt(menu, msgprintf("%s:", dgn.dname), MI_HEADING);
        return;
    }
    // A dungeon can be explored upwards from its entry, so the ends are put in order when printed.
    // With a base of 6, entry 4 and reached 1 become 9 and 6, shown as levels 6 to 9.
    int entry = s + dgn.entry_lev - 1, reached = s + dgn.dunlev_ureached - 1;
    add_menu_txt(menu,
                 msgprintf("%s: levels %d to %d", dgn.dname, std::min(entry, reached),
                           std::max(entry, reached)),
                 MI_HEADING);
}

// Shows the remembered map of lev until a key is pressed.
void view_level(struct level *lev)
{
    // The display buffer is filled from the level's memory before anything is flushed, so the hero
    // sees only what is remembered there.
    for (int y = 0; y < map_rows; y++)
        for (int x = 0; x < map_cols; x++)
            dbuf_set_memory(lev, x, y);
    bool astral = on_level(&lev->z, &gamestate.topology.d_astral_level);
    pline(msgc_controlhelp, "Now viewing %s%s.  Press any key to return.", astral ? "the " : "",
          overview_print_lev(lev));
    notify_levelchange(&lev->z);
    flush_screen_nopos();
    windowprocs.win_pause(P_MAP);
    notify_levelchange(nullptr);
    // The buffer still holds the other level, so the screen has to be drawn afresh on the way
    // back.
    doredraw();
}

}  // namespace

const char *seen_string(xchar x, const char *obj)
{
    // The test for an empty name is needed because strchr also finds the closing zero, which would
    // turn an empty name into "an".
    if (x == 1)
        return obj[0] && std::strchr("aeiouAEIOU", obj[0]) ? "an" : "a";
    // Two and three are "some", four and more are "many". Zero would also give "some", so
    // add_count leaves zero out beforehand.
    return x <= 3 ? "some" : "many";
}

const char *br_string(int type)
{
    switch (type) {
    case BRANCH_STAIR: return "stair";
    case BRANCH_CONNECTION: return "connection";
    case BRANCH_ONE_WAY: return "one way stair";
    case BRANCH_PORTAL: return "portal";
    default: return " (unknown)";
    }
}

const char *overview_print_lev(const struct level *lev)
{
    int s = depth_base(lev->z);
    const char *label;
    if (In_endgame(&lev->z))
        label = on_level(&lev->z, &gamestate.topology.d_astral_level)
                    ? "Astral Plane"
                    : msgprintf("Plane %i", 1 - (s + lev->z.dlevel));
    else
        label = msgprintf("Level %d", s + lev->z.dlevel - 1);
    if (lev->levname[0])
        label = msgprintf("%s (%s)", label, lev->levname);
    // Added after the given name, so the marker always ends the label.
    if (on_level(&lev->z, &u.uz))
        label = msgcat(label, program_state.gameover ? " <- You were here" : " <- You are here");
    return label;
}

// Lists the made levels in ledger order and shows the remembered map of the one picked. Each level
// is scanned afresh every time, so the listing keeps no state of its own between calls.
int dooverview(const zd_cmd_arg *)
{
    zd_menulist menu;
    init_menulist(&menu);
    if (!program_state.gameover) {
        add_menu_txt(&menu, "Select a level to view it", MI_TEXT);
        add_menu_txt(&menu, "", MI_TEXT);
    }
    int shown_dnum = -1;
    for (int i = 1; i <= maxledgerno(); i++) {
        const struct level *lev = levels[i];
        if (!lev)
            continue;
        overview_info oi;
        overview_scan(lev, oi);
        // A heading is printed whenever the dungeon number changes, which relies on the levels of
        // one dungeon having neighbouring ledger numbers.
        if (lev->z.dnum != shown_dnum) {
            if (i != 1)
                add_menu_txt(&menu, "", MI_TEXT);
            overview_print_dun(&menu, lev);
            shown_dnum = lev->z.dnum;
        }
        // The ledger number serves as the item's id and leads straight back to the level after the
        // choice.
        add_menu_item(&menu, i, overview_print_lev(lev), 0, false);
        overview_print_info(&menu, lev, oi);
    }
    const int *results = nullptr;
    int n = display_menu(&menu, "Dungeon overview:", PICK_ONE, PLHINT_ANYWHERE, &results);
    // A cancelled menu has no result to read, so the count is tested before the id, and the id
    // before it is used as an index.
    if (n <= 0 || results[0] < 1 || results[0] >= max_ledgers)
        return 0;
    struct level *chosen = levels[results[0]];
    // Picking the level the hero stands on does nothing, as it is already on the screen.
    if (chosen && !on_level(&chosen->z, &u.uz))
        view_level(chosen);
    return 0;
}

int donamelevel(const zd_cmd_arg *arg)
{
    const char *prompt = level->levname[0]
                             ? msgprintf("Replace previous name \"%s\" with?", level->levname)
                             : "What do you want to call this dungeon level?";
    const char *answer = getarglin(arg, prompt);
    // Escape keeps the old name. An empty answer goes through and clears it, since an empty
    // levname means unnamed.
    if (answer[0] == '\033')
        return 0;
    // A name too long for the buffer is cut to fit. The "%s" format keeps percent signs typed by
    // the player as plain text.
    std::snprintf(level->levname, sizeof level->levname, "%s", answer);
    return 0;
}
