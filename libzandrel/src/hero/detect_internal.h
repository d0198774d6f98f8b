#pragma once
// What the detection files share: the special picture a detection shows before the normal
// map comes back, and the small queries over objects and the hero's senses.

#include "gamestate.h"
#include "prop.h"

struct obj;
struct monst;

// The picture of a detection. Making one clears the display buffer and takes the hero out of
// the water view; the caller draws what was found, then calls show() around its messages.
// The water state comes back when the view goes, even if the game unwinds meanwhile.
class detection_view {
public:
    detection_view();
    ~detection_view();
    detection_view(const detection_view &) = delete;
    detection_view &operator=(const detection_view &) = delete;

    // Draws the hero on the picture; the caller then prints its messages.
    void draw_hero() const;
    // Lets the player see the picture, restores the normal map and leaves the special views
    // of a submerged or buried hero to be rebuilt at the next update.
    void finish();

private:
    bool was_underwater_;
    bool finished_ = false;
};

// Helpers of the detection files, kept in their own namespace.
namespace detection {

// Shows (and remembers) an object of what's type at (x, y), which may be its container's or
// its carrier's square.
void show_object_at(const obj &what, int x, int y);
// A gold piece at (x, y), as carried gold shows.
void show_gold_at(int x, int y);

// The first coins of an object chain.
obj *first_coins(obj *chain);
// The live monster on the square, not buried; null when none.
monst *unburied_monster_at(int x, int y);

inline bool hero_hallucinating() { return u_have_property(HALLUC, any_reason, false) != 0; }

}  // namespace detection
