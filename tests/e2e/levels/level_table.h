/*
 * Pairs each level description with the levels compiled from it, as data that the tests loop over.
 * level_files_test.cpp compiles every source, then expects exactly the listed levels as output and
 * exactly the listed sources in the source folder. reachability_test.cpp makes its cases from the
 * level names. A new or renamed description therefore needs its row changed here.
 */
#pragma once
// The game's level description files and the levels each of them compiles into.

#include <string>
#include <vector>

namespace level_test {

struct level_file {
    const char *source;
    // Names without an extension; the tests append ".lev".
    std::vector<std::string> levels;
};

// Rows must stay sorted by source, because the test compares them unsorted with the sorted result
// of level_sources(); the order of levels within a row is free there. The reachability test takes
// a name of 8 characters with '-' at index 3, such as Arc-strt, as a quest level and looks up its
// first three characters as a role code.
inline const level_file level_files[] = {
    {"advcal.des", {"advcal"}},
    {"air.des", {"air"}},
    {"arc_quest.des", {"Arc-strt", "Arc-loca", "Arc-goal", "Arc-fila", "Arc-filb"}},
    {"asmodeus.des", {"asmodeus"}},
    {"astral.des", {"astral"}},
    {"baalz.des", {"baalz"}},
    {"bar_quest.des", {"Bar-strt", "Bar-loca", "Bar-goal", "Bar-fila", "Bar-filb"}},
    {"bigroom.des", {"bigroom"}},
    {"castle.des", {"castle"}},
    {"cav_quest.des", {"Cav-strt", "Cav-loca", "Cav-goal", "Cav-fila", "Cav-filb"}},
    {"dummy.des", {"dummy"}},
    {"earth.des", {"earth"}},
    {"fire.des", {"fire"}},
    {"hea_quest.des", {"Hea-strt", "Hea-loca", "Hea-goal", "Hea-fila", "Hea-filb"}},
    {"juiblex.des", {"juiblex"}},
    {"kni_quest.des", {"Kni-strt", "Kni-loca", "Kni-goal", "Kni-fila", "Kni-filb"}},
    {"knox.des", {"knox"}},
    {"medusa.des", {"medusa-1", "medusa-2"}},
    {"minefill.des", {"minefill"}},
    {"minend.des", {"minend-1", "minend-2"}},
    {"minetn.des", {"minetn-1", "minetn-2", "minetn-3"}},
    {"mon_quest.des", {"Mon-strt", "Mon-loca", "Mon-goal", "Mon-fila", "Mon-filb"}},
    {"oracle.des", {"oracle"}},
    {"orcus.des", {"orcus"}},
    {"pri_quest.des", {"Pri-strt", "Pri-loca", "Pri-goal", "Pri-fila", "Pri-filb"}},
    {"ran_quest.des", {"Ran-strt", "Ran-loca", "Ran-goal", "Ran-fila", "Ran-filb"}},
    {"rog_quest.des", {"Rog-strt", "Rog-loca", "Rog-goal", "Rog-fila", "Rog-filb"}},
    {"sam_quest.des", {"Sam-strt", "Sam-loca", "Sam-goal", "Sam-fila", "Sam-filb"}},
    {"sanctum.des", {"sanctum"}},
    {"soko1.des", {"soko1-1", "soko1-2"}},
    {"soko2.des", {"soko2-1", "soko2-2"}},
    {"soko3.des", {"soko3-1", "soko3-2"}},
    {"soko4.des", {"soko4-1", "soko4-2"}},
    {"tou_quest.des", {"Tou-strt", "Tou-loca", "Tou-goal", "Tou-fila", "Tou-filb"}},
    {"tower1.des", {"tower1"}},
    {"tower2.des", {"tower2"}},
    {"tower3.des", {"tower3"}},
    {"val_quest.des", {"Val-strt", "Val-loca", "Val-goal", "Val-fila", "Val-filb"}},
    {"valley.des", {"valley"}},
    {"water.des", {"water"}},
    {"wiz_quest.des", {"Wiz-strt", "Wiz-loca", "Wiz-goal", "Wiz-fila", "Wiz-filb"}},
    {"wizard1.des", {"wizard1"}},
    {"wizard2.des", {"wizard2"}},
    {"wizard3.des", {"wizard3"}},
};

} // namespace level_test
