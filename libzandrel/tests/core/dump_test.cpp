// The end-of-game dump: the header's strength forms and the polymorphed hero's
// hit points, the column layout of a diverted menu, object lists, and an
// unwritable dump folder.

#include "dump.h"

#include <string>

#include <dirent.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "end.h"
#include "menulist.h"
#include "invent.h"
#include "object_fixture.h"
#include "worn.h"

namespace {

using ::testing::HasSubstr;

// The fixture points the engine's dump prefix at the client's temporary folder, and each test
// compares the text that reaches the file there. dumped() opens a dump, diverts the window
// callbacks, runs the test's body and puts the callbacks back before closing and reading the file.
// Menus and object lists must go through windowprocs inside that body, because that table is what
// the diversion replaces.
class Dump : public object_fixture {
protected:
  void SetUp() override {
    object_fixture::SetUp();
    folder_ = client.folder() + "/";
    // The prefix points into folder_'s own buffer, so folder_ must not change while it is set.
    // TearDown clears the pointer before the string is destroyed.
    fqn_prefix[DUMPPREFIX] = folder_.data();
    u.ubirthday = utc_time();
  }
  void TearDown() override {
    fqn_prefix[DUMPPREFIX] = nullptr;
    object_fixture::TearDown();
  }
  // Begins a dump, lets body write into it through the diverted callbacks and
  // returns the file's text.
  std::string dumped(const std::function<void()> &body) {
    const char *name = begin_dump(DIED);
    EXPECT_NE(name, nullptr);
    if (!name)
      return "";
    // The path is built at once, so reading the file later does not depend on name staying valid
    // through the calls below.
    const std::string path = folder_ + name;
    dump_catch_menus(true);
    body();
    dump_catch_menus(false);
    end_dump_file_only();
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in),
            std::istreambuf_iterator<char>()};
  }
  // Closes the dump as end_dump does, without the tombstone summary.
  void end_dump_file_only() {
    program_state.stopprint = 1;
    end_dump(DIED, 0, "killed by a newt");
    program_state.stopprint = 0;
  }
  static void show(zd_menulist &menu, const char *title) {
    bool called = false;
    // The fourth argument comes back to the callback as arg. called ends up true only if the
    // callback runs before this function returns and reports zero results; a missing call and a
    // non-empty selection both fail the check.
    windowprocs.win_display_menu(&menu, title, PICK_NONE, PLHINT_ANYWHERE,
                                 &called,
                                 [](const int *, int nresults, void *arg) {
                                   *static_cast<bool *>(arg) = nresults == 0;
                                 });
    EXPECT_TRUE(called);
  }

  std::string folder_;
};

TEST_F(Dump, StrengthIsWrittenInItsThreeForms) {
  struct strength_case {
    int stored;
    const char *line;
  };
  const strength_case cases[] = {
      {18, "  Strength: 18\n"},     {68, "  Strength: 18/50\n"},
      {117, "  Strength: 18/99\n"}, {118, "  Strength: 18/**\n"},
      {119, "  Strength: 19\n"},
  };
  for (const strength_case &c : cases) {
    SCOPED_TRACE(c.stored);
    u.acurr.a[A_STR] = schar(c.stored);
    EXPECT_THAT(dumped([] {}), HasSubstr(c.line));
  }
}

// A umonnum that differs from umonster marks the hero as polymorphed, which selects mh and mhmax
// over uhp and uhpmax. The negative -3 is shown as 0. Setting the two equal again brings back
// 30(40) although mh still holds -3.
TEST_F(Dump, PolymorphedHeroShowsTheFormsHitPoints) {
  u.uhp = 30;
  u.uhpmax = 40;
  u.umonnum = PM_NEWT;
  u.mh = -3;
  u.mhmax = 4;
  EXPECT_THAT(dumped([] {}), HasSubstr("  Health: 0(4)\n"));
  u.umonnum = u.umonster;
  EXPECT_THAT(dumped([] {}), HasSubstr("  Health: 30(40)\n"));
}

TEST_F(Dump, DefenceIsTheArmourClassWornNow) {
  u.umonnum = u.umonster = PM_ARCHEOLOGIST;  // a form of armour class 10
  // This is the value of the bare form. Def is printed as 10 minus the armour class, so taking it
  // from this field would give 0, while the worn mail and the spell give 10 - 0 = 10.
  u.uac = 10;
  obj *mail = addinv(save_roundtrip::new_object(PLATE_MAIL));
  mail->spe = 1;
  setworn(mail, slot_bit(os_arm));
  u.uspellprot = 2;
  // plate mail gives 7 and its enchantment 1, the spell 2: armour class 0
  EXPECT_THAT(dumped([] {}), HasSubstr("  Def: 10\n"));
}

// Tabs separate the columns, and each column is padded to its widest cell over all rows: "Basic"
// gains one blank to match "Expert", and "x" one to match "yy", which leaves a trailing blank. A
// menu without a title is headed "Menu:", and a blank line closes each menu.
TEST_F(Dump, MenuColumnsArePaddedToTheirWidestText) {
  const std::string text = dumped([] {
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_txt(&menu, "Weapons", MI_HEADING);
    add_menu_item(&menu, 1, "dagger\tBasic\tx", 'a', 0);
    add_menu_txt(&menu, "long sword\tExpert\tyy", MI_TEXT);
    show(menu, "Skills:");
    // Starting the list afresh keeps the rows of the first menu out of the second, whose expected
    // text holds "plain" alone.
    init_menulist(&menu);
    add_menu_txt(&menu, "plain", MI_TEXT);
    show(menu, nullptr);
  });
  // The first column counts the accelerator: "dagger" + 4 is as wide as "long
  // sword".
  EXPECT_THAT(text, HasSubstr("Skills:\n"
                              "  Weapons\n"
                              "  a - dagger Basic  x \n"
                              "  long sword Expert yy\n"
                              "\n"
                              "Menu:\n"
                              "  plain\n"
                              "\n"));
  // A diverted menu goes to the file and must not reach the client as well.
  EXPECT_THAT(client.calls_to(slot::display_menu), testing::IsEmpty());
}

TEST_F(Dump, ObjectListsCarryTheirLetters) {
  const std::string text = dumped([] {
    zd_objlist list;
    init_objmenulist(&list);
    // Room for one more entry has to be made before items[icount++] is written.
    expand_objmenulist(&list);
    zd_objitem &item = list.items[list.icount++];
    // Fields that the test does not set start from zero.
    item = zd_objitem{};
    std::snprintf(item.caption, sizeof item.caption, "a +1 long sword");
    item.accel = 'a';
    windowprocs.win_display_objects(&list, nullptr, PICK_NONE, PLHINT_ANYWHERE,
                                    nullptr,
                                    [](const zd_objresult *, int, void *) {});
  });
  EXPECT_THAT(text, HasSubstr("Your Inventory:\n  a - a +1 long sword\n\n"));
}

// The subfolder is never created, so the dump file cannot be opened. After that failure a request
// to divert menus must leave the client's own callback in place, and end_dump must cope with
// having no open file.
TEST_F(Dump, UnwritableFolderMakesNoDump) {
  const std::string missing = folder_ + "missing/";
  fqn_prefix[DUMPPREFIX] = const_cast<char *>(missing.c_str());
  EXPECT_EQ(begin_dump(DIED), nullptr);
  dump_catch_menus(true);
  EXPECT_EQ(windowprocs.win_display_menu,
            script_client::procs().win_display_menu);
  end_dump(DIED, 0, "killed by a newt");
  // missing is destroyed at the end of this test, so the prefix must stop pointing into it before
  // TearDown runs.
  fqn_prefix[DUMPPREFIX] = folder_.data();
}

} // namespace
