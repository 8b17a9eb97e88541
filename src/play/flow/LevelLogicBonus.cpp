// The bonus phase of a won level: each move left becomes a rocket, bomb or plane on a plain piece, one after
// another, then every special on the board fires, 0.3 s apart, until the board has settled. The rewards follow:
// the board and the screen are hidden and the level's coins and stars granted, once, whichever road leads there.
#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "core/TimeU.h"
#include "elements/main/Bird.h"
#include "elements/main/FlexSprite.h"
#include "elements/main/Lamp.h"
#include "elements/main/PhoneCall.h"
#include "elements/main/SpecialBox.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "meta/daily/StageRewardLogic.h"
#include "play/flow/BombWavesControll.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelScene.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/pools/EffectPool.h"
#include "play/specials/SpecialSprite.h"
#include "services/EventLogData.h"
#include "services/EventMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"
#include "ui/tween/TweenEx.h"

#include <memory>
#include <string>
#include <vector>

namespace vr {
namespace {

// Twelve moves or more convert quickly; fewer take their time.
constexpr int kManyMoves = 11;
constexpr float kQuickConversion = 0.1f;
constexpr float kSlowConversion = 0.15f;
constexpr float kConversionFlight = 0.5f;
constexpr float kSpecialGrow = 0.3f;
constexpr float kEffectLinger = 0.15f;
constexpr float kAfterConversions = 0.5f;
constexpr float kBetweenFirings = 0.3f;
constexpr float kBetweenScans = 0.1f;
// A board that keeps cascading is given up on this long after its last firing.
constexpr float kGiveUpAfter = 10.0f;
constexpr float kRewardDelay = 0.2f;
constexpr float kInterstitialDelay = 0.3f;
constexpr int32_t kInterstitialPoints = 100;
// While the board is hidden the camera draws only the flying goal items' layer and the room behind the board.
constexpr int kFlyingLayer = 13;
// Red jewels count five in the weekly collection.
constexpr int kRedCollectValue = 5;
// The newcomer events of the first levels.
constexpr int32_t kLastNewbieLevel = 2;

bool IsPlainPiece(const ElementSprite* element) {
    return element && element->Kind().IsA(FlexSprite::StaticKind()) &&
           !element->Kind().IsA(SpecialSprite::StaticKind());
}

bool IsSpecial(const ElementSprite* element) { return element && element->Kind().IsA(SpecialSprite::StaticKind()); }

// A bonus light on its way to a piece: the special it makes, and how it knows the piece is still the one aimed at.
struct BonusLight {
    Ref<ElementSprite> piece;
    int tileIndex = 0;
    int recycled = 0;  // the piece's returns to its pool when the light set off
    SpecialElementType type = SpecialElementType::None;
    int collectValue = 0;
    std::shared_ptr<int> conversions;
};

// The light arrives: the piece becomes the special. A piece still falling into its cell (the board may be cascading
// as the bonus starts) is converted once it has come to rest there, as taking it while it moves would pull it from
// under its fall.
void LandBonusLight(LevelLogic& logic, const BonusLight& light) {
    ElementSprite* target = light.piece.Get();
    // The piece left its cell while the light flew: the cell keeps what it has now.
    if (!target || target->returnToPoolTimes != light.recycled ||
        TileMgr::GetElementSprite(light.tileIndex) != target) {
        --*light.conversions;
        return;
    }
    if (target->IsMoving()) {
        logic.After(QMC::kFrameTime, [&logic, light] { LandBonusLight(logic, light); });
        return;
    }
    ElementSprite* special = logic.CreateSpecialElementSprite(light.type, light.tileIndex, false, true, true, true);
    target->MarkDestryAndReturnPool();
    if (!special) {
        --*light.conversions;
        return;
    }
    Node& node = special->GetNode();
    node.SetLocalScale(glm::vec3(0.0f));
    TweenEx::ScaleToU(&node, 1.0f, kSpecialGrow).SetEase(Ease::OutBack);
    logic.After(kSpecialGrow, [conversions = light.conversions] { --*conversions; });
    if (light.collectValue > 0)
        if (LevelSceneUI* screen = LevelSceneUI::Instance())
            screen->ShowCollectItemAni(light.tileIndex, light.collectValue);
}

// The kind the seeded draw gives: half bombs, a quarter each of column and row rockets.
SpecialElementType DrawSpecialType(FixSeedRandom& random) {
    const int64_t r = random.RandomLong(0, 100);
    if (r <= 49) return SpecialElementType::SpecialBomb;
    if (r <= 74) return SpecialElementType::SpecialCol;
    return SpecialElementType::SpecialRow;
}

}  // namespace

void LevelLogic::StartBonusTime() {
    if (levelConfig) {
        LevelLogicU::PreGetLevelNormalReward(*levelConfig);
        LevelLogicU::OweLevelReward(*levelConfig);
    }
    StopRoutine(bonusTimeCoroutine);
    bonusTimeCoroutine = StartRoutine(AwardSpecialCandiesAsync());
}

void LevelLogic::StopBonusTimeCoroutine(const EventArgs&) { StopRoutine(bonusTimeCoroutine); }

Routine LevelLogic::AwardSpecialCandiesAsync() {
    isNormalAwardTimeStart = true;
    // The congratulation tells the level when it has played; with no level screen there is none to wait for.
    if (LevelSceneUI* screen = LevelSceneUI::Instance())
        screen->ShowLevelDoneCongratulateAlert();
    else
        LevelDoneCongratulateEnd = true;

    const int limit = LevelSceneMgr::getRemainStep_IncludeExtra();
    const bool collectsHere = StageRewardLogic::CheckLevelAvailable();
    const bool collectsRed = collectsHere && StageRewardLogic::IsCollecting_Red();
    const bool collectsPlanes = collectsHere && !collectsRed && StageRewardLogic::IsCollecting_Plane();
    if (collectsRed) GameMgr::clearRedJewelCountInOneLevel() += kRedCollectValue * limit;
    if (collectsPlanes) GameMgr::generatePlaneCountInOneLevel() += limit;

    auto congratulated = Until([this] { return LevelDoneCongratulateEnd; });
    co_await congratulated;
    ObserverMgr::Notify("GameOver");
    co_await Seconds(kAfterConversions);

    const bool rewardPieces = !levelConfig || levelConfig->levelDifficultyType != LevelDifficultyType::Coin;
    if (limit >= 1) {
        LevelSceneUI* screen = LevelSceneUI::Instance();
        if (!screen || !screen->stepText.Get()) {
            if (!IsDestroyed()) Log::Error("步数转化时界面出错 {}", screen ? "no step counter" : "no level screen");
            isNormalAwardTimeEnd = true;
            co_return;
        }
        const glm::vec3 start = screen->GetStepCounterWorldPosition();

        std::vector<Ref<ElementSprite>> candidates;
        int redCount = 0;
        for (int small = 0; small < QMC::kTileCount; ++small) {
            ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(small));
            if (!IsPlainPiece(element)) continue;
            const bool red = static_cast<FlexSprite*>(element)->flexType == FlexElementType::Jewel_Red;
            if (collectsRed && red) {
                candidates.insert(candidates.begin() + redCount, Ref<ElementSprite>(element));
                ++redCount;
            } else {
                candidates.emplace_back(element);
            }
        }
        const float delay = limit < kManyMoves ? kSlowConversion : kQuickConversion;
        FixSeedRandom random(RandomU::Coin_Random_Key());
        auto conversions = std::make_shared<int>(0);
        for (int i = 0; i < limit; ++i) {
            if (candidates.empty()) {
                co_await Seconds(kAfterConversions);
                break;
            }
            AudioMgr::PlaySound("LevelScene/SFX_MoveTransform", 1);
            int pick = 0;
            if (redCount > 0 && static_cast<int>(candidates.size()) >= redCount) {
                pick = RandomU::RandomInt(0, redCount - 1);
                --redCount;
            } else {
                pick = RandomU::RandomInt(0, static_cast<int>(candidates.size()) - 1);
            }
            Ref<ElementSprite> piece = candidates[static_cast<size_t>(pick)];
            candidates.erase(candidates.begin() + pick);
            const SpecialElementType type = collectsPlanes ? SpecialElementType::SpecialPlane : DrawSpecialType(random);
            ConvertToSpecial(piece, type, start, collectsRed ? kRedCollectValue : collectsPlanes ? 1 : 0, conversions);
            if (LevelSceneUI* live = LevelSceneUI::Instance()) live->UpdateStep_Change(limit - i - 1);
            co_await Seconds(i + 1 < limit ? delay : kAfterConversions);
        }
        // The last light lands as the wait ends: every special made must be on the board, grown and marked before
        // the first one fires, or the newest would go off unseen and bring no coin.
        // A light that never lands (its effect taken away) holds the phase no longer than a flight and a growth.
        const float latest = TimeU::GameSeconds() + kConversionFlight + kSpecialGrow;
        auto landed = Until([conversions, latest] { return *conversions <= 0 || TimeU::GameSeconds() > latest; });
        co_await landed;
    }

    // Every special now on the board is a bonus piece: each brings a coin as it fires.
    for (int small = 0; small < QMC::kTileCount; ++small)
        if (ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(small)); IsSpecial(element))
            element->isFinishRewardElement = rewardPieces;
    auto fired = std::make_shared<bool>(false);
    co_await FireBoardSpecials(false, rewardPieces, fired);
    float lastFiring = TimeU::GameSeconds();
    if (!IsRepairingMap()) {
        isNormalAwardTimeEnd = true;
        co_return;
    }
    for (;;) {
        *fired = false;
        co_await FireBoardSpecials(true, rewardPieces, fired);
        if (*fired) lastFiring = TimeU::GameSeconds();
        co_await Seconds(kBetweenScans);
        if (TimeU::GameSeconds() - lastFiring > kGiveUpAfter || !IsRepairingMap()) break;
    }
    isNormalAwardTimeEnd = true;
}

void LevelLogic::ConvertToSpecial(Ref<ElementSprite> pieceRef, SpecialElementType type, glm::vec3 from,
                                  int collectValue, const std::shared_ptr<int>& conversions) {
    ElementSprite* piece = pieceRef.Get();
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->mapRewardFlyToGridEffect.Get() : nullptr;
    Node* effect = pool ? pool->ApplyObject(true) : nullptr;
    if (!piece) return;
    ++*conversions;
    const BonusLight light{pieceRef, piece->tileIndex, piece->returnToPoolTimes, type, collectValue, conversions};
    auto land = [this, light] { LandBonusLight(*this, light); };
    if (!effect) {
        After(kConversionFlight, land);
        return;
    }
    effect->SetWorldPosition(from);
    glm::vec3 to = piece->GetNode().WorldPosition();
    to.z = from.z;
    Ref<Node> effectRef(effect);
    Ref<ObjectPool> poolRef(pool);
    TweenEx::MoveToU(effect, to, kConversionFlight)
        .SetEase(Ease::InOutQuad)
        .OnComplete(*this, [this, land, effectRef, poolRef] {
            land();
            After(kEffectLinger, [effectRef, poolRef] {
                Node* node = effectRef.Get();
                ObjectPool* owner = poolRef.Get();
                if (node && owner && node->ActiveSelf()) owner->ReturnObject(*node);
            });
        });
}

Routine LevelLogic::FireBoardSpecials(bool settleScan, bool rewardPieces, std::shared_ptr<bool> fired) {
    for (int small = 0; small < QMC::kTileCount; ++small) {
        const int tileIndex = TileU::GetIndex(small);
        ElementSprite* special = TileMgr::GetElementSprite(tileIndex);
        if (!IsSpecial(special) || !special->PreSubHp(tileIndex, false)) continue;
        if (settleScan) {
            special->isFinishRewardElement = rewardPieces;
            LevelSceneMgr::AddMoreExtraCoin(LevelLogicU::GetSpecialSpriteToCoinCount(special));
        }
        ExplodeElementSprite_Core(tileIndex, special, false, 0, true, false, false);
        *fired = true;
        co_await Seconds(kBetweenFirings);
    }
}

void LevelLogic::FinalAwardSpecialCandies() {
    isFinalAwardTimeEnd = true;
    After(kRewardDelay, [this] { FinalAwardSpecialCandiesAsync(); });
}

void LevelLogic::FinalAwardSpecialCandiesAsync() {
    if (!IsDestroyed() && !isLevelPass) CheckLevelReward();
}

void LevelLogic::CheckLevelReward() {
    if (hadCheckLevelReward_) return;
    hadCheckLevelReward_ = true;
    HideUIandChess();
    ObserverMgr::Notify("LevelDone_HideTapToCointiue");
    ADMgr::AddInter_Exp(kInterstitialPoints);
    if (!ADMgr::IsNeedShowInter_ByExp()) {
        GetLevelReward();
        return;
    }
    AudioMgr::StopAllSound();
    // The rewards do not wait for the ad to close.
    After(kInterstitialDelay, [this] {
        ADMgr::ShowInter_CheckRemove("Level_Success");
        GetLevelReward();
    });
}

void LevelLogic::HideUIandChess() {
    if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->HideUI();
    HideChess();
}

void LevelLogic::HideChess() {
    if (CameraView* camera = boardCamera.Get())
        camera->cullingMask = (int64_t{1} << kFlyingLayer) | (int64_t{1} << LevelScene::kBackdropLayer);
    BombWavesControll::SetWaveState(true);
    isChessHided = true;
    AudioMgr::StopAllSound();
}

void LevelLogic::GetLevelReward() {
    const LevelDifficultyType difficulty = levelConfig ? levelConfig->levelDifficultyType : LevelDifficultyType::Normal;
    LevelLogicU::GetCoinLevelReward(difficulty);
    LevelLogicU::EndGetMoreReward(difficulty);
    LevelLogicU::GetLevelReward(false);
    ObserverMgr::Notify_WithArray("LevelFinalRewardCoin", GameMgr::lastLevelHadGetCoinCount());
    const int32_t levelId = levelConfig ? levelConfig->levelId : 0;
    EventLogData& log = EventLogData::Instance();
    if (levelId <= kLastNewbieLevel && levelId > log.lastNewbieSuccessLevelId) {
        log.lastNewbieSuccessLevelId = levelId;
        log.SaveData();
        EventMgr::FibEvent("NewbieRecord6", "total", "SuccessLevel" + std::to_string(levelId));
    }
}

bool LevelLogic::IsHaveElement_WaitRoundFinishToChangeState() const {
    for (int small = 0; small < QMC::kTileCount; ++small) {
        const int tileIndex = TileU::GetIndex(small);
        if (TileMgr::IsSCS(tileIndex)) continue;
        const ElementSprite* element = TileMgr::GetElementSprite(tileIndex);
        if (!element) continue;
        const ComponentKind& kind = element->Kind();
        if (kind.IsA(PhoneCall::StaticKind()) || kind.IsA(SpecialBox::StaticKind()) || kind.IsA(Lamp::StaticKind()) ||
            kind.IsA(Ghost::StaticKind()))
            return true;
    }
    return false;
}

}  // namespace vr
