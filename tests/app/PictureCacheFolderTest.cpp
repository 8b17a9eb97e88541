// Rasterised pictures depend on the art alone: runs on different saves may keep them in one folder, and a later run
// reads back what an earlier one drew instead of drawing it again.
#include "app/App.h"
#include "engine/Engine.h"
#include "engine/assets/PictureLibrary.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vr {
namespace {

PictureLibrary::Stats Launch(const std::filesystem::path& data, const std::filesystem::path& pictures) {
    AppOptions options;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.dataDir = data;
    options.cacheDir = pictures;
    options.headless = true;
    options.size = {1080, 1920};
    options.seed = 3;
    std::string error;
    auto app = App::Create(options, error);
    if (!app) {
        ADD_FAILURE() << error;
        return {};
    }
    for (int frame = 0; frame < 30; ++frame) app->Frame(1.0f / 60.0f);
    return app->GetEngine().Pictures().GetStats();
}

TEST(PictureCacheFolderTest, ASecondSaveReadsBackThePicturesTheFirstDrew) {
    test::TempFolder first, second, pictures;
    const PictureLibrary::Stats cold = Launch(first.path(), pictures.path());
    const PictureLibrary::Stats warm = Launch(second.path(), pictures.path());
    ASSERT_GT(cold.rasterised, 0);
    EXPECT_EQ(warm.rasterised, 0);
    EXPECT_EQ(warm.cacheHits, cold.rasterised + cold.cacheHits);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(first.path()) / "cache")) << "nothing kept in the save";
}

}  // namespace
}  // namespace vr
