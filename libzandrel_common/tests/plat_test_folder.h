/*
 * Creates a uniquely named folder under /tmp and deletes it in the destructor. Creation can fail
 * without throwing, so a test calls ok() before using the other methods, which build their paths
 * from path_.
 */
#pragma once
// A scratch folder for the platform layer's tests, removed with everything in it at the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class plat_test_folder {
public:
    plat_test_folder()
    {
        char pattern[] = "/tmp/plat_test.XXXXXX";
        // mkdtemp replaces the X's in place and returns null on failure, which leaves path_ empty.
        const char *made = mkdtemp(pattern);
        if (made)
            path_ = made;
    }
    ~plat_test_folder()
    {
        if (!path_.empty())
            std::filesystem::remove_all(path_);
    }
    // A copy would remove the same folder a second time, while the original may still be in use.
    plat_test_folder(const plat_test_folder &) = delete;
    plat_test_folder &operator=(const plat_test_folder &) = delete;

    bool ok() const { return !path_.empty(); }
    // The full path of name inside the folder.
    std::string at(const std::string &name) const { return path_ + "/" + name; }
    const std::string &path() const { return path_; }

    void write(const std::string &name, const std::string &content) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the content
        // can be read once write returns. An existing file is replaced.
        std::ofstream(at(name), std::ios::binary) << content;
    }
    std::string read(const std::string &name) const
    {
        std::ifstream in(at(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t entry_count() const
    {
        // Counts direct entries only; the content of subfolders is not visited.
        auto entries = std::filesystem::directory_iterator(path_);
        return static_cast<size_t>(std::distance(begin(entries), end(entries)));
    }

private:
    std::string path_;
};
