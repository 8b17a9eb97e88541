/*
 * Checks what is read from or made for the device: random identifiers, the language and region of
 * the system, and the memory of the process. The locale is read through a lookup function, so the
 * test supplies its own variables and leaves the real environment alone. The memory test measures
 * the running process before and after it fills a large block.
 */
#include "engine/base/Device.h"
#include "engine/base/Uuid.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace vr {
namespace {

TEST(Uuid, IsVersionFourRandomAndWrittenInBothForms) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        Uuid id = Uuid::New();
        std::string text = id.Text();
        ASSERT_EQ(text.size(), 36u);
        // Character 14 is the version digit. Character 19 carries the variant, whose top two bits
        // are 1 and 0, which leaves 8, 9, a or b.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        for (size_t at : {8, 13, 18, 23}) EXPECT_EQ(text[at], '-');
        std::string compact = id.Compact();
        ASSERT_EQ(compact.size(), 32u);
        EXPECT_EQ(compact.find_first_not_of("0123456789abcdef"), std::string::npos);
        std::erase(text, '-');
        EXPECT_EQ(text, compact);
        seen.insert(compact);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(SystemLocale, ReadsTheFirstVariableThatNamesALanguage) {
    using Env = std::map<std::string, std::string>;
    // LANGUAGE and LC_ALL win over LANG, and the character set and modifier are dropped. "C" and
    // "POSIX" name no language, so the search goes on to the next variable and ends at "en".
    const std::pair<Env, std::pair<std::string, std::string>> cases[] = {
        {{{"LANG", "pt_BR.UTF-8"}}, {"pt", "BR"}},
        {{{"LANG", "de_DE.UTF-8@euro"}, {"LC_ALL", "fr_CA"}}, {"fr", "CA"}},
        {{{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}}, {"zh", "TW"}},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, {"ja", "JP"}},
        {{{"LC_MESSAGES", "VI"}}, {"vi", ""}},
        {{{"LANG", "POSIX"}}, {"en", ""}},
        {{}, {"en", ""}},
    };
    for (const auto& [env, expected] : cases) {
        auto locale = SystemLocale::FromEnvironment([&env](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(std::make_pair(locale.language, locale.region), expected);
    }
}

TEST(ProcessMemory, SeesMemoryThatIsTouched) {
    constexpr size_t kBlock = 64 << 20;
    const ProcessMemory before = ProcessMemory::Now();
    ASSERT_GT(before.residentBytes, 0);
    EXPECT_GE(before.peakBytes, before.residentBytes);
    // Filling the block writes to its pages; memory that is reserved but untouched need not count
    // as resident.
    std::vector<char> block(kBlock, 1);
    const ProcessMemory after = ProcessMemory::Now();
    EXPECT_GE(after.residentBytes - before.residentBytes, static_cast<int64_t>(kBlock) * 9 / 10) << block[kBlock / 2];
    EXPECT_GE(after.peakBytes, after.residentBytes);
}

}  // namespace
}  // namespace vr
