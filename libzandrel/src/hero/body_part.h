#pragma once
// The words for the body parts of every kind of body, so that messages name a
// hand, a paw, a fin or a pseudopod as the creature's form has it.

struct monst;

// Body parts, by the index callers ask for.
inline constexpr int PART_ARM = 0, PART_EYE = 1, PART_FACE = 2, PART_FINGER = 3, PART_FINGERTIP = 4,
                     PART_FOOT = 5, PART_HAND = 6, PART_HANDED = 7, PART_HEAD = 8, PART_LEG = 9,
                     PART_LIGHT_HEADED = 10, PART_NECK = 11, PART_SPINE = 12, PART_TOE = 13,
                     PART_HAIR = 14, PART_BLOOD = 15, PART_LUNG = 16, PART_NOSE = 17,
                     PART_STOMACH = 18, PART_HIDE = 19, PART_LIMBS = 20, PART_SKIN = 21,
                     PART_BODY = 22;
inline constexpr int num_body_parts = 23;

// The word for the creature's body part (youmonst: the hero's form, the own
// race when unpolymorphed). A constant text.
const char *mbodypart(const monst *mon, int part);
// mbodypart of the hero.
const char *body_part(int part);
