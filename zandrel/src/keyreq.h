#pragma once
// What a key wait is for: the hints window explains it, and the key wait decides by it
// which keys the prompt takes and which run as commands meanwhile.

enum keyreq_context {
    krc_getdir = 0,
    krc_getpos = 1,
    krc_yn = 2,
    krc_ynq = 3,
    krc_yn_generic = 4,
    krc_count = 5,
    krc_getlin = 6,
    krc_menu = 7,
    krc_objmenu = 8,
    krc_prevmsg = 9,
    krc_more = 10,
    krc_moretab = 11,
    krc_get_command = 12,
    krc_get_movecmd_direction = 13,
    krc_interrupt_long_action = 14,
    krc_pause_map = 15,
    krc_notification = 16,
    krc_keybinding = 17,
    krc_query_key_inventory = 18, // 18 + a zd_query_key_flags value
    krc_query_key_inventory_nullable = 19,
    krc_query_key_inventory_or_floor = 20,
    krc_query_key_symbol = 21,
    krc_query_key_letter_reassignment = 22,
};
