// Encoding of compiled special-level files and writing them. Every field is written
// little-endian with explicit zero padding, never as a record image.
#include "writer.h"

#include "version_info.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace mapsmith {

namespace {

// Output file names are built within this many characters.
constexpr size_t max_path = 1024;

// Collects the file's bytes and is the one place that fixes byte order, width and padding, so the
// output does not depend on the host's endianness or struct layout.
class byte_buffer {
public:
    // Keeps the low eight bits, so -1 is written as 0xff.
    void put8(int value) { bytes_.push_back(static_cast<uint8_t>(value)); }
    // A negative value comes out in two's complement: -3 gives 0xfd, 0xff.
    void put16(int value)
    {
        put8(value & 0xff);
        put8((value >> 8) & 0xff);
    }
    void put32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            put8(static_cast<int>((value >> shift) & 0xff));
    }
    void zeros(int n) { bytes_.insert(bytes_.end(), static_cast<size_t>(n), 0); }
    // One byte, so it can express 0 to 255 entries.
    void count(size_t n) { put8(static_cast<int>(n)); }
    // A text field inside a record: its length and four zero bytes.
    void text_field(const std::string &text)
    {
        // Only the length goes here; the caller must append the characters with text() once the
        // record's fixed part is finished.
        put32(static_cast<uint32_t>(text.size()));
        zeros(4);
    }
    void text(const std::string &text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Both kinds of level start with these bytes; the kind byte tells which body follows.
void write_common_data(byte_buffer &buf, sp_lev::level_kind kind, const sp_lev::level_common &c)
{
    buf.put32(data_file_version.incarnation);
    buf.put32(data_file_version.feature_set);
    buf.put32(data_file_version.entity_count);
    buf.put8(kind);
    const sp_lev::lev_init &init = c.init;
    // The braces fix the order of these nine bytes, padding included; moving one shifts the
    // meaning of the rest.
    for (int8_t field : {init.init_present, init.padding, init.fg, init.bg, init.smoothed,
                         init.joined, init.lit, init.walled, init.icedpools})
        buf.put8(field);
    buf.put32(c.flags);
    // Unlike the texts of a record, each message directly follows its own one-byte length.
    for (const std::string *msg : {&c.message, &c.hallumsg}) {
        buf.count(msg->size());
        buf.text(*msg);
    }
}

void write_symbols(byte_buffer &buf, const std::vector<int8_t> &symbols)
{
    buf.count(symbols.size());
    for (int8_t sym : symbols)
        buf.put8(sym);
}

// A counted list of small records, each written by `put`.
template <class Item, class Put>
void write_list(byte_buffer &buf, const std::vector<Item> &items, Put put)
{
    // The count is written for an empty list too, as a single 0, so a list is never simply absent.
    buf.count(items.size());
    for (const Item &item : items)
        put(item);
}

void write_spots(byte_buffer &buf, const std::vector<sp_lev::spot> &spots)
{
    write_list(buf, spots, [&](const sp_lev::spot &s) {
        buf.put8(s.x);
        buf.put8(s.y);
    });
}

void write_stairs(byte_buffer &buf, const std::vector<sp_lev::stair> &stairs)
{
    write_list(buf, stairs, [&](const sp_lev::stair &s) {
        buf.put8(s.x);
        buf.put8(s.y);
        buf.put8(s.up);
    });
}

void write_altars(byte_buffer &buf, const std::vector<sp_lev::altar> &altars)
{
    write_list(buf, altars, [&](const sp_lev::altar &a) {
        for (int8_t field : {a.x, a.y, a.align, a.shrine})
            buf.put8(field);
    });
}

void write_traps(byte_buffer &buf, const std::vector<sp_lev::trap> &traps)
{
    write_list(buf, traps, [&](const sp_lev::trap &t) {
        for (int8_t field : {t.x, t.y, t.chance, t.type})
            buf.put8(field);
    });
}

// Each record is 32 fixed bytes: two text fields of 8, the id in 2, eight single bytes and 6 of
// padding. The texts come after it, name first, in the order of their lengths; an empty one adds
// nothing.
void write_monsters(byte_buffer &buf, const std::vector<sp_lev::monster> &monsters)
{
    write_list(buf, monsters, [&](const sp_lev::monster &m) {
        buf.text_field(m.name);
        buf.text_field(m.appear_as);
        buf.put16(m.id);
        for (int8_t field :
             {m.align, m.x, m.y, m.chance, m.class_sym, m.appear, m.peaceful, m.asleep})
            buf.put8(field);
        buf.zeros(6);
        buf.text(m.name);
        buf.text(m.appear_as);
    });
}

// The fixed part is 24 bytes: 8 for the name field, 4 for corpsenm, 2 each for id and spe, six
// single bytes and 2 of padding.
void write_objects(byte_buffer &buf, const std::vector<sp_lev::object> &objects)
{
    write_list(buf, objects, [&](const sp_lev::object &o) {
        buf.text_field(o.name);
        buf.put32(static_cast<uint32_t>(o.corpsenm));
        buf.put16(o.id);
        buf.put16(o.spe);
        for (int8_t field : {o.x, o.y, o.chance, o.class_sym, o.containment, o.curse_state})
            buf.put8(field);
        buf.zeros(2);
        buf.text(o.name);
    });
}

void write_golds(byte_buffer &buf, const std::vector<sp_lev::gold> &golds)
{
    write_list(buf, golds, [&](const sp_lev::gold &g) {
        buf.put8(g.x);
        buf.put8(g.y);
        // Moves the 32-bit amount to offset 4, making each record 8 bytes.
        buf.zeros(2);
        buf.put32(static_cast<uint32_t>(g.amount));
    });
}

void write_engravings(byte_buffer &buf, const std::vector<sp_lev::engraving> &engravings)
{
    write_list(buf, engravings, [&](const sp_lev::engraving &e) {
        buf.put8(e.x);
        buf.put8(e.y);
        // Moves the text field to offset 8; the 7 zeros after etype then fill the fixed part to 24
        // bytes.
        buf.zeros(6);
        buf.text_field(e.engr);
        buf.put8(e.etype);
        buf.zeros(7);
        buf.text(e.engr);
    });
}

void write_area(byte_buffer &buf, const sp_lev::area &a)
{
    for (int8_t field : {a.x1, a.y1, a.x2, a.y2})
        buf.put8(field);
}

// The lists of things placed in a room or part, from the traps on.
template <class Holder> void write_contents(byte_buffer &buf, const Holder &h)
{
    // Rooms and maze parts share this closing order, so a change here alters both formats. A
    // holder with nothing placed gives five zero counts.
    write_traps(buf, h.traps);
    write_monsters(buf, h.monsters);
    write_objects(buf, h.objects);
    write_golds(buf, h.golds);
    write_engravings(buf, h.engravings);
}

void write_room(byte_buffer &buf, const sp_lev::room &r)
{
    for (const std::string *text : {&r.name, &r.parent}) {
        // Here the length takes two bytes and the characters follow at once, unlike the record
        // texts, which wait for the end of the fixed part.
        buf.put16(static_cast<int>(text->size()));
        buf.text(*text);
    }
    for (int8_t field :
         {r.x, r.y, r.w, r.h, r.xalign, r.yalign, r.rtype, r.chance, r.rlit, r.filled})
        buf.put8(field);
    write_list(buf, r.doors, [&](const sp_lev::room_door &d) {
        for (int8_t field : {d.wall, d.pos, d.secret, d.mask})
            buf.put8(field);
    });
    write_stairs(buf, r.stairs);
    write_altars(buf, r.altars);
    write_spots(buf, r.fountains);
    write_spots(buf, r.sinks);
    write_spots(buf, r.pools);
    write_contents(buf, r);
}

void write_lregions(byte_buffer &buf, const std::vector<sp_lev::lev_region> &lregions)
{
    write_list(buf, lregions, [&](const sp_lev::lev_region &lr) {
        write_area(buf, lr.inarea);
        write_area(buf, lr.delarea);
        buf.put8(lr.in_islev);
        buf.put8(lr.del_islev);
        buf.put8(lr.rtype);
        buf.zeros(5); // padding byte and the alignment word
        buf.text_field(lr.rname);
        buf.text(lr.rname);
    });
}

// The map bytes are left out when the level starts from a cave map and the part has no map
// of its own.
void write_part_map(byte_buffer &buf, const sp_lev::mazepart &p, bool init_present)
{
    buf.put8(p.halign);
    buf.put8(p.valign);
    buf.put8(p.xsize);
    buf.put8(p.ysize);
    // Both sides must be at most 1 for the map to be dropped; a 1 by 5 part keeps its map even
    // with an initial cave map. The size bytes are already out by then.
    if (init_present && p.xsize <= 1 && p.ysize <= 1)
        return;
    for (int8_t typ : p.map)
        buf.put8(typ);
}

void write_part(byte_buffer &buf, const sp_lev::mazepart &p, bool init_present)
{
    write_part_map(buf, p, init_present);
    write_lregions(buf, p.lregions);
    write_symbols(buf, p.robjects);
    // The x values go out together before the y values, so write_spots does not fit: (1,2) and
    // (3,4) become 2, 1, 3, 2, 4.
    buf.count(p.rlocations.size());
    for (const sp_lev::spot &s : p.rlocations)
        buf.put8(s.x);
    for (const sp_lev::spot &s : p.rlocations)
        buf.put8(s.y);
    write_symbols(buf, p.rmonsters);
    write_list(buf, p.regions, [&](const sp_lev::region &r) {
        for (int8_t field : {r.x1, r.y1, r.x2, r.y2, r.rtype, r.rlit, r.rirreg})
            buf.put8(field);
    });
    write_list(buf, p.doors, [&](const sp_lev::door &d) {
        for (int8_t field : {d.x, d.y, d.mask})
            buf.put8(field);
    });
    write_list(buf, p.drawbridges, [&](const sp_lev::drawbridge &d) {
        for (int8_t field : {d.x, d.y, d.dir, d.db_open})
            buf.put8(field);
    });
    write_list(buf, p.walks, [&](const sp_lev::walk &w) {
        for (int8_t field : {w.x, w.y, w.dir})
            buf.put8(field);
    });
    for (const auto *areas : {&p.diggables, &p.passwalls})
        write_list(buf, *areas, [&](const sp_lev::area &a) { write_area(buf, a); });
    write_list(buf, p.ladders, [&](const sp_lev::lad &l) {
        for (int8_t field : {l.x, l.y, l.up})
            buf.put8(field);
    });
    write_stairs(buf, p.stairs);
    write_altars(buf, p.altars);
    write_spots(buf, p.fountains);
    write_contents(buf, p);
}

// Writes all of `bytes` to `fd`, retrying short writes and interruptions.
bool write_all(int fd, const std::vector<uint8_t> &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted call wrote nothing, so the loop tries again from the same offset.
        if (n < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as failure too; otherwise the loop could spin without moving
        // forward.
        if (n <= 0)
            return false;
        // After a short write the next call starts at the first unwritten byte: 3 of 10 written
        // leaves 7 from offset 3.
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::vector<uint8_t> encode_level(const sp_lev::room_level &level)
{
    byte_buffer buf;
    write_common_data(buf, sp_lev::kind_rooms, level.common);
    write_symbols(buf, level.robjects);
    write_symbols(buf, level.rmonsters);
    buf.count(level.rooms.size());
    for (const sp_lev::room &room : level.rooms)
        write_room(buf, room);
    write_list(buf, level.corridors, [&](const sp_lev::corridor &c) {
        for (int8_t field :
             {c.src.room, c.src.wall, c.src.door, c.dest.room, c.dest.wall, c.dest.door})
            buf.put8(field);
    });
    return buf.take();
}

std::vector<uint8_t> encode_level(const sp_lev::maze_level &level)
{
    byte_buffer buf;
    write_common_data(buf, sp_lev::kind_maze, level.common);
    buf.put8(level.filling);
    buf.count(level.parts.size());
    // init_present belongs to the whole level, so every part gets the same answer on whether a 1
    // by 1 map may be left out.
    for (const sp_lev::mazepart &part : level.parts)
        write_part(buf, part, level.common.init.init_present != 0);
    return buf.take();
}

std::string output_path(const std::string &prefix, const std::string &name)
{
    std::string path = prefix;
    if (!path.empty() && path.back() == ' ')
        path.pop_back();
    return path + name + ".lev";
}

bool file_writer::write_level(const std::string &name, const sp_lev::room_level &level)
{
    return write_file(name, encode_level(level));
}

bool file_writer::write_level(const std::string &name, const sp_lev::maze_level &level)
{
    return write_file(name, encode_level(level));
}

// The file appears under its name only once it is complete; an older file of that name is
// replaced whole.
bool file_writer::write_file(const std::string &name, const std::vector<uint8_t> &bytes)
{
    std::string path = output_path(prefix_, name);
    // The process id keeps two runs writing the same level from sharing a temporary file; staying
    // in the target's folder lets rename() work, as it cannot cross file systems.
    std::string temp = path + ".tmp" + std::to_string(getpid());
    // Checks the temporary name, the longer of the two; >= leaves room for a terminating zero.
    if (temp.size() >= max_path) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(ENAMETOOLONG));
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0660);
    bool ok = fd >= 0 && write_all(fd, bytes);
    // The close is tried even after a failed write, so the descriptor is not leaked, and its own
    // failure counts, since an error can surface only at that point.
    if (fd >= 0 && ::close(fd) != 0)
        ok = false;
    // Replaces an older file in one step; this runs only when all bytes were written and the file
    // was closed without error.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        // errno is read before unlink() can change it.
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    std::fprintf(announce_, "Wrote '%s'.\n", path.c_str());
    return true;
}

} // namespace mapsmith
