// The automated level tester of developer builds: it plays levels by itself to find those that hang or cannot be
// finished. It swipes at random intervals (moves that match, or random ones), keeps the level from running out of
// moves, and when a level has ended starts the next by its mode. It lives on a node of its own across scenes, from
// its first use until Dispose; the level screen's pause button reaches it while it exists.
#pragma once
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace vr {

// What follows a finished level.
VR_ENUM(LevelTestMode, int32_t, None = 0, Normal = 1, Loop = 2, Random = 3, Single = 4)

class LevelTestMgr : public Component {
    VR_COMPONENT(LevelTestMgr, Component)
public:
    // Levels past this end every test.
    static constexpr int32_t kLastLevel = 1000;
    // A test moves on to a level this high when no introduction comes after the last one.
    static constexpr int32_t kNoLevel = 2'147'483'647;

    // The tester acts only while this is on.
    bool isFuncOpen = false;
    LevelTestMode mode = LevelTestMode::Normal;
    int32_t startLevelId = 1;
    int32_t currentLevelId = -1;
    int32_t endLevelId = 1000;
    // Step only through the levels that introduce a new element.
    bool onlyTestNewElementLevel = false;
    // Plays of each level.
    int32_t eachLevelPlayCount = 1;
    // The game's time scale.
    int32_t speed = 1;
    float minInputDuration = 0.1f;
    float maxInputDuration = 1.0f;
    // Swipes that do something rather than random ones.
    bool usefulMatch = true;
    // Plays of the current level so far, the one under way included.
    int32_t currentPlayCount = 1;
    float optCoolTime = 0;
    float optCD = 0;
    float alreadyIdleTime = 0;
    int32_t currentUsedStep = 0;
    float inputableT = 0;
    bool hadWaitFor1Second = false;
    int32_t usedStepWhenStart = 0;
    // How long the over level has waited for its result with its board standing still.
    float tempOverTime = 0;
    bool tempLevelChanged = false;
    // The moves given to the play under way.
    int32_t stepsAdded = 0;
    // The board's revision when the over level's wait last saw it change.
    uint64_t overBoardRevision = 0;

    // Whether the tester has been made; asking never makes it.
    static bool IsInstanced();
    // The tester, made on first use and kept across scenes.
    static LevelTestMgr* Instance();
    // Puts the game's speed back to 1 and ends the tester.
    static void Dispose();
    // At a win, before its bonus turns the moves left into specials and coins: the moves the tester gave the play
    // are taken back, so that a won level pays for its own moves only.
    static void TakeBackSteps();

    void SetInputDuration(float minInputDuration, float maxInputDuration);
    void GenNextDuration();
    // A negative speed is ignored; 0 stops game time.
    void SetSpeed(int32_t speed);
    void StartTest_WithLevelId(int32_t levelId);
    void SetNextLevel();
    void ResetOnStartNewGame();
    int32_t GetNextLevelId(int32_t fromlv) const;
    // A level of the range drawn at random, both ends included; the first level when the range runs backwards.
    int32_t RandomLevel() const;

protected:
    void Update(float dt) override;

private:
    void EndOfPlay();
    void InputStep(float dt);
    void UsefulSwipe();
    void RandomSwipe();
    void Swipe(glm::vec3 from, glm::vec3 to);
    Routine NextLevelRoutine();
};

}  // namespace vr
