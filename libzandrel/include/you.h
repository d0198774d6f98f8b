#pragma once
// The hero record `you` (element 0 of gamestate.us) and the small records and index sets
// it embeds. It is filled at creation by the hero initialisation and saved field by field.

#include <cstdint>

#include "dungeon.h"

struct obj;
struct monst;

using aligntyp = int8_t;

inline constexpr aligntyp A_NONE = -128;
inline constexpr aligntyp A_CHAOTIC = -1;
inline constexpr aligntyp A_NEUTRAL = 0;
inline constexpr aligntyp A_LAWFUL = 1;

// Attribute indices of attribs::a.
enum attrib_index : int {
    A_STR = 0,
    A_INT = 1,
    A_WIS = 2,
    A_DEX = 3,
    A_CON = 4,
    A_CHA = 5,
    A_MAX = 6,
};

// Strength above 18 is 18 plus the percentage: 19..118 are 18/01..18/100, above 118 is 19 up.
struct attribs {
    schar a[A_MAX];
};

struct align {
    aligntyp type;
    int32_t record;
};

enum skill_level : int8_t {
    P_ISRESTRICTED = 0,
    P_UNSKILLED = 1,
    P_BASIC = 2,
    P_SKILLED = 3,
    P_EXPERT = 4,
    P_MASTER = 5,
    P_GRAND_MASTER = 6,
};

inline constexpr int num_skills = 43;  // skill 0 is none; 1..42
inline constexpr int max_skill_advances = 60;

struct skills {
    xchar skill;
    xchar max_skill;
    uint16_t advance;
};

// Milestones of the game.
struct u_event {
    uint32_t minor_oracle : 1;
    uint32_t major_oracle : 1;
    uint32_t qcalled : 1;
    uint32_t qexpelled : 1;
    uint32_t qcompleted : 1;
    uint32_t uheard_tune : 2;  // 0 nothing, 1 heard of the passtune, 2 knows it
    uint32_t uopened_dbridge : 1;
    uint32_t invoked : 1;
    uint32_t zuvizade_entered : 1;
    uint32_t uhand_of_viridira : 2;  // the crowning gift, 0 none
    uint32_t udemigod : 1;
    uint32_t ascended : 1;
};

// Quest progress.
struct q_score {
    uint32_t first_start : 1;
    uint32_t met_leader : 1;
    uint32_t not_ready : 3;
    uint32_t pissed_off : 1;
    uint32_t got_quest : 1;
    uint32_t first_locate : 1;
    uint32_t met_intermed : 1;
    uint32_t got_final : 1;
    uint32_t made_goal : 3;
    uint32_t met_nemesis : 1;
    uint32_t killed_nemesis : 1;
    uint32_t in_battle : 1;
    uint32_t cheater : 1;
    uint32_t touched_artifact : 1;
    uint32_t offered_artifact : 1;
    uint32_t got_thanks : 1;
    uint32_t leader_is_dead : 1;
    uint32_t leader_m_id;
};

// Objects and progress of the multi-turn actions (you::utracked, uoccupation_progress).
enum tracked_object_slots : int {
    tos_book = 0,
    tos_food = 1,
    tos_tin = 2,
    tos_trap = 3,
    tos_dig = 4,
    tos_lock = 5,
    tos_ball = 6,
    tos_chain = 7,
    tos_limit = 8,
    tos_first_equip = 9,
    tos_last_equip = 23,
    num_tracked_objects = 24,
};

enum tracked_location : int {
    tl_trap = 0,
    tl_dig = 1,
    tl_lock = 2,
    num_tracked_locations = 3,
};

enum player_conduct : int {
    conduct_food = 0,
    conduct_vegan,
    conduct_vegetarian,
    conduct_gnostic,
    conduct_weaphit,
    conduct_killer,
    conduct_illiterate,
    conduct_polypile,
    conduct_polyself,
    conduct_wish,
    conduct_artiwish,
    conduct_genocide,
    conduct_viridira,
    conduct_puddingsplit,
    conduct_lostalign,
    conduct_unused1,
    conduct_sokoban_guilt,
    conduct_clothing,
    conduct_jewelry,
    conduct_unihorns,
    conduct_containers,
    conduct_tools,
    conduct_fountains,
    conduct_sinks,
    conduct_potions,
    conduct_conflict,
    conduct_invisible,
    conduct_displacement,
    conduct_reflection,
    num_conducts,
};
static_assert(conduct_reflection == 28 && num_conducts == 29);

// Property numbers 0..70; entries 0 and 56 belong to no property.
inline constexpr int num_property_slots = 71;
// Low 24 bits of a property entry: the timeout of a temporary property.
inline constexpr uint32_t intrinsic_timeout_mask = 0xffffff;
// One bit per property number, low bit first within each byte.
inline constexpr int property_bitset_bytes = 9;

// The pending delayed deaths, owned texts.
struct delayed_killer_texts {
    char *stoning;
    char *sliming;
    char *illness;
    char *genocide;
};

struct you {
    xchar ux, uy;
    xchar tx, ty;
    xchar ux0, uy0;
    d_level uz;
    boolean umoved;
    int32_t ulevel;
    int32_t ulevelmax;
    uint32_t utrap;
    uint32_t utraptype;  // 0 bear trap, 1 pit, 2 web, 3 lava, 4 stuck in the floor, 5 ice block
    uint32_t ucramps;
    char urooms[5];
    char urooms0[5];
    char uentered[5];
    char ushops[5];
    char ushops0[5];
    char ushops_entered[5];
    char ushops_left[5];
    int32_t uhunger;
    uint32_t uhs;  // 0 satiated .. 6 starved
    int32_t oldcap;
    uint32_t uintrinsic[num_property_slots];
    obj *magicchestobjs;
    obj *utracked[num_tracked_objects];
    int32_t uoccupation_progress[num_tracked_objects];
    coord utracked_location[num_tracked_locations];
    uint32_t umconf;
    char uwhybusy[256];
    int32_t nv_range;
    int32_t bglyph;
    int32_t cglyph;
    int32_t bc_order;
    int32_t bc_felt;
    int32_t umonster;
    int32_t umonnum;
    int32_t mh, mhmax;
    int32_t mtimedone;
    attribs macurr, mamax;
    int32_t ulycn;
    uint32_t ucreamed;
    uint32_t uswldtim;
    uint32_t uswallow : 1;
    uint32_t uinwater : 1;
    uint32_t uundetected : 1;
    uint32_t ufemale : 1;
    uint32_t mfemale : 1;
    uint32_t uinvulnerable : 1;
    uint32_t uburied : 1;
    uint32_t uedibility : 1;
    uint32_t uwelcomed : 1;
    uint32_t usick_type : 2;
    uint32_t udg_cnt;
    u_event uevent;
    int32_t uconduct[num_conducts];
    int32_t uconduct_time[num_conducts];
    uint8_t ever_extrinsic[property_bitset_bytes];
    uint8_t ever_intrinsic[property_bitset_bytes];
    uint8_t ever_temporary[property_bitset_bytes];
    attribs acurr;
    attribs aexe;
    attribs abon;
    attribs amax;
    attribs atemp;
    attribs atime;
    int32_t next_attr_check;
    align ualign;
    aligntyp ualignbase[2];  // [0] current base alignment, [1] at creation
    int32_t upantheon;
    schar uluck;
    schar moreluck;
    schar uhitinc;
    schar udaminc;
    schar uac;
    uint8_t uspellprot;
    uint8_t usptime;
    uint8_t uspmtime;
    int32_t uhp, uhpmax;
    int32_t uen, uenmax;
    int32_t ugangr;
    int32_t ugifts;
    int32_t ublessed;
    int32_t ublesscnt;
    int32_t umoney0;
    int32_t uexp;
    int32_t urexp;  // the final score; -1 until death
    int32_t ucleansed;
    int32_t uinvault;
    monst *ustuck;
    monst *usteed;
    int32_t ugallop;
    int32_t urideturns;
    xchar moveamt;
    int32_t umortality;
    int32_t ugrave_arise;  // species the dead hero rises as; -1 none
    int64_t ubirthday;     // microseconds since 1970 (UTC)
    int32_t weapon_slots;
    int32_t skills_advanced;
    xchar skill_record[max_skill_advances];
    skills weapon_skills[num_skills];
    boolean twoweap;
    boolean bashmsg;
    int32_t initrole, initrace, initgend, initalign;
    q_score quest_status;
    char uplname[32];
    delayed_killer_texts delayed_killers;
    int32_t lastinvnr;  // index 0..51 of the last letter given; 51 so the first is 'a'
    int64_t pickmovetime;
    uint8_t save_compat_bytes[3];
    // What some messages remember so as not to repeat themselves. The game is loaded again
    // at every turn boundary, so they are saved here to outlast a turn.
    boolean far_noise;    // the last noise of an unseen fight was distant
    uint32_t noisetime;   // the turn of that noise
    int32_t wailmsg;      // the turn of the last low hit point warning
    int32_t followmsg;    // the turn of a following keeper's last reminder to pay
    char empty_shops[5];  // the shops last found deserted, as ushops was then
};

// Start-of-game values of the hero record (the rest is zero).
void init_you_defaults(you &hero);
