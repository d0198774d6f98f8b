// The hero's track: a ring of the last positions on the level, saved with the game.

#include "track.h"

#include <algorithm>
#include <cstdlib>

#include "gamestate.h"
#include "memfile.h"
#include "save.h"
#include "level.h"

namespace {

struct hero_track {
    coord entries[track_length];
    int next;   // the slot the next position goes to, 0 to track_length
    int count;  // valid entries, at most track_length
};

hero_track track;

}  // namespace

void initrack() { track = hero_track{}; }

void settrack()
{
    if (track.count < track_length)
        track.count++;
    if (track.next == track_length)
        track.next = 0;
    track.entries[track.next++] = {u.ux, u.uy};
}

coord *gettrack(int x, int y)
{
    int slot = track.next;
    for (int left = track.count; left > 0; left--) {
        slot = slot == 0 ? track_length - 1 : slot - 1;
        coord &c = track.entries[slot];
        const int d = std::max(std::abs(c.x - x), std::abs(c.y - y));
        if (d == 1)
            return &c;
        if (d == 0)
            return nullptr;
    }
    return nullptr;
}

void save_track(memfile *mf)
{
    mtag(mf, 0, MTAG_TRACK);
    for (const coord &c : track.entries) {
        mwrite8(mf, c.x);
        mwrite8(mf, c.y);
    }
    mwrite32(mf, track.count);
    mwrite32(mf, track.next);
}

void restore_track(memfile *mf)
{
    hero_track read{};
    for (coord &c : read.entries) {
        c.x = mread8(mf);
        c.y = mread8(mf);
    }
    read.count = mread32_in(mf, 0, track_length, "track length");
    read.next = mread32_in(mf, 0, track_length, "track position");
    // Followers step onto what the track says: every valid entry must lie on the map.
    for (int left = read.count, slot = read.next; left > 0; left--) {
        slot = slot == 0 ? track_length - 1 : slot - 1;
        if (!isok_position(read.entries[slot].x, read.entries[slot].y))
            damaged_record("track square", read.entries[slot].x * 256 + read.entries[slot].y);
    }
    track = read;
}
