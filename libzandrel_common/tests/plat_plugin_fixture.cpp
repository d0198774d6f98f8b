// A tiny library that the plug-in loading tests load by its full path.

extern "C" __attribute__((visibility("default"))) int plat_fixture_answer() { return 42; }
