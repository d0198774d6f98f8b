// Decoding compiled special-level files: the records in the writer's order, each checked
// against the limits the builder relies on (array sizes, table rows, map extents).

#include "sp_lev_read.h"

#include <cstring>

#include "drawing.h"
#include "level_types.h"
#include "objclass.h"
#include "permonst.h"
#include "terrain.h"
#include "version_info.h"

namespace {

// Limits of the builder's own tables.
constexpr int max_register_entries = 10;
constexpr int max_walks = 50;
constexpr int max_file_rooms = 40;
// Subroom slots are numbered 41 upwards in a 6-bit room number: only 20 fit.
constexpr int max_file_subrooms = 20;

// Thrown by byte_cursor::fail and caught in decode_special_level, so the readers in between return
// plain records and need no error path of their own.
struct bad_level {
    std::string why;
};

// Reads forward through a byte vector it does not own; the vector must outlive the cursor. The
// position moves in take() alone, after its bounds check, so pos_ never exceeds the size and the
// subtractions bytes_.size() - pos_ cannot wrap.
class byte_cursor {
public:
    explicit byte_cursor(const std::vector<uint8_t> &bytes) : bytes_(bytes) {}

    // Bytes above 127 come out negative: 0xFF reads as -1, the value many records use for "not
    // fixed". count() below reads the same byte as 255.
    int8_t s8() { return static_cast<int8_t>(take(1)[0]); }
    int count() { return take(1)[0]; }
    int16_t s16() { return static_cast<int16_t>(le(2)); }
    uint32_t u32() { return static_cast<uint32_t>(le(4)); }
    std::string text(size_t n)
    {
        const uint8_t *p = take(n);
        return std::string(reinterpret_cast<const char *>(p), n);
    }
    void skip(size_t n) { take(n); }
    bool at_end() const { return pos_ == bytes_.size(); }
    // A text field inside a record: a 32-bit length and four padding bytes.
    size_t text_length()
    {
        const uint32_t n = u32();
        skip(4);
        // The text itself comes later in the record, so this refuses an impossible length early.
        // With 100 bytes and the cursor at 40, a length of 61 fails; take() checks again when the
        // text is read.
        if (n > bytes_.size() - pos_)
            fail("text length beyond the end of the file");
        return n;
    }
    // The byte number is the cursor's position at the time of the throw: just past a field that
    // was read and found wrong, or at the start of a read that ran out of bytes.
    [[noreturn]] void fail(const std::string &what) const
    {
        throw bad_level{what + " (byte " + std::to_string(pos_) + ")"};
    }

private:
    const uint8_t *take(size_t n)
    {
        // Comparing what is left with n, rather than pos_ + n with the size, keeps a huge n from
        // overflowing the sum.
        if (bytes_.size() - pos_ < n)
            fail("file ends inside a record");
        const uint8_t *p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }
    // Little-endian whatever the host's byte order: the loop starts at the last byte, so 34 12
    // gives 0x1234. For s16() the bytes FF FF give 65535, which the cast turns into -1.
    uint64_t le(int n)
    {
        const uint8_t *p = take(size_t(n));
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; i--)
            v = (v << 8) | p[i];
        return v;
    }

    const std::vector<uint8_t> &bytes_;
    size_t pos_ = 0;
};

void require(byte_cursor &in, bool ok, const char *what)
{
    if (!ok)
        in.fail(what);
}

int8_t terrain_byte(byte_cursor &in)
{
    const int8_t typ = in.s8();
    require(in, typ >= STONE && typ <= max_terrain, "terrain code out of range");
    return typ;
}

// A class field or register entry: a symbol of the table, a register -1..-10 or random
// below that.
bool monster_class_ok(int8_t sym) { return sym < 0 || def_char_to_monclass(char(sym)) != McCount; }
bool object_class_ok(int8_t sym)
{
    // A negative value is accepted before the lookup, so the symbol table is asked about
    // non-negative characters only.
    return sym < 0 || def_char_to_objclass(char(sym)) != OCLASS_COUNT;
}

// Accepts 0 to 4 and 7, -1 to -3, and align_random or anything below it; 5 and 6 are refused.
// Altars are checked here whatever their value, monsters only when theirs is above -11.
void check_align(byte_cursor &in, int8_t align)
{
    const bool mask = align >= 0 && align <= 7 && align != 5 && align != 6;
    require(in, mask || (align >= -3 && align <= -1) || align <= sp_lev::align_random,
            "alignment out of range");
}

// Reads a count byte and then that many records, each filled in place by one(). The count is held
// against limit before the vector is made. A zero count gives an empty vector, and a throw from
// one() discards the whole list.
template <class Item, class One>
std::vector<Item> read_list(byte_cursor &in, One one, int limit = sp_lev::max_list_entries)
{
    const int n = in.count();
    require(in, n <= limit, "list too long");
    std::vector<Item> items(static_cast<size_t>(n));
    for (Item &item : items)
        one(item);
    return items;
}

std::vector<int8_t> read_register(byte_cursor &in, bool (*valid)(int8_t))
{
    return read_list<int8_t>(
        in,
        [&](int8_t &sym) {
            sym = in.s8();
            // The sign test is needed because the valid functions accept negative values, which
            // are fine in a record's class field but not as an entry of the register itself.
            require(in, sym >= 0 && valid(sym), "register class out of range");
        },
        max_register_entries);
}

sp_lev::area read_area(byte_cursor &in)
{
    sp_lev::area a;
    // The address list is the file order. Reordering it, here or in the similar loops below, would
    // swap fields without any error.
    for (int8_t *f : {&a.x1, &a.y1, &a.x2, &a.y2})
        *f = in.s8();
    return a;
}

// The length is a single unsigned byte, so a message has at most 255 characters, and a zero length
// gives an empty string.
std::string read_message(byte_cursor &in) { return in.text(size_t(in.count())); }

sp_lev::level_common read_common(byte_cursor &in)
{
    sp_lev::level_common c;
    sp_lev::lev_init &init = c.init;
    // These nine bytes are in the file even when init_present is 0, so they are consumed either
    // way; the terrain codes are checked only when it is set.
    for (int8_t *f : {&init.init_present, &init.padding, &init.fg, &init.bg, &init.smoothed,
                      &init.joined, &init.lit, &init.walled, &init.icedpools})
        *f = in.s8();
    if (init.init_present)
        require(in, init.fg >= STONE && init.fg <= max_terrain && init.bg >= STONE &&
                        init.bg <= max_terrain,
                "cave map terrain out of range");
    c.flags = in.u32();
    c.message = read_message(in);
    c.hallumsg = read_message(in);
    return c;
}

std::vector<sp_lev::stair> read_stairs(byte_cursor &in)
{
    return read_list<sp_lev::stair>(in, [&](sp_lev::stair &s) {
        for (int8_t *f : {&s.x, &s.y, &s.up})
            *f = in.s8();
    });
}

std::vector<sp_lev::altar> read_altars(byte_cursor &in)
{
    return read_list<sp_lev::altar>(in, [&](sp_lev::altar &a) {
        for (int8_t *f : {&a.x, &a.y, &a.align, &a.shrine})
            *f = in.s8();
        check_align(in, a.align);
    });
}

std::vector<sp_lev::spot> read_spots(byte_cursor &in)
{
    return read_list<sp_lev::spot>(in, [&](sp_lev::spot &s) {
        s.x = in.s8();
        s.y = in.s8();
    });
}

std::vector<sp_lev::trap> read_traps(byte_cursor &in)
{
    return read_list<sp_lev::trap>(in, [&](sp_lev::trap &t) {
        for (int8_t *f : {&t.x, &t.y, &t.chance, &t.type})
            *f = in.s8();
        // Kind 0 is refused: a trap is either value_random or 1 to max_trap_kind.
        require(in, t.type == sp_lev::value_random || (t.type >= 1 && t.type <= max_trap_kind),
                "trap kind out of range");
    });
}

void read_monster(byte_cursor &in, sp_lev::monster &m)
{
    // Both lengths come before the fixed fields and both texts after them, in the same order. The
    // declarators are evaluated left to right, so the name's length is read first.
    const size_t name = in.text_length(), appear = in.text_length();
    m.id = in.s16();
    for (int8_t *f : {&m.align, &m.x, &m.y, &m.chance, &m.class_sym, &m.appear, &m.peaceful,
                      &m.asleep})
        *f = in.s8();
    // Padding: two bytes of id, eight single-byte fields and these six make a fixed part of 16
    // bytes.
    in.skip(6);
    m.name = in.text(name);
    m.appear_as = in.text(appear);
    require(in, m.id == -1 || (m.id >= 0 && m.id < num_species), "species out of range");
    require(in, monster_class_ok(m.class_sym), "monster class out of range");
    require(in, m.align == sp_lev::align_not_given || m.align < sp_lev::align_random ||
                    m.align >= -3,
            "alignment out of range");
    if (m.align > -11)
        check_align(in, m.align);
}

// Laid out like a monster: text length, fixed part, then the name. The fixed part is 4 + 2 + 2 + 6
// bytes of fields and 2 of padding, 16 in all.
void read_object(byte_cursor &in, sp_lev::object &o)
{
    const size_t name = in.text_length();
    o.corpsenm = static_cast<int32_t>(in.u32());
    o.id = in.s16();
    o.spe = in.s16();
    for (int8_t *f : {&o.x, &o.y, &o.chance, &o.class_sym, &o.containment, &o.curse_state})
        *f = in.s8();
    in.skip(2);
    o.name = in.text(name);
    // An id is -1 or a valid row of the object table, so later code can index with it after
    // testing for -1 alone.
    require(in, o.id == -1 || (o.id >= 0 && o.id < num_object_types), "object type out of range");
    require(in, o.corpsenm >= sp_lev::corpsenm_unknown && o.corpsenm < num_species,
            "object species out of range");
    require(in, object_class_ok(o.class_sym), "object class out of range");
}

std::vector<sp_lev::gold> read_golds(byte_cursor &in)
{
    return read_list<sp_lev::gold>(in, [&](sp_lev::gold &g) {
        g.x = in.s8();
        g.y = in.s8();
        // Two bytes of padding put the 32-bit amount at offset 4 of an 8-byte record.
        in.skip(2);
        g.amount = static_cast<int32_t>(in.u32());
    });
}

std::vector<sp_lev::engraving> read_engravings(byte_cursor &in)
{
    return read_list<sp_lev::engraving>(in, [&](sp_lev::engraving &e) {
        e.x = in.s8();
        e.y = in.s8();
        in.skip(6);
        // The length is read here but the text only after etype and its padding, so it has to be
        // kept in n meanwhile.
        const size_t n = in.text_length();
        e.etype = in.s8();
        in.skip(7);
        e.engr = in.text(n);
    });
}

// The lists from the traps on, shared by rooms and map parts.
template <class Holder> void read_contents(byte_cursor &in, Holder &h)
{
    // Records carry no tags, so the order of these calls is the file format; swapping two would
    // decode one list's bytes as another's.
    h.traps = read_traps(in);
    h.monsters = read_list<sp_lev::monster>(in, [&](sp_lev::monster &m) { read_monster(in, m); });
    h.objects = read_list<sp_lev::object>(in, [&](sp_lev::object &o) { read_object(in, o); });
    h.golds = read_golds(in);
    h.engravings = read_engravings(in);
}

// ---- Room-and-corridor levels

sp_lev::room read_room(byte_cursor &in)
{
    sp_lev::room r;
    for (std::string *text : {&r.name, &r.parent}) {
        const int16_t n = in.s16();
        // Tested before the conversion to size_t, which would turn -1 into an enormous length.
        require(in, n >= 0, "negative name length");
        *text = in.text(size_t(n));
    }
    for (int8_t *f : {&r.x, &r.y, &r.w, &r.h, &r.xalign, &r.yalign, &r.rtype, &r.chance, &r.rlit,
                      &r.filled})
        *f = in.s8();
    require(in, r.rtype >= -1 && r.rtype <= max_room_type, "room type out of range");
    r.doors = read_list<sp_lev::room_door>(in, [&](sp_lev::room_door &d) {
        for (int8_t *f : {&d.wall, &d.pos, &d.secret, &d.mask})
            *f = in.s8();
        // A door names one wall by a single bit, or -1 to have create_door pick one. Combined bits
        // such as 3 are refused, as create_door's switch has no case for them.
        require(in, d.wall == -1 || d.wall == 1 || d.wall == 2 || d.wall == 4 || d.wall == 8,
                "door wall out of range");
    });
    r.stairs = read_stairs(in);
    r.altars = read_altars(in);
    r.fountains = read_spots(in);
    r.sinks = read_spots(in);
    r.pools = read_spots(in);
    read_contents(in, r);
    return r;
}

// The room number becomes an index into the builder's node list, so it must be below the number of
// rooms in the file: with three rooms, 0 to 2 pass.
void check_corridor_end(byte_cursor &in, const sp_lev::corridor_end &end, size_t nrooms)
{
    require(in, end.room >= 0 && size_t(end.room) < nrooms, "corridor room out of range");
    require(in, end.wall == 1 || end.wall == 2 || end.wall == 4 || end.wall == 8,
            "corridor wall out of range");
    require(in, end.door >= 0, "corridor door out of range");
}

sp_lev::room_level read_room_level(byte_cursor &in)
{
    sp_lev::room_level lvl;
    lvl.common = read_common(in);
    lvl.robjects = read_register(in, object_class_ok);
    lvl.rmonsters = read_register(in, monster_class_ok);
    const int n = in.count();
    // A first bound on the sum, 60, before any room is read. The separate limits have to wait
    // until each room's parent name is known.
    require(in, n <= max_file_rooms + max_file_subrooms, "too many rooms");
    int subrooms = 0;
    for (int i = 0; i < n; i++) {
        lvl.rooms.push_back(read_room(in));
        // A room with a parent name counts as a subroom; the bool adds 0 or 1.
        subrooms += !lvl.rooms.back().parent.empty();
    }
    // Catches what the sum lets through: 45 rooms of which 4 are subrooms pass the first test, but
    // the 41 others exceed 40.
    require(in, subrooms <= max_file_subrooms && n - subrooms <= max_file_rooms,
            "too many rooms");
    // Corridors are checked against lvl.rooms.size(), so this must follow the room loop.
    lvl.corridors = read_list<sp_lev::corridor>(in, [&](sp_lev::corridor &c) {
        for (int8_t *f : {&c.src.room, &c.src.wall, &c.src.door, &c.dest.room, &c.dest.wall,
                          &c.dest.door})
            *f = in.s8();
        // Without a source room the entry asks for the level's automatic corridors, so its other
        // five bytes are read but not checked. The return leaves the lambda, and the list goes on
        // with the next corridor.
        if (c.src.room == -1)
            return;
        check_corridor_end(in, c.src, lvl.rooms.size());
        if (c.dest.room != -1)
            check_corridor_end(in, c.dest, lvl.rooms.size());
    });
    return lvl;
}

// ---- Maze-style levels

void read_part_map(byte_cursor &in, sp_lev::mazepart &p, bool init_present)
{
    p.halign = in.s8();
    p.valign = in.s8();
    p.xsize = in.s8();
    p.ysize = in.s8();
    // The sizes are signed bytes, so a negative one must be refused before the product below is
    // converted to size_t.
    require(in, p.xsize >= 1 && p.xsize <= map_cols && p.ysize >= 1 && p.ysize <= map_rows,
            "map part size out of range");
    // With a cave map present, a 1 by 1 part has no terrain bytes in the file, and p.map stays
    // empty. Reading one here would shift every field after it. Without a cave map, a 1 by 1 part
    // does have its single byte.
    if (init_present && p.xsize <= 1 && p.ysize <= 1)
        return;
    p.map.resize(size_t(p.xsize) * size_t(p.ysize));
    for (int8_t &typ : p.map)
        typ = terrain_byte(in);
}

void read_part_registers(byte_cursor &in, sp_lev::mazepart &p)
{
    p.lregions = read_list<sp_lev::lev_region>(in, [&](sp_lev::lev_region &lr) {
        lr.inarea = read_area(in);
        lr.delarea = read_area(in);
        lr.in_islev = in.s8();
        lr.del_islev = in.s8();
        lr.rtype = in.s8();
        // Two areas of four bytes, three single bytes and these five make 16, followed by the
        // name's length and the name.
        in.skip(5);
        lr.rname = in.text(in.text_length());
        require(in, lr.rtype >= sp_lev::lr_down_stairs && lr.rtype <= sp_lev::lr_down_teleport,
                "level region kind out of range");
    });
    p.robjects = read_register(in, object_class_ok);
    // Not a read_list, because the x values all come first and then the y values: the bytes 2, 5,
    // 9, 3, 4 give the spots (5,3) and (9,4).
    const int n = in.count();
    require(in, n <= max_register_entries, "too many location registers");
    p.rlocations.resize(size_t(n));
    for (sp_lev::spot &s : p.rlocations)
        s.x = in.s8();
    for (sp_lev::spot &s : p.rlocations)
        s.y = in.s8();
    p.rmonsters = read_register(in, monster_class_ok);
}

void read_part_structure(byte_cursor &in, sp_lev::mazepart &p)
{
    p.regions = read_list<sp_lev::region>(in, [&](sp_lev::region &r) {
        for (int8_t *f : {&r.x1, &r.y1, &r.x2, &r.y2, &r.rtype, &r.rlit, &r.rirreg})
            *f = in.s8();
        // A type above max_room_type carries region_unfilled_offset on top of the real room type.
        // It is taken off for the range check only; r.rtype keeps the value from the file, so the
        // builder can still tell the two forms apart.
        const int rtype = r.rtype > max_room_type ? r.rtype - sp_lev::region_unfilled_offset
                                                  : r.rtype;
        require(in, rtype >= 0 && rtype <= max_room_type, "region room type out of range");
    });
    p.doors = read_list<sp_lev::door>(in, [&](sp_lev::door &d) {
        for (int8_t *f : {&d.x, &d.y, &d.mask})
            *f = in.s8();
    });
    p.drawbridges = read_list<sp_lev::drawbridge>(in, [&](sp_lev::drawbridge &d) {
        for (int8_t *f : {&d.x, &d.y, &d.dir, &d.db_open})
            *f = in.s8();
    });
    p.walks = read_list<sp_lev::walk>(in, [&](sp_lev::walk &w) {
        for (int8_t *f : {&w.x, &w.y, &w.dir})
            *f = in.s8();
        require(in, w.dir == 1 || w.dir == 2 || w.dir == 4 || w.dir == 8,
                "maze walk direction out of range");
    });
    p.diggables = read_list<sp_lev::area>(in, [&](sp_lev::area &a) { a = read_area(in); });
    p.passwalls = read_list<sp_lev::area>(in, [&](sp_lev::area &a) { a = read_area(in); });
    p.ladders = read_list<sp_lev::lad>(in, [&](sp_lev::lad &l) {
        for (int8_t *f : {&l.x, &l.y, &l.up})
            *f = in.s8();
    });
}

// Reads one map part in file order. init_present comes from the level's common data and decides
// whether a 1 by 1 part has map bytes.
sp_lev::mazepart read_part(byte_cursor &in, bool init_present)
{
    sp_lev::mazepart p;
    read_part_map(in, p, init_present);
    read_part_registers(in, p);
    read_part_structure(in, p);
    p.stairs = read_stairs(in);
    p.altars = read_altars(in);
    p.fountains = read_spots(in);
    read_contents(in, p);
    return p;
}

sp_lev::maze_level read_maze_level(byte_cursor &in)
{
    sp_lev::maze_level lvl;
    lvl.common = read_common(in);
    lvl.filling = in.s8();
    require(in, lvl.filling == -1 || (lvl.filling >= STONE && lvl.filling <= max_terrain),
            "filling terrain out of range");
    const int n = in.count();
    require(in, n >= 1 && n <= sp_lev::max_parts, "map part count out of range");
    size_t walks = 0;
    for (int i = 0; i < n; i++) {
        lvl.parts.push_back(read_part(in, lvl.common.init.init_present != 0));
        walks += lvl.parts.back().walks.size();
    }
    // The limit is for the level as a whole, so it is tested on the sum: parts with 30 and 21
    // walks make 51 and are refused.
    require(in, walks <= max_walks, "too many maze walks");
    return lvl;
}

}  // namespace

bool decode_special_level(const std::vector<uint8_t> &bytes, sp_level_file *out,
                          std::string *why)
{
    byte_cursor in(bytes);
    try {
        // The three stamp words are compared in this order before anything else is decoded, since
        // the codes and table rows that follow have meaning only for matching tables.
        for (uint32_t word : {data_file_version.incarnation, data_file_version.feature_set,
                              data_file_version.entity_count})
            require(in, in.u32() == word, "version stamp of another build");
        const int kind = in.s8();
        // *out is assigned once a level has been read completely, so an error inside a record
        // leaves it untouched. The check for leftover bytes comes after the assignment, so callers
        // must go by the return value and not by *out.
        if (kind == sp_lev::kind_rooms)
            *out = read_room_level(in);
        else if (kind == sp_lev::kind_maze)
            *out = read_maze_level(in);
        else
            in.fail("unknown level kind " + std::to_string(kind));
        require(in, in.at_end(), "bytes left after the level");
    } catch (const bad_level &bad) {
        *why = bad.why;
        return false;
    }
    return true;
}
