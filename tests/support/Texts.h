// Loads the default font and the language table, as the launch does: for tests that read or show the game's texts.
#pragma once
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr::test {

inline void LoadTexts(TestApp& app) {
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; }))
        << "the font and the texts";
}

}  // namespace vr::test
