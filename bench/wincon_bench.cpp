// The console back end's output: bytes and time for a full redraw of an 80 by 24 screen
// in colour and for a one-cell change. Targets: a game screen under 8 KiB, a one-cell
// change under 32 bytes; a screen whose every cell changes colour shows the worst case.
#include "wincon_drawing.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr wincon_size screen_size{24, 80};

void define_pairs()
{
    for (short pair = 1; pair < 16; ++pair)
        init_pair(pair, pair, pair % 4 == 0 ? COLOR_BLUE : COLOR_BLACK);
}

void draw_room(int top, int left, int h, int w)
{
    attrset(COLOR_PAIR(7));
    mvhline(top, left, '-', w);
    mvhline(top + h - 1, left, '-', w);
    mvvline(top + 1, left, '|', h - 2);
    mvvline(top + 1, left + w - 1, '|', h - 2);
    attrset(0);
    for (int y = top + 1; y < top + h - 1; ++y)
        mvhline(y, left + 1, '.', w - 2);
}

// A screen as the game shows it: a message, rooms joined by corridors, monsters and
// items in many colours, and two coloured status lines.
void draw_game_screen()
{
    define_pairs();
    mvaddstr(0, 0, "You hear the footsteps of a guard on patrol.");
    draw_room(2, 2, 8, 20);
    draw_room(3, 30, 10, 26);
    draw_room(12, 8, 8, 18);
    draw_room(13, 58, 7, 20);
    attrset(COLOR_PAIR(8));
    mvhline(6, 22, '#', 8);
    mvvline(10, 12, '#', 2);
    mvhline(16, 26, '#', 32);
    for (int i = 0; i < 40; ++i) {
        attrset(COLOR_PAIR(1 + i % 15) | (i % 3 == 0 ? A_BOLD : 0));
        mvaddch(3 + (i * 7) % 16, 4 + (i * 13) % 72, "dDoF!?/[)%$@"[i % 12]);
    }
    attrset(COLOR_PAIR(3) | A_BOLD);
    mvaddstr(22, 0, "Dlvl:3 $:120 HP:27(31) Pw:8(12) AC:4 Xp:5/160 T:2871");
    attrset(COLOR_PAIR(1));
    mvaddstr(23, 0, "Hungry");
    attrset(COLOR_PAIR(3));
    mvaddstr(23, 7, "Burdened");
    move(0, 45);
    refresh();
}

// Every cell of the map in a colour other than its neighbour's.
void draw_every_cell_coloured()
{
    define_pairs();
    for (int y = 0; y < screen_size.h; ++y) {
        for (int x = 0; x < screen_size.w; ++x) {
            attrset(COLOR_PAIR(1 + (x + y) % 15));
            mvaddch(y, x, 'a' + (x + y) % 26);
        }
    }
    refresh();
}

constexpr int redraws = 2000;

void full_redraw(benchmark::State &state, void (*draw)())
{
    start_wincon_drawing(screen_size);
    draw();
    wincon_draw_invalidate();
    const size_t bytes = compose_wincon_redraw().size();
    for (auto _ : state) {
        wincon_draw_invalidate();
        if (compose_wincon_redraw().size() != bytes) {
            state.SkipWithError("a full redraw of the same screen sent other bytes");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    stop_wincon_drawing();
}

void BM_WinconFullRedrawGameScreen(benchmark::State &state)
{
    full_redraw(state, draw_game_screen);
}
BENCHMARK(BM_WinconFullRedrawGameScreen)->Iterations(redraws);

void BM_WinconFullRedrawEveryCellColoured(benchmark::State &state)
{
    full_redraw(state, draw_every_cell_coloured);
}
BENCHMARK(BM_WinconFullRedrawEveryCellColoured)->Iterations(redraws);

// A monster moves on the map's far corner, in each of the fifteen colours in turn, bold, and
// as two letters; the cursor stays on the message line. The changes repeat after thirty.
constexpr int colours = 15;
constexpr int change_cycle = 2 * colours;

void BM_WinconOneCellChange(benchmark::State &state)
{
    start_wincon_drawing(screen_size);
    draw_game_screen();
    compose_wincon_redraw();
    size_t total_bytes = 0, most_bytes = 0;
    int change = 0;
    for (auto _ : state) {
        attrset(COLOR_PAIR(1 + change % colours) | A_BOLD);
        mvaddch(20, 77, (change++ % 2) ? 'D' : 'o');
        move(0, 45);
        refresh();
        const size_t bytes = compose_wincon_redraw().size();
        if (bytes == 0) {
            state.SkipWithError("a changed cell sent nothing");
            break;
        }
        total_bytes += bytes;
        most_bytes = std::max(most_bytes, bytes);
    }
    state.counters["mean_bytes"] = static_cast<double>(total_bytes) / change;
    state.counters["most_bytes"] = static_cast<double>(most_bytes);
    stop_wincon_drawing();
}
BENCHMARK(BM_WinconOneCellChange)->Iterations(100 * change_cycle);

} // namespace
