// The level editor's manager: one per editor scene. It opens the chosen level on the editor grid, holds the level
// being edited, its board size, the tool choice (LESelection), the grid's cells and the previews the authoring tools
// draw, routes the configuration dialogs, and saves and test-plays the level.
#pragma once
#include "board/terrain/ConveyorConfig.h"
#include "board/terrain/TileDirectionConfig.h"
#include "core/EventBus.h"
#include "core/MonoSingleton.h"
#include "editor/EditorPanelLeftDownUI.h"
#include "editor/LESelection.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vr {

class LevelConfig;
struct LevelDocumentRead;
class LEGridItem;
class Obstruct;
class Conveyor;
struct PortalConfig;

class LEMgr : public MonoSingleton<LEMgr>, public LESelection {
    VR_COMPONENT(LEMgr, MonoSingleton<LEMgr>)
public:
    // The parent of the grid's cells, the palette, the node that builds the grid, the cover shown once test play
    // begins and the grid's scroll view.
    Ref<Node> mapGrid;
    Ref<Node> mainPanel;
    Ref<Node> mapAreaGO;
    Ref<Node> mask;
    Ref<Node> mapGridScrollRect;
    // Test play, repair and back to the main screen; the level-wide dialogs' buttons.
    Ref<Button> playBtn;
    Ref<Button> repairBtn;
    Ref<Button> backBtn;
    Ref<Button> levelGoalConfigBtn;
    Ref<Button> entranceChanceBtn;
    Ref<Button> countControlConfigBtn;
    Ref<Button> moduleConfigBtn;
    // The tin-can and snow dialogs' buttons, which the editor hides: those dialogs are reached from no tool.
    Ref<Node> tinCanConfigBtn;
    Ref<Node> snowConfigBtn;
    // The configuration dialogs, shown one at a time over the hidden palette.
    Ref<Node> customEntranceConfigPanel;
    Ref<Node> presetEntranceConfigPanel;
    Ref<Node> entranceChanceConfigPanel;
    Ref<Node> levelGoalConfigPanel;
    Ref<Node> bigChessBoardLevelGoalConfigPanel;
    Ref<Node> countControlConfigPanel;
    Ref<Node> bearBoxConfigPanel;
    Ref<Node> ringBoxConfigPanel;
    Ref<Node> conveyorConfigPanel;
    Ref<Node> bubbleMachineConfigPanel;
    Ref<Node> moduleConfigPanel;
    Ref<Node> picnicClothConfigPanel;
    Ref<Node> puzzleMapConfigPanel;
    Ref<Node> bigGummyConfigPanel;
    Ref<Node> trainConfigPanel;
    Ref<Node> clockworkBoxConfigPanel;
    Ref<Node> punchBoxConfigPanel;
    Ref<Node> snowConfigPanel;
    Ref<Node> tinCanConfigPanel;
    // The colour-box panel, with its hit-point choice (a ThirdAreaBarrierColorBox); none until the editor opens it.
    Ref<Node> thirdAreaColorBoxPanel;
    // The lower-left panel: the level's id, its size and the save, next and previous buttons.
    Ref<EditorPanelLeftDownUI> leftDownUIComp;
    VR_FIELDS(mapGrid, mainPanel, mapAreaGO, mask, mapGridScrollRect, playBtn, repairBtn, backBtn, levelGoalConfigBtn,
              entranceChanceBtn, countControlConfigBtn, moduleConfigBtn, tinCanConfigBtn, snowConfigBtn,
              customEntranceConfigPanel, presetEntranceConfigPanel, entranceChanceConfigPanel, levelGoalConfigPanel,
              bigChessBoardLevelGoalConfigPanel, countControlConfigPanel, bearBoxConfigPanel, ringBoxConfigPanel,
              conveyorConfigPanel, bubbleMachineConfigPanel, moduleConfigPanel, picnicClothConfigPanel,
              puzzleMapConfigPanel, bigGummyConfigPanel, trainConfigPanel, clockworkBoxConfigPanel, punchBoxConfigPanel,
              snowConfigPanel, tinCanConfigPanel, thirdAreaColorBoxPanel, leftDownUIComp)
    VR_HANDLERS(AddTileDirectionDone, AddConveyorDone, AddBowTieLineDone, AddKeyCabinetDone, AllCoveredGlass1,
                AllCoveredGlass2, CheckAllPuzzleMap)

public:
    // The editor scene's manager; none outside it.
    static LEMgr* Instance() { return instance(); }

    std::shared_ptr<LevelConfig> levelConfig;
    // The board size being edited.
    int editMapRow = QMC::kRowMax;
    int editMapCol = QMC::kColMax;
    // The editor grid's cells by tile index.
    OrderedMap<int, Ref<LEGridItem>> mapGridItemDic;
    glm::vec2 scrollContentPos{0.0f};
    bool isPlay = false;
    int entranceShowGroupId = -1;
    // The entrance groups by group key, each with the list of its entrances (shared with its spawn entries).
    OrderedMap<int, std::shared_ptr<std::vector<int>>> entranceGroupIdDic;
    // The level file could not be read: the editor shows a new level and never writes over the file.
    bool isLevelFileUnreadable = false;

    // The previews of magic boxes and walls by cell.
    OrderedMap<int, Ref<Node>> magicBoxObjDic;
    OrderedMap<int, Ref<Obstruct>> obstructDic;
    // The hamsters sitting on the cells the level starts them on.
    std::vector<Ref<Node>> hamsterObjList;
    // The marks of the cells each thrower kind aims at (EditorTargetArea), shown or hidden a kind at a time.
    std::vector<Ref<Node>> bubbleMachineTargetAreaList;
    std::vector<Ref<Node>> topHatTargetAreaList;
    std::vector<Ref<Node>> bedsideTableTargetAreaList;
    std::vector<Ref<Node>> pizzaSpawnTargetAreaList;
    // The marks of the cells incubators send their penguins to, and of the cells big candies keep clear of.
    std::vector<Ref<Node>> incubatorTargetAreaList;
    std::vector<Ref<Node>> bigGummyTargetAreaList;
    // The drawn links between the level's bow ties.
    std::vector<Ref<Node>> bowTieLineObjList;
    // The previews of the sky areas and of the obstacles over several cells, one per record of the edited level.
    std::vector<Ref<Node>> blindsList, picnicClothsList, puzzleMapList;
    // The photos under glass by their top-left cell, and the origami papers.
    OrderedMap<int, Ref<Node>> photoObjDic;
    std::vector<Ref<Node>> origamiList;
    std::vector<Ref<Node>> tapeMeasureList, iceCrusherList, milkBasketList, TntList, safeBoxList, bigGummyList,
        middleCandyList, neonLightList, stoneColumnList, tapeMeasure2List, shootingTargetBoxList, trainList,
        balloonBoxList, gopherBoxList, snowmanList, incubatorList, explodeUmbrellaList, punchBoxList;
    // The cells picked for a puzzle map not yet finished.
    std::vector<int> puzzleTmpIndexList;
    // The key cabinets placed and not yet in a group, which the next completion groups.
    std::vector<int> keyCabinetTmpIndexList;
    // Scratch lists of the checks that a group or a puzzle map is one piece.
    std::vector<int> tmpkeyCabinetCheckedList;
    std::vector<int> tmpPuzzleCheckedList;
    // The bow-tie chain being clicked, in click order, with its points and the lines between them.
    std::vector<int> bowTieTmpIndexList;
    std::vector<Ref<Node>> bowTieTmpPointObjList;

    // The gravity path being drawn, with its key-cell marks and the lines between them, and the arrows of the
    // level's stored paths.
    std::shared_ptr<TileDirectionConfig> tileDirectionConfig = std::make_shared<TileDirectionConfig>();
    std::vector<Ref<Node>> tileDirectionDrawObjList;
    std::vector<Ref<Node>> tileDirectionPathObjList;
    // Each portal pair's red link, and the two ends drawn for it, by the pair's record.
    OrderedMap<std::shared_ptr<PortalConfig>, Ref<Node>> portalLineObjDic;
    OrderedMap<std::shared_ptr<PortalConfig>, std::pair<Ref<Node>, Ref<Node>>> portalEndObjDic;
    // The conveyor being drawn with its marks and lines, and one preview per stored conveyor.
    std::shared_ptr<ConveyorConfig> currentEditConveyorConfig = std::make_shared<ConveyorConfig>();
    std::vector<Ref<Node>> conveyorDrawObjList;
    std::vector<std::shared_ptr<Conveyor>> conveyorList;
    // A big board: the designer's own switches of the screen numbers and of scrolling, each screen's number marks by
    // its first cell, and the borders between the screens.
    bool isNeedShowChessScreenNumber = false;
    bool isNeedMoveBigChessBoard = false;
    OrderedMap<int, std::vector<Ref<Node>>> chessScreenNumberObjDic;
    std::vector<Ref<Node>> bigChessBoradLineObjList;

    // Reads the level's file (the saved one first) and builds the editor for it: a missing level opens as the default
    // one, a file that holds no level as a new level that is never written over it. The scene's start opens the
    // chosen level so.
    void OpenLevel(int levelId);
    // Builds the editor for the level; without one, a new default level.
    void InitLevelEditor(std::shared_ptr<LevelConfig> level);
    // Starts the edited level afresh at the board size being edited.
    void resetLevelConfig();
    // Draws every preview of the edited level again.
    void UpdateEditShow();

    // The tile's type; each does nothing outside the 11 x 9 board.
    void AddEntrance(int tileIndex);
    void AddExit(int tileIndex);
    void AddMagicBox(int tileIndex);
    void RemoveEntance(int tileIndex);
    void RemoveExit(int tileIndex);
    void RemoveMagicBox(int tileIndex);
    bool IsEntrance(int tileIndex) const;
    bool IsMagicBox(int tileIndex) const;

    // Puts right what the tools may have left wrong on the board.
    void RepairMap();
    // Groups the key cabinets placed since the last group, when they touch side by side.
    void AddKeyCabinetDone();
    void FindNearKeyCabinets(int tileIndex);
    // Drops every group that lost a cabinet, and turns cabinets left in no group into random jewels.
    void CheckAllKeyCabinet();
    // Takes out the whole group of the cabinet on the cell; its cabinets become random jewels.
    void OnDeleteKeyCabinet(int tileIndex);
    // Completes the puzzle map whose cells were picked, when they touch side by side.
    void AddPuzzleMapDone();
    void FindNearPuzzles(int tileIndex);
    // Drops every puzzle map one of whose cells lost its puzzle sky.
    void CheckAllPuzzleMap();
    // Takes out the puzzle map over the cell; its cells become random jewels.
    void OnDeletePuzzleMap(int tileIndex);
    // Links the bow-tie chain that was clicked into the level's groups.
    void AddBowTieLineDone();
    // Lays the first or the second glass over every cell with a tile.
    void AllCoveredGlass1();
    void AllCoveredGlass2();
    // Stores the gravity path or the conveyor being drawn, once it has two cells at least.
    void AddTileDirectionDone();
    void AddConveyorDone();

    // Writes the level file of the edited level: a new file renamed over the old one. False, logged and told, when
    // the level cannot be written or its file is one the editor could not read.
    bool SaveLevel();
    // The file the editor reads and writes for a level id.
    static std::string LevelAddress(int levelId);

    // The buttons of the editor scene, bound to their handlers when the scene starts.
    void WireButtons();
    void OnPlayBtn();
    void OnRepairBtn();
    void OnBackBtn();
    void OnLevelGoalConfigBtn();
    void OnEntranceChanceBtn();
    void OnCountControlConfigBtn();
    void OnModuleConfigBtn();

    // Dialog routing: each dialog's open event hides the palette and shows the dialog, its close event the reverse.
#define VR_LE_DIALOG(Name)                  \
    void Open##Name(const EventArgs& args); \
    void Close##Name(const EventArgs& args);
    VR_LE_DIALOG(CustomEntranceConfigPanel)
    VR_LE_DIALOG(PresetEntranceConfigPanel)
    VR_LE_DIALOG(EntranceChanceConfigPanel)
    VR_LE_DIALOG(LevelGoalConfigPanel)
    VR_LE_DIALOG(BigChessBoardLevelGoalConfigPanel)
    VR_LE_DIALOG(CountControlConfigPanel)
    VR_LE_DIALOG(BearBoxConfigPanel)
    VR_LE_DIALOG(RingBoxConfigPanel)
    VR_LE_DIALOG(ConveyorConfigPanel)
    VR_LE_DIALOG(BubbleMachineConfigPanel)
    VR_LE_DIALOG(ModuleConfigPanel)
    VR_LE_DIALOG(PicnicClothConfigPanel)
    VR_LE_DIALOG(PuzzleMapConfigPanel)
    VR_LE_DIALOG(BigGummyConfigPanel)
    VR_LE_DIALOG(TrainConfigPanel)
    VR_LE_DIALOG(ClockworkBoxConfigPanel)
    VR_LE_DIALOG(PunchBoxConfigPanel)
    VR_LE_DIALOG(SnowConfigPanel)
    VR_LE_DIALOG(TinCanConfigPanel)
#undef VR_LE_DIALOG
    // The swim ring has no dialog.
    void OpenConfigSwimRingPanel(const EventArgs& args);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    // What the level's file held when the editor read it; its own file, or the default level standing in.
    void OnLevelRead(int levelId, const LevelDocumentRead& read, bool ownFile);
    void ShowDialog(Ref<Node>& panel, Node* hide);
    void HideDialog(Ref<Node>& panel, Node* show);
    bool CheckBeforePlay();
    void SetTileType(int tileIndex, TileType type, bool onlyFrom = false, TileType from = TileType::Normal);
};

}  // namespace vr
