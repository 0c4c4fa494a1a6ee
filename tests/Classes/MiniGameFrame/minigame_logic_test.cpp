// The frame's shared rules: random draws, coins, keys, tables, the prize record and the table
// of game scenes.
#include <climits>
#include <set>

#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using MiniGameLogicTest = MiniGameTest;

namespace {

// The shared globals as the process starts: copied during static initialisation, before any test
// or fixture runs (the globals themselves are constant-initialised, so they are set by then).
struct LaunchGlobals {
    int gameId = globle_GameId;
    bool practice = isMiniGamePractice;
    // The leading :: is needed because the member has the global's name; without it the
    // initialiser would read the member itself before it has a value.
    int targetScore = ::targetScore;
    int coins = getCoin;
    int unlockState = miniGameUnlockState;
};
const LaunchGlobals atLaunch;

}  // namespace

TEST_F(MiniGameLogicTest, RandomIntStaysInsideItsBoundsAndReachesBothEnds) {
    struct Case {
        int a, b, low, high;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {5, 5, 5, 5},
        {-3, 2, 0, 2},  // a negative lower bound draws from 0
        {10, 12, 10, 12},
    };
    for (const Case& c : cases) {
        // Collecting the distinct values shows that both ends and what lies between them are
        // reached. The widest row has three values, so 400 draws make it practically impossible to
        // miss one by chance.
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = createRandomInt(c.a, c.b);
            ASSERT_GE(v, c.low) << c.a << ".." << c.b;
            ASSERT_LE(v, c.high) << c.a << ".." << c.b;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << c.a << ".." << c.b;
    }
}

TEST_F(MiniGameLogicTest, RandomIntTakesOneDrawEvenForNarrowRangesFarFromZero) {
    // The old retry loop spun here for millions of draws; one queued value must be enough.
    engine::Random::queue({5});
    // The range holds two values, and the queued 5 leaves a remainder of 1 when divided by 2,
    // hence the lower bound plus 1. An empty queue afterwards shows that the draw was really used.
    EXPECT_EQ(createRandomInt(2000000000, 2000000001), 2000000000 + 1);
    EXPECT_EQ(engine::Random::queued(), 0u);
}

TEST_F(MiniGameLogicTest, RandomIntToleratesTheWidestRange) {
    for (int i = 0; i < 100; ++i) {
        // From 0 to INT_MAX there are 2147483648 values, one more than an int can hold, so a range
        // size computed in int would overflow here.
        const int v = createRandomInt(0, INT_MAX);
        ASSERT_GE(v, 0);
    }
    EXPECT_EQ(createRandomInt(INT_MAX, INT_MAX), INT_MAX);
}

TEST_F(MiniGameLogicTest, RandomIntWithEmptyRangeLogsAndAnswersTheLowerBound) {
    struct Case {
        int a, b, answer;
    };
    // The lower bound is raised to 0 before the range is judged: -5..-1 becomes 0..-1, which is
    // empty and answers 0 rather than -5. A bound that is not negative is answered unchanged, as
    // with 7..3.
    const Case cases[] = {{0, -1, 0}, {-5, -1, 0}, {7, 3, 7}, {INT_MIN, INT_MIN, 0}};
    for (const Case& c : cases) {
        // The log is emptied for each case, since otherwise the line from the first case would
        // satisfy the check for the later ones.
        engine::Log::clear();
        EXPECT_EQ(createRandomInt(c.a, c.b), c.answer) << c.a << ".." << c.b;
        EXPECT_TRUE(engine::Log::contains("createRandomInt: empty range")) << c.a << ".." << c.b;
    }
}

TEST_F(MiniGameLogicTest, DynamicValueDoublesALength) {
    EXPECT_FLOAT_EQ(dynamicValue(73.5f), 147.0f);
    EXPECT_FLOAT_EQ(dynamicValue(-2.0f), -4.0f);
}

TEST_F(MiniGameLogicTest, CoinsOfAPlay) {
    struct Case {
        MiniGameId id;
        int score, coins;
    };
    // A play pays at most 50 coins, in proportion to the full-coin score: 30 of 120 gives 12.5,
    // cut to 12. The card game's rows fit a line that starts at 40 instead of 0 and is full at 56,
    // so 48 is halfway and pays 25, while 39 pays nothing rather than a negative amount.
    const Case cases[] = {
        {kMiniGameJumpLadder, 30, 12},   // 12.5 truncated
        {kMiniGameJumpLadder, 120, 50},  // equal to the full-coin score
        {kMiniGameJumpLadder, 500, 50}, {kMiniGameJumpLadder, 0, 0},
        {kMiniGameWhackBoo, -40, 0},  // a negative score truncates toward zero
        {kMiniGameBirdFly, 1100, 25},   {kMiniGameCardMemory, 48, 25},
        {kMiniGameCardMemory, 39, 0},   {kMiniGameCardMemory, 40, 0},
        {kMiniGameCardMemory, 56, 50},  {kMiniGameCardMemory, 57, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(miniGameCoinsForScore(c.id, c.score), c.coins) << c.id << ":" << c.score;
}

TEST_F(MiniGameLogicTest, CoinsOfAnUnknownGameAreNoneAndLogged) {
    // The two ids lie on either side of the valid ones: -1 is the value for no game chosen, and 10
    // comes just after the last game, 9.
    EXPECT_EQ(miniGameCoinsForScore(-1, 500), 0);
    EXPECT_EQ(miniGameCoinsForScore(10, 500), 0);
    EXPECT_TRUE(engine::Log::contains("no coin rule for game 10"));
}

TEST_F(MiniGameLogicTest, ChallengeSuccessIncludesTheTargetItself) {
    EXPECT_TRUE(isChallengeSuccess(30, 30));
    EXPECT_FALSE(isChallengeSuccess(29, 30));
    EXPECT_TRUE(isChallengeSuccess(31, 30));
}

TEST_F(MiniGameLogicTest, GateKeyPutsTheGateFirstAndTheMotherSecond) {
    EXPECT_EQ(miniGameGateKey(2, 1), "LEVEL_2_MINI_1");
    EXPECT_EQ(miniGameGateKey(4, 3), "LEVEL_4_MINI_3");
}

TEST_F(MiniGameLogicTest, ChallengeTargetsByMotherAndGateGame) {
    // The mother comes first here and the gate game second, the reverse of the order
    // miniGameGateKey takes.
    EXPECT_EQ(miniGameChallengeTarget(1, 1), 30);
    EXPECT_EQ(miniGameChallengeTarget(1, 4), 70);
    EXPECT_EQ(miniGameChallengeTarget(2, 2), 1500);
    EXPECT_EQ(miniGameChallengeTarget(3, 3), 30000);
    EXPECT_EQ(miniGameChallengeTarget(3, 4), 100);
    // Each pair breaks one bound by one: the mother runs from 1 to 3 and the gate game from 1 to
    // 4. Outside them the answer is 0, not a read beyond the table.
    for (auto bad : {std::pair<int, int>{0, 1}, {4, 1}, {1, 0}, {1, 5}}) {
        EXPECT_EQ(miniGameChallengeTarget(bad.first, bad.second), 0);
    }
}

TEST_F(MiniGameLogicTest, LevelTableHasNoEntryForTheLastGameNorForAnUnsetId) {
    // Ids count from 1 and the array from 0, hence id - 1 below. The levels are not consecutive:
    // game 1 needs level 1 but game 2 needs level 3.
    const int expected[] = {1, 3, 5, 6, 7, 8, 9, 10};
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(miniGameLevelNeeded(id), expected[id - 1]);
    EXPECT_EQ(miniGameLevelNeeded(9), kMiniGameNoLevel);
    EXPECT_EQ(miniGameLevelNeeded(-1), kMiniGameNoLevel);
    EXPECT_EQ(miniGameLevelNeeded(0), kMiniGameNoLevel);
}

TEST_F(MiniGameLogicTest, GlobalsStartAsAPracticeWithNoGameChosen) {
    // Read before main, ahead of every fixture: what a fresh process starts from.
    EXPECT_EQ(atLaunch.gameId, -1);
    EXPECT_TRUE(atLaunch.practice);
    EXPECT_EQ(atLaunch.targetScore, 0);
    EXPECT_EQ(atLaunch.coins, 0);
    EXPECT_EQ(atLaunch.unlockState, kMiniGameUnlockNone);
}

TEST_F(MiniGameLogicTest, TargetAndFullCoinTablesReachTheLastGame) {
    // These tables are indexed from 0, so the ninth game is found at index 8.
    EXPECT_EQ(target[0], 40);
    EXPECT_EQ(target[8], 40);
    EXPECT_FLOAT_EQ(MinigameFullCoinScores[8], 8000.0f);
}

TEST_F(MiniGameLogicTest, ServiceHoldsOneReferenceToThePrizeRecord) {
    MiniGameSharedService* service = MiniGameSharedService::getGameInstance();
    EXPECT_EQ(service, MiniGameSharedService::getGameInstance());
    EXPECT_EQ(service->getMaxCoins(), 50);
    EXPECT_EQ(service->getPropInfoNode(), nullptr);

    MiniGamePropInfo* info = MiniGamePropInfo::create();
    info->setKeyName("prize");
    EXPECT_EQ(info->getBoxNum(), 1);
    info->retain();  // the test's own reference, to watch the count
    // The count goes from 1 at creation to 2 with the test's retain and 3 with the service's.
    // Draining the pool in step() takes one away, which leaves the 2 expected below.
    service->setPropInfoNode(info);
    step();  // drains the pool: the service's reference keeps it
    EXPECT_EQ(info->getReferenceCount(), 2u);
    service->setPropInfoNode(info);  // the same record again keeps one reference
    EXPECT_EQ(info->getReferenceCount(), 2u);
    // Passing null makes the service give up its reference, so the test's own is the last one and
    // the release at the end frees the record.
    service->setPropInfoNode(nullptr);
    EXPECT_EQ(info->getReferenceCount(), 1u);
    EXPECT_EQ(service->getPropInfoNode(), nullptr);
    info->release();
}

TEST_F(MiniGameLogicTest, AnUnregisteredGameLeadsNowhere) {
    engine::Scene* first = runScene();
    EXPECT_FALSE(MiniGameSceneFactory::hasGame(kMiniGameFishing));
    EXPECT_EQ(MiniGameSceneFactory::createScene(kMiniGameFishing), nullptr);
    EXPECT_FALSE(MiniGameSceneFactory::replaceWithGame(kMiniGameFishing));
    EXPECT_TRUE(engine::Log::contains("game 5 is not playable yet"));
    // A scene change takes effect on the next frame, so without this step the check that the first
    // scene still runs would prove nothing.
    step();
    EXPECT_EQ(director()->getRunningScene(), first);
    // Registration refuses id 0 even though the factory itself would work, because game ids start
    // at 1.
    EXPECT_FALSE(MiniGameSceneFactory::registerGame(0, [] { return engine::Scene::create(); }));
    EXPECT_FALSE(MiniGameSceneFactory::replaceWithGame(-1));
}

TEST_F(MiniGameLogicTest, ARegisteredGameReplacesTheRunningScene) {
    runScene();
    engine::Scene* built = nullptr;
    // The factory notes the scene it hands over, which lets the test check that this very object
    // ends up running and not just some new scene.
    MiniGameSceneFactory::registerGame(kMiniGameSorting, [&built] { return built = engine::Scene::create(); });
    EXPECT_TRUE(MiniGameSceneFactory::replaceWithGame(kMiniGameSorting));
    step();
    EXPECT_EQ(director()->getRunningScene(), built);
    // A stack of 1 shows that the old scene was replaced; a push would have left it underneath and
    // given 2.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(MiniGameLogicTest, AFactoryThatFailsIsLoggedAndChangesNothing) {
    engine::Scene* first = runScene();
    // This game is registered but its factory returns null, a different case from an unregistered
    // id, with its own log line and the same result: false, and the running scene stays.
    MiniGameSceneFactory::registerGame(kMiniGameJump, [] { return static_cast<engine::Scene*>(nullptr); });
    EXPECT_FALSE(MiniGameSceneFactory::replaceWithGame(kMiniGameJump));
    EXPECT_TRUE(engine::Log::contains("game 3 failed to build its scene"));
    step();
    EXPECT_EQ(director()->getRunningScene(), first);
}
