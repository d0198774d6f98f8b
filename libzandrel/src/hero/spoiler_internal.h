#pragma once
// What the spoiler pages share: the name tables and the words and spans built from them
// (spoiler_words.cpp), the page start (spoiler_files.cpp) and the page writers.

#include <cstdint>
#include <cstdio>

struct attack;
struct artifact;

// ---- Words (spoiler_words.cpp); every string lives in the per-turn arena.
const char *spoil_material(int material);
const char *spoil_damage_word(int adtyp);
const char *spoil_attack_word(int aatyp);
const char *spoil_size(int size);
const char *spoil_align(int alignment);
const char *spoilmonflagone(uint32_t mflags);
const char *spoilmonflagtwo(uint32_t mflags, bool dorace);
const char *spoilmonflagthree(uint32_t mflags);
const char *spoilresistances(int res, bool convey, int species);
const char *spoiloneattack(const attack *attk);
const char *spoilattacks(int species);

// ---- Pages; each writes one whole page to the stream.
const char *htmlheader(const char *spoilername);
void write_weapon_page(FILE *f);
void write_armor_page(FILE *f);
void write_artifact_page(FILE *f);
void write_objects_page(FILE *f);
void write_monster_page(FILE *f);
void write_players_page(FILE *f);
void write_index_page(FILE *f);
// The chat-bot file (spoiler_yaml.cpp).
void makepinobotyaml();

// ---- Files (spoiler_files.cpp)
// A spoiler file under the score prefix, locked for writing and emptied.
struct spoiler_file {
    enum state_t { unopened, locked, ready } state;
    FILE *stream;
};
// Opens and locks the file; only a ready file has a stream.
spoiler_file open_spoiler_file(const char *name);
// Unlocks and closes a ready file; false when any write to it failed.
bool close_spoiler_file(const spoiler_file &out);
