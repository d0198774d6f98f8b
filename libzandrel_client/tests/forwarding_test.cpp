// Without a server login every zdnet_ call is the local engine's call of the same name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_options.h"
#include "zandrel.h"
#include "zandrel_client.h"

namespace {

TEST(LocalForwarding, ListsAreTheEnginesOwn)
{
    EXPECT_FALSE(zdnet_active());
    // The roles are asked for before the engine is started.
    const zd_roles_info *net_roles = zdnet_get_roles();
    ASSERT_NE(net_roles, nullptr);
    // The count and first name are copied out before zd_get_roles runs, so the comparison does not
    // depend on the first record staying intact through a second engine call.
    const int net_role_count = net_roles->num_roles;
    const std::string first_role = net_roles->rolenames_m[0];
    const zd_roles_info *local_roles = zd_get_roles();
    EXPECT_EQ(net_role_count, local_roles->num_roles);
    EXPECT_EQ(first_role, local_roles->rolenames_m[0]);

    // The two counts start at different values, so two calls that both leave their count unwritten
    // fail the comparison.
    int net_count = -1, local_count = -2;
    const zd_cmd_desc *net_cmds = zdnet_get_commands(&net_count);
    ASSERT_NE(net_cmds, nullptr);
    std::vector<std::string> net_names;
    for (int i = 0; i < net_count; i++)
        net_names.emplace_back(net_cmds[i].name);
    const zd_cmd_desc *local_cmds = zd_get_commands(&local_count);
    ASSERT_EQ(net_count, local_count);
    // Two empty lists would pass the name loop without comparing anything.
    ASSERT_GT(local_count, 0);
    for (int i = 0; i < local_count; i++)
        EXPECT_EQ(net_names[i], local_cmds[i].name);
}

TEST(LocalForwarding, OptionsAreAFreshCopyOfTheEngines)
{
    zd_option_desc *net = zdnet_get_options();
    zd_option_desc *local = zd_get_options();
    ASSERT_TRUE(net && local);
    // Both lists are freed below, so one shared list would be freed twice.
    EXPECT_NE(net, local);
    int i = 0;
    for (; local[i].name; i++) {
        ASSERT_NE(net[i].name, nullptr);
        EXPECT_STREQ(net[i].name, local[i].name);
    }
    // The loop ends at the engine list's terminating entry; the forwarded list must end at the
    // same index, neither longer nor shorter.
    EXPECT_EQ(net[i].name, nullptr);
    zdlib_free_optlist(net);
    zdlib_free_optlist(local);
}

TEST(LocalForwarding, PlayAndExitGiveTheEnginesAnswers)
{
    // The exact code is pinned first; the next line alone would also pass if both calls agreed on
    // some other result.
    EXPECT_EQ(zdnet_play_game(-1, FM_PLAY), ERR_BAD_ARGS);
    EXPECT_EQ(zdnet_play_game(-1, FM_PLAY), zd_play_game(-1, FM_PLAY));
    EXPECT_TRUE(zdnet_exit_game(EXIT_SAVE)) << "no game is running";
    EXPECT_EQ(zdnet_exit_game(99), zd_exit_game(99));
    // Outside a game the engine refuses to set options; so does the forwarding call.
    EXPECT_EQ(zdnet_set_option("autodig", zd_optvalue{.b = 1}),
              zd_set_option("autodig", zd_optvalue{.b = 1}));
}

TEST(LocalForwarding, PromptsUseTheCallersBuffers)
{
    char net_buf[256], local_buf[256];
    // The call must return the very buffer it was given, not storage of its own.
    EXPECT_EQ(zdnet_root_plselection_prompt(net_buf, sizeof net_buf, -1, -1, -1, -1), net_buf);
    zd_root_plselection_prompt(local_buf, sizeof local_buf, -1, -1, -1, -1);
    EXPECT_STREQ(net_buf, local_buf);
    EXPECT_EQ(zdnet_build_plselection_prompt(net_buf, sizeof net_buf, 0, -1, -1, -1), net_buf);
    zd_build_plselection_prompt(local_buf, sizeof local_buf, 0, -1, -1, -1);
    EXPECT_STREQ(net_buf, local_buf);

}

TEST(LocalForwarding, ServerOnlyCallsFailWithoutALogin)
{
    // Starting at 5 shows that the failing call itself writes 0 to the count.
    int count = 5;
    EXPECT_EQ(zdnet_list_games(0, 0, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(zdnet_create_game(nullptr), 0);
    EXPECT_EQ(zdnet_change_email("a@b.c"), 0);
    EXPECT_EQ(zdnet_change_password("pw"), 0);
    EXPECT_EQ(zdnet_get_socket_fd(), -1);
    EXPECT_FALSE(zdnet_connected());
}

} // namespace
