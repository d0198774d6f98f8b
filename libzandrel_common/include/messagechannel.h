/* The message channels: every line the engine shows carries one, so that a client can
 * colour, filter or stress it. Shared by the engine, the client and the network library. */
#ifndef ZANDREL_MESSAGECHANNEL_H
#define ZANDREL_MESSAGECHANNEL_H

#ifdef __cplusplus
extern "C" {
#endif

/* The values are part of the interface: clients and the network library rely on them. */
typedef enum msg_channel {
    /* Zero is a real channel, not a "none" marker, so a zero-filled msg_channel field reads as
       msgc_emergency. Code that needs an unset state has to keep it separately. */
    msgc_emergency         = 0,
    msgc_impossible        = 1,
    msgc_saveload          = 2,
    msgc_debug             = 3,
    msgc_noidea            = 4,
    msgc_fatal             = 5,
    msgc_fatal_predone     = 6,
    msgc_fatalavoid        = 7,
    /* Stands apart from the other msgc_pet names, which run from 33 to 37. A range test over those
       five misses this one. */
    msgc_petfatal          = 8,
    msgc_npcanger          = 9,
    msgc_intrloss          = 10,
    /* One above its base channel, as 12 and 13 are for msgc_intrgain. They are separate values, so
       a filter that matches 10 alone does not catch 11. */
    msgc_intrloss_level    = 11,
    msgc_intrgain          = 12,
    msgc_intrgain_level    = 13,
    msgc_itemloss          = 14,
    msgc_itemrepair        = 15,
    msgc_statusbad         = 16,
    msgc_statusgood        = 17,
    msgc_statusextend      = 18,
    msgc_statusheal        = 19,
    msgc_statusend         = 20,
    msgc_alignbad          = 21,
    msgc_aligngood         = 22,
    msgc_alignchaos        = 23,
    msgc_interrupted       = 24,
    /* Here the bad and good partners lie two apart: 25 pairs with 27, and 26 with 28. Elsewhere
       they are neighbours, as 34 and 35 are, so no fixed offset turns one into the other. */
    msgc_nonmonbad         = 25,
    msgc_moncombatbad      = 26,
    msgc_nonmongood        = 27,
    msgc_moncombatgood     = 28,
    msgc_monneutral        = 29,
    msgc_npcvoice          = 30,
    msgc_playerimmune      = 31,
    msgc_notresisted       = 32,
    msgc_petkill           = 33,
    msgc_petcombatbad      = 34,
    msgc_petcombatgood     = 35,
    msgc_petneutral        = 36,
    msgc_petwarning        = 37,
    msgc_substitute        = 38,
    msgc_badidea           = 39,
    msgc_failcurse         = 40,
    msgc_combatimmune      = 41,
    msgc_unpaid            = 42,
    msgc_mispaste          = 43,
    msgc_cancelled         = 44,
    msgc_cancelled1        = 45,
    msgc_combatalert       = 46,
    msgc_kill              = 47,
    msgc_failrandom        = 48,
    msgc_trapescape        = 49,
    msgc_nospoil           = 50,
    msgc_combatgood        = 51,
    msgc_notarget          = 52,
    msgc_occstart          = 53,
    msgc_consequence       = 54,
    msgc_noconsequence     = 55,
    msgc_yafm              = 56,
    msgc_actionok          = 57,
    msgc_actionboring      = 58,
    msgc_wounds            = 59,
    msgc_discoverportal    = 60,
    msgc_levelwarning      = 61,
    msgc_intro             = 62,
    msgc_outrobad          = 63,
    msgc_outrogood         = 64,
    msgc_info              = 65,
    msgc_youdiscover       = 66,
    msgc_levelsound        = 67,
    msgc_branchchange      = 68,
    msgc_controlhelp       = 69,
    msgc_rumor             = 70,
    msgc_hint              = 71,
    msgc_uiprompt          = 72,
    msgc_curprompt         = 73,
    msgc_reminder          = 74,
    msgc_offlevel          = 75,
    msgc_mute              = 76,
    /* The values run from 0 to 77 without a gap, so a table indexed by channel needs 78 entries. A
       further channel would take 78; inserting one earlier and renumbering would change what
       existing clients receive through win_print_message. */
    msgc_mail              = 77
} msg_channel;

#ifdef __cplusplus
}
#endif

#endif /* ZANDREL_MESSAGECHANNEL_H */
