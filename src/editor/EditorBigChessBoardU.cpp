/*
 * Shows on the editor's grid how a board splits into screens, with border lines between them and a
 * number on the cells of each marked screen. Both drawings clear their old objects, raise a
 * generation counter and ask for templates; a callback whose generation has passed destroys its
 * object instead of listing it. The objects that stay are held in LEMgr's lists, while the
 * counters and the show flag sit in CoreState, where the callbacks read them on arrival.
 */
#include "editor/EditorBigChessBoardU.h"

#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace vr {
namespace {

// A cell's half width in the grid's units: the borders lie on the cells' edges.
constexpr float kHalfCell = 40.0f;
constexpr float kQuarterTurn = 90.0f;
// The number sits a little above the cell's middle, clear of the piece's centre.
constexpr float kNumberRise = 0.3f;

// Whether the numbers show, for marks that arrive after a switch; and the drawings, so that marks an older drawing
// asked for are dropped when they arrive.
struct ScreenMarks {
    bool numbersShown = false;
    int numbers = 0;
    int lines = 0;
};

ScreenMarks& Marks() { return CoreState::Current().Store<ScreenMarks>(); }

// Null both for an index without an entry and for an entry whose cell is gone, so callers need to
// test one pointer only.
LEGridItem* Cell(const LEMgr& editor, int row, int col) {
    const auto* item = editor.mapGridItemDic.Find(TileU::GetIndex(row, col));
    return item ? item->Get() : nullptr;
}

// Asks for one piece of border under the cell's tileUITrans; a missing cell or holder is skipped.
// The callback captures plain values and fetches LEMgr again, so it does not rely on the editor
// reference passed in here.
void DrawLine(LEMgr& editor, LEGridItem* cell, glm::vec3 at, float degrees, int generation) {
    Node* holder = cell ? cell->tileUITrans.Get() : nullptr;
    if (!holder) return;
    AssetUEx::Instantiate(editor, EditorBigChessBoardU::kLineTemplate, holder,
                          InstanceCallback([at, degrees, generation](const std::string&, Node* line) {
                              if (!line) return;
                              LEMgr* live = LEMgr::Instance();
                              if (!live || Marks().lines != generation) {
                                  line->GetWorld().Destroy(*line);
                                  return;
                              }
                              line->SetLocalPosition(at);
                              line->SetLocalRotation(degrees);
                              live->bigChessBoradLineObjList.emplace_back(*line);
                          }));
}

// Takes the mark out of whichever screen's list holds it.
void Forget(LEMgr& editor, Node& mark) {
    for (auto& [start, marks] : editor.chessScreenNumberObjDic)
        std::erase_if(marks, [&](const Ref<Node>& each) { return each.Get() == &mark; });
}

}  // namespace

// The size being edited decides here, not the one in levelConfig. Exactly 11 by 9 is still one
// screen; 12 by 9 or 11 by 10 is a big board.
bool EditorBigChessBoardU::IsBigChessBoard() {
    const LEMgr* editor = LEMgr::Instance();
    return editor && (editor->editMapRow > QMC::kRowMax || editor->editMapCol > QMC::kColMax);
}

void EditorBigChessBoardU::InitBigChessBoradLine() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    for (const Ref<Node>& line : editor->bigChessBoradLineObjList)
        if (Node* node = line.Get()) node->GetWorld().Destroy(*node);
    editor->bigChessBoradLineObjList.clear();
    // Raised before the levelConfig test, so lines still on their way are dropped even when
    // nothing new is drawn.
    const int generation = ++Marks().lines;
    if (!editor->levelConfig) return;
    const int rows = editor->levelConfig->mapRow, cols = editor->levelConfig->mapCol;
    // Starts one screen down and stops short of the board's own edge: 22 rows give one border,
    // under row 10 counted from 0, and 25 rows give two, under rows 10 and 21.
    for (int r = QMC::kRowMax; r < rows; r += QMC::kRowMax)
        for (int c = 0; c < cols; ++c)
            DrawLine(*editor, Cell(*editor, r - 1, c), {0.0f, -kHalfCell, 0.0f}, 0.0f, generation);
    // The same across, with the line turned upright: 18 columns give one border, at the right edge
    // of column 8.
    for (int c = QMC::kColMax; c < cols; c += QMC::kColMax)
        for (int r = 0; r < rows; ++r)
            DrawLine(*editor, Cell(*editor, r, c - 1), {kHalfCell, 0.0f, 0.0f}, kQuarterTurn, generation);
}

void EditorBigChessBoardU::UpdateChessScreenNumber() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Destroyed at once because the drawing below takes a holder's first child for an older
    // number; a mark only waiting for its destruction could still be found there.
    for (auto& [start, marks] : editor->chessScreenNumberObjDic)
        for (const Ref<Node>& mark : marks)
            if (Node* node = mark.Get()) node->GetWorld().DestroyImmediate(*node);
    editor->chessScreenNumberObjDic.Clear();
    const int generation = ++Marks().numbers;
    if (!editor->levelConfig) return;
    const auto& screens = editor->levelConfig->mapScreenElementIndexList;
    for (size_t k = 0; k < screens.size(); ++k) {
        // The start is the index of the screen's top left cell. The number is its place in the
        // list counted from 1, so reordering the list renumbers the screens.
        const int start = screens[k], number = static_cast<int>(k) + 1;
        editor->chessScreenNumberObjDic.Set(start, {});
        const int top = TileU::GetRow(start), left = TileU::GetCol(start);
        for (int r = top; r < top + QMC::kRowMax; ++r)
            for (int c = left; c < left + QMC::kColMax; ++c) {
                LEGridItem* cell = Cell(*editor, r, c);
                Node* holder = cell ? cell->tileSpriteTrans.Get() : nullptr;
                if (!holder) continue;
                // Screens may overlap: a cell shows the number of the last screen drawn over it.
                if (!holder->Children().empty()) {
                    Node& old = *holder->Children().front();
                    // The reference leaves its list before the node is destroyed, since Forget
                    // finds it by the node's address.
                    Forget(*editor, old);
                    old.GetWorld().DestroyImmediate(old);
                }
                AssetUEx::Instantiate(
                    *editor, kNumberTemplate, holder,
                    InstanceCallback([start, number, generation](const std::string&, Node* mark) {
                        if (!mark) return;
                        LEMgr* live = LEMgr::Instance();
                        if (!live || Marks().numbers != generation) {
                            mark->GetWorld().Destroy(*mark);
                            return;
                        }
                        if (Node* text = mark->Find("Label"))
                            if (auto* label = text->Get<Label>()) label->SetText(std::to_string(number));
                        mark->SetLocalPosition(mark->LocalPosition() + glm::vec3(0.0f, kNumberRise, 0.0f));
                        // The flag is read on arrival, not when the mark is asked for, so a switch
                        // made in between still counts.
                        mark->SetActive(Marks().numbersShown);
                        live->chessScreenNumberObjDic[start].emplace_back(*mark);
                    }));
            }
    }
}

// The flag is stored before the editor is looked up, so marks still to arrive take the new state;
// the loop covers those already listed.
void EditorBigChessBoardU::SetChessScreenNumberEnable(bool enable) {
    Marks().numbersShown = enable;
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    for (const auto& [start, marks] : editor->chessScreenNumberObjDic)
        for (const Ref<Node>& mark : marks)
            if (Node* node = mark.Get()) node->SetActive(enable);
}

}  // namespace vr
