// The level editor's previews of the obstacles that stand on several cells: each kind destroys the previews it
// holds and draws one per record of the edited level.
#pragma once

namespace vr {

// Milk-basket crates.
struct BottleBoxU {
    static void UpdateSprite_Edit();
};

// Cake bombs.
struct CakeBombU {
    static void UpdateSprite_Edit();
};

// Safes.
struct SafeBoxU {
    static void UpdateSprite_Edit();
};

// Big candies, and the cells the packs they throw may not land on.
struct BigCandyU {
    static void UpdateSprite_Edit();
    static void UpdateTargetArea_Edit();
    static void SetTargetAreaEnable_Edit(bool enable);
    // The tile leaves the records of the kind that hold it.
    static void Remove(int tileIndex);
};

// Two-cell gummy packs.
struct MidCandyU {
    static void UpdateSprite_Edit();
};

// Neon lights.
struct NeonLightU {
    static void UpdateSprite_Edit();
};

// Stone columns.
struct StoneColumnU {
    static void UpdateSprite_Edit();
};

// Tape measures.
struct TapeMeasure2U {
    static void UpdateSprite_Edit();
};

// Ice crushers.
struct IceCrusherU {
    static void UpdateSprite_Edit();
};

// Shooting booths.
struct ShootingTargetBoxU {
    static void UpdateSprite_Edit();
};

// Candy-cane columns (the palette's tape measure).
struct ColumnU {
    static void UpdateSprite_Edit();
};

// Balloon boxes (oil boxes).
struct BalloonBoxU {
    static void UpdateSprite_Edit();
};

// Gopher boxes.
struct GopherBoxU {
    static void UpdateSprite_Edit();
};

// Snowmen (cat boxes).
struct CatBoxU {
    static void UpdateSprite_Edit();
};

// Exploding umbrellas.
struct ExplodeUmbrellaU {
    static void UpdateSprite_Edit();
};

// Punch boxes.
struct PunchBoxU {
    static void UpdateSprite_Edit();
};

// Incubators, and the cells their penguins land on.
struct IncubatorU {
    static void UpdateSprite_Edit();
    static void UpdateTargetArea_Edit();
    static void SetTargetAreaEnable_Edit(bool enable);
    // The tile leaves the records of the kind that hold it.
    static void Remove(int tileIndex);
};

// Trains along their rails.
struct TrainU {
    static void UpdateSprite_Edit();
};

}  // namespace vr
