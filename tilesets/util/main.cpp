// mosaicor: reads tilesets in any form, merges them and writes one output format.
#include "diag.h"
#include "input.h"
#include "options.h"
#include "output.h"

#include <new>

namespace {

// Walks the arguments from left to right and reads each file into one state as it is met, so an
// option such as -p must precede its file. After the last argument the merged tileset is written
// once.
int run(int argc, char **argv)
{
    compiler_state st;
    run_options opts;
    for (int at = 1; at < argc; at++) {
        if (argv[at][0] != '-') {
            if (!read_input(st, argv[at]))
                return 1;
            continue;
        }
        option_result r = handle_option(argc, argv, &at, opts, st);
        if (r == option_result::exit_ok)
            return 0;
        if (r == option_result::exit_error)
            return 1;
        if (r == option_result::end_of_line)
            break;
    }
    // Both missing options are reported before the usage, and only after the inputs have been
    // read.
    if (!opts.format)
        diag_error("Error: No format given (-t)\n");
    if (!opts.outfile)
        diag_error("Error: No output file given (-o)\n");
    if (!opts.format || !opts.outfile) {
        print_usage();
        return 1;
    }
    return convert_and_write(st, opts) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc &) {
        diag_error("Error: Could not allocate memory\n");
        return 1;
    }
}
