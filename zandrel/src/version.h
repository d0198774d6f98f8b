#pragma once
// The client's own version, shown on the title screen and by --version.

constexpr int client_version_major = 3;
constexpr int client_version_minor = 0;
constexpr int client_version_patch = 4;
