/*
 * Keeps a belt's cells in travel order and builds a doubly linked ring of points over them. Only
 * Init builds the ring, so it no longer mirrors the cells after AddTileEditPoint or Reset.
 */
#include "board/terrain/ConveyorConfig.h"

namespace vr {

void ConveyorConfig::Init(std::vector<int> cells) {
    editPointIndexList = std::move(cells);
    // An empty belt compares 0 with 0 and counts as closed, hence the test for a positive count
    // below. A single cell counts as closed too and yields no point.
    IsFirstEqualLast = GetFirstEditTilePoint() == GetLastEditTilePoint();
    linkedPointIndexList.clear();
    size_t pointCount = editPointIndexList.size();
    if (IsFirstEqualLast && pointCount > 0) --pointCount;
    ConveyorPoint* previous = nullptr;
    for (size_t i = 0; i < pointCount; ++i) {
        auto point = std::make_unique<ConveyorPoint>();
        point->tileIndex = editPointIndexList[i];
        point->FrontPoint = previous;
        if (previous) previous->NextPoint = point.get();
        previous = point.get();
        linkedPointIndexList.push_back(std::move(point));
    }
    // Cells 4, 9, 4 give two points, each the other's front and next; a lone point keeps null
    // links.
    if (linkedPointIndexList.size() >= 2) {
        linkedPointIndexList.front()->FrontPoint = linkedPointIndexList.back().get();
        linkedPointIndexList.back()->NextPoint = linkedPointIndexList.front().get();
    }
}

int ConveyorConfig::GetFirstEditTilePoint() const {
    return editPointIndexList.empty() ? 0 : editPointIndexList.front();
}

int ConveyorConfig::GetLastEditTilePoint() const { return editPointIndexList.empty() ? 0 : editPointIndexList.back(); }

void ConveyorConfig::AddTileEditPoint(int tileIndex) { editPointIndexList.push_back(tileIndex); }

void ConveyorConfig::Reset() {
    editPointIndexList.clear();
    IsFirstEqualLast = false;
    Step = kDefaultStep;
}

}  // namespace vr
