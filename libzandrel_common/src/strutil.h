#pragma once
// Small text helpers shared by the engine, the client and the tools: character
// classes, in-place clean-up, ordinal suffixes, glob matching and case-blind search.
// Only ASCII letters are ever case-converted; other bytes pass through unchanged.

// '0' to '9'.
bool digit(char c);
// 'a' to 'z' and '@' to 'Z': the at sign counts as a letter.
bool letter(char c);
char highc(char c);
char lowc(char c);

// In place: tabs become blanks, runs of blanks collapse to one, and no blank is left
// at either end. Returns bp.
char *mungspaces(char *bp);
// Nothing but blanks and tabs (or nothing at all).
bool onlyspace(const char *s);
// The first size bytes are all zero; true for a size of 0 or less.
bool onlynul(const void *s, int size);
// In place: each tab becomes blanks up to the next multiple of 8 columns. The line
// is cut at 255 characters; sbuf must hold 256 bytes when the expansion could be longer.
char *tabexpand(char *sbuf);

// "st", "nd", "rd" or "th" for n.
const char *ordin(int n);

// The whole of strng matches patrn: '*' any run, '?' any one character (case matters).
bool pmatch(const char *patrn, const char *strng);
// The first occurrence of sub in str, ASCII letters compared without regard to case;
// str itself for an empty sub, null when there is none.
const char *strstri(const char *str, const char *sub);
char *strstri_mutable(char *str, const char *sub);
// s1 and s2 are equal once every character of ignore_chars is dropped from both.
bool fuzzymatch(const char *s1, const char *s2, const char *ignore_chars, bool caseblind);
