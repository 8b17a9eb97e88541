/*
 * Runs the editor scene around one level held in levelConfig: reading it, building the board for
 * it, checking it, writing it back and handing it to test play. OpenLevel reads a file
 * asynchronously and passes the result through OnLevelRead to InitLevelEditor, which fills the
 * shared level and board size before calling the static authoring helpers. OnPlayBtn goes the
 * other way, with repair, checks, save and a read back before the scene changes. Dialogs are
 * opened and closed by named events, which are bound in OnEnable and released in OnDisable.
 */
#include "editor/LEMgr.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/TileU.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/MagicBox.h"
#include "board/terrain/ObstructCell.h"
#include "board/terrain/ObstructConfig.h"
#include "core/ObserverMgr.h"
#include "debug/DebugMgr.h"
#include "editor/EditorBigChessBoardU.h"
#include "editor/EditorDialog.h"
#include "editor/EditorEntranceGroupU.h"
#include "editor/EditorU.h"
#include "editor/LEGridItem.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/LargeElementU.h"
#include "editor/authoring/TargetAreaU.h"
#include "editor/authoring/TerrainU.h"
#include "elements/AreaConfigs.h"
#include "elements/layers/GlassPaper.h"
#include "elements/main/RingBoxU.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "elements/obstacles/barriers/DishRack.h"
#include "elements/obstacles/barriers/ShoeBoxU.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/boxes/HamsterBox.h"
#include "engine/base/Log.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "services/ads/ADMgr.h"
#include "ui/widgets/TipU.h"

namespace vr {

VR_REGISTER_COMPONENT(LEMgr)

namespace {

// Read only when the chosen level has no file; SaveLevel builds its address from the level's id,
// so this file is not the one written.
constexpr std::string_view kDefaultLevel = "Configs/Level/LevelDefault";
constexpr float kTipSeconds = 2.0f;
constexpr glm::vec4 kTipColor{1.0f, 1.0f, 1.0f, 1.0f};
// A board beyond 11 x 9 is scrolled a screen at a time and needs two screens at least.
constexpr int kBigBoardMinScreens = 2;

void Tip(const std::string& text) { TipU::ShowTip(text, kTipSeconds, kTipColor); }

// The content of the grid's scroll view, whose position the portal links follow.
Node* ScrollContent(Node* scrollRect) {
    // A missing node, a node without a ScrollView and a view without content all give null, so
    // callers need only one test.
    if (!scrollRect) return nullptr;
    if (ScrollView* view = scrollRect->Get<ScrollView>())
        if (RectTransform* content = view->Content()) return &content->GetNode();
    return nullptr;
}

}  // namespace

// The file the game plays for the level: the editor edits that one, so that test play shows the edit whatever
// layout group the player is in.
std::string LEMgr::LevelAddress(int levelId) { return ConfigMgr::LevelPath(levelId); }

void LEMgr::Start() {
    Super::Start();
    ADMgr::HideBanner();
    // Takes the starting position as the baseline for Update. Without it the first frame would
    // measure from (0, 0): content resting at (300, 200) would count as a move of that size and
    // shift the portal and chain lines by it.
    if (Node* content = ScrollContent(mapGridScrollRect.Get())) scrollContentPos = glm::vec2(content->WorldPosition());
    WireButtons();
    if (Node* button = tinCanConfigBtn.Get()) button->SetActive(false);
    if (Node* button = snowConfigBtn.Get()) button->SetActive(false);
    entranceShowGroupId = -1;
    // A level handed over before the scene started is the one edited; otherwise the chosen level is read.
    if (levelConfig || !QMC::LoadUseJson) return;
    // Reached only when no level was handed over and levels are loaded from JSON.
    OpenLevel(GameMgr::LastSelectLevelId());
}

// Starts the read and returns at once; the editor is built later, in OnLevelRead. The last
// argument given there tells the level's own file (true) from the default one standing in for it
// (false).
void LEMgr::OpenLevel(int levelId) {
    // Each open starts out writable; OnLevelRead sets the flag again if this level's file turns
    // out to hold no level.
    isLevelFileUnreadable = false;
    // The callbacks keep a Ref and test it when they run, because the editor may be gone by the
    // time a read finishes.
    Ref<LEMgr> self(this);
    FileDBU::LoadJson_From_File_Async(LevelAddress(levelId), [self, levelId](const LevelDocumentRead& read) {
        LEMgr* editor = self.Get();
        if (!editor) return;
        // No document and no error text together mean that the file is missing. A read that failed
        // with an error skips this branch, so the default level never takes the place of a file
        // that exists. Outside dev mode a missing file also goes straight to OnLevelRead, which
        // then builds a new level.
        if (!read.document && read.error.empty() && DebugMgr::IsDevMode()) {
            // No such level yet: the designer starts from the default one, saved under the chosen id.
            Log::Info("Level Config: {} not exist,Use Defalut", kDefaultLevel);
            // The chosen levelId is passed on with the default level's document, so the result is
            // edited and saved under the chosen id.
            FileDBU::LoadJson_From_File_Async(kDefaultLevel, [self, levelId](const LevelDocumentRead& fallback) {
                if (LEMgr* live = self.Get()) live->OnLevelRead(levelId, fallback, false);
            });
            return;
        }
        editor->OnLevelRead(levelId, read, true);
    });
}

void LEMgr::WireButtons() {
    // The pairs refer to the button fields themselves, while the handlers are plain member
    // pointers. The table is local and gone when a button is clicked, so the listener captures its
    // handler by copy.
    const std::pair<Ref<Button>&, void (LEMgr::*)()> wiring[] = {
        {playBtn, &LEMgr::OnPlayBtn},
        {repairBtn, &LEMgr::OnRepairBtn},
        {backBtn, &LEMgr::OnBackBtn},
        {levelGoalConfigBtn, &LEMgr::OnLevelGoalConfigBtn},
        {entranceChanceBtn, &LEMgr::OnEntranceChanceBtn},
        {countControlConfigBtn, &LEMgr::OnCountControlConfigBtn},
        {moduleConfigBtn, &LEMgr::OnModuleConfigBtn},
    };
    // A button the scene leaves unset is skipped, and the others are still wired.
    for (const auto& [button, handler] : wiring)
        if (Button* live = button.Get())
            live->AddListener(OwnedCallback<>(*this, [this, handler] { (this->*handler)(); }));
}

// Turns a read into one of three outcomes: a level, an error text, or neither when the file is
// missing. In the last two cases InitLevelEditor receives null and makes a new level.
void LEMgr::OnLevelRead(int levelId, const LevelDocumentRead& read, bool ownFile) {
    std::shared_ptr<LevelConfig> level;
    std::string error = read.error;
    if (read.document) {
        try {
            // Loading can fail by returning null or by throwing; both become an error text here,
            // so the code below handles them alike.
            level = LevelConfig::LoadLevelConfig(*read.document, levelId);
            if (!level) error = "the file holds no level";
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    // A file of the level's own that is there but holds no level is kept as it is: the editor opens a new level in
    // its place and refuses to write over it. The default level standing in for a missing one may fail alone.
    if (!level && !error.empty()) {
        Log::Error("读取关卡配置错误：{0} {1}", levelId, error);
        // If the level's own file is broken this becomes true and SaveLevel will refuse. If the
        // default level is broken it stays false, since the chosen id has no file to protect and
        // the new level may be saved.
        isLevelFileUnreadable = ownFile;
    }
    // The requested id replaces whatever id the document gave. SaveLevel derives its address from
    // this field, so a level started from the default one goes to the chosen level's file.
    if (level) level->levelId = levelId;
    try {
        // A failure while building is logged and goes no further; what was set up before it,
        // levelConfig included, stays in place.
        InitLevelEditor(level);
    } catch (const std::exception& failure) {
        Log::Error("LevelEditor Init Error: {}", failure.what());
    }
}

void LEMgr::InitLevelEditor(std::shared_ptr<LevelConfig> level) {
    if (level) {
        // The level and its size are stored before any helper runs, as the helpers take no
        // arguments and have to find the level through shared state. After the move the parameter
        // is empty, so the code below reads levelConfig.
        levelConfig = std::move(level);
        // The size lives twice: in the level and in these two fields that the editor works on.
        // OnPlayBtn copies it back before saving.
        editMapRow = levelConfig->mapRow;
        editMapCol = levelConfig->mapCol;
        EditorU::CreateMapGrid();
        EditorU::InitGridItem();
        EditorEntranceGroupU::ShowGroupIdMark();
        // A big board reopened shows the borders between its screens, as it did when it was made.
        if (EditorBigChessBoardU::IsBigChessBoard()) EditorBigChessBoardU::InitBigChessBoradLine();
        EditorBigChessBoardU::UpdateChessScreenNumber();
        // Comes after the update so that the marks it leaves are switched off too; an opened level
        // starts with its screen numbers hidden.
        EditorBigChessBoardU::SetChessScreenNumberEnable(false);
        UpdateEditShow();
    } else {
        // Stored in the member first, because SetDefaultLevelConfig is handed no level to fill.
        levelConfig = EditorU::CreateLevelConfig();
        EditorU::SetDefaultLevelConfig();
        EditorU::CreateMapGrid();
        EditorU::InitGridItem();
    }
    // Runs for both branches and takes the id from levelConfig, which is set by now whichever way
    // the level came.
    if (EditorPanelLeftDownUI* leftDown = leftDownUIComp.Get()) leftDown->Init(levelConfig->levelId);
    if (Node* scroll = mapGridScrollRect.Get())
        if (ScrollView* view = scroll->Get<ScrollView>()) {
            // The grid starts with scrolling off in both directions, whatever the size of the
            // board.
            view->horizontal = false;
            view->vertical = false;
        }
}

// Unlike InitLevelEditor, this does not take the board size from a level: editMapRow and
// editMapCol are not assigned here.
void LEMgr::resetLevelConfig() {
    levelConfig = EditorU::CreateLevelConfig();
    // Called after the config is replaced, so that the previews are drawn from the new level and
    // not from the one being dropped.
    UpdateEditShow();
    EditorU::SetDefaultLevelConfig();
    EditorU::CreateMapGrid();
    EditorU::InitGridItem();
    if (EditorBigChessBoardU::IsBigChessBoard()) {
        EditorBigChessBoardU::InitBigChessBoradLine();
        EditorBigChessBoardU::UpdateChessScreenNumber();
    }
    // The group map belongs to the editor and not to levelConfig, so replacing the config does not
    // empty it; groups of the old level would stay listed.
    entranceGroupIdDic.Clear();
    // The lower-left panel shows the size the board now has, not the one it was opened at.
    if (EditorPanelLeftDownUI* leftDown = leftDownUIComp.Get()) leftDown->refreshRowCol();
}

// Redraws one kind of preview after another from the current level, so levelConfig must be set
// first. Opening a stored level and resetting both rely on this list: a new kind of preview has to
// be added here to show up after either.
void LEMgr::UpdateEditShow() {
    GlassPaperU::UpdateSprite_Edit();
    PortalU::UpdateSprite_Edit();
    MagicBoxU::UpdateSprite_Edit();
    TileDirectionU::UpdateSprite_Edit();
    ConveyorU::UpdateSprite_Edit();
    BubbleMachineU::UpdateTargetArea_Edit();
    // Target marks of bubble machines, bed tables and top hats are redrawn and then switched off,
    // in that order, so that the fresh marks are the ones hidden. Pizza spawns, big candies and
    // incubators have no such call here.
    BubbleMachineU::SetTargetAreaEnable(false);
    BedTableU::UpdateTargetArea_Edit();
    PizzaSpawnU::UpdateTargetArea_Edit();
    BedTableU::SetTargetAreaEnable_Edit(false);
    BlindsU::UpdateSprite_Edit();
    OrigamiU::UpdateSprite_Edit();
    MovingHamsterU::UpdateSprite_Edit();
    WoodObstructU::UpdateSprite_Edit();
    BowTieU::UpdateLineSprite_Edit();
    ColumnU::UpdateSprite_Edit();
    IceCrusherU::UpdateSprite_Edit();
    ExplodeUmbrellaU::UpdateSprite_Edit();
    BottleBoxU::UpdateSprite_Edit();
    TableClothU::UpdateSprite_Edit();
    PuzzleMapU::UpdateSprite_Edit();
    StoneColumnU::UpdateSprite_Edit();
    TapeMeasure2U::UpdateSprite_Edit();
    BalloonBoxU::UpdateSprite_Edit();
    GopherBoxU::UpdateSprite_Edit();
    SafeBoxU::UpdateSprite_Edit();
    CottonCandyU::UpdateSprite_Edit();
    CatBoxU::UpdateSprite_Edit();
    BigCandyU::UpdateSprite_Edit();
    BigCandyU::UpdateTargetArea_Edit();
    MidCandyU::UpdateSprite_Edit();
    IncubatorU::UpdateSprite_Edit();
    IncubatorU::UpdateTargetArea_Edit();
    NeonLightU::UpdateSprite_Edit();
    KeyCabinetU::UpdateSprite_Edit();
    CakeBombU::UpdateSprite_Edit();
    TrainU::UpdateSprite_Edit();
    ShootingTargetBoxU::UpdateSprite_Edit();
    PunchBoxU::UpdateSprite_Edit();
    TopHatU::UpdateTargetArea_Edit();
    TopHatU::SetTargetAreaEnable_Edit(false);
}

void LEMgr::Update(float dt) {
    Super::Update(dt);
    Node* content = ScrollContent(mapGridScrollRect.Get());
    // Without content the last known position is kept, so a later frame measures from there.
    if (!content) return;
    const glm::vec2 now(content->WorldPosition());
    const glm::vec2 moved = now - scrollContentPos;
    // Exact comparison is enough, as the stored value is a copy of the last position and resting
    // content gives exactly zero. The lines are moved by the difference: from (0, 120) to (0, 90)
    // they shift by (0, -30).
    if (moved != glm::vec2(0.0f)) {
        PortalU::MovePortalLineWithScrollContent_Edit(moved.x, moved.y);
        EditorChainU::MoveChainLinesWithScrollContent_Edit(moved.x, moved.y);
    }
    // Stored after the lines have moved; storing it earlier would make every difference zero.
    scrollContentPos = now;
}

// --- Tile types ---------------------------------------------------------------------------------------------------

void LEMgr::SetTileType(int tileIndex, TileType type, bool onlyFrom, TileType from) {
    // With no level, or an index off the board, the call does nothing, so tools may pass any cell.
    if (!levelConfig || TileU::IsOutOfMap911(tileIndex)) return;
    auto tile = levelConfig->GetTileConfig(tileIndex);
    // With onlyFrom set, the type changes only if the tile still has the type being removed;
    // otherwise the parameter from is ignored.
    if (!tile || (onlyFrom && tile->tileType != from)) return;
    tile->tileType = type;
}

// A tile has a single type, so adding overwrites: AddExit on an entrance turns it into an exit,
// and IsEntrance is false from then on.
void LEMgr::AddEntrance(int tileIndex) { SetTileType(tileIndex, TileType::Enter); }
void LEMgr::AddExit(int tileIndex) { SetTileType(tileIndex, TileType::Exit); }
void LEMgr::AddMagicBox(int tileIndex) { SetTileType(tileIndex, TileType::MagicBox); }
// Removing touches only its own kind: on an exit tile this call changes nothing, while on an
// entrance it sets the type back to Normal.
void LEMgr::RemoveEntance(int tileIndex) { SetTileType(tileIndex, TileType::Normal, true, TileType::Enter); }
void LEMgr::RemoveExit(int tileIndex) { SetTileType(tileIndex, TileType::Normal, true, TileType::Exit); }
void LEMgr::RemoveMagicBox(int tileIndex) { SetTileType(tileIndex, TileType::Normal, true, TileType::MagicBox); }

bool LEMgr::IsEntrance(int tileIndex) const {
    // No level, an index off the board and a missing tile all answer false, so callers need no
    // check of their own.
    if (!levelConfig || TileU::IsOutOfMap911(tileIndex)) return false;
    auto tile = levelConfig->GetTileConfig(tileIndex);
    return tile && tile->tileType == TileType::Enter;
}

bool LEMgr::IsMagicBox(int tileIndex) const {
    if (!levelConfig || TileU::IsOutOfMap911(tileIndex)) return false;
    auto tile = levelConfig->GetTileConfig(tileIndex);
    return tile && tile->tileType == TileType::MagicBox;
}

// --- Saving and test play -----------------------------------------------------------------------------------------

bool LEMgr::SaveLevel() {
    if (!levelConfig) return false;
    // The refusal lasts until OpenLevel runs again; resetLevelConfig does not lift it, since the
    // file on disk is still the one that could not be read.
    if (isLevelFileUnreadable) {
        Log::Error("关卡文件无法读取，未覆盖：{}", LevelAddress(levelConfig->levelId));
        Tip("关卡文件无法读取，未保存！");
        return false;
    }
    // Writes to the address OpenLevel reads from, so the two must keep using LevelAddress.
    const FsStatus saved =
        FileDBU::SaveJson_To_File(levelConfig->SaveLevelConfig(), LevelAddress(levelConfig->levelId));
    // The status is false on failure and only then carries an error text. Every failure returns
    // false, which OnPlayBtn relies on to stay in the editor.
    if (!saved) {
        Log::Error("关卡保存失败：{} {}", LevelAddress(levelConfig->levelId), saved.error());
        Tip("关卡保存失败！");
        return false;
    }
    return true;
}

// Stops at the first failed check, so the designer sees one tip at a time. It uses levelConfig
// without testing it; the caller must have done so.
bool LEMgr::CheckBeforePlay() {
    if (!levelConfig->CheckEditLevelConfig()) {
        Tip("元素配置错误！");
        return false;
    }
    if (!ShoeBoxU::checkBearCountIsEnough_Editor()) {
        Tip("小熊数量不足！");
        return false;
    }
    if (!RingBoxU::checkRingCountIsEnough_Editor()) {
        Tip("钻戒数量不足！");
        return false;
    }
    // One side over its limit is enough: a board with kRowMax + 1 rows is big even if its columns
    // fit. Such a board is turned down with one entry in mapScreenElementIndexList and accepted
    // with two.
    const bool bigBoard = editMapRow > QMC::kRowMax || editMapCol > QMC::kColMax;
    if (bigBoard && static_cast<int>(levelConfig->mapScreenElementIndexList.size()) < kBigBoardMinScreens) {
        Tip("大棋盘至少要配置两个棋屏！");
        return false;
    }
    return true;
}

void LEMgr::OnPlayBtn() {
    // Sent before anything else, even when there is no level, so listeners have reacted by the
    // time the board is repaired and checked.
    ObserverMgr::Notify("LevelEditlayer_ClearTempPuzzle");
    if (!levelConfig) return;
    // Repair comes before the checks, so that they judge the board that will be saved and played.
    RepairMap();
    CheckAllKeyCabinet();
    if (!CheckBeforePlay()) return;
    // Blocks a second click while the read back is still pending. Each failure below clears the
    // flag again; on success it stays set while the scene changes.
    if (isPlay) return;
    isPlay = true;
    for (const auto& cell : levelConfig->elementConfigArr)
        if (cell && cell->IsLargeElementType()) cell->editIsBiCreate = false;
    // Counted after the repair, which may have changed the cells the targets are counted from, and
    // before the save, so the file holds the new numbers.
    levelConfig->levelTargetConfig->dynamicRefresh_glassOrCarpet_collectCount();
    // Brings the edited size back into the level; SaveLevel writes levelConfig, so this has to
    // come first.
    levelConfig->mapCol = editMapCol;
    levelConfig->mapRow = editMapRow;
    if (Node* cover = mask.Get()) cover->SetActive(true);
    // A level that cannot be written is not played: what would be played is not what the file holds.
    if (QMC::saveUseJson && !SaveLevel()) {
        // Undoes both the flag and the cover, or the designer could neither edit nor press play
        // again.
        isPlay = false;
        if (Node* cover = mask.Get()) cover->SetActive(false);
        return;
    }
    Ref<LEMgr> self(this);
    // The level is asked for again by id and has to come back before the scene changes. The edited
    // levelConfig is left alone, so on failure the designer carries on with it.
    ConfigMgr::Instance().GetLevelConfig(
        levelConfig->levelId,
        [self](const std::shared_ptr<LevelConfig>& reread) {
            LEMgr* editor = self.Get();
            if (!editor) return;
            if (!reread) {
                // The file just written does not read back: stay in the editor with the level as it is.
                Log::Error("关卡重新读取失败：{}", LevelAddress(editor->levelConfig->levelId));
                Tip("关卡重新读取失败！");
                editor->isPlay = false;
                if (Node* cover = editor->mask.Get()) cover->SetActive(false);
                return;
            }
            // The flag and the cover are left as they are, because the editor scene is about to be
            // replaced.
            if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelScene);
        },
        true);
}

void LEMgr::OnRepairBtn() { RepairMap(); }

void LEMgr::OnBackBtn() {
    // Leaves without calling SaveLevel: this handler writes nothing.
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::MainScene);
}

// These buttons post the same events that any other sender would use, and OnEnable binds them to
// the Open handlers. The text must match the one there exactly, since a misspelt name still
// compiles.
void LEMgr::OnLevelGoalConfigBtn() { ObserverMgr::Notify_WithArray("打开关卡目标配置面板"); }
void LEMgr::OnEntranceChanceBtn() { ObserverMgr::Notify_WithArray("打开入口概率配置面板"); }
void LEMgr::OnCountControlConfigBtn() { ObserverMgr::Notify_WithArray("打开数量控制配置面板"); }
void LEMgr::OnModuleConfigBtn() { ObserverMgr::Notify_WithArray("打开模块配置面板"); }

// --- Dialog routing -----------------------------------------------------------------------------------------------

void LEMgr::ShowDialog(Ref<Node>& panel, Node* hide) {
    // A dialog the scene does not carry leaves the palette where it is.
    Node* shown = panel.Get();
    // Leaves before the palette is hidden; hiding it first would leave the designer with neither
    // palette nor dialog.
    if (!shown) return;
    if (hide) hide->SetActive(false);
    shown->SetActive(true);
}

void LEMgr::HideDialog(Ref<Node>& panel, Node* show) {
    // The node underneath is shown again even if the dialog itself is missing, so closing always
    // gives the designer something to go back to.
    if (show) show->SetActive(true);
    if (Node* hidden = panel.Get()) hidden->SetActive(false);
}

// The open handler shows the dialog over the hidden palette and hands it the payload; the close handler goes back.
#define VR_LE_ROUTE(Name, field, over)                                                 \
    void LEMgr::Open##Name(const EventArgs& args) {                                    \
        ShowDialog(field, over.Get());                                                 \
        if (Node* panel = field.Get())                                                 \
            if (EditorDialog* dialog = panel->Get<EditorDialog>()) dialog->Open(args); \
    }                                                                                  \
    void LEMgr::Close##Name(const EventArgs&) { HideDialog(field, over.Get()); }
// Each line defines an Open and a Close method. This one shows customEntranceConfigPanel, hides
// mainPanel and then passes the event's arguments to the dialog's Open, so the dialog is already
// active when it receives them. A new dialog needs a node field, a declaration in the header, a
// line here and matching entries in OnEnable and OnDisable.
VR_LE_ROUTE(CustomEntranceConfigPanel, customEntranceConfigPanel, mainPanel)
VR_LE_ROUTE(PresetEntranceConfigPanel, presetEntranceConfigPanel, mainPanel)
VR_LE_ROUTE(EntranceChanceConfigPanel, entranceChanceConfigPanel, mainPanel)
VR_LE_ROUTE(LevelGoalConfigPanel, levelGoalConfigPanel, mainPanel)
// The big-board goals are a page of the level-goal dialog: it stands in for that dialog, the palette stays hidden.
VR_LE_ROUTE(BigChessBoardLevelGoalConfigPanel, bigChessBoardLevelGoalConfigPanel, levelGoalConfigPanel)
VR_LE_ROUTE(CountControlConfigPanel, countControlConfigPanel, mainPanel)
VR_LE_ROUTE(BearBoxConfigPanel, bearBoxConfigPanel, mainPanel)
VR_LE_ROUTE(RingBoxConfigPanel, ringBoxConfigPanel, mainPanel)
VR_LE_ROUTE(ConveyorConfigPanel, conveyorConfigPanel, mainPanel)
VR_LE_ROUTE(BubbleMachineConfigPanel, bubbleMachineConfigPanel, mainPanel)
VR_LE_ROUTE(ModuleConfigPanel, moduleConfigPanel, mainPanel)
VR_LE_ROUTE(PicnicClothConfigPanel, picnicClothConfigPanel, mainPanel)
VR_LE_ROUTE(PuzzleMapConfigPanel, puzzleMapConfigPanel, mainPanel)
VR_LE_ROUTE(BigGummyConfigPanel, bigGummyConfigPanel, mainPanel)
VR_LE_ROUTE(TrainConfigPanel, trainConfigPanel, mainPanel)
VR_LE_ROUTE(ClockworkBoxConfigPanel, clockworkBoxConfigPanel, mainPanel)
VR_LE_ROUTE(PunchBoxConfigPanel, punchBoxConfigPanel, mainPanel)
VR_LE_ROUTE(SnowConfigPanel, snowConfigPanel, mainPanel)
VR_LE_ROUTE(TinCanConfigPanel, tinCanConfigPanel, mainPanel)
#undef VR_LE_ROUTE

void LEMgr::OpenConfigSwimRingPanel(const EventArgs&) {}

// The routed dialogs. The snow and tin-can dialogs are not among them: their buttons stay hidden.
void LEMgr::OnEnable() {
    Super::OnEnable();
    // Events come in pairs, one text to open and one to close, each bound to the handler of the
    // same dialog. Keep this list in step with OnDisable.
    ObserverMgr::Add_WithArray("打开自定义入口配置面板", this, &LEMgr::OpenCustomEntranceConfigPanel);
    ObserverMgr::Add_WithArray("关闭自定义入口配置面板", this, &LEMgr::CloseCustomEntranceConfigPanel);
    ObserverMgr::Add_WithArray("打开预设入口配置面板", this, &LEMgr::OpenPresetEntranceConfigPanel);
    ObserverMgr::Add_WithArray("关闭预设入口配置面板", this, &LEMgr::ClosePresetEntranceConfigPanel);
    ObserverMgr::Add_WithArray("打开入口概率配置面板", this, &LEMgr::OpenEntranceChanceConfigPanel);
    ObserverMgr::Add_WithArray("关闭入口概率配置面板", this, &LEMgr::CloseEntranceChanceConfigPanel);
    ObserverMgr::Add_WithArray("打开关卡目标配置面板", this, &LEMgr::OpenLevelGoalConfigPanel);
    ObserverMgr::Add_WithArray("关闭关卡目标配置面板", this, &LEMgr::CloseLevelGoalConfigPanel);
    // The one dialog here that covers another dialog: its open event hides the level-goal dialog,
    // and its close event brings that one back instead of the palette.
    ObserverMgr::Add_WithArray("打开大棋盘关卡目标配置面板", this, &LEMgr::OpenBigChessBoardLevelGoalConfigPanel);
    ObserverMgr::Add_WithArray("关闭大棋盘关卡目标配置面板", this, &LEMgr::CloseBigChessBoardLevelGoalConfigPanel);
    ObserverMgr::Add_WithArray("打开数量控制配置面板", this, &LEMgr::OpenCountControlConfigPanel);
    ObserverMgr::Add_WithArray("关闭数量控制配置面板", this, &LEMgr::CloseCountControlConfigPanel);
    ObserverMgr::Add_WithArray("打开小熊盒子配置面板", this, &LEMgr::OpenBearBoxConfigPanel);
    ObserverMgr::Add_WithArray("关闭小熊盒子配置面板", this, &LEMgr::CloseBearBoxConfigPanel);
    ObserverMgr::Add_WithArray("打开戒指盒配置面板", this, &LEMgr::OpenRingBoxConfigPanel);
    ObserverMgr::Add_WithArray("关闭戒指盒配置面板", this, &LEMgr::CloseRingBoxConfigPanel);
    ObserverMgr::Add_WithArray("打开传送带配置面板", this, &LEMgr::OpenConveyorConfigPanel);
    ObserverMgr::Add_WithArray("关闭传送带配置面板", this, &LEMgr::CloseConveyorConfigPanel);
    ObserverMgr::Add_WithArray("打开泡泡机配置面板", this, &LEMgr::OpenBubbleMachineConfigPanel);
    ObserverMgr::Add_WithArray("关闭泡泡机配置面板", this, &LEMgr::CloseBubbleMachineConfigPanel);
    ObserverMgr::Add_WithArray("打开模块配置面板", this, &LEMgr::OpenModuleConfigPanel);
    ObserverMgr::Add_WithArray("关闭模块配置面板", this, &LEMgr::CloseModuleConfigPanel);
    ObserverMgr::Add_WithArray("打开野餐布配置面板", this, &LEMgr::OpenPicnicClothConfigPanel);
    ObserverMgr::Add_WithArray("关闭野餐布配置面板", this, &LEMgr::ClosePicnicClothConfigPanel);
    ObserverMgr::Add_WithArray("打开拼图配置面板", this, &LEMgr::OpenPuzzleMapConfigPanel);
    ObserverMgr::Add_WithArray("关闭拼图配置面板", this, &LEMgr::ClosePuzzleMapConfigPanel);
    ObserverMgr::Add_WithArray("打开大软糖配置面板", this, &LEMgr::OpenBigGummyConfigPanel);
    ObserverMgr::Add_WithArray("关闭大软糖配置面板", this, &LEMgr::CloseBigGummyConfigPanel);
    ObserverMgr::Add_WithArray("打开小火车配置面板", this, &LEMgr::OpenTrainConfigPanel);
    ObserverMgr::Add_WithArray("关闭小火车配置面板", this, &LEMgr::CloseTrainConfigPanel);
    ObserverMgr::Add_WithArray("打开惊喜发条盒配置面板", this, &LEMgr::OpenClockworkBoxConfigPanel);
    ObserverMgr::Add_WithArray("关闭惊喜发条盒配置面板", this, &LEMgr::CloseClockworkBoxConfigPanel);
    ObserverMgr::Add_WithArray("打开拳击盒子配置面板", this, &LEMgr::OpenPunchBoxConfigPanel);
    ObserverMgr::Add_WithArray("关闭拳击盒子配置面板", this, &LEMgr::ClosePunchBoxConfigPanel);
    // Bound to a handler with an empty body, so the event is accepted and nothing opens; it has no
    // closing partner.
    ObserverMgr::Add_WithArray("配置游泳圈", this, &LEMgr::OpenConfigSwimRingPanel);
}

// Mirrors OnEnable entry by entry, with the same text and the same handler. The bindings are made
// with a plain this, so one left behind could still be called on a disabled or destroyed editor,
// and enabling again would add it a second time.
void LEMgr::OnDisable() {
    ObserverMgr::Remove_WithArray("打开自定义入口配置面板", this, &LEMgr::OpenCustomEntranceConfigPanel);
    ObserverMgr::Remove_WithArray("关闭自定义入口配置面板", this, &LEMgr::CloseCustomEntranceConfigPanel);
    ObserverMgr::Remove_WithArray("打开预设入口配置面板", this, &LEMgr::OpenPresetEntranceConfigPanel);
    ObserverMgr::Remove_WithArray("关闭预设入口配置面板", this, &LEMgr::ClosePresetEntranceConfigPanel);
    ObserverMgr::Remove_WithArray("打开入口概率配置面板", this, &LEMgr::OpenEntranceChanceConfigPanel);
    ObserverMgr::Remove_WithArray("关闭入口概率配置面板", this, &LEMgr::CloseEntranceChanceConfigPanel);
    ObserverMgr::Remove_WithArray("打开关卡目标配置面板", this, &LEMgr::OpenLevelGoalConfigPanel);
    ObserverMgr::Remove_WithArray("关闭关卡目标配置面板", this, &LEMgr::CloseLevelGoalConfigPanel);
    ObserverMgr::Remove_WithArray("打开大棋盘关卡目标配置面板", this, &LEMgr::OpenBigChessBoardLevelGoalConfigPanel);
    ObserverMgr::Remove_WithArray("关闭大棋盘关卡目标配置面板", this, &LEMgr::CloseBigChessBoardLevelGoalConfigPanel);
    ObserverMgr::Remove_WithArray("打开数量控制配置面板", this, &LEMgr::OpenCountControlConfigPanel);
    ObserverMgr::Remove_WithArray("关闭数量控制配置面板", this, &LEMgr::CloseCountControlConfigPanel);
    ObserverMgr::Remove_WithArray("打开小熊盒子配置面板", this, &LEMgr::OpenBearBoxConfigPanel);
    ObserverMgr::Remove_WithArray("关闭小熊盒子配置面板", this, &LEMgr::CloseBearBoxConfigPanel);
    ObserverMgr::Remove_WithArray("打开戒指盒配置面板", this, &LEMgr::OpenRingBoxConfigPanel);
    ObserverMgr::Remove_WithArray("关闭戒指盒配置面板", this, &LEMgr::CloseRingBoxConfigPanel);
    ObserverMgr::Remove_WithArray("打开传送带配置面板", this, &LEMgr::OpenConveyorConfigPanel);
    ObserverMgr::Remove_WithArray("关闭传送带配置面板", this, &LEMgr::CloseConveyorConfigPanel);
    ObserverMgr::Remove_WithArray("打开泡泡机配置面板", this, &LEMgr::OpenBubbleMachineConfigPanel);
    ObserverMgr::Remove_WithArray("关闭泡泡机配置面板", this, &LEMgr::CloseBubbleMachineConfigPanel);
    ObserverMgr::Remove_WithArray("打开模块配置面板", this, &LEMgr::OpenModuleConfigPanel);
    ObserverMgr::Remove_WithArray("关闭模块配置面板", this, &LEMgr::CloseModuleConfigPanel);
    ObserverMgr::Remove_WithArray("打开野餐布配置面板", this, &LEMgr::OpenPicnicClothConfigPanel);
    ObserverMgr::Remove_WithArray("关闭野餐布配置面板", this, &LEMgr::ClosePicnicClothConfigPanel);
    ObserverMgr::Remove_WithArray("打开拼图配置面板", this, &LEMgr::OpenPuzzleMapConfigPanel);
    ObserverMgr::Remove_WithArray("关闭拼图配置面板", this, &LEMgr::ClosePuzzleMapConfigPanel);
    ObserverMgr::Remove_WithArray("打开大软糖配置面板", this, &LEMgr::OpenBigGummyConfigPanel);
    ObserverMgr::Remove_WithArray("关闭大软糖配置面板", this, &LEMgr::CloseBigGummyConfigPanel);
    ObserverMgr::Remove_WithArray("打开小火车配置面板", this, &LEMgr::OpenTrainConfigPanel);
    ObserverMgr::Remove_WithArray("关闭小火车配置面板", this, &LEMgr::CloseTrainConfigPanel);
    ObserverMgr::Remove_WithArray("打开惊喜发条盒配置面板", this, &LEMgr::OpenClockworkBoxConfigPanel);
    ObserverMgr::Remove_WithArray("关闭惊喜发条盒配置面板", this, &LEMgr::CloseClockworkBoxConfigPanel);
    ObserverMgr::Remove_WithArray("打开拳击盒子配置面板", this, &LEMgr::OpenPunchBoxConfigPanel);
    ObserverMgr::Remove_WithArray("关闭拳击盒子配置面板", this, &LEMgr::ClosePunchBoxConfigPanel);
    ObserverMgr::Remove_WithArray("配置游泳圈", this, &LEMgr::OpenConfigSwimRingPanel);
    // The base class goes last here and first in OnEnable, so the bindings exist only while the
    // base is enabled.
    Super::OnDisable();
}

}  // namespace vr
