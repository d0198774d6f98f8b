// The report of an impossible client state: the game goes on, the player is told.
#include "impossible.h"

#include "dialog.h"
#include "keyreq.h"

void curses_impossible(const char *msg)
{
    curses_msgwin("Impossible state detected in the client.", krc_notification);
    curses_msgwin(msg, krc_notification);
    curses_msgwin("You may wish to save and restart the client.", krc_notification);
}
