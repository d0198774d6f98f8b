#pragma once
// A fixture for the memory file tests: the core fixture plus a way to run code as a game call
// and see whether it ended in a given panic.

#include <string>

#include "checkpoint.h"
#include "core_fixture.h"

class memfile_fixture : public core_fixture {
protected:
    // Runs body as a game call; true when it ended in a panic whose text the trouble log holds.
    template <typename Body>
    bool panics_with(Body body, const std::string &text)
    {
        bool finished = false;
        run_checkpointed(
            [&] {
                body();
                finished = true;
                return 0;
            },
            [](int status) { return status; });
        program_state.panicking = 0;
        return !finished && trouble_log().find("panic " + text) != std::string::npos;
    }
};
