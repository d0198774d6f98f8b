#pragma once
// What the quest's people say: the leader's judgement of the hero, the nemesis's greetings
// and taunts, the guardians' chat and the prisoner's thanks.

#include "monst_types.h"

// The hero talks to the leader: thanks for the artifact, encouragement, or the judgement
// that assigns the quest or sends the hero away.
void chat_with_leader();
// The chat command addressed to the leader, the nemesis or a guardian.
void quest_chat(monst *mtmp);
// A quest monster next to the hero speaks on its own turn.
void quest_talk(monst *mtmp);
