#pragma once
// Option descriptions, choices and autopickup rules in the server's JSON form, both ways.

#include <jansson.h>

#include "zandrel_types.h"

// The JSON description of option (all seven members); an unknown type is described by the
// error texts the server expects.
json_t *json_option(const zd_option_desc *option);

// value encoded by the type of the server's option of that name, as "set_option" sends it.
json_t *json_option_value(const zd_option_desc *server_option, zd_optvalue value);

// Reads a description into *option, which is cleared first and stays cleared (after showing
// "Broken option description.") when the description lacks its shape. Names, groups, help
// texts and choice tables are kept by the library for the life of the process, as the
// option helpers expect of them; the value's text or rule set belongs to the record.
bool read_json_option(const json_t *description, zd_option_desc *option);

// The options of array, ended by an entry with no name; a description that lacks its shape
// is left out. A new list that the caller frees with zdlib_free_optlist.
zd_option_desc *read_json_optlist(const json_t *array);
