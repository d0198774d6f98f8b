// The graphical back end, loaded by the real library from beside libscrivet.so as the
// client loads it (this program must not use scrivet_hook_list, whose copy in the program
// would make the library look for its plug-ins beside the program), in SDL's offscreen video driver with the software renderer, so that
// no display is needed and the drawn pixels can be read back exactly. Events are pushed
// on SDL's queue as the window system would deliver them.
#include "font14_glyphs.h"
#include "scrivet.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr uint32_t black = 0x000000, red = 0xaf0000, green = 0x008700, blue = 0x0000af,
                   grey = 0xafafaf, white = 0xffffff;

SDL_Window *window()
{
    for (Uint32 id = 0; id < 64; id++)
        if (SDL_Window *w = SDL_GetWindowFromID(id))
            return w;
    std::abort();
}

// The colour drawn at a pixel, as 0xRRGGBB.
// The colours of a rectangle of the window, row by row, as 0xRRGGBB.
std::vector<uint32_t> pixels_in(const SDL_Rect &rect)
{
    SDL_Renderer *render = SDL_GetRenderer(window());
    // The window shows what was flushed; the back end's own target is left as it was.
    SDL_Texture *target = SDL_GetRenderTarget(render);
    SDL_SetRenderTarget(render, nullptr);
    std::vector<uint32_t> argb(static_cast<size_t>(rect.w) * rect.h);
    EXPECT_EQ(SDL_RenderReadPixels(render, &rect, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                   rect.w * 4),
              0)
        << SDL_GetError();
    SDL_SetRenderTarget(render, target);
    for (uint32_t &p : argb)
        p &= 0xffffff;
    return argb;
}

uint32_t pixel_at(int x, int y) { return pixels_in({x, y, 1, 1})[0]; }

// One key wait through the library, giving the back end's key value: a code point, or
// KEY_BIAS plus a key code (KEY_NOKEY when none came).
int wait_key(int timeout_ms)
{
    wint_t key = 0;
    switch (timeout_get_wch(timeout_ms, &key)) {
    case OK:
        return static_cast<int>(key);
    case KEY_CODE_YES:
        return KEY_BIAS + static_cast<int>(key);
    default:
        return KEY_BIAS + KEY_NOKEY;
    }
}

void push_key(SDL_Keycode sym, Uint16 mod)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

void push_text(const char *utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
    SDL_PushEvent(&event);
}

void push_mouse(Uint32 type, int x, int y, Uint8 button = 0)
{
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
    }
    SDL_PushEvent(&event);
}

// Writes an RGBA PNG whose pixels come from rgba(x, y) as 0xRRGGBBAA.
void write_png(const std::string &path, int w, int h,
               const std::function<uint32_t(int, int)> &rgba)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint32_t p = rgba(x, y);
            unsigned char *out = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            out[0] = p >> 24;
            out[1] = (p >> 16) & 0xff;
            out[2] = (p >> 8) & 0xff;
            out[3] = p & 0xff;
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr))
        << image.message;
}

std::string temp_path(const char *name)
{
    return testing::TempDir() + "sdl_backend_" + std::to_string(getpid()) + "_" + name;
}

// A font of cw by ch pixel cells: glyph 0xA8 solid, glyph 'X' its left half, others empty.
std::string write_font(int cw, int ch)
{
    const std::string path = temp_path("font.png");
    write_png(path, cw * 16, ch * 16, [cw, ch](int x, int y) -> uint32_t {
        const int g = (y / ch) * 16 + x / cw;
        const bool lit = g == 0xa8 || (g == 'X' && x % cw < cw / 2);
        return lit ? 0xffffffff : 0;
    });
    return path;
}

class SdlBackend : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (stdscr != nullptr)
            return;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SCRIVET_SDL_PREFER_SOFTWARE", "1", 1);
        static char program[] = "sdlbackend", choice[] = "--interface=sdl";
        static char *argv[] = {program, choice, nullptr};
        int argc = 2;
        initialize_scrivet(&argc, argv);
        ASSERT_NE(initscr(), nullptr);
        start_color();
        init_pair(1, COLOR_RED, COLOR_BLUE);
        init_pair(2, COLOR_GREEN, COLOR_BLACK);
    }

    void SetUp() override
    {
        curs_set(0);
        erase();
        refresh();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override
    {
        for (const std::string &f : files)
            std::remove(f.c_str());
        // Back to the first window size for the next test, once the resize has settled.
        int w = 0, h = 0;
        SDL_GetWindowSize(window(), &w, &h);
        if (w != 1056 || h != 546) {
            SDL_SetWindowSize(window(), 1056, 546);
            while (wait_key(300) == KEY_BIAS + KEY_RESIZE)
                ;
        }
    }

    std::vector<std::string> files;
};

TEST_F(SdlBackend, WithoutAFontCellsAreInsetBlocksInThePaletteColours)
{
    EXPECT_EQ(LINES, 39);
    EXPECT_EQ(COLS, 132);
    attrset(COLOR_PAIR(1));
    mvaddch(0, 0, 'A');
    attrset(COLOR_PAIR(2) | A_UNDERLINE);
    mvaddch(1, 1, 'B');
    attrset(A_NORMAL);
    refresh();

    EXPECT_EQ(pixel_at(0, 0), blue);
    EXPECT_EQ(pixel_at(1, 1), blue);
    EXPECT_EQ(pixel_at(2, 2), red);
    EXPECT_EQ(pixel_at(5, 11), red);
    EXPECT_EQ(pixel_at(5, 12), blue);
    // Cell (1, 1) spans pixels 8-15 by 14-27: a block, and the underline 2 pixels above
    // its bottom edge.
    EXPECT_EQ(pixel_at(11, 20), green);
    EXPECT_EQ(pixel_at(9, 20), black);
    EXPECT_EQ(pixel_at(9, 26), green);
    EXPECT_EQ(pixel_at(9, 27), black);
}

TEST_F(SdlBackend, SoftwareIsPreferredWhenAskedFor)
{
    // The offscreen driver also offers accelerated renderers, which would score higher.
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window()), &info), 0);
    EXPECT_STREQ(info.name, "software");
    EXPECT_TRUE(info.flags & SDL_RENDERER_TARGETTEXTURE);
}

TEST_F(SdlBackend, AProgramPaletteColoursWhatIsDrawnNextUntilItIsReset)
{
    scrivet_palette16 palette{};
    palette.color[1][0] = 10;
    palette.color[1][1] = 20;
    palette.color[1][2] = 30;
    scrivet_set_palette16(&palette);
    mvaddch(0, 0, 'A' | COLOR_PAIR(1));
    refresh();
    EXPECT_EQ(pixel_at(3, 3), 0x0a141eu);
    EXPECT_EQ(pixel_at(0, 0), black); // blue is black in that palette
    scrivet_reset_palette16();
    EXPECT_EQ(pixel_at(3, 3), 0x0a141eu); // nothing is drawn again by itself
    mvaddch(0, 0, 'B' | COLOR_PAIR(1));
    refresh();
    EXPECT_EQ(pixel_at(3, 3), red);
}

TEST_F(SdlBackend, TheCursorIsAnOutlineOfItsCell)
{
    move(2, 3);
    curs_set(1);
    refresh();
    EXPECT_EQ(pixel_at(24, 28), grey); // top-left corner of cell (2, 3)
    EXPECT_EQ(pixel_at(31, 41), grey); // bottom-right corner
    EXPECT_EQ(pixel_at(25, 29), black);
}

TEST_F(SdlBackend, AResizeIsReportedOnceTheWindowSettles)
{
    SDL_SetWindowSize(window(), 800, 280);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(wait_key(2000), KEY_BIAS + KEY_RESIZE);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(140));
    EXPECT_EQ(LINES, 20);
    EXPECT_EQ(COLS, 100);

    // The same number of cells: no resize, but the screen is drawn again.
    mvaddch(0, 0, 'A' | COLOR_PAIR(1));
    refresh();
    SDL_SetWindowSize(window(), 805, 285);
    EXPECT_EQ(wait_key(400), KEY_BIAS + KEY_NOKEY);
    EXPECT_EQ(pixel_at(3, 3), red);
}

TEST_F(SdlBackend, AWindowSmallerThanACellKeepsTheLastScreenSize)
{
    SDL_SetWindowSize(window(), 4, 4);
    EXPECT_EQ(wait_key(2000), KEY_BIAS + KEY_RESIZE);
    EXPECT_EQ(LINES, 39);
    EXPECT_EQ(COLS, 132);
    mvaddstr(LINES - 1, COLS - 5, "still");
    EXPECT_EQ(refresh(), OK);
}

struct key_case {
    const char *what;
    SDL_Keycode sym;
    Uint16 mod;
    const char *text; // the text input event that follows, if any
    int expected;
};

TEST_F(SdlBackend, KeysTranslateToKeyValues)
{
    const key_case cases[] = {
        {"a", SDLK_a, KMOD_NONE, "a", 'a'},
        {"Shift+a", SDLK_a, KMOD_LSHIFT, "A", 'A'},
        {"Shift+a without text", SDLK_a, KMOD_RSHIFT, nullptr, 'A'},
        {"Ctrl+a", SDLK_a, KMOD_LCTRL, nullptr, 1},
        {"Alt+a", SDLK_a, KMOD_LALT, "a", KEY_BIAS + 0x1061},
        {"Alt+a without text", SDLK_a, KMOD_RALT, nullptr, KEY_BIAS + 0x1061},
        {"Ctrl+Up", SDLK_UP, KMOD_LCTRL, nullptr, KEY_BIAS + 0x2341},
        {"Ctrl+Tab", SDLK_TAB, KMOD_LCTRL, nullptr, 9},
        {"Alt+Return", SDLK_RETURN, KMOD_LALT, nullptr, KEY_BIAS + (KEY_ALT | 13)},
        {"F1", SDLK_F1, KMOD_NONE, nullptr, KEY_BIAS + KEY_F1},
        {"F6", SDLK_F6, KMOD_NONE, nullptr, KEY_BIAS + 273},
        {"Shift+F12", SDLK_F12, KMOD_LSHIFT, nullptr, KEY_BIAS + (KEY_SHIFT | 280)},
        {"F20", SDLK_F20, KMOD_NONE, nullptr, KEY_BIAS + 290},
        {"Delete", SDLK_DELETE, KMOD_NONE, nullptr, KEY_BIAS + KEY_DC},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, nullptr, KEY_BIAS + KEY_BACKSPACE},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, nullptr, KEY_BIAS + KEY_ESCAPE},
        {"keypad 7", SDLK_KP_7, KMOD_NONE, "7", '7'},
        {"keypad 7 as a key", SDLK_KP_7, KMOD_NUM, nullptr, KEY_BIAS + KEY_A1},
        {"keypad 0", SDLK_KP_0, KMOD_NONE, nullptr, KEY_BIAS + KEY_D1},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, nullptr, KEY_BIAS + KEY_ENTER},
        {"an other key", SDLK_APPLICATION, KMOD_NONE, nullptr,
         KEY_BIAS + 290 + (SDLK_APPLICATION & ~SDLK_SCANCODE_MASK)},
        {"a media key (beyond the other keys)", SDLK_AUDIONEXT, KMOD_NONE, nullptr, KEY_BIAS + KEY_NOKEY},
        {"Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, nullptr, KEY_BIAS + KEY_NOKEY},
        {"Caps Lock", SDLK_CAPSLOCK, KMOD_NONE, nullptr, KEY_BIAS + KEY_NOKEY},
    };
    for (const key_case &c : cases) {
        push_key(c.sym, c.mod);
        if (c.text != nullptr)
            push_text(c.text);
        EXPECT_EQ(wait_key(50), c.expected) << c.what;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

TEST_F(SdlBackend, AKeyPressedAsAPollingWaitEndsIsNotLost)
{
    push_key(SDLK_a, KMOD_LCTRL);
    EXPECT_EQ(wait_key(0), 1);
    // A modifier pressed right after a key leaves that key pending, rather than a NUL.
    push_key(SDLK_F2, KMOD_NONE);
    push_key(SDLK_LSHIFT, KMOD_LSHIFT);
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_F2);
}

TEST_F(SdlBackend, TextInputMustBeWellFormedUtf8)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {
        {"\xd0\xb6", 0x436},           {"\xc3\xa9", 0xe9},
        {"\xf0\x9f\x98\x80", 0x1f600}, {"\x80", KEY_BIAS + KEY_INVALID},
        {"\xc3", KEY_BIAS + KEY_INVALID}, {"\xc0\xa1", KEY_BIAS + KEY_INVALID},
        {"\xe0\x80\xaf", KEY_BIAS + KEY_INVALID}, {"\xed\xa0\x80", KEY_BIAS + KEY_INVALID},
        {"\xf4\x90\x80\x80", KEY_BIAS + KEY_INVALID}, {"\xf8\x88\x80\x80\x80", KEY_BIAS + KEY_INVALID},
        {"\xe2\x28\xa1", KEY_BIAS + KEY_INVALID},
    };
    for (const auto &c : cases) {
        push_text(c.text);
        EXPECT_EQ(wait_key(50), c.expected) << std::hex << c.expected;
    }
}

TEST_F(SdlBackend, WakeUpsAreEachReturnedByOneKeyWait)
{
    EXPECT_EQ(wait_key(0), KEY_BIAS + KEY_NOKEY);
    scrivet_signal_getch();
    scrivet_signal_getch();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(wait_key(-1), KEY_BIAS + KEY_SIGNAL);
    EXPECT_EQ(wait_key(-1), KEY_BIAS + KEY_SIGNAL);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_NOKEY);
}

TEST_F(SdlBackend, ADelayDropsKeysButEndsOnAWakeUpForTheNextWait)
{
    push_key(SDLK_b, KMOD_NONE);
    push_text("b");
    delay_output(30);
    EXPECT_EQ(wait_key(0), KEY_BIAS + KEY_NOKEY);

    scrivet_signal_getch();
    const auto start = std::chrono::steady_clock::now();
    delay_output(5000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_SIGNAL);
}

TEST_F(SdlBackend, AReadableWatchedDescriptorOfAnyNumberEndsAWait)
{
    int quiet[2], busy[2];
    ASSERT_EQ(pipe(quiet), 0);
    ASSERT_EQ(pipe(busy), 0);
    ASSERT_EQ(write(busy[1], "x", 1), 1);
    // Beyond FD_SETSIZE, which a select()-based set could not hold.
    const int high = fcntl(busy[0], F_DUPFD, 1500);
    ASSERT_GE(high, 1500);
    scrivet_watch_fd(high);
    EXPECT_EQ(wait_key(-1), KEY_BIAS + KEY_OTHERFD);
    scrivet_unwatch_fd(high);
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_NOKEY);

    // 64 descriptors fill the set: the 65th is not watched.
    std::vector<int> held;
    for (int i = 0; i < 64; i++) {
        held.push_back(dup(quiet[0]));
        scrivet_watch_fd(held.back());
    }
    scrivet_watch_fd(high);
    EXPECT_EQ(wait_key(100), KEY_BIAS + KEY_NOKEY);
    for (int fd : held) {
        scrivet_unwatch_fd(fd);
        close(fd);
    }
    for (int fd : {quiet[0], quiet[1], busy[0], busy[1], high})
        close(fd);
}

TEST_F(SdlBackend, HoverReportsABindingOnceAndLeavingItOnce)
{
    scrivet_enable_mouse(1);
    set_mouse_event(scrivet_mbutton_hover, 'h', 0);
    set_mouse_event(scrivet_mbutton_left, 'c', 0);
    mvaddstr(3, 3, "ab");
    set_mouse_event(scrivet_mbutton_hover, 0, -1);
    set_mouse_event(scrivet_mbutton_left, 0, -1);
    refresh();

    push_mouse(SDL_MOUSEMOTION, 3 * 8 + 1, 3 * 14 + 1);
    push_mouse(SDL_MOUSEMOTION, 3 * 8 + 5, 3 * 14 + 6); // the same cell
    EXPECT_EQ(wait_key(50), 'h');
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_NOKEY);
    push_mouse(SDL_MOUSEMOTION, 4 * 8 + 1, 3 * 14 + 1); // the next bound cell
    EXPECT_EQ(wait_key(50), 'h');
    push_mouse(SDL_MOUSEMOTION, 9 * 8, 9 * 14);
    push_mouse(SDL_MOUSEMOTION, 10 * 8, 9 * 14);
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_UNHOVER);
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_NOKEY);
    push_mouse(SDL_MOUSEBUTTONDOWN, 3 * 8 + 1, 3 * 14 + 1, SDL_BUTTON_LEFT);
    EXPECT_EQ(wait_key(50), 'c');
    // The margin right of the last column is no cell, not a NUL key.
    SDL_SetWindowSize(window(), 1056 + 5, 546);
    EXPECT_EQ(wait_key(400), KEY_BIAS + KEY_NOKEY);
    push_mouse(SDL_MOUSEBUTTONDOWN, 1056 + 2, 5, SDL_BUTTON_LEFT);
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_NOKEY);

    scrivet_enable_mouse(0);
    push_mouse(SDL_MOUSEBUTTONDOWN, 3 * 8 + 1, 3 * 14 + 1, SDL_BUTTON_LEFT);
    push_mouse(SDL_MOUSEMOTION, 3 * 8 + 1, 3 * 14 + 1);
    EXPECT_EQ(wait_key(50), KEY_BIAS + KEY_NOKEY);
}

// A sheet of 16 by 16 pixel tiles, two across: tile 0 red, tile 1 green, tile 2 blue
// (below tile 0), tile 3 white.
std::string write_tile_sheet()
{
    const std::string path = temp_path("tiles.png");
    write_png(path, 32, 32, [](int x, int y) -> uint32_t {
        static constexpr uint32_t colours[] = {0xaf0000ff, 0x008700ff, 0x0000afff, 0xffffffff};
        return colours[(y / 16) * 2 + x / 16];
    });
    return path;
}

class SdlTiles : public SdlBackend {
protected:
    void SetUp() override
    {
        SdlBackend::SetUp();
        sheet = write_tile_sheet();
        files.push_back(sheet);
        set_tiles_tile_file(sheet.c_str(), 16, 16);
    }
    void TearDown() override
    {
        delete_tiles_region();
        set_tiles_tile_file(nullptr, 0, 0);
        SdlBackend::TearDown();
    }
    std::string sheet;
};

TEST_F(SdlTiles, TileSizesThatCannotBeCutRefuseTheRegion)
{
    int h = 0, w = 0;
    get_tile_dimensions(2, 3, &h, &w);
    EXPECT_EQ(h, 3); // 32 pixels need three 14-pixel rows
    EXPECT_EQ(w, 6);
    // A size below one pixel is refused: the sheet is dropped and a tile takes one cell.
    for (const auto &[tile_h, tile_w] : {std::pair{0, 16}, std::pair{16, -4}}) {
        set_tiles_tile_file(sheet.c_str(), tile_h, tile_w);
        get_tile_dimensions(2, 3, &h, &w);
        EXPECT_EQ(h, 2);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(set_tiles_region(1, 10, 0, 0, 1, 20, 0, 0), ERR);
    }
    set_tiles_tile_file(sheet.c_str(), 64, 64); // the sheet holds no whole tile
    EXPECT_EQ(set_tiles_region(1, 10, 0, 0, 1, 20, 0, 0), ERR);
    set_tiles_tile_file(temp_path("none.png").c_str(), 16, 16);
    EXPECT_EQ(set_tiles_region(1, 10, 0, 0, 1, 20, 0, 0), ERR);
}

TEST_F(SdlTiles, AWideRegionScrollsToKeepTheCursorTileInView)
{
    // 20 tiles (320 pixels) across an area of 10 cells (80 pixels) in row 0.
    ASSERT_EQ(set_tiles_region(1, 10, 0, 0, 1, 20, 0, 0), OK);
    for (int x = 0; x < 20; x++)
        mvset_tiles_tile(0, x, x == 0 ? 0 : x == 19 ? 1 : 2);
    curs_set(1);
    move(0, 0);
    refresh();
    EXPECT_EQ(pixel_at(8, 8), red);   // tile 0 (drawn first, so shown) at the left edge
    EXPECT_EQ(pixel_at(0, 0), white); // with the cursor outline round it
    EXPECT_EQ(pixel_at(20, 8), blue);

    move(0, 9);
    refresh();
    EXPECT_EQ(pixel_at(75, 8), green); // at the last column the right edge shows
    EXPECT_EQ(pixel_at(60, 8), blue);
}

TEST_F(SdlTiles, ANarrowRegionIsCentredInItsArea)
{
    // One 16-pixel tile in an area of four 8-pixel cells: shown from pixel 8 to 23.
    ASSERT_EQ(set_tiles_region(1, 4, 0, 0, 1, 1, 0, 0), OK);
    mvset_tiles_tile(0, 0, 0);
    curs_set(1);
    move(0, 0);
    refresh();
    EXPECT_EQ(pixel_at(4, 7), black);
    EXPECT_EQ(pixel_at(8, 7), white); // the cursor outline's left edge
    EXPECT_EQ(pixel_at(12, 7), red);
    EXPECT_EQ(pixel_at(28, 7), black);
}

TEST_F(SdlTiles, ANewTileShowsWhenACellOfTheRegionIsDrawn)
{
    ASSERT_EQ(set_tiles_region(2, 4, 0, 0, 2, 4, 0, 0), OK);
    mvset_tiles_tile(0, 0, 2);
    refresh();
    EXPECT_EQ(pixel_at(4, 4), blue);
    wset_tiles_tile(stdscr, 3);
    EXPECT_EQ(pixel_at(4, 4), blue);
    mvaddch(1, 3, 'z'); // any cell of the region
    refresh();
    EXPECT_EQ(pixel_at(4, 4), white);
}

TEST_F(SdlTiles, ASingleTileWideGridInAWiderAreaStartsAtItsLeftEdge)
{
    // One 16-pixel tile in an area of one 8-pixel cell is wider than the area, with the
    // cursor in a first column that is not the area's last.
    set_tiles_tile_file(sheet.c_str(), 16, 32);
    ASSERT_EQ(set_tiles_region(1, 3, 0, 0, 1, 1, 0, 0), OK);
    mvset_tiles_tile(0, 0, 0);
    curs_set(1);
    move(0, 0);
    refresh();
    EXPECT_EQ(pixel_at(0, 8), white); // the cursor outline's left edge: no shift
    EXPECT_EQ(pixel_at(10, 8), red);
    EXPECT_EQ(pixel_at(20, 8), green);
}

TEST_F(SdlTiles, AClickOnAScrolledTileGivesTheBindingOfItsGridCell)
{
    scrivet_enable_mouse(1);
    ASSERT_EQ(set_tiles_region(1, 10, 0, 0, 1, 20, 0, 0), OK);
    for (int x = 0; x < 20; x++) {
        set_mouse_event(scrivet_mbutton_left, 'A' + x, 0);
        mvaddch(0, x, ' ');
    }
    set_mouse_event(scrivet_mbutton_left, 0, -1);
    move(0, 9);
    curs_set(1);
    refresh();
    // Scrolled fully right: the area shows pixels 240-319 of the grid, tiles 15 to 19.
    push_mouse(SDL_MOUSEBUTTONDOWN, 1, 5, SDL_BUTTON_LEFT);
    EXPECT_EQ(wait_key(50), 'A' + 15);
    push_mouse(SDL_MOUSEBUTTONDOWN, 79, 5, SDL_BUTTON_LEFT);
    EXPECT_EQ(wait_key(50), 'A' + 19);
    scrivet_enable_mouse(0);
}

struct bad_font {
    const char *what;
    std::function<void(const std::string &)> write;
};

TEST_F(SdlBackend, AFontThatCannotBeUsedLeavesTheCellSizeAlone)
{
    const auto size = [](int w, int h) {
        return [w, h](const std::string &p) { write_png(p, w, h, [](int, int) { return 0u; }); };
    };
    const auto bytes = [](std::string content) {
        return [content](const std::string &p) {
            FILE *f = std::fopen(p.c_str(), "wb");
            std::fwrite(content.data(), 1, content.size(), f);
            std::fclose(f);
        };
    };
    const bad_font cases[] = {
        {"narrower than 16 pixels", size(8, 224)},
        {"lower than 16 pixels", size(128, 8)},
        {"not 16 glyphs across", size(100, 224)},
        {"wider than any texture", size(20000, 224)},
        {"not a PNG", bytes("GIF89a, not at all a PNG file")},
        {"cut short in its image rows", [](const std::string &p) {
             write_png(p, 128, 224, [](int x, int y) { return uint32_t(x * 7 + y * 13) << 8; });
             FILE *f = std::fopen(p.c_str(), "r+b");
             std::fseek(f, 0, SEEK_END);
             ASSERT_EQ(ftruncate(fileno(f), std::ftell(f) / 2), 0);
             std::fclose(f);
         }},
    };
    const std::string path = temp_path("bad.png");
    files.push_back(path);
    for (const bad_font &c : cases) {
        c.write(path);
        set_faketerm_font_file(path.c_str());
        EXPECT_EQ(wait_key(0), KEY_BIAS + KEY_NOKEY) << c.what;
        EXPECT_EQ(COLS, 132) << c.what;
    }
    set_faketerm_font_file(temp_path("missing.png").c_str());
    EXPECT_EQ(COLS, 132);
}

// What follows changes the back end for good (a font, a hang-up), so it comes last, in a
// suite of its own, and the whole program can also run in one process.
class SdlBackendForGood : public SdlBackend {};

TEST_F(SdlBackendForGood, AFontSetsTheCellSizeAndUnmappableCharactersShowItsMark)
{
    const std::string font = write_font(10, 20);
    files.push_back(font);
    set_faketerm_font_file(font.c_str());
    // The window of 1056 by 546 pixels now holds 105 by 27 cells, which the next key
    // wait reports.
    EXPECT_EQ(wait_key(0), KEY_BIAS + KEY_RESIZE);
    EXPECT_EQ(LINES, 27);
    EXPECT_EQ(COLS, 105);

    attrset(COLOR_PAIR(1));
    mvaddch(0, 0, 'X');
    mvaddwstr(0, 1, L"\u20ac");
    attrset(A_NORMAL);
    refresh();
    EXPECT_EQ(pixel_at(2, 10), red);   // the lit left half of 'X'
    EXPECT_EQ(pixel_at(7, 10), blue);  // its right half shows the background
    EXPECT_EQ(pixel_at(17, 10), red);  // the euro sign shows the solid glyph 0xA8
}

TEST_F(SdlBackendForGood, TheFontOfTheDataDrawsEveryGlyphOfItsTable)
{
    set_faketerm_font_file(FONT14_PATH);
    wait_key(0); // a resize when another font came before
    ASSERT_EQ(LINES, 39);
    ASSERT_EQ(COLS, 132);
    // Glyph g at row g / 64, column g % 64, in green on black.
    attrset(COLOR_PAIR(2));
    for (int g = 0; g < 256; g++) {
        const chtype ch = static_cast<chtype>(g == 0 ? ' ' : g);
        mvaddch(g / 64, g % 64, g < 32 || g == 127 ? ' ' : ch);
    }
    attrset(A_NORMAL);
    refresh();
    const std::vector<uint32_t> shown = pixels_in({0, 0, 64 * 8, 4 * 14});
    for (int g = 33; g < 256; g++) {
        if (g == 127)
            continue;
        int differing = 0;
        for (int y = 0; y < font14_glyph_height; y++) {
            for (int x = 0; x < font14_glyph_width; x++) {
                const size_t at = static_cast<size_t>((g / 64) * 14 + y) * 64 * 8 + (g % 64) * 8 + x;
                differing += shown[at] != (font14_lit(g, x, y) ? green : black);
            }
        }
        EXPECT_EQ(differing, 0) << "glyph " << g;
    }
}

TEST_F(SdlBackendForGood, ClosingTheWindowHangsUpEveryLaterWait)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    delay_output(5000); // the hang-up ends the delay at once
    EXPECT_EQ(wait_key(-1), KEY_BIAS + KEY_HANGUP);
    EXPECT_EQ(wait_key(-1), KEY_BIAS + KEY_HANGUP);
}

} // namespace
