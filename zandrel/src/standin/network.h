#pragma once
// Stand-ins for the server menu and the message of the day until they are built.

void netgame();
void network_motd();
