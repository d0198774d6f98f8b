#pragma once
// Whether a creature reflects rays and gazes, and the message that says what reflected.

struct monst;

// Whether mon reflects; with fmt ("... %s %s!": possessive name, item) the message is
// printed on attacker's channel (a miss when recursive, else immune).
bool mon_reflects(monst *mon, const monst *attacker, bool recursive, const char *fmt);
// Whether the hero reflects; with fmt and text the message is printed (fmt takes text and
// the reflecting item's word).
bool ureflects(const char *fmt, const char *text);
