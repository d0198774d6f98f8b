#pragma once
// mosaicor's command line: the output formats, the options and the usage text.

#include "compiler_state.h"

#include <optional>

enum formatname {
    FN_TEXT = 0,
    FN_ZD4CT = 1,
    FN_MAP = 2,
    FN_HEX = 3,
    FN_BINARY = 4,
    FN_IMAGE = 5,
    FN_PALETTE = 6,
};

struct run_options {
    const char *outfile = nullptr;
    std::optional<formatname> format;
    bool fuzz = false;
    bool largepalette = false;
    bool keep_unused = false;
    bool all_base_tiles = false;
    std::optional<pixel> transparent_color;
};

enum class option_result {
    handled,    // go on with the next argument
    end_of_line, // "--": the remaining arguments are ignored
    exit_ok,    // --help
    exit_error, // a message has been printed
};

// Handles the option at argv[*at], moving *at past its values.
option_result handle_option(int argc, char **argv, int *at, run_options &opts,
                            compiler_state &st);

void print_usage();
