#pragma once
// The compiler's messages: "Error: " and "Warning: " lines on the error stream, "Info: ",
// "Note: " and "Reading" lines on standard output. Format texts carry their own line ends,
// since some messages have none.

[[gnu::format(printf, 1, 2)]] void diag_error(const char *fmt, ...);
// An error in a text tileset: "line %d: " and the message.
[[gnu::format(printf, 2, 3)]] void diag_line_error(int line, const char *fmt, ...);
[[gnu::format(printf, 1, 2)]] void diag_info(const char *fmt, ...);
// The system's message for a file: "name: reason".
void diag_system_error(const char *name);
