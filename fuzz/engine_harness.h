#pragma once
// The engine set-up shared by the fuzz targets that reach game code: fresh game records, the
// scripted client as the callback table, and every path prefix naming the client's temporary
// folder, so that the trouble log of a provoked panic lands there.

#include <string>

#include "checkpoint.h"

namespace fuzz_engine {

// Prepares the engine once per process and resets the game records on every call.
void prepare();
// The client's temporary folder, ending in '/'.
const std::string &folder();

// Runs body as an outermost checkpointed call, so that a panic on damaged input ends the
// call rather than the process, as it ends a single engine interface call in the game.
template <typename Body>
void run_guarded(Body &&body)
{
    run_checkpointed([&] { body(); return 0; }, [](int status) { return status; });
}

}  // namespace fuzz_engine
