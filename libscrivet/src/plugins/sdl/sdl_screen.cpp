// The window of the graphical back end: starting SDL, choosing a renderer that can draw
// into textures, and following the window's size in cells.
#include "sdl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// One window per process: the units of this back end share this state, and a null win means SDL
// has not been started.
sdl_window_state sdl;

namespace {

// fmt needs exactly one %s, which receives SDL's last error. Never returning lets callers go on
// without a failure path.
[[noreturn]] void fail_start(const char *fmt)
{
    std::fprintf(stderr, fmt, SDL_GetError());
    std::exit(1);
}

// Drivers that cannot render into textures score at most 8 and never qualify.
int renderer_score(const SDL_RendererInfo &info, bool prefer_software)
{
    int score = 1;
    if (info.flags & SDL_RENDERER_TARGETTEXTURE)
        score += 10;
    if (info.flags & SDL_RENDERER_ACCELERATED)
        score += 1;
    if (info.flags & SDL_RENDERER_PRESENTVSYNC)
        score += 1;
    // Five points outweigh acceleration and vertical sync together: with texture targets a
    // software driver then scores 16 against 13 for a hardware one, but only 11 without the
    // preference.
    if ((info.flags & SDL_RENDERER_SOFTWARE) && prefer_software)
        score += 5;
    return score;
}

void log_renderer(int index, const SDL_RendererInfo &info)
{
    static constexpr struct {
        Uint32 flag;
        const char *word;
    } words[] = {
        {SDL_RENDERER_TARGETTEXTURE, "target texture"},
        {SDL_RENDERER_ACCELERATED, "hardware acceleration"},
        {SDL_RENDERER_PRESENTVSYNC, "vertical sync"},
        {SDL_RENDERER_SOFTWARE, "pure software implementation"},
    };
    std::string line = "Renderer " + std::to_string(index) + " ('" + info.name + "'): supports ";
    // Empty for the first word only, so commas fall between words.
    const char *separator = "";
    for (const auto &w : words) {
        if (info.flags & w.flag) {
            line += separator;
            line += w.word;
            separator = ", ";
        }
    }
    std::printf("%s\n", line.c_str());
}

// Returns an index into SDL's driver list, the form SDL_CreateRenderer takes, or ends the process.
int choose_renderer()
{
    // Only the variable's presence counts, so even a value of "0" turns this on.
    const bool prefer_software = std::getenv("SCRIVET_SDL_PREFER_SOFTWARE") != nullptr;
    if (sdl.debug)
        std::printf("Loading renderers...\n");
    // Starting at 8 shuts out drivers without texture targets, since one with them has at least
    // 11. The comparison below is strict, so the earlier of two equal drivers wins.
    int best = -1, best_score = 8;
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; i++) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0)
            continue;
        if (sdl.debug)
            log_renderer(i, info);
        const int score = renderer_score(info, prefer_software);
        if (score > best_score) {
            best = i;
            best_score = score;
        }
    }
    if (best < 0) {
        std::fprintf(stderr, "Could not find a renderer that targets textures\n");
        std::exit(1);
    }
    if (sdl.debug)
        std::printf("Chose renderer %d\n", best);
    return best;
}

// Draws into the current render target, so the caller selects the screen texture first and checks
// that a font is loaded.
void draw_resizing_notice()
{
    static constexpr unsigned char white[3] = {255, 255, 255};
    static constexpr char notice[] = "Resizing, please wait...";
    for (int i = 0; notice[i] != '\0'; i++)
        sdl_draw_glyph(static_cast<unsigned char>(notice[i]), 5 + i * sdl.fontwidth, 5, white);
}

} // namespace

void sdl_hook_init(int *h, int *w, const char *title)
{
    if (sdl.win == nullptr) {
        sdl.debug = std::getenv("SCRIVET_SDL_DEBUG") != nullptr;
        sdl.palette = &builtin_palette;
        if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            fail_start("Error initializing SDL: %s\n");
        // winwidth and winheight are still the wanted size in cells here; from line to line below
        // they become the measured size.
        sdl.win = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   sdl.fontwidth * sdl.winwidth, sdl.fontheight * sdl.winheight,
                                   SDL_WINDOW_RESIZABLE);
        if (sdl.win == nullptr)
            fail_start("Error creating an SDL window: %s\n");
        sdl_start_timer();
        // Zero differs from any real size, so the first measurement takes the resize branch
        // instead of asking for a full redraw during start-up.
        sdl.winwidth = sdl.winheight = 0;
        sdl.render = SDL_CreateRenderer(sdl.win, choose_renderer(),
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                            SDL_RENDERER_TARGETTEXTURE);
        if (sdl.render == nullptr)
            fail_start("Error creating an SDL renderer: %s\n");
        SDL_StartTextInput();
        sdl_update_window_sizes(true);
        // The size goes back through h and w, so no resize has to be reported as well.
        sdl.resize_queued = false;
    }
    // A later start keeps the window, whose size the library must still learn.
    *h = sdl.winheight;
    *w = sdl.winwidth;
}

// The window stays open until the process ends, for a later init to reuse.
void sdl_hook_exit() {}
void sdl_hook_beep() {}
void sdl_hook_rawsignals(int) {}

// Replaces the screen texture and loses its contents, so each call ends in a queued resize or a
// full redraw. Needs the renderer and a nonzero cell size.
void sdl_update_window_sizes(bool hard)
{
    int pw = 0, ph = 0;
    SDL_GetWindowSize(sdl.win, &pw, &ph);
    // Partial cells are dropped: 645 pixels at 8 per cell give 80 columns.
    const int cols = pw / sdl.fontwidth, rows = ph / sdl.fontheight;
    if (hard && sdl.font != nullptr)
        SDL_SetWindowMinimumSize(sdl.win, 80 * sdl.fontwidth, 24 * sdl.fontheight);

    // The old texture may be the current target, so it is let go before being destroyed.
    sdl_set_render_target(nullptr);
    if (sdl.screen != nullptr)
        SDL_DestroyTexture(sdl.screen);
    // A minimised window may have no pixels; a texture needs at least one.
    sdl.screen = SDL_CreateTexture(sdl.render, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, std::max(pw, 1), std::max(ph, 1));
    sdl_set_render_target(sdl.screen);
    SDL_SetRenderDrawColor(sdl.render, 0, 0, 0, 255);
    SDL_RenderClear(sdl.render);
    if (sdl.font != nullptr)
        draw_resizing_notice();

    // Compared before the new size is stored. If a resize is already waiting, the redraw is left
    // to it.
    if (cols != sdl.winwidth || rows != sdl.winheight)
        sdl.resize_queued = true;
    else if (!sdl.resize_queued)
        sdl_hook_fullredraw();
    sdl.winwidth = cols;
    sdl.winheight = rows;

    // The window itself must be the target to show the texture; afterwards drawing returns to the
    // texture.
    sdl_set_render_target(nullptr);
    SDL_RenderCopy(sdl.render, sdl.screen, nullptr, nullptr);
    SDL_RenderPresent(sdl.render);
    sdl_set_render_target(sdl.screen);
}
