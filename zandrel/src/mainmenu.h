#pragma once
// The title screen and main menu of the client.

// What the foot of the title screen shows.
struct title_texts {
    const char *const *banner; // the engine's three lines
    char version[32];
};

title_texts make_title_texts();
// The title picture, the banner lines at the foot and the version lines above them, each
// ending in the last column; the base window is refreshed.
void draw_title_screen(const char *const *banner, const char *const *versions, int count);
// The title screen behind a menu: drawn at once, and drawn again for the new size whenever
// the screen is resized while it stands. The texts must outlive it.
class title_backdrop {
public:
    title_backdrop(const char *const *banner, const char *const *versions, int count);
    ~title_backdrop();
    title_backdrop(const title_backdrop &) = delete;
    title_backdrop &operator=(const title_backdrop &) = delete;

private:
    struct gamewin *popup_;
};
// The rows the title picture takes on this screen.
int title_picture_rows();
// Shows the main menu until the player quits (or the terminal hangs up).
void mainmenu_loop(const title_texts &texts);
