#pragma once
// A fixture for dungeon furniture: the potion fixture's hero in a lit room standing on a chosen
// square kind, and a seed search that makes the next draws of one stream come out as wanted,
// so that each fate can be reached on purpose.

#include <initializer_list>
#include <utility>

#include "artifact.h"
#include "level.h"
#include "potion_fixture.h"
#include "rng.h"
#include "terrain.h"

class fountain_fixture : public potion_fixture {
protected:
    void SetUp() override
    {
        potion_fixture::SetUp();
        init_artifacts();  // no artifact of an earlier test exists
    }

    void stand_on(schar typ)
    {
        rm &loc = level->locations[u.ux][u.uy];
        loc.typ = typ;
        loc.flags = 0;
        loc.horizontal = 0;
    }

    rm &underfoot() { return level->locations[u.ux][u.uy]; }

    // Seeds the game so that the next draws on stream, each (range, value), give those values.
    static void seed_draws(rng stream, std::initializer_list<std::pair<int, int>> draws)
    {
        static constexpr char alphabet[] =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
        for (int i = 0; i < (1 << 20); i++) {
            char seed[17] = "FurnitureSeed000";
            for (int k = 0, v = i; k < 4; k++, v /= 64)
                seed[15 - k] = alphabet[v % 64];
            ASSERT_TRUE(seed_rng_from_base64(seed));
            bool match = true;
            for (auto [range, value] : draws)
                if (rn2_on_rng(range, stream) != value) {
                    match = false;
                    break;
                }
            if (match) {
                ASSERT_TRUE(seed_rng_from_base64(seed));
                return;
            }
        }
        FAIL() << "no seed gives the wanted draws";
    }

    // The next n draws of range on stream from the current seed, leaving the streams as they
    // were (the seed is set again).
    static std::vector<int> peek_draws(const char *seed, rng stream, int range, int n)
    {
        EXPECT_TRUE(seed_rng_from_base64(seed));
        std::vector<int> out;
        for (int i = 0; i < n; i++)
            out.push_back(rn2_on_rng(range, stream));
        EXPECT_TRUE(seed_rng_from_base64(seed));
        return out;
    }

    bool said(const std::string &text) const
    {
        for (const std::string &m : client.messages())
            if (m.find(text) != std::string::npos)
                return true;
        return false;
    }
};
