/*
 * Checks the sign-in id text in both directions: built from a provider and a user id, then read
 * back to the provider, with Local as the answer for text that names none.
 */
#include "services/SocialU.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(SocialUTest, TheIdIsTheProvidersNumberAndTheUserIdAndLocalHasNone) {
    EXPECT_EQ(SocialU::GetSocialTypeId(SocialType::Google, "u7"), "1_u7");
    EXPECT_EQ(SocialU::GetSocialTypeId(SocialType::Apple, "u7"), "2_u7");
    EXPECT_EQ(SocialU::GetSocialTypeId(SocialType::Google, ""), "1_");
    EXPECT_EQ(SocialU::GetSocialTypeId(SocialType::Local, "u7"), "");
}

// A bare "3" has no underscore and is taken whole; the empty id is plain Local and logs no error.
TEST(SocialUTest, TheProviderIsNamedBeforeTheFirstUnderscoreByNumberOrName) {
    const struct {
        const char* id;
        SocialType type;
    } cases[] = {{"", SocialType::Local},          {"1_1234", SocialType::Google},  {"2_a_b_c", SocialType::Apple},
                 {"Apple_a_b", SocialType::Apple}, {"1_", SocialType::Google},      {"3", SocialType::Facebook},
                 {"Local_", SocialType::Local},    {"Google_9", SocialType::Google}};
    for (const auto& c : cases) EXPECT_EQ(SocialU::GetSocialType(c.id), c.type) << c.id;

    // One entry for each call below: the name is matched by case, and 7 is no provider's number.
    test::ExpectLoggedErrors({"Unknown sign-in provider", "Unknown sign-in provider"});
    EXPECT_EQ(SocialU::GetSocialType("google_1"), SocialType::Local);
    EXPECT_EQ(SocialU::GetSocialType("7_1"), SocialType::Local);
}

}  // namespace
}  // namespace vr
