#pragma once
// A fixture for unit tests of the engine core's services: fresh game records, the scripted
// client as the callback table, and the trouble log in the client's temporary folder, where
// the internal errors that a test provokes can be read back.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "gamestate.h"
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
        abort_turnstate();
        fqn_prefix[TROUBLEPREFIX] = nullptr;
        windowprocs = zd_window_procs{};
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
};
