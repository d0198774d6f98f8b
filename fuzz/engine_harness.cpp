/*
 * One static harness, built on first use, owns the client and its folder; prepare() and folder()
 * both go through it.
 */
#include "engine_harness.h"

#include "gamestate.h"
#include "script_client.h"

namespace fuzz_engine {
namespace {

struct harness {
    // Declared before folder, whose initialiser calls the client.
    script_client client;
    std::string folder;

    harness() : folder(client.folder())
    {
        if (folder.back() != '/')
            folder += '/';
        windowprocs = script_client::procs();
    }
};

harness &the_harness()
{
    static harness h;
    return h;
}

}  // namespace

void prepare()
{
    harness &h = the_harness();
    abort_turnstate();
    init_data(true);
    flags = flag{};
    // All prefixes alias the harness's own string, so nothing may free them.
    for (char *&prefix : fqn_prefix)
        prefix = h.folder.data();
}

const std::string &folder() { return the_harness().folder; }

}  // namespace fuzz_engine
