#pragma once
// The integer members of the status record under their protocol names, as the server sends
// them and the library merges them.

#include "zandrel_types.h"

struct status_number {
    const char *name;
    int zd_player_info::*field;
};

// clang-format off
inline constexpr status_number status_numbers[] = {
    {"x", &zd_player_info::x},           {"y", &zd_player_info::y},
    {"z", &zd_player_info::z},           {"score", &zd_player_info::score},
    {"xp", &zd_player_info::xp},         {"gold", &zd_player_info::gold},
    {"moves", &zd_player_info::moves},   {"max_rank_sz", &zd_player_info::max_rank_sz},
    {"st", &zd_player_info::st},         {"st_extra", &zd_player_info::st_extra},
    {"dx", &zd_player_info::dx},         {"co", &zd_player_info::co},
    {"in", &zd_player_info::in},         {"wi", &zd_player_info::wi},
    {"ch", &zd_player_info::ch},         {"align", &zd_player_info::align},
    {"hp", &zd_player_info::hp},         {"hpmax", &zd_player_info::hpmax},
    {"en", &zd_player_info::en},         {"enmax", &zd_player_info::enmax},
    {"ac", &zd_player_info::ac},         {"level", &zd_player_info::level},
    {"monnum", &zd_player_info::monnum}, {"cur_monnum", &zd_player_info::cur_monnum},
    // The status lines show the hero's speed: without it every network game would show 0.
    {"speed", &zd_player_info::speed},
};
// clang-format on
