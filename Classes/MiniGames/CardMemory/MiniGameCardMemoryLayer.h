// The memory game: sixteen cards face down in a 4 by 4 grid, eight pairs of eight of the nine
// themes. The child turns two cards; a pair stays face up, a mismatch turns both back and costs
// a point from 60. No clock: the play ends when every card is face up or the score is 0.
//
//   MiniGameCardMemoryLayer::scene()     the game's scene, count-down first (the frame opens it)
//   MiniGameCardMemoryLayer::create()    the play layer alone, dealt and laid out
//   registerInFrame()                    puts scene() in the frame's table as game 7 (done once at
//                                        load; tests that empty the table call it again)
//   goStart()                            the count-down ended
//   resetCardTypeInfo() / bTypeSelected(theme)   the deal of the faces into the sixteen slots
//   cardMemoryPicTypeArry                 the themes of the current deal (kNoTheme when free)
//   bPicSelected(type, count) / updaScore()   no caller: a picture type among the first slot of
//                                        each pair below count; a score hook that does nothing
//   initAllCardItem() / initCardInfo(card)       the grid, each card taking a random dealt face
//   selectCardItemMenuCallFunc(sender)   a card was tapped
//   ToResult()                           the game-over panel's OK
//   getPlay / getCards / getSlots / getThemes / getFirstCard / getSecondCard / isExpectingFirst
//                                        for tests
#pragma once

#include <array>

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/CardMemory/CarTpye.h"
#include "MiniGames/CardMemory/CardMemoryRules.h"
#include "MiniGames/CardMemory/MiniGameCardItem.h"
#include "MiniGames/Protocol/MiniGamePlay.h"
#include "engine/base/Vector.h"

namespace engine {
class Menu;
class Scene;
}  // namespace engine

extern std::array<int, CardMemory::kPairCount> cardMemoryPicTypeArry;

class MiniGameCardMemoryLayer : public MiniGameBaseLayer,
                                public MiniGameCountDownFinishedDelegate,
                                public MiniGameGameOverDelegate {
public:
    static constexpr int kBackgroundZ = 0;
    static constexpr int kPlayLayerZ = 1;
    static constexpr int kMenuZ = 3;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameCardMemoryLayer)
    static bool registerInFrame();
    ~MiniGameCardMemoryLayer() override;

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void goStart() override;
    void ToResult() override;

    void resetCardTypeInfo();
    bool bTypeSelected(int theme) const;
    bool bPicSelected(int pictureType, int count) const;
    void updaScore() {}
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    const engine::Vector<MiniGameCardItem*>& getCards() const { return _cards; }
    const std::array<CarTpye, CardMemory::kCardCount>& getSlots() const { return _slots; }
    const std::array<int, CardMemory::kPairCount>& getThemes() const { return cardMemoryPicTypeArry; }
    MiniGameCardItem* getFirstCard() const { return _firstCard; }
    MiniGameCardItem* getSecondCard() const { return _secondCard; }
    bool isExpectingFirst() const { return _expectingFirst; }
    engine::Menu* getMenu() const { return _menu; }

protected:
    MiniGameCardMemoryLayer();

private:
    bool isPairSettled() const;
    int countFaceUp() const;

    MiniGamePlayProtocol::MiniGamePlay _play;
    std::array<CarTpye, CardMemory::kCardCount> _slots{};
    engine::Vector<MiniGameCardItem*> _cards;
    engine::Menu* _menu = nullptr;  // a child of this layer
    engine::Size _design;
    float _cardScale = CardMemory::kCardScale;
    bool _expectingFirst = true;
    MiniGameCardItem* _firstCard = nullptr;
    MiniGameCardItem* _secondCard = nullptr;
};
