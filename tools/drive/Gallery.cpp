#include "Gallery.h"

#include "DriveSession.h"
#include "LevelSheet.h"
#include "PlaySteps.h"
#include "Script.h"
#include "TextFit.h"
#include "board/grid/TileBg.h"
#include "board/grid/TileU.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "editor/EditorShowcase.h"
#include "engine/Engine.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/Masks.h"
#include "engine/render/Png.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/ShowCanvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace vr {

namespace {

namespace fs = std::filesystem;

// A first launch as a player takes it to the plain main screen: the launch story and the first chapter's story
// skipped, and the dress guide that the first star brings taken as skipped, so that no picture shows them.
constexpr std::string_view kToMainScreen = R"(
until MainScene
until StoryLaunchAlert/SkipBtn
dress-guide 8 -
wait 0.5
tap StoryLaunchAlert/SkipBtn
until StorySceneAlert/ContinueBtn
tap StorySceneAlert/ContinueBtn
until MainSceneUI
wait 2
)";

// Back from a level to the main screen, as a player leaves one, and settled there as on the way in.
// Into the level editor's screen, as a developer gets there: the switch that sends a level's play button to the
// editor, then the first level's start window. The switch is put back at once, so later levels play.
constexpr std::string_view kToLevelEditor = R"(
level-editor on
start 1
wait 0.5
tap GameStartAlert/Root/PlayBtn
until LevelEditScene
settle
wait 1
level-editor off
)";

constexpr std::string_view kBackToMainScreen = R"(
scene MainScene
settle
until MainSceneUI
wait 2
)";

// Where the gallery's stage stands, and a camera depth above the screen's windows (drawn at 10).
constexpr float kStageX = 1000.0f;
constexpr int32_t kOverWindows = 20;
constexpr int kSettleFrames = 30;
constexpr int kClosesOpeningMore = 3;
constexpr std::string_view kEffects = "Effects/";
// The level screen's windows, which only a level opens and which are seen over nothing else.
constexpr std::string_view kLevelWindows = "Prefabs/UI/LevelScene/";
// The debug tools' windows: most of them are a developer build's and close as they open in a release build.
constexpr std::string_view kDebugWindows = "Prefabs/UI/MainScene/Debug/";
// A template alone is watched this long for the moment it shows most of itself: a burst of sparks is gone in half
// a second, a piece keeps still.
constexpr int kWatchFrames = 60;
// Board pieces and obstacles, pictured on a patch of board cells as a level shows them, and the goals' icons that
// rise from a cell the piece left and fly over the board to the goal counters.
constexpr std::string_view kBoardPieces = "Prefabs/Element/";
constexpr std::string_view kGoalIcons = "Prefabs/UI/CollectTarget/";
// The board's effects (a piece breaking, a special going off) play over its cells too, at the board's scale, where
// the whole screen's stage showed a burst as a speck in the middle of a dark picture.
constexpr std::array<std::string_view, 2> kBoardEffects{"Effects/Particle/Element/", "Effects/Spine/Element/"};
constexpr std::string_view kCellTemplate = "Prefabs/Element/Tile/Total/TileBgNew";
// The order of the board grid's mesh (Prefabs/Element/Tile/Total/LevelGrid).
constexpr int32_t kCellsOrder = -10000;
// The patch reaches this many cells past the piece on every side, and the picture this far past the patch's frame,
// in board units: a one-cell piece is drawn some 290 pixels wide on a 1080 screen, where a level draws it at 120.
constexpr int kCellsAround = 1;
constexpr float kPastFrame = 0.4f;
// Parts fainter than this are left out of the piece's outline.
constexpr float kSeenAlphaOfOutline = 0.05f;
// Frames within this share of the fullest count as full.
constexpr float kNearlyFullest = 0.98f;

// Two pixels differ when a channel differs by more than the rasteriser's rounding.
constexpr int kChannelNoise = 8;

bool Differ(const Rgba8& a, const Rgba8& b) {
    return std::abs(a.r - b.r) > kChannelNoise || std::abs(a.g - b.g) > kChannelNoise ||
           std::abs(a.b - b.b) > kChannelNoise;
}

bool OneColour(const Bitmap& picture) {
    return std::all_of(picture.pixels.begin(), picture.pixels.end(),
                       [&](const Rgba8& pixel) { return !Differ(pixel, picture.pixels.front()); });
}

// The main screen as the gallery finds it, and where it moves by itself (the model's breath, a glow, the guide's
// hand), so that a picture which adds nothing to it is known whatever moment it was taken at.
class BareScreen {
public:
    void Take(DriveSession& session) {
        Engine& engine = session.GetApp().GetEngine();
        still_ = engine.CaptureScreen();
        moving_.assign(still_.pixels.size(), false);
        for (int shot = 0; shot < kShots; ++shot) {
            session.Seconds(kBetweenShots);
            Bitmap later = engine.CaptureScreen();
            if (later.width != still_.width || later.height != still_.height) continue;
            for (size_t i = 0; i < later.pixels.size(); ++i)
                if (Differ(later.pixels[i], still_.pixels[i])) moving_[i] = true;
        }
        Widen();
    }

    // True when the picture differs from the bare screen in hardly a pixel where that screen keeps still.
    bool Shows(const Bitmap& picture) const {
        if (picture.width != still_.width || picture.height != still_.height) return false;
        size_t own = 0;
        for (size_t i = 0; i < picture.pixels.size() && own < kOwnPixels; ++i)
            if (!moving_[i] && Differ(picture.pixels[i], still_.pixels[i])) ++own;
        return own < kOwnPixels;
    }

private:
    // What moves is seen at a few moments only: the edges of a glow or a hand between them move too.
    void Widen() {
        const int width = still_.width, height = still_.height;
        std::vector<bool> wide(moving_.size(), false);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!moving_[static_cast<size_t>(y) * width + x]) continue;
                for (int wy = std::max(0, y - kMargin); wy <= std::min(height - 1, y + kMargin); ++wy)
                    for (int wx = std::max(0, x - kMargin); wx <= std::min(width - 1, x + kMargin); ++wx)
                        wide[static_cast<size_t>(wy) * width + wx] = true;
            }
        moving_ = std::move(wide);
    }

    // Moments over the main screen's loops, which last a second or two.
    static constexpr int kShots = 10;
    static constexpr double kBetweenShots = 0.27;
    static constexpr int kMargin = 4;
    // Fewer than a small icon's worth of pixels of its own: the template drew nothing that is seen.
    static constexpr size_t kOwnPixels = 1000;

    Bitmap still_;
    std::vector<bool> moving_;
};

// An image with no picture draws a flat rectangle of its colour. Dims and blockers are given a colour of their own,
// and a caret or a rule is thinner than a square of this side, so a white one this big stands where a picture belongs
// that nobody gave it.
constexpr float kWhite = 0.98f;
constexpr float kSeenAlpha = 0.1f;
constexpr float kSquareSide = 16.0f;

bool DrawsWhiteSquare(const Image& image) {
    if (!image.Enabled() || !image.picture.empty() || !image.material.empty() || image.GetMaterial()) return false;
    const glm::vec4& colour = image.color;
    if (colour.r < kWhite || colour.g < kWhite || colour.b < kWhite) return false;
    if (colour.a * CanvasGroup::AlphaOf(image.GetNode()) < kSeenAlpha) return false;
    const glm::vec2 box = image.DrawnSize();
    if (std::min(box.x, box.y) < kSquareSide) return false;
    const glm::vec3 scale = image.GetNode().LossyScale();
    return scale.x != 0 && scale.y != 0;
}

// The images shown anywhere now that draw a white square.
std::vector<std::string> WhiteSquares(World& world) {
    std::vector<std::string> found;
    for (const Node* root : {&world.SceneRoot(), &world.PersistentRoot()})
        for (const Image* image : root->GetAllInChildren<Image>())
            if (DrawsWhiteSquare(*image)) found.push_back(PathOf(image->GetNode()));
    return found;
}

// A template with nothing in it that draws (a sound player, a manager) has no picture.
bool DrawsNothing(const Node& prototype) { return !prototype.GetInChildren<Renderable>(true); }

// A trail streams behind something flying: it sheds its particles into the world as it goes, and standing still it
// is a blob on its own place.
bool LeavesTrail(const Node& prototype) {
    const auto emitters = prototype.GetAllInChildren<ParticleEmitter>(true);
    return std::any_of(emitters.begin(), emitters.end(), [](const ParticleEmitter* emitter) {
        return emitter->space == ParticleSpace::World && emitter->loop && emitter->rate > 0;
    });
}

// Where a trail flies while it is watched, a share t of the way along: up across the picture in an arc, as a
// reward flies to its counter, in design pixels times the unit (a world unit's share of a pixel on the stage).
constexpr float kWorldPerPixel = 0.01f;
glm::vec3 AlongFlight(float t, float unit) {
    const glm::vec2 from(-260.0f, -520.0f), bend(-320.0f, 380.0f), to(260.0f, 420.0f);
    const float u = 1.0f - t;
    const glm::vec2 at = u * u * from + 2.0f * u * t * bend + t * t * to;
    return glm::vec3(at * unit, 0.0f);
}

// A widget is laid out on a canvas: a template with an image, or one whose root is a rectangle and that holds no
// sprite (a burst of sparks in design pixels, say). Pieces and effects of sprites stand in the world, though a sprite
// may be given a size.
bool OnCanvas(const Node& prototype) {
    if (prototype.GetInChildren<Image>(true)) return true;
    return prototype.Get<RectTransform>() && !prototype.GetInChildren<SpriteRenderer>(true);
}

float Area(const Rect& rect) {
    const glm::vec2 size = rect.max - rect.min;
    return std::abs(size.x * size.y);
}

// How much of a template is seen now: the world area of what it draws, each part by its opacity.
float SeenArea(const Node& root) {
    float seen = 0;
    for (const Renderable* part : root.GetAllInChildren<Renderable>()) {
        const float alpha = part->color.a * CanvasGroup::AlphaOf(part->GetNode());
        if (const auto* emitter = As<ParticleEmitter>(part)) {
            const glm::vec3 scale = part->GetNode().LossyScale();
            for (const Particle& particle : emitter->Particles())
                seen += particle.size * particle.size * std::abs(scale.x * scale.y) * particle.color.a * alpha;
        } else {
            seen += Area(part->WorldBounds()) * alpha;
        }
    }
    return seen;
}

// An effect that its caller starts, with emitters that wait to be played or a clip player with no clip of its own
// to begin with, is started as a caller starts it: each such emitter, and the player's first clip.
void StartAsCalled(Node& effect) {
    for (ParticleEmitter* emitter : effect.GetAllInChildren<ParticleEmitter>())
        if (!emitter->playOnEnable) emitter->Play();
    for (ClipPlayer* clips : effect.GetAllInChildren<ClipPlayer>())
        if (clips->defaultClip.empty() && !clips->Clips().empty()) clips->Play(clips->Clips().front()->name);
}

// An effect whose caller picks one of its looks, and that shows nothing without one, is shown in its first: the first
// of its hidden variants, and the first clip besides the one that hides it (a balloon's colour and side, say).
void PickFirstLook(Node& effect) {
    for (const auto& child : effect.Children())
        if (!child->ActiveSelf() && child->GetInChildren<Renderable>(true)) {
            child->SetActive(true);
            StartAsCalled(*child);
            break;
        }
    for (ClipPlayer* clips : effect.GetAllInChildren<ClipPlayer>())
        for (const auto& clip : clips->Clips())
            if (clip->name != clips->defaultClip) {
                clips->Play(clip->name);
                break;
            }
}

// Where a part shown only inside a rectangular mask (a column's shaft cut at its head) can be seen: its bounds cut
// to the mask's.
Rect ClippedByMask(const Renderable& part, Rect bounds) {
    if (part.maskInteraction != MaskInteraction::VisibleInside) return bounds;
    const SpriteMask* mask = part.GetNode().GetInParent<SpriteMask>();
    if (!mask || mask->size.x <= 0 || mask->size.y <= 0) return bounds;
    const Node& node = mask->GetNode();
    const glm::vec2 scale(node.LossyScale());
    const glm::vec2 corner = glm::vec2(node.WorldPosition()) - mask->pivot * mask->size * scale;
    const Rect shown = Rect::FromCorner(corner, mask->size * scale);
    return {glm::max(bounds.min, glm::min(shown.min, shown.max)), glm::min(bounds.max, glm::max(shown.min, shown.max))};
}

void Widen(std::optional<Rect>& outline, const Rect& bounds) {
    if (bounds.max.x <= bounds.min.x || bounds.max.y <= bounds.min.y) return;
    if (!outline) {
        outline = bounds;
        return;
    }
    outline->min = glm::min(outline->min, bounds.min);
    outline->max = glm::max(outline->max, bounds.max);
}

// Where an emitter's particles that are seen stand in the world.
void WidenByParticles(std::optional<Rect>& outline, const ParticleEmitter& emitter, float alpha) {
    const Node& node = emitter.GetNode();
    const float scale = std::abs(node.LossyScale().x);
    for (const Particle& particle : emitter.Particles()) {
        if (particle.color.a * alpha < kSeenAlphaOfOutline) continue;
        const glm::vec2 at = emitter.space == ParticleSpace::World
                                 ? particle.position
                                 : glm::vec2(node.LocalToWorld(glm::vec3(particle.position, 0.0f)));
        const glm::vec2 half(0.5f * particle.size * (emitter.space == ParticleSpace::World ? 1.0f : scale));
        Widen(outline, {at - half, at + half});
    }
}

// The world outline of what a template draws now, its particles aside unless asked for; nothing when it draws
// nothing seen.
std::optional<Rect> SeenOutline(const Node& root, bool withParticles = false) {
    std::optional<Rect> outline;
    for (const Renderable* part : root.GetAllInChildren<Renderable>()) {
        const float alpha = part->color.a * CanvasGroup::AlphaOf(part->GetNode());
        if (const auto* emitter = As<ParticleEmitter>(part)) {
            if (withParticles) WidenByParticles(outline, *emitter, alpha);
            continue;
        }
        if (alpha < kSeenAlphaOfOutline) continue;
        Widen(outline, ClippedByMask(*part, part->WorldBounds()));
    }
    return outline;
}

bool IsBoardEffect(std::string_view address) {
    return std::any_of(kBoardEffects.begin(), kBoardEffects.end(),
                       [&](std::string_view folder) { return address.starts_with(folder); });
}

// A row or column of board cells: the centre of its first (lowest or leftmost) cell and how many there are.
struct CellRun {
    float first = 0;
    int count = 0;
};

// The cells along one axis under a piece that reaches from `from` to `to`, with more round them. The piece covers
// as many cells as it is wide, and its own node stands where a level puts it: on a cell's centre, or, when it covers
// an even number of cells, maybe on the line between two (a large obstacle in the middle of its cells). The run is
// laid on that grid, as near the piece's middle as it goes, so a piece drawn off its cells shows it.
CellRun CellsAlong(float from, float to, float home) {
    const int covered = std::max(1, static_cast<int>(std::lround((to - from) / QMC::kTileSizeX)));
    const float step = covered % 2 == 0 ? QMC::kTileSizeX / 2 : QMC::kTileSizeX;
    const float half = QMC::kTileSizeX / 2;
    const float middle = home + std::round(((from + to) / 2 - home) / step) * step;
    const int count = covered + 2 * kCellsAround;
    return {middle - static_cast<float>(count - 1) * half, count};
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// The frame, from the first, in the middle of the first run of frames that show the most of the template: the
// last frame when that run lasts to the end (a still piece, a looping effect).
int FullestFrame(const std::vector<float>& seen) {
    const float fullest = *std::max_element(seen.begin(), seen.end());
    const auto full = [&](float area) { return area >= fullest * kNearlyFullest; };
    const auto first = std::find_if(seen.begin(), seen.end(), full);
    const auto end = std::find_if_not(first, seen.end(), full);
    if (end == seen.end()) return static_cast<int>(seen.size());
    return static_cast<int>((first - seen.begin()) + (end - first + 1) / 2);
}

class Gallery {
public:
    Gallery(DriveSession& session, const GalleryPlan& plan)
        : session_(session), engine_(session.GetApp().GetEngine()), plan_(plan) {}

    int Run() {
        fs::create_directories(plan_.dir);
        std::istringstream toMainScreen{std::string(kToMainScreen)};
        if (RunScript(session_, toMainScreen, "the gallery's way to the main screen") != 0) return 1;
        MakeStage();
        bare_.Take(session_);
        windows_ = OpenWindows();
        for (const auto& address : engine_.Assets().Addresses()) {
            // Scenes are whole games of their own, not pictures.
            if (!IsTemplate(engine_.Assets().Locate(address), address) || address.starts_with("scenes/")) continue;
            if (!Wanted(address)) continue;
            if (DebugMgr::IsReleaseMode() && DriveRegistry::ShowcaseLevel(address) == kInLevelEditor) {
                editorOnly_.push_back(address);
                continue;
            }
            if (!EnterLevelOf(address)) continue;
            const std::string player = PlayerMarks();
            Show(address);
            if (OpenWindows() != ExpectedWindows())
                Log::Error("gallery: '{}' left the windows {} open, where {} had {}", address, OpenWindows(),
                           level_.empty() ? "the main screen" : level_, ExpectedWindows());
            if (PlayerMarks() != player)
                Log::Error("gallery: '{}' left the player at {}, where she was at {}", address, PlayerMarks(), player);
        }
        LeaveLevel();
        std::printf("%d pictures in %s\n", shots_, plan_.dir.string().c_str());
        WriteTextFit();
        if (!blank_.empty()) std::printf("nothing to draw, so no picture: %s\n", Joined(blank_).c_str());
        if (!developerOnly_.empty())
            std::printf("a developer build's windows, which this build closes as they open, so no picture: %s\n",
                        Joined(developerOnly_).c_str());
        if (!editorOnly_.empty())
            std::printf("the level editor's parts, which this build has no way into, so no picture: %s\n",
                        Joined(editorOnly_).c_str());
        if (plan_.only.empty() && !WriteLevelSheets(session_, plan_.dir)) return 1;
        return Log::ErrorCount() == 0 ? 0 : 1;
    }

private:
    // The main screen's own screens (itself, the dress-up room) are pictured as the bare main screen is.
    static bool OnMainScreen(const std::string& address) {
        AlertMgr* windows = AlertMgr::Instance();
        return windows && windows->GetAlert(address);
    }

    // A debug window that a release build closed as it opened: there is nothing of it to see in this build. The
    // debug tools' parts that are no windows are pictured as their showcase shows them.
    bool ClosedAsDeveloperOnly(const std::string& address) const {
        if (!DebugMgr::IsReleaseMode() || !address.starts_with(kDebugWindows)) return false;
        const Node* prototype = engine_.GetTemplates().Prototype(address);
        const AlertMgr* windows = AlertMgr::Instance();
        return prototype && prototype->Get<BaseAlert>() && windows && !windows->GetAlert(address);
    }

    bool LevelWindow(const std::string& address) const {
        const Node* prototype =
            address.starts_with(kLevelWindows) ? engine_.GetTemplates().Prototype(address) : nullptr;
        return prototype && prototype->Get<BaseAlert>();
    }

    // The names of the open windows, as the state line lists them.
    static std::string OpenWindows() { return DriveRegistry::State({"windows"})["windows"].Dump(); }

    // What of the player decides what the main screen and later pictures show: her highest level (the start button,
    // the banner, what is unlocked) and her dress-up chapter and guide's step (her look, the guide). A showcase that
    // changes them for its picture gives them back.
    static std::string PlayerMarks() {
        const Json state = DriveRegistry::State();
        const JsonValue dress = state["dress"];
        return fmt::format("level {}, dress-up chapter {} at the guide's step {}", state["maxLevel"].Dump(),
                           dress["chapter"].Dump(), dress["guideStep"].Dump());
    }

    // The windows that stay open between pictures: the main screen's, or the level's own screen.
    const std::string& ExpectedWindows() const { return level_.empty() ? windows_ : levelWindows_; }

    // A template seen only in a level is pictured in a level freshly played for it, so that what one picture did
    // to a level (a window's data, moves spent) shows in no other; a template seen anywhere is pictured from the
    // main screen. False, with the error logged, when the level could not be played.
    bool EnterLevelOf(const std::string& address) {
        const std::string level = DriveRegistry::ShowcaseLevel(address);
        LeaveLevel();
        if (level.empty()) return true;
        std::string error;
        level_ = level;
        if (level == kInLevelEditor) {
            std::istringstream toEditor{std::string(kToLevelEditor)};
            if (RunScript(session_, toEditor, "the gallery's way into the level editor") != 0) {
                Log::Error("gallery: '{}' is seen in the level editor, which did not open", address);
                LeaveLevel();
                return false;
            }
            levelWindows_ = OpenWindows();
            return true;
        }
        if (!PlayLevel(session_, level, error)) {
            Log::Error("gallery: '{}' is seen in level {}, which could not be played: {}", address, level, error);
            LeaveLevel();
            return false;
        }
        levelWindows_ = OpenWindows();
        return true;
    }

    void LeaveLevel() {
        if (level_.empty()) return;
        std::istringstream back{std::string(kBackToMainScreen)};
        if (RunScript(session_, back, "the gallery's way back to the main screen") != 0)
            Log::Error("gallery: the main screen did not come back after level {}", level_);
        level_.clear();
    }

    bool Wanted(const std::string& address) const {
        return plan_.only.empty() || std::any_of(plan_.only.begin(), plan_.only.end(), [&](const std::string& part) {
                   return address.find(part) != std::string::npos;
               });
    }

    // Pieces and effects stand on a stage far from what the main scene keeps in the world, before a camera that
    // draws after the screen's windows and clears them away. The camera is there only while a piece is shot. The
    // stage outlasts the scene switches of the levels that some templates are pictured in.
    void MakeStage() {
        World& world = engine_.GetWorld();
        Node& stage = world.CreateNode("GalleryStage", &world.PersistentRoot());
        stage.SetWorldPosition(glm::vec3(kStageX, 0.0f, 0.0f));
        stage_ = &stage;
    }

    Node& AddCamera() {
        Node& cameraNode = stage_->AddChild("Camera");
        auto& camera = cameraNode.Add<CameraView>();
        camera.orthographicSize = 9.6f;
        camera.depth = kOverWindows;
        camera.clear = true;
        camera.clearColor = glm::vec4(0.16f, 0.06f, 0.18f, 1.0f);
        return cameraNode;
    }

    // Windows open as the game opens them, over the main screen with their dim; the other widgets stand alone over
    // the main screen on the driver's canvas above the windows, the rest on the stage, each pictured when it shows
    // the most of itself.
    void Show(const std::string& address) {
        double wait = 0;
        if (const auto* showcase = DriveRegistry::OpenShowcase(address, wait)) {
            if (showcase->settlesAlone)
                session_.Frames(kSettleFrames);
            else
                session_.Seconds(wait);
            if (ClosedAsDeveloperOnly(address))
                developerOnly_.push_back(address);
            else
                Snap(address);
            if (!showcase->close) return;
            showcase->close();
            if (showcase->settlesAlone) return;
            session_.Frames(kSettleFrames);
            // A window may open another as it closes (the start window after the out-of-moves offer, the settings
            // under the about box): those are closed too.
            for (int more = 0; more < kClosesOpeningMore && OpenWindows() != windows_; ++more) {
                showcase->close();
                session_.Frames(kSettleFrames);
            }
            return;
        }
        const Node* prototype = engine_.GetTemplates().Prototype(address);
        if (!prototype) return;
        if (DrawsNothing(*prototype)) {
            blank_.push_back(address);
            return;
        }
        const bool ui = OnCanvas(*prototype);
        Node* parent = ui ? &ShowCanvas(engine_.GetWorld()).GetNode() : stage_;
        Node* camera = ui ? nullptr : &AddCamera();
        bool firstLook = false;
        Node* node = Place(address, *parent, firstLook);
        if (!node) return;
        // A trail is pictured at the end of a flight, its stream behind it: on the stage, or over the main screen's
        // room as a reward's trail crosses it (a canvas is laid out in design pixels).
        const bool trail = LeavesTrail(*prototype);
        flightUnit_ = !trail ? 0.0f : ui ? 1.0f : kWorldPerPixel;
        std::vector<float> seen = Watch(*node);
        if (address.starts_with(kEffects) && *std::max_element(seen.begin(), seen.end()) == 0) {
            engine_.GetWorld().DestroyImmediate(*node);
            firstLook = true;
            node = Place(address, *parent, firstLook);
            if (!node) return;
            seen = Watch(*node);
        }
        // A trail flies over the board, not on a cell of it.
        const bool effect = camera && !trail && IsBoardEffect(address);
        // Seeded by their names, a template's particles and clips play the same again. Laying an effect's cells
        // takes a frame, so it is framed a frame early, as a moment may be all it lasts.
        if (const int fullest = FullestFrame(seen); !trail && fullest < kWatchFrames) {
            engine_.GetWorld().DestroyImmediate(*node);
            node = Place(address, *parent, firstLook);
            if (!node) return;
            session_.Frames(std::max(0, fullest - 1 - (effect ? 1 : 0)));
        }
        const bool onBoard = address.starts_with(kBoardPieces) || address.starts_with(kGoalIcons) || effect;
        Node* cells = camera && onBoard ? FrameOnCells(*node, *camera, effect) : nullptr;
        Snap(address);
        if (cells) engine_.GetWorld().DestroyImmediate(*cells);
        if (camera) engine_.GetWorld().DestroyImmediate(*camera);
        engine_.GetWorld().DestroyImmediate(*node);
    }

    // Lays the board's cells under a piece, the cells it covers and more round them, each where a level would put
    // it, and brings the camera close over the piece's middle (an effect's particles count when asked). The patch of
    // cells, or null when the piece draws nothing to frame.
    Node* FrameOnCells(const Node& piece, Node& cameraNode, bool withParticles) {
        const std::optional<Rect> outline = SeenOutline(piece, withParticles);
        if (!outline) return nullptr;
        const glm::vec2 home(piece.WorldPosition());
        const CellRun cols = CellsAlong(outline->min.x, outline->max.x, home.x);
        const CellRun rows = CellsAlong(outline->min.y, outline->max.y, home.y);
        std::set<int> patch;
        for (int row = 0; row < rows.count; ++row)
            for (int col = 0; col < cols.count; ++col) patch.insert(TileU::GetIndex(row, col));
        const TileBg::HasCell hasCell = [&](int index) { return patch.contains(index); };
        Node& cells = stage_->AddChild("Cells");
        for (int row = 0; row < rows.count; ++row)
            for (int col = 0; col < cols.count; ++col) {
                Node* cell = engine_.GetTemplates().InstantiateNow(std::string(kCellTemplate), &cells);
                if (!cell) continue;
                // Rows count down from the top, as the board's do.
                const glm::vec2 at(cols.first + static_cast<float>(col) * QMC::kTileSizeX,
                                   rows.first + static_cast<float>(rows.count - 1 - row) * QMC::kTileSizeY);
                cell->SetWorldPosition(glm::vec3(at, 0.0f));
                if (auto* background = cell->Get<TileBg>())
                    background->genTileBgAndBorder1(TileU::GetIndex(row, col), nullptr, hasCell);
                // A level draws its cells as one mesh beneath everything on the board, the ground layers too.
                for (Renderable* part : cell->GetAllInChildren<Renderable>(true)) part->sortingOrder = kCellsOrder;
            }
        const glm::vec2 middle = outline->Center();
        cameraNode.SetWorldPosition(glm::vec3(middle, cameraNode.WorldPosition().z));
        const glm::vec2 seen = glm::vec2(cols.count, rows.count) * QMC::kTileSizeX + 2.0f * kPastFrame;
        const glm::ivec2 screen = UiScreen::Size();
        const float aspect = static_cast<float>(screen.x) / static_cast<float>(std::max(1, screen.y));
        cameraNode.Get<CameraView>()->orthographicSize = std::max(seen.y, seen.x / aspect) * 0.5f;
        // The cells' picture arrives in the frame after.
        session_.Frames(1);
        return &cells;
    }

    // The template made, an effect started as its caller starts it (in its first look when asked), and through its
    // first frame.
    Node* Place(const std::string& address, Node& parent, bool firstLook) {
        Node* node = engine_.GetTemplates().InstantiateNow(address, &parent);
        if (!node) return nullptr;
        // A template that starts hidden (a dialog that its holder shows when asked) is pictured shown.
        if (!node->ActiveSelf()) node->SetActive(true);
        if (address.starts_with(kEffects)) StartAsCalled(*node);
        if (firstLook) PickFirstLook(*node);
        session_.Frames(1);
        return node;
    }

    // How much of the template is seen in each frame of its first second, from the one it was placed in; a trail
    // flies meanwhile.
    std::vector<float> Watch(Node& node) {
        std::vector<float> seen{SeenArea(node)};
        for (int frame = 1; frame < kWatchFrames; ++frame) {
            if (flightUnit_ > 0)
                node.SetLocalPosition(
                    AlongFlight(static_cast<float>(frame) / static_cast<float>(kWatchFrames - 1), flightUnit_));
            session_.Frames(1);
            seen.push_back(SeenArea(node));
        }
        return seen;
    }

    // Writes what the screen shows now as the template's picture, and says when it shows nothing of the template.
    void Snap(const std::string& address) {
        Bitmap picture = engine_.CaptureScreen();
        std::string name = address;
        std::replace(name.begin(), name.end(), '/', '_');
        if (picture.Empty() || !WritePngFile(picture, (plan_.dir / (name + ".png")).string())) {
            Log::Error("gallery: no picture of '{}'", address);
            return;
        }
        ++shots_;
        if (const std::vector<std::string> white = WhiteSquares(engine_.GetWorld()); !white.empty())
            Log::Error("gallery: the picture of '{}' shows white squares where pictures belong: {}", address,
                       Joined(white));
        NoteTextFit(name);
        if (OneColour(picture))
            Log::Error("gallery: the picture of '{}' is one flat colour", address);
        else if (level_.empty() && LevelWindow(address))
            Log::Error("gallery: '{}' is a level's window, pictured with no level behind it", address);
        else if (!OnMainScreen(address) && bare_.Shows(picture))
            Log::Error("gallery: the picture of '{}' shows the bare main screen and nothing of it", address);
    }

    // Every label shown now whose text does not fit, once for each node and text, under the picture it first
    // appeared in: the main screen behind a hundred windows is told once.
    void NoteTextFit(const std::string& picture) {
        for (const TextFitFault& fit : TextFitFaultsShown(engine_.GetWorld())) {
            if (!textFitSeen_.insert(fit.path + "\n" + fit.text).second) continue;
            textFit_.push_back(fmt::format("{}\t{}\t{}\t{}", picture, fit.path, fit.fault, fit.text));
        }
    }

    void WriteTextFit() const {
        std::ofstream out(plan_.dir / "text-fit.txt");
        for (const std::string& line : textFit_) out << line << '\n';
        std::printf("%zu texts that do not fit, in %s\n", textFit_.size(), (plan_.dir / "text-fit.txt").c_str());
    }

    std::vector<std::string> textFit_;
    std::set<std::string> textFitSeen_;
    DriveSession& session_;
    Engine& engine_;
    const GalleryPlan& plan_;
    BareScreen bare_;
    std::string windows_;
    // The level being played for the current template, and the windows open in it before it was shown.
    std::string level_;
    std::string levelWindows_;
    Node* stage_ = nullptr;
    // The scale of a trail's flight while it is watched, in world units a design pixel; 0 for what keeps still.
    float flightUnit_ = 0;
    int shots_ = 0;
    std::vector<std::string> blank_;
    std::vector<std::string> developerOnly_;
    std::vector<std::string> editorOnly_;  // the level editor's parts, in a build with no way into the editor
};

}  // namespace

int RunGallery(DriveSession& session, const GalleryPlan& plan) { return Gallery(session, plan).Run(); }

}  // namespace vr
