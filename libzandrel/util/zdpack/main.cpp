// zdpack's command line: one command per data build step.
//   zdpack archive -o <archive> [-d <folder>]... [<file>]...
//   zdpack rumors -o <file> <true rumors> <false rumors>
//   zdpack oracles -o <file> <passages>
//   zdpack check-levels [-w] <compiled dungeon> <level folder> [<extra level file>]...
//   zdpack quest -o <file> <source>...
//   zdpack check-quest [-w] <quest text file> <role file code>...
//   zdpack encyclopedia -o <file> <source>
#include <cstdio>
#include <string>
#include <vector>

#include "plat.h"
#include "zdpack.h"

namespace {

// Doubles as the text of the zdpack_error thrown for a malformed call, so it is printed to stderr
// after "zdpack: " and the exit status is 1.
constexpr const char usage[] =
    "Usage: zdpack archive -o ARCHIVE [-d FOLDER]... [FILE]...\n"
    "       zdpack rumors -o FILE TRUE FALSE\n"
    "       zdpack oracles -o FILE PASSAGES\n"
    "       zdpack check-levels [-w] DUNGEON LEVELFOLDER [LEVELFILE]...\n"
    "       zdpack quest -o FILE SOURCE...\n"
    "       zdpack check-quest [-w] QUESTFILE [ROLECODE]...\n"
    "       zdpack encyclopedia -o FILE SOURCE\n";

// The words after the command, sorted by parse without regard to which command was given. The
// files keep their order, and each command gives its own meaning to the positions.
struct arguments {
    std::string output;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    bool warn_only = false;
};

arguments parse(int argc, char **argv)
{
    arguments args;
    for (int i = 2; i < argc; i++) {
        std::string arg = argv[i];
        // An -o or -d takes the next word as its value, whatever that word looks like; as the last
        // word it falls through to the option error below. A repeated -o replaces the earlier
        // name, while emplace_back adds a folder for each -d, so "-d a -d b" gives two.
        if ((arg == "-o" || arg == "-d") && i + 1 < argc)
            (arg == "-o" ? args.output : args.folders.emplace_back()) = argv[++i];
        else if (arg == "-w")
            args.warn_only = true;
        else if (!arg.empty() && arg[0] == '-')
            throw zdpack_error("unknown option " + arg + "\n" + usage);
        else
            args.files.push_back(arg);
    }
    return args;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so "a.txt" is returned whole while
// "dat/a.txt" gives "a.txt".
std::string base_name(const std::string &path) { return path.substr(path.rfind('/') + 1); }

void pack(const arguments &args)
{
    std::vector<archive_member> members;
    for (const std::string &folder : args.folders) {
        std::vector<plat_dir_entry> entries;
        // The slash belongs to the prefix because the entry names are appended to it directly
        // below.
        std::string prefix = folder.back() == '/' ? folder : folder + "/";
        if (!plat_list_folder(prefix.c_str(), "", entries))
            throw zdpack_error("cannot list " + folder);
        for (const plat_dir_entry &e : entries)
            members.push_back({e.name, read_whole_file(prefix + e.name)});
    }
    // Folder members come first and the loose files after them, wherever -d stood on the command
    // line.
    for (const std::string &file : args.files)
        members.push_back({base_name(file), read_whole_file(file)});
    // Every member is read and the archive built before the output is written, so a failure on the
    // way leaves an existing file as it was.
    write_whole_file(args.output, build_archive(members));
}

// A failed check is fatal unless only warnings were asked for.
void report_check(const arguments &args, const std::string &fault)
{
    if (fault.empty())
        return;
    if (!args.warn_only)
        throw zdpack_error(fault);
    std::fprintf(stderr, "zdpack: warning: %s\n", fault.c_str());
}

void check_levels(const arguments &args)
{
    if (args.files.size() < 2)
        throw zdpack_error(usage);
    std::vector<std::string> needed = levels_needed(read_whole_file(args.files[0]));
    // Words 0 and 1 are the dungeon and the level folder; the words from 2 on are further level
    // files, looked up in that same folder.
    needed.insert(needed.end(), args.files.begin() + 2, args.files.end());
    std::string missing;
    for (const std::string &level : needed) {
        // Opening the file for reading is the test of its presence. The missing names are
        // gathered, so one run reports "a.lev, b.lev" instead of stopping at the first.
        std::FILE *fp = std::fopen((args.files[1] + "/" + level).c_str(), "rb");
        if (fp)
            std::fclose(fp);
        else
            missing += (missing.empty() ? "" : ", ") + level;
    }
    report_check(args, missing.empty() ? "" : "level files missing: " + missing);
}

void check_quest(const arguments &args)
{
    if (args.files.empty())
        throw zdpack_error(usage);
    // Word 0 is the quest file and the rest are role codes; with no role given, only the common
    // class is checked.
    std::vector<std::string> roles(args.files.begin() + 1, args.files.end());
    std::string missing = missing_quest_text(read_whole_file(args.files[0]), roles);
    report_check(args, missing.empty() ? "" : "quest texts missing: " + missing);
}

void compile_quest(const arguments &args)
{
    if (args.files.empty())
        throw zdpack_error(usage);
    std::vector<quest_source> sources;
    for (const std::string &file : args.files)
        sources.push_back({base_name(file), read_whole_file(file)});
    write_whole_file(args.output, build_quest_text(sources));
}

void run(int argc, char **argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    // parse starts at argument 2, so a call without a command gives empty arguments and ends at
    // the usage error for the missing output.
    arguments args = parse(argc, argv);
    if (command == "check-levels")
        return check_levels(args);
    if (command == "check-quest")
        return check_quest(args);
    // The two checks above write no file and so need no -o; the commands from here on do.
    if (args.output.empty())
        throw zdpack_error(usage);
    if (command == "archive")
        return pack(args);
    if (command == "rumors" && args.files.size() == 2)
        return write_whole_file(args.output, build_rumors(read_whole_file(args.files[0]),
                                                          read_whole_file(args.files[1])));
    if (command == "quest")
        return compile_quest(args);
    if (command == "encyclopedia" && args.files.size() == 1)
        return write_whole_file(args.output,
                                build_encyclopedia(read_whole_file(args.files[0])));
    if (command == "oracles" && args.files.size() == 1)
        return write_whole_file(args.output, build_oracles(read_whole_file(args.files[0])));
    // Reached by an unknown command, and by rumors, oracles or encyclopedia with the wrong number
    // of files, since the count is part of their conditions.
    throw zdpack_error(usage);
}

}  // namespace

int main(int argc, char **argv)
{
    try {
        run(argc, argv);
        return 0;
    } catch (const zdpack_error &e) {
        std::fprintf(stderr, "zdpack: %s\n", e.what());
        return 1;
    }
}
