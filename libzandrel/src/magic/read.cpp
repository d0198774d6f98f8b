// The "read" command: fortune cookies, T-shirts, scrolls and the hand-off of spellbooks to
// study; and seffects, which dispatches a scroll's effect to its handler. The handlers are in
// read_scroll_*.cpp.

#include "read.h"

#include "read_internal.h"

#include "cmd.h"
#include "do_name.h"
#include "encumbrance.h"
#include "engrave.h"
#include "exper.h"
#include "gamestate.h"
#include "getobj.h"
#include "invent.h"
#include "messagechannel.h"
#include "messages.h"
#include "mkobj.h"
#include "o_init.h"
#include "objclass.h"
#include "objnam.h"
#include "permonst.h"
#include "prompts.h"
#include "rumors.h"
#include "spell.h"
#include "turnloop.h"
#include "you.h"
#include "zandrel_types.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace {

using namespace reading;

// The getobj class list of "read": every class, sorted out by the handler.
constexpr char readable[] = "";  // an empty list offers every class

// clang-format off
constexpr std::array<const char *, 68> shirt_msgs = {
    "I explored the Vavavado ri Vavu and all I got was this lousy T-shirt!",
    "Is that Mjollnir in your pocket or are you just happy to see me?",
    "It's not the size of your sword, it's how #enhance'd you are with it.",
    "Madame Elvira's House O' Succubi Lifetime Customer",
    "Madame Elvira's House O' Succubi Employee of the Month",
    "Ludios Vault Guards Do It In Small, Dark Rooms",
    "Zaduzi Military Soldiers Do It In Large Groups",
    "I survived Zaduzi Military Boot Camp",
    "Ludios Accounting School Intra-Mural Lacrosse Team",
    "Oracle(TM) Fountains 10th Annual Wet T-Shirt Contest",
    "Hey, black dragon!  Disintegrate THIS!",
    "I'm With Stupid -->",
    "Don't blame me, I voted for Tobrien!",
    "Don't Panic",
    "Furinkan High School Athletic Dept.",
    "Hel-LOOO, Nurse!",
    "=^.^=",
    "100% goblin hair - do not wash",
    "Aberzombie and Fitch",
    "Don't ask me, I only adventure here",
    "d, your dog or a killer?",
    "FREE PUG AND NEWT!",
    "Go team ant!",
    "Got newt?",
    "Hello, my darlings!",
    "Hey! Nymphs! Steal This T-Shirt!",
    "I <3 Dungeon of Doom",
    "I <3 Marguerite",
    "I am a Barbarian. If you see me running, try to keep up.",
    "I am not a pack rat - I am a collector",
    "I bounced off a rubber tree",
    "Plunder Island Brimstone Beach Club",
    "If you can read this, I can hit you with my polearm",
    "I'm confused!",
    "I scored with the princess",
    "I want to live forever or die in the attempt.",
    "Lichen Park",
    "LOST IN THOUGHT - please send search party",
    "Meat is Mordor",
    "Minetown Better Business Bureau",
    "Minetown Watch",
    "Protection Racketeer",
    "Real men love Crom",
    "Somebody stole my Mojo!",
    "The Hellhound Gang",
    "The Werewolves",
    "They Might Be Storm Giants",
    "Weapons don't kill people, I kill people",
    "White Zombie",
    "You're killing me!",
    "Anhur State University - Home of the Fighting Fire Ants!",
    "FREE HUGS",
    "Serial Ascender",
    "Real men are valkyries",
    "Young Men's Cavedigging Association",
    "Occupy Vive Vivudi",
    "I couldn't afford this T-shirt so I stole it!",
    "Mind flayers suck",
    "I'm not wearing any pants",
    "Down with the living!",
    "Vegetarian",
    "Vegan and Proud",
    "Hello, I'm War",
    "Sredni Vashtar went forth.  His thoughts were red and his teeth were white.",
    "Keep calm and explore the dungeon.",
    "One does not simply kill the Wizard of Zaduzi.",
    "I killed the Wizard of Zaduzi.  (He got over it.)",
    "Giants are Tossers!",
};
// clang-format on
static_assert(shirt_msgs.size() == 68);

// Breaks the cookie, shows its rumor and uses it up. A blind hero gets as far as outrumor too but
// keeps the illiterate conduct, since nothing was read by eye.
int read_cookie(obj *cookie)
{
    pline(msgc_occstart, "You break up the cookie and throw away the pieces.");
    // The cookie's blessed or cursed state is passed along with the request for a rumor, so this
    // must come before useup.
    outrumor(bcsign(cookie), rumor_by_cookie);
    if (!hero_blind())
        break_conduct(conduct_illiterate);
    useup(cookie);
    return 1;
}

// The text hangs on the object's id alone, so one shirt shows the same slogan at each reading: id
// 70 gives 70 % 68 = 2, the third entry.
int read_shirt(const obj *shirt)
{
    if (hero_blind()) {
        pline(msgc_cancelled, "You can't feel any Braille writing.");
        return 0;
    }
    break_conduct(conduct_illiterate);
    pline_implied(msgc_info, "It reads:");
    const char *text = shirt_msgs[shirt->o_id % shirt_msgs.size()];
    // The worse of the two kinds of erosion counts. Multiplying before dividing keeps short texts
    // from rounding down too early: "Go team ant!" has 12 characters, so wear 1 asks for 2 damaged
    // places and wear 3 for 6.
    if (const int wear = std::max(shirt->oeroded, shirt->oeroded2)) {
        const int length = int(std::strlen(text));
        // The last argument mixes the shirt's id with the low 32 bits of the hero's birthday.
        // Neither changes during a game, so the same letters stay damaged from one reading to the
        // next.
        text = eroded_text(text, wear * length / 6,
                           shirt->o_id ^ uint32_t(uint64_t(u.ubirthday) & 0xffffffff));
    }
    pline(msgc_info, "\"%s\"", text);
    return 1;
}

// What a speaking hero does with the magic words: "pronounce", or the silent word.
const char *speech_verb(const char *silent)
{
    // Either a form without a voice or being strangled is enough to make the hero silent. The
    // caller supplies the silent word, as it must fit the caller's own sentence.
    const bool can_speak = youmonst.data->msound != MsSilent && !hero_has(STRANGLED);
    return can_speak ? "pronounce" : silent;
}

// False when the hero cannot or will not read it.
bool may_read(const obj *book_or_scroll)
{
    // A blind hero can still recite a scroll whose label was seen earlier (dknown), but never a
    // spellbook, whatever is known about it.
    if (hero_blind() &&
        (book_or_scroll->oclass == OCLASS_SPELLBOOK || !book_or_scroll->dknown)) {
        pline(msgc_cancelled, "Being blind, you cannot read the %s.",
              book_or_scroll->oclass == OCLASS_SPELLBOOK ? "mystic runes"
                                                          : "formula on the scroll");
        return false;
    }
    // The question comes up just for the Book and just while the conduct is unbroken. It defaults
    // to no, and refusing leaves the conduct count untouched because the count is raised further
    // down.
    if (book_or_scroll->otyp == SPE_BOOK_OF_THE_DEAD && !u.uconduct[conduct_illiterate] &&
        yn_function("You are currently illiterate and could invoke the Book instead. Read it "
                    "nonetheless?",
                    ynchars, 'n') != 'y')
        return false;
    // Blank paper holds no words, so it doesn't count against the conduct. By this point no
    // refusal is left, so a cancelled reading is never counted.
    if (book_or_scroll->otyp != SCR_BLANK_PAPER && book_or_scroll->otyp != SPE_BLANK_PAPER)
        break_conduct(conduct_illiterate);
    return true;
}

// Prints the opening message and, for a confused reader, a second one. It runs before the effect,
// so the player sees the scroll vanish before learning what it did.
void announce_reading(bool confused)
{
    if (!hero_blind())
        pline(msgc_occstart, "As you read the scroll, it disappears.");
    else
        pline(msgc_occstart, "As you %s the formula, the scroll disappears.",
              speech_verb("cogitate on"));
    if (!confused)
        return;
    // The verb is glued to "mis", giving "mispronounce" for a speaking hero and "misunderstand"
    // for a silent one.
    if (hero_hallucinating())
        pline(msgc_substitute, "Being so trippy, you screw up...");
    else
        pline(msgc_substitute, "Being confused, you mis%s the magic words...",
              speech_verb("understand"));
}

// Runs the scroll's effect through seffects, then settles what the hero learned and what becomes
// of the paper. It returns 1 on each path, since the reading has happened by then.
int read_scroll(obj *scroll)
{
    const bool confused = hero_confused();
    // The scroll is marked as in use while its effect runs. The mark has to be taken off again if
    // the scroll survives, which happens at the end for blank paper.
    scroll->in_use = 1;
    if (scroll->otyp != SCR_BLANK_PAPER)
        announce_reading(confused);
    bool known = false;
    // A nonzero result means the handler has already dealt with the object, which may no longer
    // exist. Nothing below may touch the scroll in that case, so the return comes first.
    if (seffects(scroll, &known))
        return 1;
    const int otyp = scroll->otyp;
    if (!objects[otyp].oc_name_known) {
        // An effect that gave itself away identifies the type and earns 10 points through
        // more_experienced. Otherwise the player is asked for a name, unless the type already has
        // one.
        if (known) {
            discover_object(otyp, true, true, false);
            more_experienced(0, 10);
        } else if (!objects[otyp].oc_uname) {
            // The naming prompt needs the object, so it comes before useup.
            docall(scroll);
        }
    }
    if (otyp == SCR_BLANK_PAPER)
        scroll->in_use = 0;
    else
        useup(scroll);
    return 1;
}

// clang-format off
struct scroll_handler {
    // Object type that selects the row, either a scroll or a spell with the same effect.
    int otyp;
    // Its result is handed back unchanged by seffects, so each handler must keep to the return
    // values described there.
    int (*effect)(obj *sobj, bool *known);
};
// Scrolls and their spell twins share a handler and are told apart inside it by the object passed
// in. A new type needs a row here and a higher count in the assertion below; without a row,
// seffects reports it as unknown.
constexpr scroll_handler scroll_handlers[] = {
//   type                    effect
    {SCR_ENCHANT_ARMOR,      scroll_enchant_armor},
    {SCR_DESTROY_ARMOR,      scroll_destroy_armor},
    {SCR_CONFUSE_MONSTER,    scroll_confuse_monster},
    {SPE_CONFUSE_MONSTER,    scroll_confuse_monster},
    {SCR_SCARE_MONSTER,      scroll_scare_monster},
    {SPE_CAUSE_FEAR,         scroll_scare_monster},
    {SCR_REMOVE_CURSE,       scroll_remove_curse},
    {SPE_REMOVE_CURSE,       scroll_remove_curse},
    {SCR_ENCHANT_WEAPON,     scroll_enchant_weapon},
    {SCR_CREATE_MONSTER,     scroll_create_monster},
    {SPE_CREATE_MONSTER,     scroll_create_monster},
    {SCR_TAMING,             scroll_taming},
    {SPE_CHARM_MONSTER,      scroll_taming},
    {SCR_GENOCIDE,           scroll_genocide},
    {SCR_LIGHT,              scroll_light},
    {SCR_TELEPORTATION,      scroll_teleportation},
    {SCR_GOLD_DETECTION,     scroll_gold_detection},
    {SCR_IDENTIFY,           scroll_identify},
    {SPE_IDENTIFY,           scroll_identify},
    {SCR_MAGIC_MAPPING,      scroll_magic_mapping},
    {SPE_MAGIC_MAPPING,      scroll_magic_mapping},
    {SCR_WATER,              scroll_water},
    {SCR_FIRE,               scroll_fire},
    {SCR_EARTH,              scroll_earth},
    {SCR_PUNISHMENT,         scroll_punishment},
    {SCR_CHARGING,           scroll_charging},
    {SCR_STINKING_CLOUD,     scroll_stinking_cloud},
    {SCR_CONSECRATION,       scroll_consecration},
    {SCR_WISHING,            scroll_wishing},
    {SCR_BLANK_PAPER,        scroll_blank_paper},
    {SPE_DETECT_FOOD,        scroll_detect_food},
};
// clang-format on
static_assert(std::size(scroll_handlers) == 31);

}  // namespace

// Picks the object and sends it to the right reader. The prompt offers every class, so unsuitable
// choices are turned down here and cost nothing: each refusal returns 0.
int doread(const zd_cmd_arg *arg)
{
    // Checked before the prompt, so an overloaded hero isn't asked for an object in vain.
    if (check_capacity(nullptr))
        return 0;
    obj *scroll = getargobj(arg, readable, "read");
    if (!scroll)
        return 0;
    // The cookie and the shirt must be picked out before the class test below, because they are
    // neither scrolls nor spellbooks and would be called silly to read.
    if (scroll->otyp == FORTUNE_COOKIE)
        return read_cookie(scroll);
    if (scroll->otyp == T_SHIRT)
        return read_shirt(scroll);
    if (scroll->oclass != OCLASS_SCROLL && scroll->oclass != OCLASS_SPELLBOOK) {
        pline(msgc_cancelled, "That is a silly thing to read.");
        return 0;
    }
    // From here on the object is a scroll or a spellbook, which may_read relies on when it words
    // its refusal. It can also break the conduct, so it is called once, as the last test.
    if (!may_read(scroll))
        return 0;
    if (scroll->oclass == OCLASS_SPELLBOOK)
        return study_book(scroll, arg);
    return read_scroll(scroll);
}

// Searches the table from the top and runs the first row whose type matches; SPE_IDENTIFY, for
// example, ends up in scroll_identify just as the scroll does.
int seffects(obj *sobj, bool *known)
{
    for (const scroll_handler &h : scroll_handlers)
        if (h.otyp == sobj->otyp)
            return h.effect(sobj, known);
    // With no matching row the result is 0, so read_scroll still goes on to name the type and use
    // up the scroll.
    impossible("What weird effect is this? (%u)", unsigned(sobj->otyp));
    return 0;
}
