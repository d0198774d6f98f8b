// The key wait of the graphical back end: SDL's key, text, window, mouse and user events
// turned into key values, with the window's size followed after it settles, and the delay
// that waits while dropping input.
#include "sdl.h"

#include <optional>

namespace {

// Size changes are applied once the window has had no events for this long, so that
// dragging an edge gives one resize.
constexpr Uint64 resize_settle_ms = 150;
// How long a key press waits for the text input event that usually follows it.
constexpr Uint64 text_input_wait_ms = 2;

struct input_state {
    bool hangup_mode = false; // the window was closed: every wait says so at once
    bool resized_recently = false;
    bool mouse_active = false;
    bool mouse_hovering = false;
    int mouse_hover_x = 0, mouse_hover_y = 0;
};
input_state input;

struct cell_pos {
    int y, x;
};

// Floor division, so that positions left of or above a centred region stay outside it.
int div_floor(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The cell a window position names; for a tile region, the grid position of the tile
// under it, offset by the area's top-left cell. Empty outside the screen or the grid.
std::optional<cell_pos> winloc_to_charloc(int px, int py)
{
    if (px < 0 || py < 0)
        return std::nullopt;
    cell_pos cell{py / sdl.fontheight, px / sdl.fontwidth};
    if (cell.x >= sdl.winwidth || cell.y >= sdl.winheight)
        return std::nullopt;
    const auto *r =
        static_cast<const sdl_tile_region *>(scrivet_rhook_region_at(cell.y, cell.x));
    if (r == nullptr)
        return cell;
    const int tx = div_floor(px + r->pixelshift_x - r->loc_l * sdl.fontwidth, r->tilesize_w);
    const int ty = div_floor(py + r->pixelshift_y - r->loc_t * sdl.fontheight, r->tilesize_h);
    if (tx < 0 || tx >= r->tilecount_w || ty < 0 || ty >= r->tilecount_h)
        return std::nullopt;
    return cell_pos{r->loc_t + ty, r->loc_l + tx};
}

// The binding of a mouse button at a window position; -1 where nothing is bound and off
// the screen, where the library's answer (0) would read as a key.
int binding_at(int px, int py, scrivet_mousebutton button)
{
    const auto cell = winloc_to_charloc(px, py);
    return cell ? scrivet_rhook_mousekey_from_pos(cell->y, cell->x, button) : -1;
}

std::optional<int> mouse_motion(const SDL_MouseMotionEvent &motion)
{
    const auto cell = winloc_to_charloc(motion.x, motion.y);
    const int binding =
        cell ? scrivet_rhook_mousekey_from_pos(cell->y, cell->x, scrivet_mbutton_hover) : -1;
    if (binding == -1) {
        if (!input.mouse_hovering)
            return std::nullopt;
        input.mouse_hovering = false;
        return input.mouse_active ? std::optional<int>(KEY_BIAS + KEY_UNHOVER) : std::nullopt;
    }
    if (!input.mouse_active ||
        (input.mouse_hovering && input.mouse_hover_x == cell->x && input.mouse_hover_y == cell->y))
        return std::nullopt;
    input.mouse_hovering = true;
    input.mouse_hover_x = cell->x;
    input.mouse_hover_y = cell->y;
    return binding;
}

std::optional<int> bound_key(int binding)
{
    return binding == -1 ? std::nullopt : std::optional<int>(binding);
}

std::optional<int> mouse_button(const SDL_MouseButtonEvent &button)
{
    if (!input.mouse_active)
        return std::nullopt;
    switch (button.button) {
    case SDL_BUTTON_LEFT:
        return bound_key(binding_at(button.x, button.y, scrivet_mbutton_left));
    case SDL_BUTTON_MIDDLE:
        return bound_key(binding_at(button.x, button.y, scrivet_mbutton_middle));
    case SDL_BUTTON_RIGHT:
        return bound_key(binding_at(button.x, button.y, scrivet_mbutton_right));
    default:
        return std::nullopt;
    }
}

std::optional<int> mouse_wheel(const SDL_MouseWheelEvent &wheel)
{
    if (!input.mouse_active)
        return std::nullopt;
    int px = 0, py = 0;
    SDL_GetMouseState(&px, &py);
    return bound_key(
        binding_at(px, py, wheel.y >= 0 ? scrivet_mbutton_wheelup : scrivet_mbutton_wheeldown));
}

// One key wait in progress.
struct key_wait {
    Uint64 start = 0;
    int timeout_ms = -1;
    int kc = KEY_BIAS + KEY_INVALID;   // the key pressed, until its text arrives
    // When a pressed key stops waiting for its text; 0 while no key waits. A plain number,
    // since GCC's release builds take an optional's value here for uninitialised.
    Uint64 key_deadline = 0;
    std::optional<Uint64> last_textedit;
    bool exposed = false;

    // How long to wait for the next event; -1 without limit.
    int wait_ms(Uint64 now) const
    {
        if (key_deadline)
            return key_deadline > now ? static_cast<int>(key_deadline - now) : 0;
        const int remaining = timeout_ms < 0 ? -1 : time_left(now);
        if (input.resized_recently)
            return remaining >= 0 && remaining < static_cast<int>(resize_settle_ms)
                       ? remaining
                       : static_cast<int>(resize_settle_ms);
        return remaining;
    }
    int time_left(Uint64 now) const
    {
        const Uint64 end = start + static_cast<Uint64>(timeout_ms);
        return end > now ? static_cast<int>(end - now) : 0;
    }
    bool timed_out(Uint64 now) const { return timeout_ms >= 0 && time_left(now) == 0; }

    std::optional<int> key_down(const SDL_KeyboardEvent &key)
    {
        const Uint64 now = SDL_GetTicks64();
        if (last_textedit && now - *last_textedit < 1)
            return std::nullopt;
        // Locks and modifiers leave a pending key as it was.
        if (const int translated = sdl_translate_key(key.keysym.sym, key.keysym.mod)) {
            kc = translated;
            key_deadline = now + text_input_wait_ms;
        }
        return std::nullopt;
    }

    int text_input(const char *text) const
    {
        const int ch = sdl_decode_text_input(text);
        if (ch >= 32 && ch <= 126 && kc == KEY_BIAS + (KEY_ALT | ch))
            return kc;
        return ch;
    }

    std::optional<int> window_event(const SDL_WindowEvent &window)
    {
        switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            input.hangup_mode = true;
            return KEY_BIAS + KEY_HANGUP;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            input.resized_recently = true;
            return std::nullopt;
        case SDL_WINDOWEVENT_EXPOSED:
            exposed = true;
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    std::optional<int> handle(const SDL_Event &event)
    {
        switch (event.type) {
        case SDL_QUIT:
            input.hangup_mode = true;
            return KEY_BIAS + KEY_HANGUP;
        case SDL_WINDOWEVENT:
            return window_event(event.window);
        case SDL_KEYDOWN:
            return key_down(event.key);
        case SDL_TEXTEDITING:
            last_textedit = SDL_GetTicks64();
            key_deadline = 0;
            return std::nullopt;
        case SDL_TEXTINPUT:
            return text_input(event.text.text);
        case SDL_MOUSEMOTION:
            return mouse_motion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
            return mouse_button(event.button);
        case SDL_MOUSEWHEEL:
            return mouse_wheel(event.wheel);
        case SDL_USEREVENT:
            return KEY_BIAS + event.user.code;
        default:
            return std::nullopt;
        }
    }

    std::optional<int> step()
    {
        if (sdl.resize_queued) {
            sdl_update_window_sizes(false);
            sdl.resize_queued = false;
            scrivet_rhook_setsize(sdl.winheight, sdl.winwidth);
            return KEY_BIAS + KEY_RESIZE;
        }
        SDL_Event event;
        const int wait = wait_ms(SDL_GetTicks64());
        const bool got = wait < 0    ? SDL_WaitEvent(&event) != 0
                         : wait == 0 ? SDL_PollEvent(&event) != 0
                                     : SDL_WaitEventTimeout(&event, wait) != 0;
        if (got) {
            if (auto key = handle(event))
                return key;
        } else if (input.resized_recently) {
            input.resized_recently = false;
            sdl_update_window_sizes(false);
        } else {
            return key_deadline ? kc : KEY_BIAS + KEY_NOKEY;
        }
        // A key already pressed is given its moment even when the time-out has run out.
        if (!key_deadline && timed_out(SDL_GetTicks64()))
            return KEY_BIAS + KEY_NOKEY;
        return std::nullopt;
    }
};

} // namespace

int sdl_hook_getkeyorcodepoint(int timeout_ms)
{
    if (input.hangup_mode)
        return KEY_BIAS + KEY_HANGUP;
    key_wait wait;
    wait.start = SDL_GetTicks64();
    wait.timeout_ms = timeout_ms;
    sdl_begin_key_wait();
    std::optional<int> key;
    while (!(key = wait.step()))
        ;
    if (wait.exposed)
        sdl_hook_fullredraw();
    drain_userevents();
    return *key;
}

void sdl_hook_delay(int ms)
{
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(ms > 0 ? ms : 0);
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        const int key = sdl_hook_getkeyorcodepoint(static_cast<int>(end - now));
        if (key == KEY_BIAS + KEY_HANGUP)
            return;
        if (key == KEY_BIAS + KEY_SIGNAL || key == KEY_BIAS + KEY_OTHERFD) {
            sdl_post_user_event(key - KEY_BIAS);
            return;
        }
    }
}

void sdl_hook_activatemouse(int active) { input.mouse_active = active != 0; }
