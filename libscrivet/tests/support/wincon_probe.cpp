// A small program on the rendering library for the terminal tests. It starts the console
// back end in raw mode and reports on the descriptor named by its argument: "ready" once
// the first screen is out, then "key <result> <value>" for every key read, "size <lines>
// <cols>" after a resize, "drawn" after drawing a digit key at row 2, column 5, and
// "timed <result> <value> <ms>" for a 300 ms key wait started by 't'. 'q' and a hang-up
// end it.
#include "scrivet.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

int report_fd = -1;

void report(const std::string &line)
{
    const std::string text = line + "\n";
    if (write(report_fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::exit(3);
}

void timed_wait()
{
    const auto start = std::chrono::steady_clock::now();
    wint_t key = 0;
    const int result = timeout_get_wch(300, &key);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    report("timed " + std::to_string(result) + " " + std::to_string(key) + " " +
           std::to_string(ms.count()));
}

} // namespace

int main(int argc, char **argv)
{
    initialize_scrivet(&argc, argv);
    if (argc != 2)
        return 2;
    report_fd = std::atoi(argv[1]);
    initscr();
    raw();
    mvaddstr(0, 0, "probe");
    refresh();
    delay_output(0);
    report("ready " + std::to_string(LINES) + " " + std::to_string(COLS));
    for (;;) {
        wint_t key = 0;
        const int result = get_wch(&key);
        report("key " + std::to_string(result) + " " + std::to_string(key));
        if (result == KEY_CODE_YES && key == KEY_RESIZE)
            report("size " + std::to_string(LINES) + " " + std::to_string(COLS));
        if ((result == KEY_CODE_YES && key == KEY_HANGUP) || (result == OK && key == 'q'))
            break;
        if (result == OK && key == 't')
            timed_wait();
        if (result == OK && key >= '0' && key <= '9') {
            mvaddch(2, 5, key);
            refresh();
            delay_output(0);
            report("drawn");
        }
    }
    endwin();
    return 0;
}
