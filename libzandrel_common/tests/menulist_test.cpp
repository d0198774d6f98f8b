/*
 * Builds menu and object lists through the library's init, add, expand and dealloc calls and
 * checks the fields left behind. An owned list starts with null items, gets four slots on its
 * first item and doubles when full; dealloc puts it back to null and zero. A list with items but
 * size 0 is borrowed: the calls must neither add to it nor free its array.
 */
#include "menulist.h"

#include <gtest/gtest.h>

#include <string>

TEST(Menulist, GrowsFromFourSlotsByDoubling)
{
    zd_menulist menu;
    init_menulist(&menu);
    EXPECT_EQ(menu.items, nullptr);
    struct growth_case {
        int after_items, size;
    };
    // The pairs sit on the edges of the capacity: the fourth item still fits in 4 slots, the fifth
    // makes it 8, the ninth 16 and the seventeenth 32.
    constexpr growth_case cases[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}};
    int added = 0;
    for (const growth_case &c : cases) {
        // added runs on from case to case, so one list goes through all the growth steps; the step
        // from 9 to 17 adds eight items.
        for (; added < c.after_items; ++added)
            add_menu_item(&menu, added + 1, std::to_string(added + 1).c_str(), 'a', 0);
        SCOPED_TRACE(c.after_items);
        EXPECT_EQ(menu.size, c.size);
        EXPECT_EQ(menu.icount, c.after_items);
    }
    // Captions written before each growth must still be there, so the entries have to move along
    // with the array.
    for (int i = 0; i < added; ++i)
        EXPECT_EQ(menu.items[i].caption, std::to_string(i + 1));
    dealloc_menulist(&menu);
    EXPECT_EQ(menu.items, nullptr);
    EXPECT_EQ(menu.size, 0);
    EXPECT_EQ(menu.icount, 0);
}

TEST(Menulist, ItemsAreFilledAsTheirRoleSays)
{
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_item(&menu, 42, "Sword", 'x', 1);
    add_menu_txt(&menu, "Weapons", MI_HEADING);
    ASSERT_EQ(menu.icount, 2);
    const zd_menuitem &item = menu.items[0];
    EXPECT_EQ(item.id, 42);
    EXPECT_EQ(item.role, MI_NORMAL);
    EXPECT_EQ(item.level, 0u);
    EXPECT_STREQ(item.caption, "Sword");
    EXPECT_EQ(item.accel, 'x');
    EXPECT_EQ(item.group_accel, 0);
    EXPECT_EQ(item.selected, 1);
    const zd_menuitem &line = menu.items[1];
    EXPECT_EQ(line.id, 0);
    EXPECT_EQ(line.role, MI_HEADING);
    EXPECT_EQ(line.accel, 0);
    EXPECT_EQ(line.selected, 0);
    dealloc_menulist(&menu);
}

TEST(Menulist, CaptionsAreCutTo255Characters)
{
    const std::string long_caption(300, 'c');
    zd_menulist menu;
    init_menulist(&menu);
    add_menu_item(&menu, 1, long_caption.c_str(), 0, 0);
    add_menu_txt(&menu, long_caption.substr(0, 255).c_str(), MI_TEXT);
    EXPECT_EQ(std::string(menu.items[0].caption), long_caption.substr(0, 255));
    EXPECT_EQ(std::string(menu.items[1].caption), long_caption.substr(0, 255));
    // Left uninitialised on purpose of the check below: reading the caption as a string works only
    // if set_menuitem ends the cut text itself.
    zd_menuitem item;
    set_menuitem(&item, 7, MI_TEXT, long_caption.c_str(), 'q', 0);
    EXPECT_EQ(std::string(item.caption).size(), 255u);
    dealloc_menulist(&menu);
}

TEST(Menulist, BorrowedListIsNeitherAppendedNorReleased)
{
    zd_menuitem stack_items[2];
    set_menuitem(&stack_items[0], 1, MI_NORMAL, "one", 'a', 0);
    set_menuitem(&stack_items[1], 2, MI_NORMAL, "two", 'b', 0);
    // Size 0 beside two items is what marks the array as borrowed.
    zd_menulist borrowed = {.items = stack_items, .size = 0, .icount = 2};
    EXPECT_FALSE(expand_menulist(&borrowed));
    add_menu_item(&borrowed, 3, "three", 'c', 0);
    add_menu_txt(&borrowed, "text", MI_TEXT);
    // The array lives on the stack, so freeing it here would be invalid.
    dealloc_menulist(&borrowed);
    EXPECT_EQ(borrowed.items, stack_items);
    EXPECT_EQ(borrowed.size, 0);
    EXPECT_EQ(borrowed.icount, 2);
    EXPECT_STREQ(stack_items[1].caption, "two");

    zd_objitem objs[1] = {};
    zd_objlist borrowed_objs = {.items = objs, .size = 0, .icount = 1};
    EXPECT_FALSE(expand_objmenulist(&borrowed_objs));
    dealloc_objmenulist(&borrowed_objs);
    EXPECT_EQ(borrowed_objs.items, objs);
    EXPECT_EQ(borrowed_objs.icount, 1);
}

TEST(Menulist, ObjectListsGrowAndReleaseLikeMenus)
{
    zd_objlist list;
    init_objmenulist(&list);
    for (int i = 0; i < 5; ++i) {
        // Asked before each write: it must leave a free slot at items[icount], and the caller
        // raises icount itself. The assertion stops the test before a write through null.
        ASSERT_TRUE(expand_objmenulist(&list));
        list.items[list.icount++] = zd_objitem{.caption = "x",
                                               .id = i,
                                               .role = MI_NORMAL,
                                               .count = 1,
                                               .otype = -1,
                                               .oclass = -1,
                                               .weight = -1,
                                               .buc = B_UNKNOWN,
                                               .accel = 0,
                                               .group_accel = 0,
                                               .worn = 0};
    }
    EXPECT_EQ(list.size, 8);
    EXPECT_EQ(list.items[4].id, 4);
    dealloc_objmenulist(&list);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.icount, 0);
}
