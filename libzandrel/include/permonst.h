/*
 * Describes each monster species as one constant row of plain numbers, so behaviour is looked up
 * by code or bit instead of by species. A species number indexes `mons`; the row's small fields
 * then hold values of the enums below, and its flag words hold sums of the bit constants. Rows and
 * species numbers are tied together by position alone, so the table, the numbers and the row count
 * must change together. The fields are plain integers, so the compiler does not notice a code from
 * the wrong family or a bit tested against the wrong word. The array is const: anything that
 * varies between two monsters of one species has to be kept elsewhere.
 */
#pragma once
// The species record, its named codes and bits, and the read-only species table `mons`.
// A species is named by its row number; the behaviour behind each code lives with the
// monster and combat code.

#include <cstdint>

// Monster classes (`permonst::mlet`). The display symbol and explanation of each class
// are kept with the drawing tables.
enum monster_class : int8_t {
    McNoClass = 0,  // the terminator row; no symbol
    McAnt = 1,
    McUnusedB = 2,
    McCockatrice = 3,
    McDog = 4,
    McEye = 5,
    McFeline = 6,
    McGremlin = 7,
    McHumanoid = 8,
    McImp = 9,
    McJelly = 10,
    McKobold = 11,
    McLizard = 12,
    McMimic = 13,
    McNymph = 14,
    McOrc = 15,
    McPlant = 16,
    McQuadruped = 17,
    McRodent = 18,
    McSpider = 19,
    McTrapper = 20,
    McUnicorn = 21,
    McVortex = 22,
    McWorm = 23,
    McXan = 24,
    McUnusedY = 25,
    McSeaMonsterZ = 26,
    McAngel = 27,
    McBat = 28,
    McCentaur = 29,
    McDragon = 30,
    McElemental = 31,
    McFungus = 32,
    McGnome = 33,
    McGiant = 34,
    McInvisible = 35,  // no symbol of its own: the invisible-monster marker
    McJabberwock = 36,
    McKop = 37,
    McLich = 38,
    McMummy = 39,
    McNaga = 40,
    McOgre = 41,
    McPudding = 42,
    McElf = 43,
    McRustMonster = 44,
    McSnake = 45,
    McTroll = 46,
    McBear = 47,
    McVampire = 48,
    McWraith = 49,
    McXorn = 50,
    McApe = 51,
    McZombie = 52,
    McHuman = 53,
    McGolem = 54,
    McDemon = 55,
    McEel = 56,
    McWormTail = 57,
    McMimicDef = 58,
    // The values run from 0 to 58 without gaps, so an array of McCount entries can be indexed
    // directly by class, slot 0 being the terminator's. A loop over real classes starts at 1 and
    // stops before McCount. A lookup's answer must be compared with McCount before it is used as
    // an index, since 59 is one past the end of such an array.
    McCount = 59,  // the number of classes; also the answer "no class" of symbol lookups
};

// Attack types (`attack::aatyp`). Codes 8 and 9 are unused.
enum attack_type : uint8_t {
    AtNone = 0,  // a passive response; with damage type 0 and no dice the slot is empty
    AtClaw = 1,
    AtBite = 2,
    AtKick = 3,
    AtButt = 4,
    AtTouch = 5,
    AtSting = 6,
    AtHug = 7,
    // The codes jump from 7 to 10 here and from 17 to 254 further down, so a table indexed by
    // attack type needs 256 entries or separate handling of the top two.
    AtSpit = 10,
    AtEngulf = 11,
    AtBreath = 12,
    AtExplode = 13,
    AtSuicideExplode = 14,
    AtGaze = 15,
    AtTentacle = 16,
    AtSpin = 17,
    // This value and the next fit in a byte only when it is unsigned; copied into an int8_t they
    // become -2 and -1 and no longer compare equal to these names.
    AtWeapon = 254,
    AtCast = 255,
};

// Damage types (`attack::adtyp`). 9 and 10 are reserved and appear in no row.
enum damage_type : uint8_t {
    // Zero is a real damage type as well as the filler of an empty slot, so a zero adtyp alone
    // does not mean that there is no attack.
    AdPhys = 0,
    AdMagicMissile = 1,
    AdFire = 2,
    AdCold = 3,
    AdSleep = 4,
    AdDisintegrate = 5,
    AdElectricity = 6,
    AdStrDrain = 7,
    AdAcid = 8,
    AdSpc1 = 9,
    AdSpc2 = 10,
    AdBlind = 11,
    AdStun = 12,
    AdSlow = 13,
    AdParalyse = 14,
    AdLevelDrain = 15,
    AdMagicDrain = 16,
    AdLegs = 17,
    AdStone = 18,
    AdSticking = 19,
    AdGoldSteal = 20,
    AdItemSteal = 21,
    AdSeduce = 22,
    AdTeleport = 23,
    AdRust = 24,
    AdConfuse = 25,
    AdDigest = 26,
    AdHeal = 27,
    AdWrap = 28,
    AdWere = 29,
    AdDexDrain = 30,
    AdConDrain = 31,
    AdIntDrain = 32,
    AdDisease = 33,
    AdRot = 34,
    AdSex = 35,
    AdHallucination = 36,
    AdDeath = 37,
    AdPestilence = 38,
    AdFamine = 39,
    AdSlime = 40,
    AdDisenchant = 41,
    AdCorrode = 42,
    AdFeelPain = 43,
    AdStinkingCloud = 44,
    AdPits = 45,
    AdIceBlock = 46,
    AdDisplace = 47,
    AdWebs = 48,
    // The codes leap from 48 to 240 here, and there is another gap before 252. Code that treats
    // damage types as a dense range must stop at AdWebs and handle these five separately.
    AdClerical = 240,
    AdSpell = 241,
    AdRandomBreath = 242,
    AdAmuletSteal = 252,
    AdCurse = 253,  // steals an intrinsic
};

// Sizes (`permonst::msize`); 5 and 6 are unused.
enum monster_size : uint8_t {
    MzTiny = 0,
    MzSmall = 1,
    MzMedium = 2,
    MzLarge = 3,
    MzHuge = 4,
    // The jump from 4 to 7 keeps the order, so comparisons such as `msize >= MzLarge` work.
    // Arithmetic on sizes does not count steps: MzGigantic minus MzHuge is 3. An array indexed by
    // size needs 8 entries, not 6.
    MzGigantic = 7,
};

// Noise and speech kinds (`permonst::msound`); the monster code gives each its behaviour.
enum monster_sound : uint8_t {
    MsSilent = 0,
    MsBark = 1,
    MsMew = 2,
    MsRoar = 3,
    MsGrowl = 4,
    MsSqueak = 5,
    MsSquawk = 6,
    MsHiss = 7,
    MsBuzz = 8,
    MsGrunt = 9,
    MsNeigh = 10,
    MsWail = 11,
    MsGurgle = 12,
    MsBurble = 13,
    // A test against MsSilent alone would miss this code, so a row that began to use it would need
    // both values checked.
    MsUnusedSilent = 14,  // silent; no row uses it
    MsShriek = 15,
    MsBones = 16,
    MsLaugh = 17,
    MsMumble = 18,
    MsImitate = 19,
    MsHumanoid = 20,
    MsArrest = 21,
    MsSoldier = 22,
    MsGuard = 23,
    MsDjinni = 24,
    MsNurse = 25,
    MsSeduce = 26,
    MsVampire = 27,
    MsBribe = 28,
    MsCuss = 29,
    MsRider = 30,
    MsLeader = 31,
    MsNemesis = 32,
    MsGuardian = 33,
    MsSell = 34,
    MsOracle = 35,
    MsPriest = 36,
    MsSpell = 37,
    MsWere = 38,
    MsBoast = 39,
    MsLibrarian = 40,
};

// Extension records that monsters of a species carry (`permonst::pxtyp`).
enum mon_extypes : int16_t {
    MX_NONE = 0,
    MX_EPRI = 1,
    // Because this kind and the next are attached during play, a row's pxtyp cannot tell whether a
    // particular monster carries one of them.
    MX_EMIN = 2,  // given at run time only
    MX_EDOG = 3,  // given at run time only
    MX_ESHK = 4,
    MX_EGD = 5,
};

// Generation bits (`permonst::geno`); bits 0 to 2 are the frequency weight.
inline constexpr uint16_t G_FREQ = 0x7;
// The weight in the low bits is a number from 0 to 7, while the constants from here on are single
// bits added to it. For example geno 0x93 is G_SGROUP (0x80) plus G_NOCORPSE (0x10) plus weight 3,
// and `geno & G_FREQ` gives the 3. Adding to the weight without masking could carry into bit 3 and
// beyond.
inline constexpr uint16_t G_NOCORPSE = 0x10;
inline constexpr uint16_t G_GENO = 0x20;
inline constexpr uint16_t G_LGROUP = 0x40;
inline constexpr uint16_t G_SGROUP = 0x80;
inline constexpr uint16_t G_NOGEN = 0x200;
// This and G_NOHELL are two independent bits, not one yes/no choice: a row with neither is not
// restricted by either. Setting both would contradict itself, and nothing in the encoding prevents
// it.
inline constexpr uint16_t G_HELL = 0x400;    // only in Zuvizade
inline constexpr uint16_t G_NOHELL = 0x800;  // never in Zuvizade
inline constexpr uint16_t G_UNIQ = 0x1000;

// Race bits (`permonst::mflagsr`), each equal to that playable race's own mask.
inline constexpr uint32_t FlHuman = 0x8;
// Race bits are meaningful in mflagsr. The same values mean other things elsewhere: 0x10 is
// FlCling in mflags1 and FlWantsArti in mflags3.
inline constexpr uint32_t FlElf = 0x10;
inline constexpr uint32_t FlDwarf = 0x20;
inline constexpr uint32_t FlGnome = 0x40;
inline constexpr uint32_t FlOrc = 0x80;
inline constexpr uint32_t FlFairy = 0x100;  // the sylph race
inline constexpr uint32_t FlScurrier = 0x200;
// Not interchangeable with FlGiant, which is 0x2000 in mflags2. Testing this value against mflags2
// would compile and answer for FlLord, which is also 0x400.
inline constexpr uint32_t FlGiantRace = 0x400;

// Body and ability flags (`permonst::mflags1`).
inline constexpr uint32_t FlFly = 0x1;
inline constexpr uint32_t FlSwim = 0x2;
inline constexpr uint32_t FlAmorphous = 0x4;
inline constexpr uint32_t FlWallwalk = 0x8;
inline constexpr uint32_t FlCling = 0x10;
inline constexpr uint32_t FlTunnel = 0x20;
// Qualifies FlTunnel, so the two are read together: `(mflags1 & (FlTunnel | FlNeedPick)) ==
// FlTunnel` picks out the creatures that tunnel without a tool.
inline constexpr uint32_t FlNeedPick = 0x40;  // tunnels only with a pick
inline constexpr uint32_t FlConceal = 0x80;
inline constexpr uint32_t FlHide = 0x100;
inline constexpr uint32_t FlAmphibious = 0x200;
inline constexpr uint32_t FlBreathless = 0x400;
inline constexpr uint32_t FlNoTake = 0x800;
inline constexpr uint32_t FlNoEyes = 0x1000;
inline constexpr uint32_t FlNoHands = 0x2000;
// Two bits, 0x2000 and 0x4000, so it has to be tested by equality: `(mflags1 & FlNoLimbs) ==
// FlNoLimbs`. A creature with FlNoHands alone gives 0x2000 from the same mask, which is nonzero
// although it has limbs. The bit 0x4000 has no name of its own.
inline constexpr uint32_t FlNoLimbs = 0x6000;  // always includes FlNoHands
inline constexpr uint32_t FlNoHead = 0x8000;
inline constexpr uint32_t FlMindless = 0x10000;
inline constexpr uint32_t FlHumanoid = 0x20000;
inline constexpr uint32_t FlAnimal = 0x40000;
inline constexpr uint32_t FlSlithy = 0x80000;
inline constexpr uint32_t FlUnSolid = 0x100000;
inline constexpr uint32_t FlThickHide = 0x200000;
inline constexpr uint32_t FlOviparous = 0x400000;
inline constexpr uint32_t FlRegen = 0x800000;
inline constexpr uint32_t FlSeeInvis = 0x1000000;
inline constexpr uint32_t FlTeleport = 0x2000000;
inline constexpr uint32_t FlTeleportControl = 0x4000000;
inline constexpr uint32_t FlAcid = 0x8000000;
inline constexpr uint32_t FlPoisonous = 0x10000000;
inline constexpr uint32_t FlCarnivore = 0x20000000;
inline constexpr uint32_t FlHerbivore = 0x40000000;
// As a mask this has two uses: a nonzero result means at least one of the two diets, and a result
// equal to FlOmnivore means both.
inline constexpr uint32_t FlOmnivore = FlCarnivore | FlHerbivore;
// Bit 31, so the word has to stay unsigned. With it mflags1 is full: each of the 32 bits is taken,
// and a further body flag would have to go into another word.
inline constexpr uint32_t FlMetallivore = 0x80000000;

// Kind and behaviour flags (`permonst::mflags2`). 0x10 and 0x80 repeat the elf and orc
// race bits; 0x8, 0x20, 0x40, 0x4000 and 0x8000 are clear in every row.
inline constexpr uint32_t FlNoPoly = 0x1;
inline constexpr uint32_t FlUndead = 0x2;
inline constexpr uint32_t FlWere = 0x4;
// Has the value of FlElf but belongs to mflags2, while FlElf belongs to mflagsr. The two words are
// set separately, so a row's bits in one say nothing certain about the other; the same holds for
// FlOrcKind and FlOrc.
inline constexpr uint32_t FlElfKind = 0x10;
inline constexpr uint32_t FlOrcKind = 0x80;
inline constexpr uint32_t FlDemon = 0x100;
inline constexpr uint32_t FlMerc = 0x200;
inline constexpr uint32_t FlLord = 0x400;
inline constexpr uint32_t FlPrince = 0x800;
inline constexpr uint32_t FlMinion = 0x1000;
inline constexpr uint32_t FlGiant = 0x2000;
// The three sex flags are separate bits, so the encoding allows none of them or several. Absence
// of FlMale is therefore not the same as FlFemale.
inline constexpr uint32_t FlMale = 0x10000;
inline constexpr uint32_t FlFemale = 0x20000;
inline constexpr uint32_t FlNeuter = 0x40000;
inline constexpr uint32_t FlProperName = 0x80000;
// FlHostile and FlPeaceful are likewise independent bits; the lack of one does not imply the
// other.
inline constexpr uint32_t FlHostile = 0x100000;
inline constexpr uint32_t FlPeaceful = 0x200000;
inline constexpr uint32_t FlDomestic = 0x400000;
inline constexpr uint32_t FlWander = 0x800000;
inline constexpr uint32_t FlStalk = 0x1000000;
inline constexpr uint32_t FlNasty = 0x2000000;
inline constexpr uint32_t FlStrong = 0x4000000;
inline constexpr uint32_t FlRockThrow = 0x8000000;
inline constexpr uint32_t FlGreedy = 0x10000000;
inline constexpr uint32_t FlJewels = 0x20000000;
inline constexpr uint32_t FlCollect = 0x40000000;
inline constexpr uint32_t FlMagicCollect = 0x80000000;

// Goal and sense flags (`permonst::mflags3`). Bit 0x20 is clear in every row.
inline constexpr uint32_t FlWantsAmulet = 0x1;
inline constexpr uint32_t FlWantsBell = 0x2;
inline constexpr uint32_t FlWantsBook = 0x4;
inline constexpr uint32_t FlWantsCand = 0x8;
inline constexpr uint32_t FlWantsArti = 0x10;
// The sum of the five bits above (1 + 2 + 4 + 8 + 16 = 0x1f). A nonzero `mflags3 & FlWantsAll`
// means that at least one goal is set; only equality with FlWantsAll means all five. A new goal
// bit would have to be added here as well.
inline constexpr uint32_t FlWantsAll = 0x1f;
inline constexpr uint32_t FlWaitsForYou = 0x40;
inline constexpr uint32_t FlClose = 0x80;
inline constexpr uint32_t FlInfravision = 0x100;
inline constexpr uint32_t FlInfravisible = 0x200;
inline constexpr uint32_t FlScentTracker = 0x400;
inline constexpr uint32_t FlDisplaces = 0x800;  // the three Riders
inline constexpr uint32_t FlBlinkAway = 0x1000;
inline constexpr uint32_t FlVanDmgRduc = 0x2000;  // the minotaur
// The three bits the senses read: sight without light, light around the creature, x-ray vision.
inline constexpr uint32_t FlSeesInDark = 0x4000;
inline constexpr uint32_t FlEmitsLight = 0x8000;
inline constexpr uint32_t FlXray = 0x10000;  // the hezrou

// Resistance bits (`permonst::mresists` and `mconveys`).
inline constexpr uint8_t MR_FIRE = 0x01;
inline constexpr uint8_t MR_COLD = 0x02;
inline constexpr uint8_t MR_SLEEP = 0x04;
inline constexpr uint8_t MR_DISINT = 0x08;
inline constexpr uint8_t MR_ELEC = 0x10;
inline constexpr uint8_t MR_POISON = 0x20;
inline constexpr uint8_t MR_ACID = 0x40;
// The eight resistances fill the byte, so a ninth would need wider mresists and mconveys. The
// operands widen to int in expressions, so `~MR_FIRE` is negative and has to be masked or cast
// back before it is compared with a byte.
inline constexpr uint8_t MR_STONE = 0x80;

// The wand skill in the low two bits of `permonst::mskill`.
inline constexpr uint32_t SkWandBasic = 0x1;
// The levels are numbers, not flags: 3 contains the bits of both 1 and 2. Testing `mskill &
// SkWandBasic` succeeds for 1 and 3 but fails for 2, so take `mskill & 3` first and compare that.
inline constexpr uint32_t SkWandSkilled = 0x2;
inline constexpr uint32_t SkWandExpert = 0x3;
// Unit of the only other proficiency pair in use (bits 14 to 15, the vampire bat's).
inline constexpr uint32_t SkPair7 = 0x4000;

// One attack slot; four zeros are an empty slot, and the first empty slot ends the list.
struct attack {
    // Nothing but position tells this code from the next. With the two swapped, AtKick and AdFire
    // (3, 2) would read as AtBite and AdCold.
    uint8_t aatyp;
    uint8_t adtyp;
    // The dice take part in the empty-slot test. A passive AtNone slot with AdPhys is told from an
    // empty one by these two bytes alone, so a loop that stops at the first zero aatyp would end
    // the list too early.
    uint8_t damn;
    uint8_t damd;
};

// A row that fills all six slots has no empty one to end its list, so a loop must check this bound
// as well as the empty slot.
inline constexpr int max_attacks = 6;

// One species row.
struct permonst {
    // The row holds a bare pointer and frees nothing, so the text must outlive the table. The
    // struct is an aggregate, so initialisers written by position depend on the field order:
    // exchanging two neighbours of the same type, such as mlevel and difficulty, shifts their
    // values without an error.
    const char *mname;
    int8_t mlet;  // monster_class
    int8_t mlevel;
    // Stored, not computed: changing the level, speed or attacks of a row leaves this number as it
    // was.
    int8_t difficulty;
    int8_t mmove;
    // Signed, so values below zero are valid; the range is that of int8_t, -128 to 127.
    int8_t ac;
    int8_t stealth;  // 0 to 5
    int8_t mr;       // 0 to 100
    int8_t maligntyp;
    uint16_t geno;
    attack mattk[max_attacks];
    uint16_t cwt;
    uint16_t cnutrit;
    int16_t pxtyp;   // mon_extypes
    uint8_t msound;  // monster_sound
    uint8_t msize;   // monster_size
    // The four flag words each have their own family of constants. The value 0x1000, for instance,
    // is FlNoEyes in mflags1, FlMinion in mflags2 and FlBlinkAway in mflags3.
    uint32_t mflagsr;
    uint32_t mflags1;
    uint32_t mflags2;
    uint32_t mflags3;
    // Holds levels of two bits each, not single flags. With 0x8001 the low pair gives SkWandBasic,
    // and `(mskill >> 14) & 3` gives 2, which is two units of SkPair7.
    uint32_t mskill;
    uint8_t mresists;
    // A bit added here must also be set in mresists: with mresists 0x22, a value of 0x20 keeps the
    // rule and 0x01 breaks it.
    uint8_t mconveys;  // always a subset of mresists
    // Take CLR_UNDERLINE off before using this as a colour index or comparing it with a plain
    // colour.
    uint8_t mcolor;    // colour number, plus CLR_UNDERLINE
};

// One more than the last species number, PM_APPRENTICE (412). The table has one further row for
// the terminator, so `i < num_species` visits the species alone.
inline constexpr int num_species = 413;

// Species numbers: a species is named everywhere by its row in `mons`. The human forms of the
// were-creatures carry the prefix HUMAN_, as their display names do.
enum species_number : int16_t {
    // Means no species and is not a row: check for it before indexing, since `mons[-1]` reads
    // outside the array.
    NON_PM = -1,
    // Zero is a real species, so a plain truth test cannot tell whether a species is set, and a
    // zero-filled field names this one. Compare with NON_PM instead.
    PM_GIANT_ANT = 0,
    PM_KILLER_BEE = 1,
    PM_SOLDIER_ANT = 2,
    PM_FIRE_ANT = 3,
    PM_GIANT_BEETLE = 4,
    PM_QUEEN_BEE = 5,
    PM_CHICKATRICE = 6,
    PM_COCKATRICE = 7,
    PM_PYROLISK = 8,
    PM_JACKAL = 9,
    PM_FOX = 10,
    PM_COYOTE = 11,
    PM_WEREJACKAL = 12,
    PM_PUPPY = 13,
    PM_DOG = 14,
    PM_LARGE_DOG = 15,
    PM_DINGO = 16,
    PM_WOLF = 17,
    PM_WEREWOLF = 18,
    PM_WARG = 19,
    PM_WINTER_WOLF_CUB = 20,
    PM_WINTER_WOLF = 21,
    PM_HELL_HOUND_PUP = 22,
    PM_HELL_HOUND = 23,
    PM_GAS_SPORE = 24,
    PM_FLOATING_EYE = 25,
    PM_YELLOW_LIGHT = 26,
    PM_BLACK_LIGHT = 27,
    PM_FREEZING_SPHERE = 28,
    PM_FLAMING_SPHERE = 29,
    PM_SHOCKING_SPHERE = 30,
    PM_KITTEN = 31,
    PM_HOUSECAT = 32,
    PM_JAGUAR = 33,
    PM_LYNX = 34,
    PM_PANTHER = 35,
    PM_LARGE_CAT = 36,
    PM_TIGER = 37,
    PM_GREMLIN = 38,
    PM_GARGOYLE = 39,
    PM_WINGED_GARGOYLE = 40,
    PM_HOBBIT = 41,
    PM_DWARF = 42,
    PM_BUGBEAR = 43,
    PM_DWARF_LORD = 44,
    PM_DWARF_KING = 45,
    PM_QUANTUM_MECHANIC = 46,
    PM_MIND_FLAYER = 47,
    PM_MASTER_MIND_FLAYER = 48,
    PM_HOMUNCULUS = 49,
    PM_IMP = 50,
    PM_QUASIT = 51,
    PM_LEPRECHAUN = 52,
    PM_TENGU = 53,
    PM_ACID_BLOB = 54,
    PM_QUIVERING_BLOB = 55,
    PM_GELATINOUS_CUBE = 56,
    PM_BLUE_JELLY = 57,
    PM_SPOTTED_JELLY = 58,
    PM_OCHRE_JELLY = 59,
    PM_KOBOLD = 60,
    PM_LARGE_KOBOLD = 61,
    PM_KOBOLD_LORD = 62,
    PM_KOBOLD_SHAMAN = 63,
    PM_NEWT = 64,
    PM_GECKO = 65,
    PM_IGUANA = 66,
    PM_BABY_CROCODILE = 67,
    PM_LIZARD = 68,
    PM_CROCODILE = 69,
    PM_CHAMELEON = 70,
    PM_SALAMANDER = 71,
    PM_SMALL_MIMIC = 72,
    PM_LARGE_MIMIC = 73,
    PM_GIANT_MIMIC = 74,
    PM_WOOD_NYMPH = 75,
    PM_WATER_NYMPH = 76,
    PM_MOUNTAIN_NYMPH = 77,
    PM_ISLAND_NYMPH = 78,
    PM_GOBLIN = 79,
    PM_HOBGOBLIN = 80,
    PM_ORC = 81,
    PM_HILL_ORC = 82,
    PM_MORDOR_ORC = 83,
    PM_URUK_HAI = 84,
    PM_ORC_SHAMAN = 85,
    PM_ORC_CAPTAIN = 86,
    PM_ROTHE = 87,
    PM_MUMAK = 88,
    PM_LEOCROTTA = 89,
    PM_WUMPUS = 90,
    PM_TITANOTHERE = 91,
    PM_BALUCHITHERIUM = 92,
    PM_MAMMOTH = 93,
    PM_SEWER_RAT = 94,
    PM_GIANT_RAT = 95,
    PM_RABID_RAT = 96,
    PM_WERERAT = 97,
    PM_SCURRIER = 98,
    PM_ROCK_MOLE = 99,
    PM_WOODCHUCK = 100,
    PM_CAVE_SPIDER = 101,
    PM_CENTIPEDE = 102,
    PM_GIANT_SPIDER = 103,
    PM_SCORPION = 104,
    PM_ROCK_PIERCER = 105,
    PM_IRON_PIERCER = 106,
    PM_GLASS_PIERCER = 107,
    PM_LURKER_ABOVE = 108,
    PM_TRAPPER = 109,
    PM_WHITE_UNICORN = 110,
    PM_GRAY_UNICORN = 111,
    PM_BLACK_UNICORN = 112,
    PM_PONY = 113,
    PM_HORSE = 114,
    PM_WARHORSE = 115,
    PM_FOG_CLOUD = 116,
    PM_DUST_VORTEX = 117,
    PM_ICE_VORTEX = 118,
    PM_ENERGY_VORTEX = 119,
    PM_STEAM_VORTEX = 120,
    PM_FIRE_VORTEX = 121,
    PM_BABY_LONG_WORM = 122,
    PM_BABY_PURPLE_WORM = 123,
    PM_LONG_WORM = 124,
    PM_PURPLE_WORM = 125,
    PM_GRID_BUG = 126,
    PM_JITTERBUG = 127,
    PM_XAN = 128,
    PM_COUATL = 129,
    PM_ALEAX = 130,
    PM_ANGEL = 131,
    PM_KI_RIN = 132,
    PM_ARCHON = 133,
    PM_BAT = 134,
    PM_GIANT_BAT = 135,
    PM_RAVEN = 136,
    PM_VAMPIRE_BAT = 137,
    PM_PLAINS_CENTAUR = 138,
    PM_FOREST_CENTAUR = 139,
    PM_MOUNTAIN_CENTAUR = 140,
    // Start of five runs of nine dragons: baby, young, adult, elder and ancient, each with the
    // colours in the same order. Adding 9 moves one stage up within a colour: red goes 143, 152,
    // 161, 170, 179. A colour inserted in one run alone would break that step.
    PM_BABY_GRAY_DRAGON = 141,
    PM_BABY_SILVER_DRAGON = 142,
    PM_BABY_RED_DRAGON = 143,
    PM_BABY_WHITE_DRAGON = 144,
    PM_BABY_ORANGE_DRAGON = 145,
    PM_BABY_BLACK_DRAGON = 146,
    PM_BABY_BLUE_DRAGON = 147,
    PM_BABY_GREEN_DRAGON = 148,
    PM_BABY_YELLOW_DRAGON = 149,
    PM_YOUNG_GRAY_DRAGON = 150,
    PM_YOUNG_SILVER_DRAGON = 151,
    PM_YOUNG_RED_DRAGON = 152,
    PM_YOUNG_WHITE_DRAGON = 153,
    PM_YOUNG_ORANGE_DRAGON = 154,
    PM_YOUNG_BLACK_DRAGON = 155,
    PM_YOUNG_BLUE_DRAGON = 156,
    PM_YOUNG_GREEN_DRAGON = 157,
    PM_YOUNG_YELLOW_DRAGON = 158,
    PM_GRAY_DRAGON = 159,
    PM_SILVER_DRAGON = 160,
    PM_RED_DRAGON = 161,
    PM_WHITE_DRAGON = 162,
    PM_ORANGE_DRAGON = 163,
    PM_BLACK_DRAGON = 164,
    PM_BLUE_DRAGON = 165,
    PM_GREEN_DRAGON = 166,
    PM_YELLOW_DRAGON = 167,
    PM_ELDER_GRAY_DRAGON = 168,
    PM_ELDER_SILVER_DRAGON = 169,
    PM_ELDER_RED_DRAGON = 170,
    PM_ELDER_WHITE_DRAGON = 171,
    PM_ELDER_ORANGE_DRAGON = 172,
    PM_ELDER_BLACK_DRAGON = 173,
    PM_ELDER_BLUE_DRAGON = 174,
    PM_ELDER_GREEN_DRAGON = 175,
    PM_ELDER_YELLOW_DRAGON = 176,
    PM_ANCIENT_GRAY_DRAGON = 177,
    PM_ANCIENT_SILVER_DRAGON = 178,
    PM_ANCIENT_RED_DRAGON = 179,
    PM_ANCIENT_WHITE_DRAGON = 180,
    PM_ANCIENT_ORANGE_DRAGON = 181,
    PM_ANCIENT_BLACK_DRAGON = 182,
    PM_ANCIENT_BLUE_DRAGON = 183,
    PM_ANCIENT_GREEN_DRAGON = 184,
    PM_ANCIENT_YELLOW_DRAGON = 185,
    PM_STALKER = 186,
    PM_SYLPH = 187,
    PM_AIR_ELEMENTAL = 188,
    PM_FIRE_ELEMENTAL = 189,
    PM_EARTH_ELEMENTAL = 190,
    PM_WATER_ELEMENTAL = 191,
    PM_LICHEN = 192,
    PM_BROWN_MOLD = 193,
    PM_YELLOW_MOLD = 194,
    PM_GREEN_MOLD = 195,
    PM_RED_MOLD = 196,
    PM_SHRIEKER = 197,
    PM_VIOLET_FUNGUS = 198,
    PM_GNOME = 199,
    PM_GNOME_LORD = 200,
    PM_GNOMISH_WIZARD = 201,
    PM_GNOME_KING = 202,
    PM_GIANT = 203,
    PM_HILL_GIANT = 204,
    PM_FIRE_GIANT = 205,
    PM_FROST_GIANT = 206,
    PM_STORM_GIANT = 207,
    PM_TITAN = 208,
    PM_MINOTAUR = 209,
    PM_BABY_GRYPHON = 210,
    PM_GRYPHON = 211,
    PM_JABBERWOCK = 212,
    PM_KEYSTONE_KOP = 213,
    PM_KOP_SERGEANT = 214,
    PM_KOP_LIEUTENANT = 215,
    PM_KOP_KAPTAIN = 216,
    PM_LICH = 217,
    PM_DEMILICH = 218,
    PM_MASTER_LICH = 219,
    PM_ARCH_LICH = 220,
    // The eight mummies here and the eight zombies from PM_KOBOLD_ZOMBIE list the same races in
    // the same order, 61 apart: PM_ELF_MUMMY is 225 and PM_ELF_ZOMBIE is 286.
    PM_KOBOLD_MUMMY = 221,
    PM_GNOME_MUMMY = 222,
    PM_ORC_MUMMY = 223,
    PM_DWARF_MUMMY = 224,
    PM_ELF_MUMMY = 225,
    PM_HUMAN_MUMMY = 226,
    PM_ETTIN_MUMMY = 227,
    PM_GIANT_MUMMY = 228,
    // The four hatchlings match the four adults that follow, in order, so adding 4 gives the grown
    // form: 231 becomes 235.
    PM_RED_NAGA_HATCHLING = 229,
    PM_BLACK_NAGA_HATCHLING = 230,
    PM_GOLDEN_NAGA_HATCHLING = 231,
    PM_GUARDIAN_NAGA_HATCHLING = 232,
    PM_RED_NAGA = 233,
    PM_BLACK_NAGA = 234,
    PM_GOLDEN_NAGA = 235,
    PM_GUARDIAN_NAGA = 236,
    PM_OGRE = 237,
    PM_OGRE_LORD = 238,
    PM_OGRE_KING = 239,
    PM_GRAY_OOZE = 240,
    PM_BROWN_PUDDING = 241,
    PM_BLACK_PUDDING = 242,
    PM_BLOOD_PUDDING = 243,
    PM_GREEN_SLIME = 244,
    PM_ELF = 245,
    PM_WOODLAND_ELF = 246,
    PM_GREEN_ELF = 247,
    PM_GREY_ELF = 248,
    PM_ELF_LORD = 249,
    PM_ELVENKING = 250,
    PM_RUST_MONSTER = 251,
    PM_DISENCHANTER = 252,
    PM_GARTER_SNAKE = 253,
    PM_SNAKE = 254,
    PM_WATER_MOCCASIN = 255,
    PM_PIT_VIPER = 256,
    PM_PYTHON = 257,
    PM_COBRA = 258,
    PM_TROLL = 259,
    PM_ICE_TROLL = 260,
    PM_ROCK_TROLL = 261,
    PM_WATER_TROLL = 262,
    PM_OLOG_HAI = 263,
    PM_VAMPIRE = 264,
    PM_VAMPIRE_LORD = 265,
    PM_VLAD_THE_IMPALER = 266,
    PM_MANES = 267,
    PM_BARROW_WIGHT = 268,
    PM_WRAITH = 269,
    PM_NAZGUL = 270,
    PM_GHOST = 271,
    PM_SHADE = 272,
    PM_XORN = 273,
    PM_UMBER_HULK = 274,
    PM_ETTIN = 275,
    PM_DEEP_ETTIN = 276,
    PM_MONKEY = 277,
    PM_APE = 278,
    PM_OWLBEAR = 279,
    PM_YETI = 280,
    PM_SASQUATCH = 281,
    PM_KOBOLD_ZOMBIE = 282,
    PM_GNOME_ZOMBIE = 283,
    PM_ORC_ZOMBIE = 284,
    PM_DWARF_ZOMBIE = 285,
    PM_ELF_ZOMBIE = 286,
    PM_HUMAN_ZOMBIE = 287,
    PM_ETTIN_ZOMBIE = 288,
    PM_GIANT_ZOMBIE = 289,
    PM_GHOUL = 290,
    PM_SKELETON = 291,
    PM_STRAW_GOLEM = 292,
    PM_PAPER_GOLEM = 293,
    PM_ROPE_GOLEM = 294,
    PM_GOLD_GOLEM = 295,
    PM_LEATHER_GOLEM = 296,
    PM_WOOD_GOLEM = 297,
    PM_FLESH_GOLEM = 298,
    PM_CLAY_GOLEM = 299,
    PM_STONE_GOLEM = 300,
    PM_GLASS_GOLEM = 301,
    PM_IRON_GOLEM = 302,
    PM_HUMAN = 303,
    // The human forms are not in the order of their animal forms (PM_WEREJACKAL 12, PM_WEREWOLF
    // 18, PM_WERERAT 97), so no fixed offset joins a pair; each has to be matched by name.
    PM_HUMAN_WERERAT = 304,
    PM_HUMAN_WEREJACKAL = 305,
    PM_HUMAN_WEREWOLF = 306,
    PM_DOPPELGANGER = 307,
    PM_NURSE = 308,
    PM_SHOPKEEPER = 309,
    PM_GUARD = 310,
    PM_PRISONER = 311,
    PM_ORACLE = 312,
    PM_ALIGNED_PRIEST = 313,
    PM_LIBRARIAN = 314,
    PM_HIGH_PRIEST = 315,
    PM_SOLDIER = 316,
    PM_SERGEANT = 317,
    PM_LIEUTENANT = 318,
    PM_CAPTAIN = 319,
    PM_WATCHMAN = 320,
    PM_WATCH_CAPTAIN = 321,
    PM_MEDUSA = 322,
    PM_WIZARD_OF_ZADUZI = 323,
    PM_CROESUS = 324,
    PM_WATER_DEMON = 325,
    PM_HORNED_DEVIL = 326,
    PM_SUCCUBUS = 327,
    PM_INCUBUS = 328,
    PM_ERINYS = 329,
    PM_BARBED_DEVIL = 330,
    PM_MARILITH = 331,
    PM_VROCK = 332,
    PM_HEZROU = 333,
    PM_BONE_DEVIL = 334,
    PM_ICE_DEVIL = 335,
    PM_NALFESHNEE = 336,
    PM_PIT_FIEND = 337,
    PM_BALROG = 338,
    PM_JUIBLEX = 339,
    PM_YEENOGHU = 340,
    PM_ORCUS = 341,
    PM_GERYON = 342,
    PM_DISPATER = 343,
    PM_BAALZEBUB = 344,
    PM_ASMODEUS = 345,
    PM_DEMOGORGON = 346,
    PM_DEATH = 347,
    PM_PESTILENCE = 348,
    PM_FAMINE = 349,
    PM_DJINNI = 350,
    PM_SANDESTIN = 351,
    PM_JELLYFISH = 352,
    PM_PIRANHA = 353,
    PM_SHARK = 354,
    PM_GIANT_EEL = 355,
    PM_ELECTRIC_EEL = 356,
    PM_KRAKEN = 357,
    PM_LONG_WORM_TAIL = 358,
    // Four blocks begin here, of 15, 13, 12 and 14 rows, the later ones at PM_LORD_CARNARVON,
    // PM_MINION_OF_HUHETOTL and PM_STUDENT. The lengths differ, partly because PM_CAVEWOMAN and
    // PM_PRIESTESS have rows of their own, so no constant offset leads from a row in one block to
    // its counterpart in another.
    PM_ARCHEOLOGIST = 359,
    PM_BARBARIAN = 360,
    PM_CAVEMAN = 361,
    PM_CAVEWOMAN = 362,
    PM_HEALER = 363,
    PM_KNIGHT = 364,
    PM_MONK = 365,
    PM_PRIEST = 366,
    PM_PRIESTESS = 367,
    PM_RANGER = 368,
    PM_ROGUE = 369,
    PM_SAMURAI = 370,
    PM_TOURIST = 371,
    PM_VALKYRIE = 372,
    PM_WIZARD = 373,
    PM_LORD_CARNARVON = 374,
    PM_PELIAS = 375,
    PM_SHAMAN_KARNOV = 376,
    PM_HIPPOCRATES = 377,
    PM_KING_ARTHUR = 378,
    PM_GRAND_MASTER = 379,
    PM_ARCH_PRIEST = 380,
    PM_ORION = 381,
    PM_MASTER_OF_THIEVES = 382,
    PM_LORD_SATO = 383,
    PM_TWOFLOWER = 384,
    PM_NORN = 385,
    PM_NEFERET_THE_GREEN = 386,
    PM_MINION_OF_HUHETOTL = 387,
    PM_THOTH_AMON = 388,
    PM_GREAT_FIERCE_BEAST = 389,
    PM_CYCLOPS = 390,
    PM_IXOTH = 391,
    PM_MASTER_KAEN = 392,
    PM_NALZOK = 393,
    PM_SCORPIUS = 394,
    PM_MASTER_ASSASSIN = 395,
    PM_ASHIKAGA_TAKAUJI = 396,
    PM_LORD_SURTUR = 397,
    PM_DARK_ONE = 398,
    PM_STUDENT = 399,
    PM_CHIEFTAIN = 400,
    PM_NEANDERTHAL = 401,
    PM_ATTENDANT = 402,
    PM_PAGE = 403,
    PM_ABBOT = 404,
    PM_ACOLYTE = 405,
    PM_HUNTER = 406,
    PM_THUG = 407,
    PM_NINJA = 408,
    PM_ROSHI = 409,
    PM_GUIDE = 410,
    PM_WARRIOR = 411,
    PM_APPRENTICE = 412,
};


// Rows 0 to 412 and a terminator whose class is 0 (so a walk over the table stops there).
extern const permonst mons[num_species + 1];
