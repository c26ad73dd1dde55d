/*
 * Builds the pay table's slides and buttons from a layer record, then pages through the slides.
 * The constructor makes all slides up front and keeps them in a list; setSlide puts one of them
 * into a holder sprite and brings the paging buttons up to date. Both paging methods go through
 * setSlide, which alone checks the range. No slide is attached during construction, so a setSlide
 * call has to show the first one.
 */
#include "game/slotGame/view/payTable/InfoContainer.hpp"

#include "engine/Engine.hpp"
#include "engine/controls/Button.hpp"
#include "engine/display/Image.hpp"
#include "game/model/vo/Vocabulary.hpp"
#include "game/slotGame/view/payTable/InfoSymbol.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/UILayerHandler.hpp"

#include <fmt/format.h>

namespace korvane::game {

namespace {

std::shared_ptr<InfoSymbol> buildCell(const ui::UILayerHandler& builder, const ui::InfoSymbolVO& record) {
    auto cell = std::make_shared<InfoSymbol>(builder.engine().logger());
    cell->name = record.name;
    // Position properties go on the cell itself, and its text fields become children that move
    // with it.
    builder.applyPositionPropertiesToDisplayObject(*cell, record.position);
    for (const ui::TextFieldVO& field : record.textFields)
        cell->addTextField(builder.createTextField(field));
    return cell;
}

std::shared_ptr<InfoSlide> buildSlide(ui::UILayerHandler& builder, const ui::SlideVO& record,
                                      const ui::UILayerVO& payTable) {
    auto slide = std::make_shared<InfoSlide>();
    slide->name = record.name;
    slide->setBackground(std::make_shared<engine::Image>(builder.texture(record.texture, payTable)));
    for (const ui::UILayerVO& child : record.children) {
        if (child.id == ui::UILayerID::IMAGE)
            builder.handleImageLayer(child, slide.get());
    }
    for (const ui::InfoSymbolVO& symbol : record.symbols)
        slide->addChild(buildCell(builder, symbol));
    for (const ui::UILayerVO& text : record.textFields)
        builder.handleDisplayLocaleLayer(text, *slide);
    return slide;
}

} // namespace

InfoContainer::InfoContainer(engine::Engine& engine, engine::AssetManager& assets, const ui::UILayerVO& layer) {
    name = layer.name;
    // The holder for the shown slide was added by its member initializer, before this sprite. The
    // builder's sprite therefore lies above it, and the buttons stay over the slides.
    ui::UILayerHandler builder(engine, assets, *add<engine::Sprite>(), ui::UILayerHandler::AddToRoot::Yes,
                               ui::PackRules::Strict);
    for (const ui::SlideVO& slide : layer.slides)
        addSlide(buildSlide(builder, slide, layer));
    bool canBeLeft = false;
    for (const ui::UILayerVO& child : layer.children) {
        if (child.id == ui::UILayerID::BUTTON) {
            // Each button is wired whatever its name; wire ignores names it does not know.
            wire(builder.handleButtonLayer(child));
            canBeLeft |= child.name == ButtonName::PAY_TABLE_BACK;
        }
    }
    // On a touch screen nothing else leaves it.
    if (!canBeLeft)
        builder.lacks(fmt::format("The pay table \"{}\" has no \"{}\"", layer.name, ButtonName::PAY_TABLE_BACK));
    updateButtons();
}

void InfoContainer::wire(const std::shared_ptr<engine::Button>& button) {
    if (button->name == ButtonName::PAY_TABLE_BACK) {
        // The connections belong to this object's scope, as their handlers capture this.
        button->triggered().add(scope(), [this] { removeFromParent(); });
    } else if (button->name == ButtonName::PAY_TABLE_NEXT) {
        _next = button;
        button->triggered().add(scope(), [this] { nextSlide(); });
    } else if (button->name == ButtonName::PAY_TABLE_PREVIOUS) {
        _previous = button;
        button->triggered().add(scope(), [this] { previousSlide(); });
    }
}

void InfoContainer::setSlide(int number) {
    // Paging past either end arrives here as -1 or the number of slides and leaves the current
    // slide in place.
    if (number < 0 || number >= std::ssize(_slides))
        return;
    _shown->removeChildren();
    _shown->addChild(_slides[number]);
    _current = number;
    updateButtons();
}

void InfoContainer::updateButtons() {
    if (_next)
        _next->setEnabled(_current + 1 < std::ssize(_slides));
    if (_previous)
        _previous->setEnabled(_current > 0);
}

} // namespace korvane::game
