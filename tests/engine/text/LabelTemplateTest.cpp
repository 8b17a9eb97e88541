/*
 * Writes a style sheet and a template into a temporary folder, instantiates the template and
 * checks the label that results. Some fields come from the named style and others from the
 * element's own attributes, and both must reach the same Label.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vr {
namespace {

namespace fs = std::filesystem;

TEST(LabelTemplate, FieldsBindFromStylesAndAttributes) {
    // The process id keeps test runs that overlap in separate folders.
    fs::path dir = fs::temp_directory_path() / fmt::format("vr-label-templates-{}", ::getpid());
    fs::create_directories(dir / "styles");
    fs::create_directories(dir / "ui");
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the loader reads it.
    std::ofstream(dir / "styles/Text.xml") << R"(<Styles>
  <Style name="Title" kind="Label" fontSize="64" outlineWidth="4" outlineColor="#5a1a5c" gradient="true"
         gradientTop="#fff8ee" gradientBottom="#ffb8cc"/>
</Styles>)";
    std::ofstream(dir / "ui/Banner.xml") << R"(<Node>
  <Label id="title" style="Title" text="Boutique &lt;color=#ffe070&gt;Sale&lt;/color&gt;" font="VI" align="Left"
         verticalAlign="Top" boxSize="600 120" bestFit="true" minSize="20"/>
</Node>)";
    World world;
    AssetStore assets({dir});
    Templates templates(world, assets);
    Node* banner = templates.InstantiateNow("ui/Banner", nullptr);
    ASSERT_NE(banner, nullptr);
    Label* label = banner->Find("title")->Get<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 64.0f);
    EXPECT_EQ(label->outlineWidth, 4.0f);
    EXPECT_TRUE(label->gradient);
    EXPECT_EQ(label->align, TextAlign::Left);
    EXPECT_EQ(label->verticalAlign, TextVerticalAlign::Top);
    EXPECT_EQ(label->boxSize, glm::vec2(600.0f, 120.0f));
    // The text is decoded twice: XML turns the &lt; and &gt; escapes into a colour tag, then the
    // label's markup takes the tag out and leaves the plain words.
    EXPECT_EQ(label->Layout().text, "Boutique Sale");
    EXPECT_TRUE(label->Layout().Fits());
    EXPECT_FALSE(label->Quads().empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vr
