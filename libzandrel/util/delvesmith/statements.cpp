// Statement actions of the dungeon compiler: position and bones checks, the dungeon,
// level and branch records with their validity rules, and the description and alignment
// words. Errors are counted and the parse goes on; only the limits end the run.

#include "statements.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace delvesmith {
namespace {

// Positions are depths within a dungeon of at most 32 levels, counted from either end.
constexpr int max_dlevel = 32;

// Views the name up to its first NUL, or the whole field if it has none, so comparisons go by text
// and not by array address. The view points into the record and must not outlive it.
std::string_view field_text(const char (&field)[dungeon_name_size])
{
    return {field, strnlen(field, dungeon_name_size)};
}

// Zero lies outside the range, so the alignment statements accept it, and OR-ing it in changes no
// flag.
bool is_character_value(int value) { return value >= 1 && value <= ddf_character_mask; }

} // namespace

// Zero means no marker. It comes back silently for "none", and after an error for any other text
// that is not one character long, empty text included.
char description_builder::bones_letter(int line, const std::string &text)
{
    if (text.size() == 1)
        return text[0];
    if (text != "none")
        diag_.error(line, "Bones marker must be a single char, or \"none\"!");
    return 0;
}

couple description_builder::relative_position(int line, int base, int rand)
{
    // Bases from -32 to 32 pass, so the narrowing cast of the base below cannot lose bits.
    if (base < -max_dlevel || base > max_dlevel) {
        diag_.error(line, "Rel base out of dlevel range - zeroing!");
        return {0, 0};
    }
    // The range of a relative position is not limited, but it must fit its 16-bit field.
    auto narrow_rand = static_cast<int16_t>(std::clamp(rand, INT16_MIN, INT16_MAX));
    return {static_cast<int16_t>(base), narrow_rand};
}

couple description_builder::absolute_position(int line, int base, int rand)
{
    if (base < -max_dlevel || base > max_dlevel) {
        diag_.error(line, "Abs base out of dlevel range - zeroing!");
        return {0, 0};
    }
    // Wider than int so that a huge range cannot overflow the sum.
    long long top = static_cast<long long>(base) + rand;
    // The far end, base + rand, must stay on the side it is counted from. Base 30 with rand 2
    // reaches 32 and passes, while rand 3 gives 33 and fails. Base -5 with rand 4 reaches -1 and
    // passes, while rand 5 gives 0 and fails. A rand of -1 is accepted.
    if (rand < -1 || (base >= 0 && top > max_dlevel) || (base < 0 && top > -1)) {
        diag_.error(line, "Abs range out of dlevel range - zeroing!");
        return {0, 0};
    }
    // No clamp is needed here, because the checks above leave rand between -1 and 32.
    return {static_cast<int16_t>(base), static_cast<int16_t>(rand)};
}

// A name over the limit counts as an error but is still stored, cut to its first `limit` bytes.
// `limit` must be smaller than the field, or no NUL would remain after the text.
void description_builder::copy_name(int line, char (&field)[dungeon_name_size],
                                    const std::string &name, std::size_t limit)
{
    if (name.size() > limit) {
        char msg[96];
        std::snprintf(msg, sizeof msg, "Name too long (limit: %zu characters).", limit);
        diag_.error(line, msg);
    }
    std::memset(field, 0, sizeof field);
    std::memcpy(field, name.data(), std::min(name.size(), limit));
}

void description_builder::check_chance(int line, int chance)
{
    // The engine reads the chance as a percentage; other values are legal but suspicious.
    if (chance < 0 || chance > 100)
        diag_.warning(line, "Chance out of range (0..100).");
}

// Callers must test for null; the error is already reported then. The pointer goes into a vector,
// so it holds only until the next add_dungeon.
tmpdungeon *description_builder::current_dungeon(int line, const char *what)
{
    if (!records_.dungeons.empty())
        return &records_.dungeons.back();
    char msg[96];
    std::snprintf(msg, sizeof msg, "%s defined outside of dungeon.", what);
    diag_.error(line, msg);
    return nullptr;
}

void description_builder::add_dungeon(int line, const std::string &name, char bones, couple pos,
                                      int chance)
{
    if (static_cast<int>(records_.dungeons.size()) >= max_dungeon_records) {
        char msg[128];
        std::snprintf(msg, sizeof msg,
                      "FATAL - Too many dungeons (limit: %d).\n"
                      "To increase the limit edit MAXDUNGEON in global.h\n",
                      max_dungeon_records);
        stop_run(msg);
    }
    tmpdungeon rec{};
    copy_name(line, rec.name, name, dungeon_name_max);
    rec.boneschar = bones;
    rec.lev = pos;
    rec.chance = chance;
    check_chance(line, chance);

    // Names are compared as stored, after cutting, so two long names that share their first
    // dungeon_name_max characters count as duplicates.
    bool duplicate = false;
    for (const tmpdungeon &d : records_.dungeons)
        duplicate = duplicate || field_text(d.name) == field_text(rec.name);
    // The depth is examined only when the name is unique. A position zeroed by an earlier range
    // error has base 0, so it is reported a second time here.
    if (duplicate)
        diag_.error(line, "Duplicate dungeon name.");
    else if (pos.base <= 0 || pos.rand < 0)
        diag_.error(line, "Invalid dungeon depth specified.");

    // The record is kept even when it is wrong, so later statements still have a dungeon.
    records_.dungeons.push_back(rec);
    // resolve_chain starts its search at this index, which keeps chains from reaching levels of
    // earlier dungeons. With 5 levels stored so far, the new dungeon's levels begin at index 5.
    dungeon_first_level_ = records_.levels.size();
}

void description_builder::set_entry(int line, int entry)
{
    if (tmpdungeon *d = current_dungeon(line, "Entry"))
        d->entry_lev = entry;
}

void description_builder::set_protofile(int line, const std::string &name)
{
    if (tmpdungeon *d = current_dungeon(line, "Prototype file"))
        copy_name(line, d->protoname, name, level_name_max);
}

void description_builder::add_dungeon_description(int line, int value)
{
    tmpdungeon *d = current_dungeon(line, "Description");
    if (!d)
        return;
    // A dungeon is never a town, and alignments have their own statement.
    if (value >= 2 && value <= ddf_character_mask)
        d->flags |= value;
    else
        diag_.error(line, "Illegal description - ignoring!");
}

void description_builder::add_dungeon_alignment(int line, int value)
{
    tmpdungeon *d = current_dungeon(line, "Alignment");
    if (!d)
        return;
    // This reverses the test for descriptions: values from 1 up to the mask are refused, so an
    // alignment cannot alter the description bits.
    if (is_character_value(value))
        diag_.error(line, "Illegal alignment - ignoring!");
    else
        d->flags |= value;
}

bool description_builder::slot_available(int line, std::size_t stored, int limit,
                                         const char *what)
{
    // Both tables share the limit message.
    if (static_cast<int>(stored) >= limit)
        diag_.fatal(line, "FATAL - Too many special levels defined.");
    // True also promises the caller a current dungeon. check_branch and the count updates through
    // dungeons.back() rely on that.
    return current_dungeon(line, what) != nullptr;
}

// The result is an index into the whole level list, not one relative to the dungeon. An empty name
// counts as no chain. After a failure the check methods must catch chain_unresolved before using
// the value as an index.
int32_t description_builder::resolve_chain(int line, const std::string &chain_name,
                                           const std::string *self)
{
    if (chain_name.empty())
        return chain_absolute;
    for (std::size_t i = dungeon_first_level_; i < records_.levels.size(); ++i) {
        if (field_text(records_.levels[i].name) == chain_name)
            return static_cast<int32_t>(i);
    }
    // The level being defined is not stored yet. Its index would be the current list size, so that
    // value marks a self-reference for check_level to refuse.
    if (self && *self == chain_name)
        return static_cast<int32_t>(records_.levels.size());
    diag_.error(line, "Can't locate the specified chain level.");
    return chain_unresolved;
}

bool description_builder::check_level(int line, const tmplevel &rec)
{
    for (const tmplevel &l : records_.levels) {
        if (field_text(l.name) == field_text(rec.name)) {
            diag_.error(line, "Duplicate level name.");
            return false;
        }
    }
    // resolve_chain has already reported this case, so one bad chain name adds two errors to the
    // count.
    if (rec.chain == chain_unresolved) {
        diag_.error(line, "Invalid level chain reference.");
        return false;
    }
    if (rec.chain == chain_absolute)
        return true;
    bool chains_to_self = rec.chain == static_cast<int32_t>(records_.levels.size());
    // With 4 levels stored, a self-reference has chain 4, one past the end, so the chance must
    // come from `rec`. A self-chained level with chance 50 is reported as probabilistic; with
    // chance 100 it gets the self-chain error below.
    int32_t chained_chance = chains_to_self ? rec.chance : records_.levels[rec.chain].chance;
    if (chained_chance != 100) {
        diag_.error(line, "Level cannot chain from a probabilistic level.");
        return false;
    }
    if (chains_to_self) {
        diag_.error(line, "A level cannot chain to itself!");
        return false;
    }
    return true;
}

void description_builder::add_level(int line, const level_statement &s)
{
    if (!slot_available(line, records_.levels.size(), max_level_records, "Level"))
        return;
    tmplevel rec{};
    copy_name(line, rec.name, s.name, level_name_max);
    rec.boneschar = s.bones;
    rec.lev = s.pos;
    rec.chance = s.chance;
    rec.rndlevs = s.rndlevs;
    check_chance(line, s.chance);
    rec.chain = s.chained ? resolve_chain(line, s.chain_name, &s.name) : chain_absolute;
    if (!check_level(line, rec))
        return; // dropped: its slot goes to the next level
    records_.levels.push_back(rec);
    // This count must match the records pushed, because the writer takes that many levels from the
    // shared list for this dungeon.
    ++records_.dungeons.back().levels;
}

void description_builder::add_level_description(int line, int value)
{
    if (records_.levels.empty()) {
        diag_.error(line, "Level description defined before any level.");
        return;
    }
    if (value <= ddf_character_mask)
        records_.levels.back().flags |= value;
    else
        diag_.error(line, "Illegal description - ignoring!");
}

void description_builder::add_level_alignment(int line, int value)
{
    if (records_.levels.empty()) {
        diag_.error(line, "Level alignment defined before any level.");
        return;
    }
    if (is_character_value(value))
        diag_.error(line, "Illegal alignment - ignoring!");
    else
        records_.levels.back().flags |= value;
}

bool description_builder::check_branch(int line, const tmpbranch &rec)
{
    // The list is not empty here, thanks to slot_available; otherwise the subtraction would wrap
    // around. A target that no earlier dungeon bears passes, so a branch may name a dungeon that
    // is defined later.
    std::size_t current = records_.dungeons.size() - 1;
    for (std::size_t i = 0; i < current; ++i) {
        if (field_text(records_.dungeons[i].name) == field_text(rec.name)) {
            diag_.error(line, "Reverse branching not allowed.");
            return false;
        }
    }
    if (rec.chain == chain_unresolved) {
        diag_.error(line, "Invaild branch chain reference.");
        return false;
    }
    // The unresolved case must be ruled out first, since the chain now serves as an index. No
    // self-reference can occur, as add_branch passes no name of its own to resolve_chain.
    if (rec.chain != chain_absolute && records_.levels[rec.chain].chance != 100) {
        diag_.error(line, "Branch cannot chain from a probabilistic level.");
        return false;
    }
    return true;
}

void description_builder::add_branch(int line, const branch_statement &s)
{
    if (!slot_available(line, records_.branches.size(), max_branch_records, "Branch"))
        return;
    tmpbranch rec{};
    copy_name(line, rec.name, s.target, dungeon_name_max);
    rec.lev = s.pos;
    rec.type = s.type;
    rec.up = s.up;
    rec.chain = s.chained ? resolve_chain(line, s.chain_name, nullptr) : chain_absolute;
    if (!check_branch(line, rec))
        return;
    records_.branches.push_back(rec);
    ++records_.dungeons.back().branches;
}

description description_builder::finish(int line)
{
    if (records_.dungeons.empty())
        diag_.fatal(line, "FATAL - no dungeons were defined.");
    // The records are moved out, so this must be the last call on the builder.
    return std::move(records_);
}

} // namespace delvesmith
