// The landing of hits on the layers of a cell. Each operation does nothing when the layer it addresses is absent.
#pragma once

namespace vr {

struct MapDestroyU {
    // The sky's landing.
    static void DestroySky(int tileIndex);
    // The cover's, the surround's and the append's landing, as a hit that may reach the layers below.
    static void DestroyCover(int tileIndex);
    static void DestroySurround(int tileIndex);
    static void DestroyAppend(int tileIndex);
    // A hit that nothing reserved, on a cell whose element could not be reserved: its cover, else its surround,
    // takes it only while one of its hit points is still free, and takes that point as it lands, so that the hits
    // already on their way to the layer keep theirs. True when the cell has a cover or surround, hit or not.
    static bool HitLayerUnreserved(int tileIndex);
    // The ground's own landing.
    static void DestroyGroundElement(int tileIndex);
    // A punch box's blast on one cell: blinds take a hit, a cloth or map stops it, and with isCarpet the cell
    // gets carpet from the box's cell when its element lets the ground be reached.
    static void BreakGridElements(int startTileIndex, int elementIdx, bool isCarpet);
};

}  // namespace vr
