#include "services/SocialU.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(SocialUTest, TheProviderIsNamedBeforeTheFirstUnderscore) {
    const struct {
        const char* id;
        SocialType type;
    } cases[] = {{"", SocialType::Local},
                 {"Google_1234", SocialType::Google},
                 {"Apple_a_b_c", SocialType::Apple},
                 {"Facebook", SocialType::Facebook},
                 {"Local_", SocialType::Local}};
    for (const auto& c : cases) EXPECT_EQ(SocialU::GetSocialType(c.id), c.type) << c.id;

    test::ExpectLoggedErrors({"Unknown sign-in provider"});
    EXPECT_EQ(SocialU::GetSocialType("google_1"), SocialType::Local);
}

}  // namespace
}  // namespace vr
