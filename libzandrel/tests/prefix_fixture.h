#pragma once
// A fixture for the engine's file services: the core fixture's fresh records and scripted
// client, with all six path prefixes naming the client's temporary folder (ending in '/', as
// the client hands them over), the trouble log read back from there, and the data archive
// closed afterwards.

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "dlb.h"

using data_archive_member = std::pair<std::string, std::string>;  // name, bytes

// The bytes of a data archive "zddat" holding the members in order. The directory's offsets
// and the header's total size depend on their own lengths: the guesses are repeated until
// they stay put.
inline std::string data_archive_of(const std::vector<data_archive_member> &members)
{
    size_t names = 0;
    for (const auto &[name, bytes] : members)
        names += name.size() + 1;
    std::vector<size_t> offsets(members.size(), 0);
    for (size_t total = 0;;) {
        std::string text = "1 " + std::to_string(members.size()) + " " + std::to_string(names) +
                           " 0 " + std::to_string(total) + "\n";
        for (size_t i = 0; i < members.size(); i++)
            text += "n" + members[i].first + " " + std::to_string(offsets[i]) + "\n";
        std::vector<size_t> placed;
        size_t offset = text.size();
        for (const auto &[name, bytes] : members) {
            placed.push_back(offset);
            offset += bytes.size();
        }
        if (placed == offsets && offset == total) {
            for (const auto &[name, bytes] : members)
                text += bytes;
            return text;
        }
        offsets = placed;
        total = offset;
    }
}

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
