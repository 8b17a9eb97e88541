/*
 * Puts developer readouts on the screen: the frame rate, with chapter progress in the main scene,
 * and the tiles whose pieces stay locked or are being repaired. FPSMgr and DebugElementLockInfoMgr
 * each count down leftTime in unscaled time and refresh their labels when it runs out, so the
 * refresh does not depend on the game's time scale. DebugLog instead instantiates its two
 * addresses once, in Start. The first FPSMgr and the lock watches are kept in CoreState, not in
 * the components.
 */
#include "debug/DebugOverlays.h"

#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "debug/VideoMakeData.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "play/flow/LevelLogic.h"
#include "services/setting/UserSettingAlert.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace vr {

VR_REGISTER_COMPONENT(FPSMgr)
VR_REGISTER_COMPONENT(DebugElementLockInfoMgr)
VR_REGISTER_COMPONENT(DebugLog)

namespace {

constexpr int kCells = 99;
// The busy cells' gap in the top bar holds a few numbers: while a blast keeps most of the board busy the list names
// the first few cells and counts the rest, where the whole board's numbers ran down over the goals.
constexpr int kBusyListed = 4;

struct FirstFps {
    Ref<FPSMgr> instance;
};

float UnscaledDelta(const Component& component) { return component.GetWorld().Clock().unscaledDeltaTime; }

void SetLabel(const Ref<Label>& label, std::string text) {
    if (Label* shown = label.Get()) shown->SetText(std::move(text));
}

bool InLevel() {
    const SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

// What a piece's lock count was when it was last seen to change, by cell: the display watches the board itself.
struct LockWatch {
    // Part of the comparison, so a new piece that lands on the cell with the same lock count
    // starts its own timing.
    ObjectId piece;
    int lockCount = 0;
    float since = 0;
};
std::map<int, LockWatch>& LockWatches() { return CoreState::Current().Store<std::map<int, LockWatch>>(); }

}  // namespace

// --- Frame rate ---------------------------------------------------------------------------------------------------

FPSMgr* FPSMgr::Instance() { return CoreState::Current().Store<FirstFps>().instance.Get(); }

void FPSMgr::Awake() {
    auto& first = CoreState::Current().Store<FirstFps>();
    // The first counter to wake stays the shared one while it lives; a later one leaves it alone,
    // and OnDestroy clears the entry only for the counter that holds it.
    if (!first.instance.Get()) first.instance = Ref<FPSMgr>(this);
}

void FPSMgr::OnDestroy() {
    auto& first = CoreState::Current().Store<FirstFps>();
    if (first.instance.Get() == this) first.instance = {};
}

// A display switched off leaves nothing on the screen (a level picture is taken without it).
void FPSMgr::OnEnable() {
    if (Canvas* shown = canvas.Get(); shown && DebugMgr::IsDevMode()) shown->GetNode().SetActive(true);
}
void FPSMgr::OnDisable() {
    if (Canvas* shown = canvas.Get()) shown->GetNode().SetActive(false);
}

void FPSMgr::Start() {
    if (DebugMgr::IsReleaseMode()) {
        if (Canvas* shown = canvas.Get()) shown->GetNode().SetActive(false);
        return;
    }
    // Below the notch, as the stuck cells are.
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    for (const Ref<Label>* text : {&fpsText, &text1, &text2, &text3})
        if (Label* label = text->Get()) {
            Node& node = label->GetNode();
            // The shift is relative to the label's present position, so it must be applied only
            // once; running it again would lower the label by another notch height.
            node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, notch, 0));
        }
}

// 59.5 and 60.5 both become 60; in a level 7 reads "07", elsewhere "7".
std::string FPSMgr::FpsText(float fps, bool inLevel) {
    const auto rounded = static_cast<int64_t>(std::nearbyint(fps));  // halves to the even neighbour
    return inLevel ? fmt::format("{:02}", rounded) : std::to_string(rounded);
}

void FPSMgr::Update(float) {
    if (!DebugMgr::IsDevMode()) return;
    const float delta = UnscaledDelta(*this);
    leftTime -= delta;
    accumTime += delta;
    ++framesCount;
    if (leftTime > 0) return;
    // The figure is an average over the interval, not the last frame's: 30 frames in 0.5 s give
    // 60.
    fps = accumTime > 0 ? static_cast<float>(framesCount) / accumTime : 0;
    // Reset before the branches below, which return early, so that every path starts the next
    // interval from zero.
    framesCount = 0;
    accumTime = 0;
    leftTime = updateTimeT;
    Label* shown = fpsText.Get();
    if (!InLevel()) {
        std::string line = FpsText(fps, false);
        const SceneMgr* scenes = SceneMgr::Instance();
        const int32_t chapterId = PlayerData::Instance().DressChapterId();
        if (scenes && scenes->IsInMainScene() && chapterId > 0)
            if (auto chapter = DressConfig::Instance().GetChapterConfig(chapterId))
                line += fmt::format(" 章节:{} 进度:{}/{}", chapterId, DressData::Instance().finishedStepIdList.size(),
                                    chapter->stepConfigList.size());
        if (shown) {
            shown->GetNode().SetActive(true);
            shown->SetText(line);
        }
        for (const Ref<Label>* text : {&text1, &text2, &text3}) SetLabel(*text, "");
        return;
    }
    if (DebugMgr::IsDevMode() && VideoMakeData::Instance().videoMakeMode) {
        if (shown) shown->GetNode().SetActive(false);
        return;
    }
    if (shown) {
        shown->GetNode().SetActive(true);
        shown->SetText(FpsText(fps, true));
    }
}

// --- Stuck cells --------------------------------------------------------------------------------------------------

void DebugElementLockInfoMgr::Start() {
    if (DebugMgr::IsReleaseMode()) {
        if (Canvas* shown = canvas.Get()) shown->GetNode().SetActive(false);
        return;
    }
    // Below the notch, each from where it stands.
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    for (const Ref<Label>* text : {&text1, &text2})
        if (Label* label = text->Get()) {
            Node& node = label->GetNode();
            node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, notch, 0));
        }
}

std::pair<std::string, std::string> DebugElementLockInfoMgr::StuckAndBusyCells() {
    LevelLogic* logic = LevelLogic::Instance();
    auto& watches = LockWatches();
    // With no level or no tiles the old watches go, so that a piece in the next level is not timed
    // from the last one.
    if (!logic || TileMgr::TileList().empty()) {
        watches.clear();
        return {};
    }
    const float now = TimeU::GameSeconds();
    std::string stuck, busy;
    int busyCount = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int tileIndex = TileU::GetIndex(cell);
        // The count goes on past the listed four: seven busy tiles give four indices and then
        // "+3".
        if (logic->DebugIsTileRepairing(tileIndex) && ++busyCount <= kBusyListed) busy += fmt::format("{} ", tileIndex);
        const Tile* tile = TileMgr::GetTile(tileIndex);
        const ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
        if (!piece || piece->LockCount() <= 0) {
            // Forgetting an unlocked or empty tile makes a later lock start timing afresh, even
            // with the same piece and count.
            watches.erase(tileIndex);
            continue;
        }
        // A new entry starts with lock count 0, and the piece's count is at least 1 here, so the
        // test below finds a difference and stamps the entry with the present time.
        LockWatch& watch = watches[tileIndex];
        if (watch.piece != piece->Id() || watch.lockCount != piece->LockCount())
            watch = {piece->Id(), piece->LockCount(), now};
        // Game seconds stop in a pause, so a paused level does not turn a lock into a stuck one. A
        // change of count in either direction restarts the wait.
        if (now - watch.since > kStuckSeconds) stuck += fmt::format("{} ", tileIndex);
    }
    if (busyCount > kBusyListed) busy += fmt::format("+{}", busyCount - kBusyListed);
    return {stuck, busy};
}

void DebugElementLockInfoMgr::Update(float) {
    if (!DebugMgr::IsDevMode() || VideoMakeData::Instance().videoMakeMode) return;
    leftTime -= UnscaledDelta(*this);
    if (leftTime > 0) return;
    // The board is sampled once per interval, so a lock's age runs from the sample that first saw
    // it, not from the moment it was set.
    leftTime = updateTimeT;
    auto [stuck, busy] = StuckAndBusyCells();
    SetLabel(text1, std::move(stuck));
    SetLabel(text2, std::move(busy));
}

// --- The loader ---------------------------------------------------------------------------------------------------

bool DebugLog::ShowsDiagnostics() {
    return DebugMgr::IsDevMode() || PrefsDB::IsReleaseTestOpen() ||
           NickNameU::IsReleaseTestCode(PlayerData::Instance().NickName());
}

void DebugLog::Awake() {
    BaseMono::Awake();
    World& world = GetWorld();
    // A node already under the persistent root is left where it is; another is kept across scenes,
    // so that a scene switch does not remove it.
    if (GetNode().Parent() != &world.PersistentRoot()) world.KeepAcrossScenes(GetNode());
}

// Once the game knows its assets and has read the player's name.
void DebugLog::Start() {
    // Checked once, here: a nickname or test switch changed later has no effect on this object.
    if (!ShowsDiagnostics()) return;
    for (const std::string* address : {&go, &go2})
        if (!address->empty()) AddressU::Instantiate_UnSafe(*address, &GetNode(), {});
}

}  // namespace vr
