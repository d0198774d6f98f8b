// Stand-ins for the server menu and the message of the day: neither shows anything.
#include "network.h"

void netgame() {}
void network_motd() {}
