// Decoder of compiled maze-style levels, field by field in the writer's order.
#include "compiled_level.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "version_info.h"

namespace level_test {

namespace {

constexpr uint32_t stamp_words[] = {data_file_version.incarnation, data_file_version.feature_set,
                                     data_file_version.entity_count};

// Reads forward through a level's bytes. The readers below call it field by field, so the order of
// their calls is the file format. All reads go through take, which throws bad_level_file rather
// than pass the end.
class byte_cursor {
public:
    explicit byte_cursor(const std::string &bytes) : bytes_(bytes) {}

    int8_t s8() { return static_cast<int8_t>(take(1)[0]); }
    // Unsigned, so a list can hold up to 255 records: byte 0xC8 counts as 200, where s8 would give
    // -56.
    int count() { return static_cast<uint8_t>(take(1)[0]); }
    int16_t s16() { return static_cast<int16_t>(le(2)); }
    uint32_t u32() { return static_cast<uint32_t>(le(4)); }
    std::string text(size_t n) { return std::string(take(n), n); }
    void skip(size_t n) { take(n); }
    bool at_end() const { return pos_ == bytes_.size(); }

    // A text field inside a record: a 32-bit length and four zero bytes.
    size_t text_length()
    {
        uint32_t n = u32();
        skip(4);
        if (n > bytes_.size())
            throw bad_level_file("text length beyond the file");
        return n;
    }

private:
    const char *take(size_t n)
    {
        // pos_ never exceeds the size, so this subtraction cannot wrap, whereas pos_ + n could for
        // a huge n.
        if (bytes_.size() - pos_ < n)
            throw bad_level_file("file ends inside a record at byte " + std::to_string(pos_));
        const char *p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }
    // Lowest byte first: bytes 34 12 (hex) give v = 0x12, then 0x1234. The cast to uint8_t keeps a
    // byte of 0x80 or more from sign-extending over the higher bits.
    uint64_t le(int n)
    {
        const char *p = take(static_cast<size_t>(n));
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; i--)
            v = (v << 8) | static_cast<uint8_t>(p[i]);
        return v;
    }

    // Only a reference, so the string must outlive the cursor.
    const std::string &bytes_;
    size_t pos_ = 0;
};

// A counted list whose records are read by `one`.
template <class Item, class One> std::vector<Item> read_list(byte_cursor &in, One one)
{
    // A count of 0 gives an empty list without a call of `one`. Otherwise each call must consume
    // exactly one record, or everything after it is read out of step.
    std::vector<Item> items(static_cast<size_t>(in.count()));
    for (Item &item : items)
        one(item);
    return items;
}

std::vector<int8_t> read_symbols(byte_cursor &in)
{
    return read_list<int8_t>(in, [&](int8_t &sym) { sym = in.s8(); });
}

sp_lev::area read_area(byte_cursor &in)
{
    sp_lev::area a;
    a.x1 = in.s8();
    a.y1 = in.s8();
    a.x2 = in.s8();
    a.y2 = in.s8();
    return a;
}

sp_lev::level_common read_common(byte_cursor &in)
{
    for (uint32_t word : stamp_words)
        if (in.u32() != word)
            throw bad_level_file("wrong version stamp");
    if (in.s8() != sp_lev::kind_maze)
        throw bad_level_file("not a maze-style level");
    sp_lev::level_common c;
    // The order of this list is the order in the file; a swapped entry fills the wrong fields
    // without an error.
    for (int8_t *field : {&c.init.init_present, &c.init.padding, &c.init.fg, &c.init.bg,
                          &c.init.smoothed, &c.init.joined, &c.init.lit, &c.init.walled,
                          &c.init.icedpools})
        *field = in.s8();
    c.flags = in.u32();
    // Both texts have a one-byte length directly before them, unlike the texts in records, which
    // use text_length.
    c.message = in.text(static_cast<size_t>(in.count()));
    c.hallumsg = in.text(static_cast<size_t>(in.count()));
    return c;
}

std::vector<sp_lev::lev_region> read_lregions(byte_cursor &in)
{
    return read_list<sp_lev::lev_region>(in, [&](sp_lev::lev_region &lr) {
        lr.inarea = read_area(in);
        lr.delarea = read_area(in);
        lr.in_islev = in.s8();
        lr.del_islev = in.s8();
        lr.rtype = in.s8();
        // The two areas and three single bytes take 11 bytes; these 5 bring the record to 16
        // before the name's length.
        in.skip(5);
        lr.rname = in.text(in.text_length());
    });
}

void read_registers(byte_cursor &in, sp_lev::mazepart &p)
{
    p.robjects = read_symbols(in);
    // One count serves both loops: with two spots the file holds x0, x1, y0, y1 and not pairs, so
    // read_list does not fit.
    p.rlocations.resize(static_cast<size_t>(in.count()));
    for (sp_lev::spot &s : p.rlocations)
        s.x = in.s8();
    for (sp_lev::spot &s : p.rlocations)
        s.y = in.s8();
    p.rmonsters = read_symbols(in);
}

void read_structure(byte_cursor &in, sp_lev::mazepart &p)
{
    p.regions = read_list<sp_lev::region>(in, [&](sp_lev::region &r) {
        for (int8_t *field : {&r.x1, &r.y1, &r.x2, &r.y2, &r.rtype, &r.rlit, &r.rirreg})
            *field = in.s8();
    });
    p.doors = read_list<sp_lev::door>(in, [&](sp_lev::door &d) {
        for (int8_t *field : {&d.x, &d.y, &d.mask})
            *field = in.s8();
    });
    p.drawbridges = read_list<sp_lev::drawbridge>(in, [&](sp_lev::drawbridge &d) {
        for (int8_t *field : {&d.x, &d.y, &d.dir, &d.db_open})
            *field = in.s8();
    });
    p.walks = read_list<sp_lev::walk>(in, [&](sp_lev::walk &w) {
        for (int8_t *field : {&w.x, &w.y, &w.dir})
            *field = in.s8();
    });
    p.diggables = read_list<sp_lev::area>(in, [&](sp_lev::area &a) { a = read_area(in); });
    p.passwalls = read_list<sp_lev::area>(in, [&](sp_lev::area &a) { a = read_area(in); });
    p.ladders = read_list<sp_lev::lad>(in, [&](sp_lev::lad &l) {
        for (int8_t *field : {&l.x, &l.y, &l.up})
            *field = in.s8();
    });
}

void read_furniture(byte_cursor &in, sp_lev::mazepart &p)
{
    p.stairs = read_list<sp_lev::stair>(in, [&](sp_lev::stair &s) {
        for (int8_t *field : {&s.x, &s.y, &s.up})
            *field = in.s8();
    });
    p.altars = read_list<sp_lev::altar>(in, [&](sp_lev::altar &a) {
        for (int8_t *field : {&a.x, &a.y, &a.align, &a.shrine})
            *field = in.s8();
    });
    p.fountains = read_list<sp_lev::spot>(in, [&](sp_lev::spot &s) {
        s.x = in.s8();
        s.y = in.s8();
    });
    p.traps = read_list<sp_lev::trap>(in, [&](sp_lev::trap &t) {
        for (int8_t *field : {&t.x, &t.y, &t.chance, &t.type})
            *field = in.s8();
    });
}

void read_monsters(byte_cursor &in, sp_lev::mazepart &p)
{
    p.monsters = read_list<sp_lev::monster>(in, [&](sp_lev::monster &m) {
        // Both lengths come ahead of the fixed fields and both texts after them, so the lengths
        // are kept until the end. The declarators are evaluated left to right, name first.
        size_t name = in.text_length(), appear = in.text_length();
        m.id = in.s16();
        for (int8_t *field : {&m.align, &m.x, &m.y, &m.chance, &m.class_sym, &m.appear,
                              &m.peaceful, &m.asleep})
            *field = in.s8();
        // Two lengths of 8 bytes, the id of 2 and eight single bytes make 26; 6 more make 32
        // before the texts.
        in.skip(6);
        m.name = in.text(name);
        m.appear_as = in.text(appear);
    });
}

void read_things(byte_cursor &in, sp_lev::mazepart &p)
{
    read_monsters(in, p);
    p.objects = read_list<sp_lev::object>(in, [&](sp_lev::object &o) {
        size_t name = in.text_length();
        o.corpsenm = static_cast<int32_t>(in.u32());
        o.id = in.s16();
        o.spe = in.s16();
        for (int8_t *field : {&o.x, &o.y, &o.chance, &o.class_sym, &o.containment,
                              &o.curse_state})
            *field = in.s8();
        in.skip(2);
        o.name = in.text(name);
    });
    p.golds = read_list<sp_lev::gold>(in, [&](sp_lev::gold &g) {
        g.x = in.s8();
        g.y = in.s8();
        in.skip(2);
        g.amount = static_cast<int32_t>(in.u32());
    });
    p.engravings = read_list<sp_lev::engraving>(in, [&](sp_lev::engraving &e) {
        e.x = in.s8();
        e.y = in.s8();
        in.skip(6);
        size_t n = in.text_length();
        e.etype = in.s8();
        // Here etype and these 7 bytes stand between the length and its text, so n is read ahead
        // and kept.
        in.skip(7);
        e.engr = in.text(n);
    });
}

sp_lev::mazepart read_part(byte_cursor &in, bool init_present)
{
    sp_lev::mazepart p;
    p.halign = in.s8();
    p.valign = in.s8();
    p.xsize = in.s8();
    p.ysize = in.s8();
    // Checked before the casts to size_t below, where -1 would become a huge size.
    if (p.xsize < 0 || p.ysize < 0)
        throw bad_level_file("negative part size");
    // A part of at most 1 by 1 in a level with init_present has no map bytes, and its map stays
    // empty even when xsize and ysize are 1. Without init_present, a 1 by 1 part has one byte.
    if (!(init_present && p.xsize <= 1 && p.ysize <= 1)) {
        p.map.resize(static_cast<size_t>(p.xsize) * static_cast<size_t>(p.ysize));
        for (int8_t &typ : p.map)
            typ = in.s8();
    }
    p.lregions = read_lregions(in);
    read_registers(in, p);
    read_structure(in, p);
    read_furniture(in, p);
    read_things(in, p);
    return p;
}

} // namespace

sp_lev::maze_level read_maze_level(const std::string &bytes)
{
    byte_cursor in(bytes);
    sp_lev::maze_level level;
    // The common block comes first in the file, and its init_present decides whether a small part
    // carries map bytes.
    level.common = read_common(in);
    level.filling = in.s8();
    int parts = in.count();
    for (int i = 0; i < parts; i++)
        level.parts.push_back(read_part(in, level.common.init.init_present != 0));
    if (!in.at_end())
        throw bad_level_file("bytes left after the last part");
    return level;
}

sp_lev::maze_level load_maze_level(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw bad_level_file("cannot open " + path);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return read_maze_level(bytes);
}

// Returns -1 outside the part and for a part without a map. Squares are stored row by row: with
// xsize 10, square (3, 2) is at 2 * 10 + 3 = 23.
int part_terrain(const sp_lev::mazepart &part, int x, int y)
{
    if (x < 0 || y < 0 || x >= part.xsize || y >= part.ysize || part.map.empty())
        return -1;
    return part.map[static_cast<size_t>(y) * static_cast<size_t>(part.xsize) +
                    static_cast<size_t>(x)];
}

} // namespace level_test
