#pragma once
// A fixture for the engine's file services: the core fixture's fresh records and scripted
// client, with all six path prefixes naming the client's temporary folder (ending in '/', as
// the client hands them over), the trouble log read back from there, and the data archive
// closed afterwards.

#include <fstream>
#include <iterator>
#include <string>

#include "core_fixture.h"
#include "dlb.h"

class prefix_fixture : public core_fixture {
protected:
    void SetUp() override
    {
        core_fixture::SetUp();
        folder_ = client.folder();
        if (folder_.back() != '/')
            folder_ += '/';
        for (int i = 0; i < PREFIX_COUNT; i++)
            set_prefix(i, folder_);
    }

    void TearDown() override
    {
        dlb_cleanup();
        for (char *&prefix : fqn_prefix)
            prefix = nullptr;
        core_fixture::TearDown();
    }

    // Points prefix i at text, which the fixture keeps alive.
    void set_prefix(int i, const std::string &text)
    {
        prefixes_[i] = text;
        fqn_prefix[i] = prefixes_[i].data();
    }

    const std::string &folder() const { return folder_; }
    std::string path(const std::string &name) const { return folder_ + name; }

    std::string read_file(const std::string &name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void write_file(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string paniclog_text() const { return read_file("paniclog"); }

private:
    std::string folder_;
    std::string prefixes_[PREFIX_COUNT];
};
