/*
 * Plays the gamble bonus on a test stage and checks which card shows, which amounts are displayed
 * and whether the player may choose. The fixture hangs the buttons, displays, earlier cards and
 * deck under one container by name. open() initializes and starts the bonus; a test then taps a
 * button, hands in an outcome with updateBonus() and lets the clock run. The checks depend on the
 * sum of these waits, so changing one run() shifts the later moments too.
 */
#include "engine/controls/Button.hpp"
#include "game/view/ReelsFixture.hpp"
#include "game/view/gamble/BonusContainer.hpp"
#include "game/view/gamble/Decks.hpp"
#include "lobby/model/vo/CurrencyChanger.hpp"
#include "ui/view/display/DisplayLayers.hpp"
#include "ui/view/widget/PreviousCardsContainer.hpp"

#include <numbers>

namespace korvane::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GambleView : public ReelsFixture {
protected:
    const lobby::CurrencyChanger changer{};
    const engine::TexturePtr picture = engine::Texture::solid(20, 20, engine::WHITE);
    const std::shared_ptr<BonusContainer> gamble = stage.add<BonusContainerGamble>(engine, 0);
    const std::shared_ptr<ui::PreviousCardsContainer> previous = std::make_shared<ui::PreviousCardsContainer>();
    // addButton() and addDisplay() already use picture and gamble here, and members are
    // initialized in the order of their declaration, so those two have to stay above.
    const std::shared_ptr<engine::Button> choice = addButton("4", 0);
    const std::shared_ptr<ui::DisplayLayer> atStake = addDisplay("displayWin");
    const std::shared_ptr<ui::DisplayLayer> toWin = addDisplay("gambleToWin");
    std::shared_ptr<engine::Container> deck;

    template <class Child>
    std::shared_ptr<Child> addNamed(engine::Container& parent, std::shared_ptr<Child> child, const std::string& name) {
        // The name is set before the child is added, because the container judges a child by it on
        // adding: a Sprite called "buttonFrame" is refused there.
        child->name = name;
        parent.addChild(child);
        return child;
    }

    std::shared_ptr<engine::Button> addButton(const std::string& name, double x) {
        auto button = addNamed(*gamble, std::make_shared<engine::Button>(engine, picture), name);
        button->setPosition(x, 200);
        return button;
    }

    std::shared_ptr<ui::DisplayLayer> addDisplay(const std::string& name) {
        auto display = addNamed(*gamble, std::make_shared<ui::DisplayLayer>(), name);
        display->setTextField(std::make_shared<engine::TextField>(engine, 100, 20));
        return display;
    }

    template <class Deck>
    void open(const std::shared_ptr<Deck>& cards) {
        // The order gives the card ids: a history of {2, 0, 1} reads heart, spade, club, and a
        // drawn 3 is the diamond.
        for (const char* card : {"spade", "club", "heart", "diamond", "deck"}) {
            cards->addTexture(picture, card);
            previous->addTexture(picture, card);
        }
        for (int slot = 0; slot < 3; ++slot)
            addNamed(*previous, std::make_shared<engine::Sprite>(), "previousCard");
        addNamed(*gamble, previous, "previousCards");
        deck = addNamed(*gamble, cards, "deckHolder");
        gamble->initializeBonus(changer);
        EXPECT_FALSE(choice->enabled());
        gamble->startBonus({.baseWin = 150, .history = {2, 0, 1}});
    }

    std::string previousCards() const {
        std::string names;
        for (const auto& slot : previous->children())
            names += dynamic_cast<engine::Container&>(*slot).childAt(0)->name + " ";
        return names;
    }

    const engine::DisplayObject& card() const { return *deck->childAt(0); }
};

TEST_F(GambleView, TurnsTheDrawnCardOverAndBackAndThenTakesTheNextChoice) {
    open(std::make_shared<DeckHolderContainer3D>(engine));
    EXPECT_EQ(atStake->text() + "/" + toWin->text(), "150/300");
    EXPECT_EQ(previousCards(), "heart spade club ");

    std::vector<int> chosen;
    gamble->itemClicked.add(scope, [&](const BonusItemClickedVO& click) { chosen.push_back(click.item); });
    tap(*choice);
    // The first tap locks the choice, so the second one must not reach the handler.
    tap(*choice);
    EXPECT_THAT(chosen, ElementsAre(4));

    gamble->updateBonus({.win = 300, .random = 3});
    EXPECT_EQ(atStake->text() + "/" + toWin->text(), "300/600");
    // Counted from the update, 0.25 s finds the back turned by 45 degrees, 0.95 s lies just before
    // the drawn card counts as an earlier one, 1.05 and 1.95 s lie within its rest, and 2.95 and
    // 3.05 s lie on either side of the unlocking.
    run(0.25);
    EXPECT_EQ(card().name, "deck");
    EXPECT_NEAR(card().rotationY(), -std::numbers::pi / 4, 0.01);
    run(0.7);
    EXPECT_EQ(previousCards(), "heart spade club ");
    for (const double wait : {0.1, 0.9}) {
        run(wait);
        EXPECT_EQ(card().name, "diamond");
        EXPECT_EQ(card().rotationY(), 0);
    }
    // The drawn card goes in at the front and the oldest, the club, drops out of the three slots.
    EXPECT_EQ(previousCards(), "diamond heart spade ");
    run(1);
    EXPECT_FALSE(choice->enabled());
    run(0.1);
    EXPECT_TRUE(choice->enabled());
    EXPECT_EQ(card().name, "deck");
    EXPECT_EQ(card().rotationY(), 0);
}

TEST_F(GambleView, TheFlatDeckShowsACardForTheDelayAndNothingForOneItDoesNotKnow) {
    const auto flat = std::make_shared<DeckHolderContainer>(engine, assets);
    open(flat);
    // Both leave the earlier cards as they were, but only 7 is warned about: the warnings expected
    // at the end have no entry for Card::NONE.
    for (const int none : {Card::NONE, 7}) {
        gamble->updateBonus({.win = 75, .random = none});
        run(3.1);
        EXPECT_EQ(card().name, "deck");
        EXPECT_EQ(previousCards(), "heart spade club ");
    }

    tap(*choice);
    gamble->updateBonus({.random = 0, .bonusEnded = true});
    run(2.9);
    EXPECT_EQ(card().name, "spade");
    run(0.2);
    EXPECT_EQ(card().name, "deck");
    // The deck is back after the delay as usual, but with bonusEnded the choice stays locked.
    EXPECT_FALSE(choice->enabled());

    flat->addVideoTexture(nullptr, "../../absent.mp4", "joker", 5);
    run(0.1);
    flat->setCard("joker", 1);
    // Asked of the deck itself, since card() needs a first child to be there.
    EXPECT_EQ(flat->numChildren(), 0u);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("id 7"), HasSubstr("video \"absent\"")));
}

TEST_F(GambleView, OnlyButtonsThatAskTheServerLockIt) {
    const auto sound = addButton("buttonSound", 50);
    const auto half = addButton("bonusButtonHalf", 100);
    open(std::make_shared<DeckHolderContainer3D>(engine));

    tap(*sound);
    EXPECT_TRUE(choice->enabled());
    tap(*half);
    EXPECT_FALSE(choice->enabled());
    EXPECT_THROW(addNamed(*gamble, std::make_shared<engine::Sprite>(), "buttonFrame"), ui::PackFault)
        << "a layer named as a button must be one";
}

} // namespace
} // namespace korvane::game
