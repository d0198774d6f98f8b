// Choosing the one input back end before the program starts: the --interface switch
// (taken out of the program's arguments), the program name's suffix, the registered
// priority, else "wincon". Loading a chosen name is the plug-in loader's.
#include "libscrivet.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view interface_prefix = "--interface=";
constexpr std::string_view interface_switch = "--interface";

// Removes count arguments from position i; the rest and the closing null move down.
void remove_arguments(int *argc, char **argv, int i, int count)
{
    for (int j = i; j + count <= *argc; ++j)
        argv[j] = argv[j + count];
    *argc -= count;
}

// Loads every back end the switches name, taking the switches out; other arguments stay,
// and so does a last --interface that names nothing.
void take_interface_switches(int *argc, char **argv)
{
    int i = 1;
    while (i < *argc && argv[i] != nullptr) {
        const char *name = nullptr;
        if (std::string_view(argv[i]).starts_with(interface_prefix)) {
            name = argv[i] + interface_prefix.size();
            remove_arguments(argc, argv, i, 1);
            // "--interface=a --interface b" names b alone.
            if (i + 1 < *argc && argv[i] == interface_switch) {
                name = argv[i + 1];
                remove_arguments(argc, argv, i, 2);
            }
        } else if (argv[i] == interface_switch && i + 1 < *argc) {
            name = argv[i + 1];
            remove_arguments(argc, argv, i, 2);
        } else {
            ++i;
            continue;
        }
        scrivet_load_plugin_or_error(name);
    }
}

int used_input_backends()
{
    int count = 0;
    for (const scrivet_hooks *table = scrivet_hook_list; table != nullptr;
         table = table->next_hook)
        count += table->used && table->hook_type == scrivet_hook_type_input;
    return count;
}

// "game-sdl.exe" chooses "sdl"; a '-' in a folder name chooses nothing.
void load_by_program_name(const char *program)
{
    const char *dash = std::strrchr(program, '-');
    if (dash == nullptr || std::strpbrk(dash, "/\\") != nullptr)
        return;
    const std::string_view suffix(dash + 1);
    scrivet_load_plugin_or_error(std::string(suffix.substr(0, suffix.find('.'))).c_str());
}

// The registered input back end of highest priority (at least 0); on equal priority the
// one nearer the head of the list.
const scrivet_hooks *preferred_registered()
{
    const scrivet_hooks *best = nullptr;
    for (const scrivet_hooks *table = scrivet_hook_list; table != nullptr;
         table = table->next_hook) {
        const bool candidate = table->hook_type == scrivet_hook_type_input &&
                               table->hook_name != nullptr && table->hook_priority >= 0;
        if (candidate && (best == nullptr || table->hook_priority > best->hook_priority))
            best = table;
    }
    return best;
}

} // namespace

void initialize_scrivet(int *argc, char **argv)
{
    if (hooks_choice_made())
        return;
    const bool have_program = argc != nullptr && argv != nullptr && argv[0] != nullptr;
    if (have_program)
        take_interface_switches(argc, argv);
    if (used_input_backends() > 1)
        scrivet_fatal("Error initializing rendering library: more than one input plugin "
                      "specified\n");
    if (used_input_backends() == 0 && have_program)
        load_by_program_name(argv[0]);
    if (used_input_backends() == 0) {
        if (const scrivet_hooks *preferred = preferred_registered())
            scrivet_load_plugin_or_error(preferred->hook_name);
        else
            scrivet_load_default_plugin_or_error();
    }
    hooks_finish_choice();
}
