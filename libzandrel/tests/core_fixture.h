#pragma once
// A fixture for unit tests of the engine core's services: fresh game records, the scripted
// client as the callback table, and the trouble log in the client's temporary folder, where
// the internal errors that a test provokes can be read back.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "calendar.h"
#include "gamestate.h"
#include "log.h"
#include "support/script_client.h"

class core_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        abort_turnstate();
        init_data(true);
        flags = flag{};
        windowprocs = script_client::procs();
        prefix_ = client.folder();
        fqn_prefix[TROUBLEPREFIX] = prefix_.data();
    }

    void TearDown() override
    {
        if (game_log_) {
            log_uninit();
            game_log_.reset();
        }
        abort_turnstate();
        fqn_prefix[TROUBLEPREFIX] = nullptr;
        windowprocs = zd_window_procs{};
    }

    // Prompts and turn boundaries read and write the game log, so tests that reach them open
    // one in the client's folder; it is closed when the test ends.
    void open_game_log()
    {
        game_log_ = std::make_unique<game_file>(client);
        log_init(game_log_->fd());
        log_newgame(utc_time());
    }

    // Everything the trouble log holds so far.
    std::string trouble_log() const
    {
        std::ifstream in(prefix_ + "paniclog");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    script_client client;

private:
    std::string prefix_;
    std::unique_ptr<game_file> game_log_;
};
