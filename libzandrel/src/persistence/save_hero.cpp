// The saved switches (flags) and the hero record, field by field in their fixed order. Both
// records are cleared before they are read back; owned texts are read with checked lengths.

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

#include "gamestate.h"
#include "level.h"
#include "role.h"
#include "save.h"
#include "save_hero.h"

namespace {

// Both spare areas go through write_zeros and skip_bytes, whose buffers hold hero_reserved_bytes,
// so this count must not exceed that one: 109 against 493.
constexpr int flags_reserved_bytes = 109;
// The hero record's spare area opens with the message memories: the last noise heard (turn
// 32, distant 8), the turns of the last low hit point warning and of the last reminder to
// pay (32 each), and the deserted shops (5 bytes). A record written before they were kept
// holds zeros there, which read as nothing said yet.
constexpr int message_memory_bytes = 4 + 1 + 4 + 4 + 5;
// The message memories take their 18 bytes out of the 511, which leaves 493 spare, so every field
// behind this area keeps its place in the record. A new field stored here must be deducted in the
// same way.
constexpr int hero_reserved_bytes = 511 - message_memory_bytes;
constexpr int32_t max_saved_text = 4096;
// What save_autopickup_rules writes for one rule: the pattern, a 16-bit class and two single
// bytes, 44 in all. It must change together with that function, because the rule count is checked
// against it when read.
constexpr int autopickup_rule_bytes = 40 + 2 + 1 + 1;

// Gives access to the storage of a one-byte field whatever its type, so that signed, boolean and
// enumerated fields can share one table. The assertion stops the build if a listed field changes
// size, which would otherwise shift everything saved after it.
template <typename T>
uint8_t *byte_of(T &field)
{
    static_assert(sizeof(T) == 1);
    return reinterpret_cast<uint8_t *>(&field);
}

// The four-byte counterpart of byte_of. The bits are taken as they stand, so a negative field is
// saved as its unsigned pattern and comes back negative.
template <typename T>
uint32_t *word_of(T &field)
{
    static_assert(sizeof(T) == 4);
    return reinterpret_cast<uint32_t *>(&field);
}

// Minus the turn counter: what the hero's countdowns are encoded against.
int32_t countdown_rel() { return -int32_t(moves); }

// ---- Owned texts: a length, then that many bytes

void save_text(memfile *mf, const char *text)
{
    // A null text and an empty one both become length 0, and rest_text answers length 0 with null,
    // so an empty text comes back as null.
    int32_t length = text ? int32_t(std::strlen(text)) : 0;
    mwrite32(mf, length);
    mwrite(mf, text, size_t(length));
}

// Returns a buffer from calloc that the caller owns and must release with std::free, or null for
// length 0.
char *rest_text(memfile *mf, const char *what)
{
    int32_t length = mread_count(mf, max_saved_text, 1, what);
    if (!length)
        return nullptr;
    // The extra byte is never read into, so its zero from calloc terminates the text; the record
    // itself stores no terminator.
    auto *text = static_cast<char *>(std::calloc(size_t(length) + 1, 1));
    if (!text)
        throw std::bad_alloc();
    mread(mf, text, size_t(length));
    // A zero byte inside the text would make strlen shorter than the stored length, and the next
    // save would write a different record. The buffer has no owner yet, so it is freed before the
    // damage is reported; the code relies on damaged_record not returning, since the pointer is
    // dead by then.
    if (std::memchr(text, '\0', size_t(length))) {
        std::free(text);
        damaged_record(what, length);
    }
    return text;
}

// ---- Flags

std::array<uint32_t *, 10> flag_words(flag &f)
{
    // The order of this table is the order in the file. Saving and reading both walk it, so they
    // cannot drift apart, but moving an entry changes the record's layout. The array size must
    // match the entries: one too few would leave a null pointer at the end for the loops to
    // follow.
    return {word_of(f.djinni_count), word_of(f.ghost_count),    word_of(f.timezone),
            word_of(f.polyinit_mnum), word_of(f.ident),         word_of(f.last_cmd),
            word_of(f.moonphase),     word_of(f.no_of_wizards), word_of(f.pickup_burden),
            word_of(f.recently_broken_otyp)};
}

std::array<uint8_t *, 41> flag_bytes(flag &f)
{
    // As with flag_words, position here is position in the file. Values pass through unchecked, so
    // a field that needs a range is tested in rest_flags once the loop is done, as
    // interaction_mode and occupation are.
    return {byte_of(f.autodig),          byte_of(f.autodigdown),
            byte_of(f.autoquiver),       byte_of(f.autowear_starting_armor),
            byte_of(f.beginner),         byte_of(f.bones_enabled),
            byte_of(f.cblock),           byte_of(f.corridorbranch),
            byte_of(f.debug),            byte_of(f.desync),
            byte_of(f.explore),          byte_of(f.challenge),
            byte_of(f.viridira_enabled), byte_of(f.end_disclose),
            byte_of(f.friday13),         byte_of(f.incomplete),
            byte_of(f.interaction_mode), byte_of(f.interrupted),
            byte_of(f.legacy),           byte_of(f.made_amulet),
            byte_of(f.menu_style),       byte_of(f.mon_generation),
            byte_of(f.mon_moving),       byte_of(f.mon_polycontrol),
            byte_of(f.occupation),       byte_of(f.permablind),
            byte_of(f.permahallu),       byte_of(f.pickup),
            byte_of(f.pickup_thrown),    byte_of(f.prayconfirm),
            byte_of(f.pushweapon),       byte_of(f.rogue_enabled),
            byte_of(f.seduce_enabled),   byte_of(f.servermail),
            byte_of(f.showrace),         byte_of(f.show_uncursed),
            byte_of(f.sortpack),         byte_of(f.sparkle),
            byte_of(f.tombstone),        byte_of(f.travel_interrupt),
            byte_of(f.verbose)};
}

// The argument's str pointer is not written here. Its text goes out later in save_flags as
// last_str_buf, and rest_flags joins the two again.
void save_last_arg(memfile *mf, const zd_cmd_arg &arg)
{
    mwrite32(mf, int32_t(arg.argtype));
    mwrite32(mf, arg.dir);
    mwrite16(mf, arg.pos.x);
    mwrite16(mf, arg.pos.y);
    mwrite8(mf, arg.invlet);
    mwrite8(mf, arg.spelllet);
    mwrite32(mf, arg.limit);
}

void rest_last_arg(memfile *mf, zd_cmd_arg &arg)
{
    arg.argtype = uint32_t(mread32(mf));
    arg.dir = zd_direction(mread32_in(mf, DIR_NONE, DIR_SELF, "last direction"));
    arg.pos.x = mread16(mf);
    arg.pos.y = mread16(mf);
    arg.invlet = char(mread8(mf));
    arg.spelllet = char(mread8(mf));
    arg.limit = mread32(mf);
}

void save_autopickup_rules(memfile *mf, const zd_autopickup_rules *rules)
{
    // No rule set and a set with no rules both write a count of 0, and both come back as a null
    // flags.ap_rules.
    int32_t count = rules ? rules->num_rules : 0;
    mwrite32(mf, count);
    for (int32_t i = 0; i < count; i++) {
        const zd_autopickup_rule &rule = rules->rules[i];
        mwrite(mf, rule.pattern, sizeof rule.pattern);
        mwrite16(mf, int16_t(rule.oclass));
        mwrite8(mf, int8_t(rule.buc));
        mwrite8(mf, int8_t(rule.action));
    }
}

// Stores the rules in flags.ap_rules itself as well as returning them, which is why rest_flags can
// ignore the result. Memory comes from calloc because free_flag_texts releases it with std::free.
zd_autopickup_rules *rest_autopickup_rules(memfile *mf)
{
    int32_t count = mread_count(mf, INT32_MAX, autopickup_rule_bytes, "autopickup rule count");
    if (!count)
        return nullptr;
    auto *rules = static_cast<zd_autopickup_rules *>(std::calloc(1, sizeof(zd_autopickup_rules)));
    if (!rules)
        throw std::bad_alloc();
    flags.ap_rules = rules;  // owned by the flags from here on, so a failed read frees it
    rules->rules = static_cast<zd_autopickup_rule *>(std::calloc(size_t(count), sizeof(zd_autopickup_rule)));
    if (!rules->rules)
        throw std::bad_alloc();
    // Set only once the array exists. If its allocation fails, the set still says 0 rules and has
    // a null array, which free_flag_texts can release.
    rules->num_rules = count;
    for (int32_t i = 0; i < count; i++) {
        zd_autopickup_rule &rule = rules->rules[i];
        mread_text(mf, rule.pattern, sizeof rule.pattern, "autopickup pattern");
        rule.oclass = mread16(mf);
        rule.buc = zd_bucstatus(mread8_in(mf, B_UNKNOWN, B_DONT_CARE, "autopickup curse state"));
        rule.action = autopickup_action(mread8_in(mf, AP_GRAB, AP_LEAVE, "autopickup action"));
    }
    return rules;
}

// ---- Hero record

// Every 32-bit field of the hero record but ustuck and usteed, which follow as identifiers.
std::array<uint32_t *, 49> hero_words(you &h)
{
    // Save and read share this order too. The four countdowns among these fields are picked out by
    // address in is_encoded_word, so they can sit anywhere in the table.
    return {word_of(h.uhp),          word_of(h.uhpmax),         word_of(h.uen),
            word_of(h.uenmax),       word_of(h.ulevel),         word_of(h.umoney0),
            word_of(h.uexp),         word_of(h.urexp),          word_of(h.ulevelmax),
            word_of(h.umonster),     word_of(h.umonnum),        word_of(h.mh),
            word_of(h.mhmax),        word_of(h.mtimedone),      word_of(h.ulycn),
            word_of(h.utrap),        word_of(h.utraptype),      word_of(h.ucramps),
            word_of(h.uhunger),      word_of(h.uhs),            word_of(h.oldcap),
            word_of(h.umconf),       word_of(h.nv_range),       word_of(h.bglyph),
            word_of(h.cglyph),       word_of(h.bc_order),       word_of(h.bc_felt),
            word_of(h.ucreamed),     word_of(h.uswldtim),       word_of(h.udg_cnt),
            word_of(h.next_attr_check), word_of(h.ualign.record), word_of(h.ugangr),
            word_of(h.ugifts),       word_of(h.ublessed),       word_of(h.ublesscnt),
            word_of(h.ucleansed),    word_of(h.uinvault),       word_of(h.ugallop),
            word_of(h.urideturns),   word_of(h.umortality),     word_of(h.ugrave_arise),
            word_of(h.weapon_slots), word_of(h.skills_advanced), word_of(h.initrole),
            word_of(h.initrace),     word_of(h.initgend),       word_of(h.initalign),
            word_of(h.upantheon)};
}

// Compares addresses, so h must be the very object the table was built from. With an encoding in
// force, a nonzero countdown is stored as value + moves - 1, wrapping within 1 to 2^32 - 1: at
// turn 100, 900 is stored as 999, and at turn 101, 899 is stored as 999 too. A countdown that
// drops by one each turn thus keeps the same saved value. Zero stays zero.
bool is_encoded_word(you &h, const uint32_t *field)
{
    return field == word_of(h.utrap) || field == word_of(h.uhunger) ||
           field == word_of(h.umconf) || field == word_of(h.ublesscnt);
}

std::array<uint8_t *, 26> hero_bytes(you &h)
{
    return {byte_of(h.ux),         byte_of(h.uy),         byte_of(h.tx),
            byte_of(h.ty),         byte_of(h.ux0),        byte_of(h.uy0),
            byte_of(h.uz.dnum),    byte_of(h.uz.dlevel),  &h.save_compat_bytes[0],
            &h.save_compat_bytes[1], &h.save_compat_bytes[2], byte_of(h.umoved),
            byte_of(h.ualign.type), byte_of(h.ualignbase[0]), byte_of(h.ualignbase[1]),
            byte_of(h.uluck),      byte_of(h.moreluck),   byte_of(h.uhitinc),
            byte_of(h.udaminc),    byte_of(h.uac),        byte_of(h.uspellprot),
            byte_of(h.usptime),    byte_of(h.uspmtime),   byte_of(h.twoweap),
            byte_of(h.bashmsg),    byte_of(h.moveamt)};
}

std::array<char *, 7> hero_room_sets(you &h)
{
    // The arrays decay to plain pointers and lose their size, so save_you and rest_you both move a
    // fixed 5 bytes for each; every array listed must hold at least that many.
    return {h.urooms, h.urooms0, h.uentered, h.ushops, h.ushops0, h.ushops_entered, h.ushops_left};
}

std::array<attribs *, 8> hero_attribs(you &h)
{
    return {&h.macurr, &h.mamax, &h.acurr, &h.aexe, &h.abon, &h.amax, &h.atemp, &h.atime};
}

// Hands out the addresses of the owning pointers, so that saving, freeing and reading all use one
// order and the last two can replace the pointers in place.
std::array<char **, 4> killer_texts(you &h)
{
    delayed_killer_texts &k = h.delayed_killers;
    return {&k.stoning, &k.sliming, &k.illness, &k.genocide};
}

// Packs the fields from the top bit down, leaving bits 0 to 20 zero. usick_type takes two bits, 22
// and 23: a value of 2 sets bit 23 alone. A field that outgrew its width would spill into its
// neighbour, so widths and shifts must change together here and in set_status_bits.
uint32_t status_bits(const you &h)
{
    return uint32_t(h.uswallow) << 31 | uint32_t(h.uinwater) << 30 | uint32_t(h.uundetected) << 29 |
           uint32_t(h.mfemale) << 28 | uint32_t(h.uinvulnerable) << 27 | uint32_t(h.uburied) << 26 |
           uint32_t(h.uedibility) << 25 | uint32_t(h.uwelcomed) << 24 |
           uint32_t(h.usick_type) << 22 | uint32_t(h.ufemale) << 21;
}

void set_status_bits(you &h, uint32_t w)
{
    h.uswallow = w >> 31 & 1;
    h.uinwater = w >> 30 & 1;
    h.uundetected = w >> 29 & 1;
    h.mfemale = w >> 28 & 1;
    h.uinvulnerable = w >> 27 & 1;
    h.uburied = w >> 26 & 1;
    h.uedibility = w >> 25 & 1;
    h.uwelcomed = w >> 24 & 1;
    h.usick_type = w >> 22 & 3;
    h.ufemale = w >> 21 & 1;
}

// Two fields are two bits wide, uheard_tune at 25 and uhand_of_viridira at 20, so the bit above
// each start belongs to it and is not free. An uheard_tune of 2 gives 0x04000000.
uint32_t event_bits(const u_event &e)
{
    return uint32_t(e.minor_oracle) << 31 | uint32_t(e.major_oracle) << 30 | uint32_t(e.qcalled) << 29 |
           uint32_t(e.qexpelled) << 28 | uint32_t(e.qcompleted) << 27 | uint32_t(e.uheard_tune) << 25 |
           uint32_t(e.uopened_dbridge) << 24 | uint32_t(e.invoked) << 23 |
           uint32_t(e.zuvizade_entered) << 22 | uint32_t(e.uhand_of_viridira) << 20 |
           uint32_t(e.udemigod) << 19 | uint32_t(e.ascended) << 18;
}

void set_event_bits(u_event &e, uint32_t w)
{
    e.minor_oracle = w >> 31 & 1;
    e.major_oracle = w >> 30 & 1;
    e.qcalled = w >> 29 & 1;
    e.qexpelled = w >> 28 & 1;
    e.qcompleted = w >> 27 & 1;
    e.uheard_tune = w >> 25 & 3;
    e.uopened_dbridge = w >> 24 & 1;
    e.invoked = w >> 23 & 1;
    e.zuvizade_entered = w >> 22 & 1;
    e.uhand_of_viridira = w >> 20 & 3;
    e.udemigod = w >> 19 & 1;
    e.ascended = w >> 18 & 1;
}

// not_ready and made_goal take three bits each, from 27 and from 19. A not_ready of 5 sets bits 29
// and 27, giving 0x28000000, and set_quest_bits recovers it by shifting down 27 and masking with
// 7. The leader's identifier does not fit here and is saved as a word of its own.
uint32_t quest_bits(const q_score &q)
{
    return uint32_t(q.first_start) << 31 | uint32_t(q.met_leader) << 30 | uint32_t(q.not_ready) << 27 |
           uint32_t(q.pissed_off) << 26 | uint32_t(q.got_quest) << 25 | uint32_t(q.first_locate) << 24 |
           uint32_t(q.met_intermed) << 23 | uint32_t(q.got_final) << 22 | uint32_t(q.made_goal) << 19 |
           uint32_t(q.met_nemesis) << 18 | uint32_t(q.killed_nemesis) << 17 | uint32_t(q.in_battle) << 16 |
           uint32_t(q.cheater) << 15 | uint32_t(q.touched_artifact) << 14 |
           uint32_t(q.offered_artifact) << 13 | uint32_t(q.got_thanks) << 12 |
           uint32_t(q.leader_is_dead) << 11;
}

void set_quest_bits(q_score &q, uint32_t w)
{
    q.first_start = w >> 31 & 1;
    q.met_leader = w >> 30 & 1;
    q.not_ready = w >> 27 & 7;
    q.pissed_off = w >> 26 & 1;
    q.got_quest = w >> 25 & 1;
    q.first_locate = w >> 24 & 1;
    q.met_intermed = w >> 23 & 1;
    q.got_final = w >> 22 & 1;
    q.made_goal = w >> 19 & 7;
    q.met_nemesis = w >> 18 & 1;
    q.killed_nemesis = w >> 17 & 1;
    q.in_battle = w >> 16 & 1;
    q.cheater = w >> 15 & 1;
    q.touched_artifact = w >> 14 & 1;
    q.offered_artifact = w >> 13 & 1;
    q.got_thanks = w >> 12 & 1;
    q.leader_is_dead = w >> 11 & 1;
}

// Must write exactly message_memory_bytes, since the zeros that follow are shortened by that
// amount; a difference would displace the rest of the hero record.
void save_message_memories(memfile *mf, const you &h)
{
    mwrite32(mf, int32_t(h.noisetime));
    mwrite8(mf, h.far_noise);
    mwrite32(mf, h.wailmsg);
    mwrite32(mf, h.followmsg);
    mwrite(mf, h.empty_shops, sizeof h.empty_shops);
}

void rest_message_memories(memfile *mf, you &h)
{
    h.noisetime = uint32_t(mread32(mf));
    h.far_noise = mread8_in(mf, 0, 1, "distance of the last noise");
    h.wailmsg = mread32(mf);
    h.followmsg = mread32(mf);
    mread_text(mf, h.empty_shops, sizeof h.empty_shops, "deserted shops");
}

// n may be at most hero_reserved_bytes, the size of the zero buffer.
void write_zeros(memfile *mf, int n)
{
    static constexpr uint8_t zeros[hero_reserved_bytes] = {};
    mwrite(mf, zeros, size_t(n));
}

// Reads and drops n bytes, at most hero_reserved_bytes, without looking at them, so nonzero spare
// bytes do not make a record damaged.
void skip_bytes(memfile *mf, int n)
{
    uint8_t scratch[hero_reserved_bytes];
    mread(mf, scratch, size_t(n));
}

void check_hero(const you &h)
{
    if (!isok_position(h.ux, h.uy))
        damaged_record("hero position", h.ux * 256 + h.uy);
    // The two parts are reported as one number, dungeon times 256 plus level: dungeon 2, level 60
    // appears as 572.
    if (h.uz.dnum < 0 || h.uz.dnum >= max_dungeons || h.uz.dlevel < 1 ||
        h.uz.dlevel > max_dungeon_levels)
        damaged_record("hero's level", h.uz.dnum * 256 + h.uz.dlevel);
    if (h.umonnum < 0 || h.umonnum >= num_species)
        damaged_record("hero's form", h.umonnum);
    if (h.umonster < 0 || h.umonster >= num_species)
        damaged_record("hero's species", h.umonster);
    // The order matters: the role is proved valid before it is passed on to check the race, and
    // both before they are used for gender and alignment, because || stops at the first failure.
    if (!validrole(h.initrole) || !validrace(h.initrole, h.initrace) ||
        !validgend(h.initrole, h.initrace, h.initgend) ||
        !validalign(h.initrole, h.initrace, h.initalign))
        damaged_record("hero's character", h.initrole);
    if (!validrole(h.upantheon))
        damaged_record("hero's pantheon", h.upantheon);
    if (h.lastinvnr < 0 || h.lastinvnr > 51)
        damaged_record("last inventory letter", h.lastinvnr);
}

}  // namespace

// Writes the switches in the order rest_flags reads them. Nothing in the record marks single
// fields, so any change here needs the same change there.
void save_flags(memfile *mf)
{
    mtag(mf, 0, MTAG_FLAGS);
    mwrite64(mf, flags.turntime);
    for (uint32_t *word : flag_words(flags))
        mwrite32(mf, int32_t(*word));
    for (uint8_t *byte : flag_bytes(flags))
        mwrite8(mf, int8_t(*byte));
    save_last_arg(mf, flags.last_arg);
    mwrite8(mf, flags.actions);
    mwrite8(mf, flags.save_encoding);
    mwrite8(mf, flags.hide_implied);
    write_zeros(mf, flags_reserved_bytes);
    mwrite(mf, flags.setseed, sizeof flags.setseed);
    mwrite(mf, flags.inv_order, sizeof flags.inv_order);
    save_text(mf, flags.last_str_buf);
    save_autopickup_rules(mf, flags.ap_rules);
    save_coords(mf, &flags.travelcc, 1);
}

// last_arg.str is only cleared, because after a load it points at last_str_buf and freeing both
// would release one buffer twice. Every pointer is left null, so a second call does nothing.
void free_flag_texts()
{
    if (flags.ap_rules) {
        std::free(flags.ap_rules->rules);
        std::free(flags.ap_rules);
        flags.ap_rules = nullptr;
    }
    std::free(flags.last_str_buf);
    flags.last_str_buf = nullptr;
    flags.last_arg.str = nullptr;
}

// Works on the global hero, so it has to run before u is overwritten; afterwards the old texts
// could no longer be reached.
void free_killer_texts()
{
    for (char **text : killer_texts(u)) {
        std::free(*text);
        *text = nullptr;
    }
}

void rest_flags(memfile *mf)
{
    // The owned memory goes first, because the assignment below wipes the only pointers to it.
    // That assignment also leaves the pointers null, so a read that fails halfway leaves nothing
    // stale to free.
    free_flag_texts();
    flags = flag{};
    flags.turntime = mread64(mf);
    for (uint32_t *word : flag_words(flags))
        *word = uint32_t(mread32(mf));
    for (uint8_t *byte : flag_bytes(flags))
        *byte = uint8_t(mread8(mf));
    // The loops above store raw bytes and words, so values with a limited range are tested here,
    // before the rest of the record is read.
    if (flags.interaction_mode < uim_nointeraction || flags.interaction_mode > uim_forcefight)
        damaged_record("interaction mode", flags.interaction_mode);
    if (flags.occupation < occ_none || flags.occupation > occ_prepare)
        damaged_record("occupation", flags.occupation);
    if (flags.last_cmd < -1)
        damaged_record("last command", flags.last_cmd);
    rest_last_arg(mf, flags.last_arg);
    flags.actions = mread8(mf);
    // rest_you decodes the hero's countdowns by this setting, so the flags have to be restored
    // before the hero.
    flags.save_encoding =
        save_encoding(mread8_in(mf, saveenc_unencoded, saveenc_levelrel, "save encoding"));
    flags.hide_implied = mread8(mf);
    skip_bytes(mf, flags_reserved_bytes);
    mread(mf, flags.setseed, sizeof flags.setseed);
    mread(mf, flags.inv_order, sizeof flags.inv_order);
    flags.last_str_buf = rest_text(mf, "last text argument length");
    // Makes the last argument share the buffer owned by last_str_buf; it is null when no text was
    // saved.
    flags.last_arg.str = flags.last_str_buf;
    rest_autopickup_rules(mf);
    restore_unset_coords(mf, &flags.travelcc, 1);
    flags.bypasses = false;
}

// The caller passes identifiers for ustuck and usteed, and they are written between the words and
// the bytes. The countdowns are encoded under the current flags.save_encoding and moves, and both
// must be the same again when rest_you decodes them.
void save_you(memfile *mf, uint32_t ustuck_id, uint32_t usteed_id)
{
    you &h = u;
    int32_t rel = countdown_rel();
    mtag(mf, 0, MTAG_YOU);
    mwrite64(mf, h.ubirthday);
    mwrite32(mf, int32_t(status_bits(h)));
    mwrite32(mf, int32_t(event_bits(h.uevent)));
    for (uint32_t *word : hero_words(h))
        mwrite32(mf, int32_t(is_encoded_word(h, word) ? save_encode_32(*word, rel, rel) : *word));
    mwrite32(mf, int32_t(ustuck_id));
    mwrite32(mf, int32_t(usteed_id));
    // usptime is the one countdown among the bytes. It is encoded in 8 bits, where nonzero values
    // wrap within 1 to 255: at turn 100, 10 is stored as 109 and 200 as 44.
    for (uint8_t *byte : hero_bytes(h))
        mwrite8(mf, int8_t(byte == &h.usptime ? save_encode_8(*byte, rel, rel) : *byte));
    save_message_memories(mf, h);
    write_zeros(mf, hero_reserved_bytes);
    mwrite(mf, h.ever_extrinsic, sizeof h.ever_extrinsic);
    mwrite(mf, h.ever_intrinsic, sizeof h.ever_intrinsic);
    mwrite(mf, h.ever_temporary, sizeof h.ever_temporary);
    mwrite(mf, h.uwhybusy, sizeof h.uwhybusy);
    for (char *set : hero_room_sets(h))
        mwrite(mf, set, 5);
    for (attribs *a : hero_attribs(h))
        mwrite(mf, a->a, sizeof a->a);
    mwrite(mf, h.skill_record, sizeof h.skill_record);
    mwrite(mf, h.uplname, sizeof h.uplname);
    for (int i = 0; i < num_conducts; i++) {
        mwrite32(mf, h.uconduct[i]);
        mwrite32(mf, h.uconduct_time[i]);
    }
    for (uint32_t intrinsic : h.uintrinsic)
        mwrite32(mf, int32_t(intrinsic));
    for (const skills &s : h.weapon_skills) {
        mwrite8(mf, s.skill);
        mwrite8(mf, s.max_skill);
        mwrite16(mf, int16_t(s.advance));
    }
    mwrite32(mf, int32_t(quest_bits(h.quest_status)));
    mwrite32(mf, int32_t(h.quest_status.leader_m_id));
    for (char **text : killer_texts(h))
        save_text(mf, *text);
    mwrite32(mf, h.lastinvnr);
    mwrite64(mf, h.pickmovetime);
}

// Hands the two identifiers back through the pointers and does not set ustuck or usteed itself.
// The turn counter must already hold its saved value, because rel is taken from it at the start.
void rest_you(memfile *mf, uint32_t *ustuck_id, uint32_t *usteed_id)
{
    // Frees the old hero's texts while u still points at them; the next line clears those
    // pointers.
    free_killer_texts();
    u = you{};
    you &h = u;
    int32_t rel = countdown_rel();
    h.ubirthday = mread64(mf);
    set_status_bits(h, uint32_t(mread32(mf)));
    set_event_bits(h.uevent, uint32_t(mread32(mf)));
    for (uint32_t *word : hero_words(h)) {
        auto value = uint32_t(mread32(mf));
        *word = is_encoded_word(h, word) ? save_decode_32(value, rel, rel) : value;
    }
    *ustuck_id = uint32_t(mread32(mf));
    *usteed_id = uint32_t(mread32(mf));
    for (uint8_t *byte : hero_bytes(h)) {
        auto value = uint8_t(mread8(mf));
        *byte = byte == &h.usptime ? save_decode_8(value, rel, rel) : value;
    }
    rest_message_memories(mf, h);
    skip_bytes(mf, hero_reserved_bytes);
    mread(mf, h.ever_extrinsic, sizeof h.ever_extrinsic);
    mread(mf, h.ever_intrinsic, sizeof h.ever_intrinsic);
    mread(mf, h.ever_temporary, sizeof h.ever_temporary);
    mread_text(mf, h.uwhybusy, sizeof h.uwhybusy, "hero's occupation text");
    for (char *set : hero_room_sets(h))
        mread(mf, set, 5);
    for (attribs *a : hero_attribs(h))
        mread(mf, a->a, sizeof a->a);
    mread(mf, h.skill_record, sizeof h.skill_record);
    mread_text(mf, h.uplname, sizeof h.uplname, "hero's name");
    for (int i = 0; i < num_conducts; i++) {
        h.uconduct[i] = mread32(mf);
        h.uconduct_time[i] = mread32(mf);
    }
    for (uint32_t &intrinsic : h.uintrinsic)
        intrinsic = uint32_t(mread32(mf));
    for (skills &s : h.weapon_skills) {
        s.skill = mread8_in(mf, P_ISRESTRICTED, P_GRAND_MASTER, "skill level");
        s.max_skill = mread8_in(mf, P_ISRESTRICTED, P_GRAND_MASTER, "skill limit");
        s.advance = uint16_t(mread16(mf));
    }
    set_quest_bits(h.quest_status, uint32_t(mread32(mf)));
    h.quest_status.leader_m_id = uint32_t(mread32(mf));
    // Each text is stored in u as soon as it is read, so if a later field proves damaged,
    // free_killer_texts can still find it.
    for (char **text : killer_texts(h))
        *text = rest_text(mf, "delayed killer text length");
    h.lastinvnr = mread32(mf);
    h.pickmovetime = mread64(mf);
    // Comes last because the fields it tests are spread over the record, with lastinvnr almost at
    // the end.
    check_hero(h);
}
