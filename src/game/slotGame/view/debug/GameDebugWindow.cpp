/*
 * Builds a window in which a developer picks a stop for each of five reels and reads the last
 * wins. Each column pairs a spinner of symbols with a number field, and the two are kept in step:
 * a typed number moves the spinner, and a moved spinner rewrites the number. updateReels and the
 * REPAIR button fill the spinners from the strips of the current mode. The texts of the fields are
 * what selectedRandoms hands out.
 */
#include "game/slotGame/view/debug/GameDebugWindow.hpp"

#include "core/Number.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/controls/toolkit/List.hpp"
#include "engine/controls/toolkit/TextInput.hpp"
#include "game/view/debug/GameDebugButton.hpp"

#include <fmt/format.h>

#include <utility>

namespace korvane::game {

namespace {

namespace toolkit = engine::toolkit;

constexpr engine::Color MAGENTA = 0xFF00FF;
constexpr engine::Color GREEN = 0x008000;
constexpr engine::Color YELLOW = 0xFFFF00;
constexpr double BUTTON_PITCH = 100;

constexpr int COLUMNS = 5;
constexpr double COLUMN_WIDTH = 175;
constexpr double PICKER_TOP = 30;
constexpr double PICKER_HEIGHT = 525;
constexpr double FIELD_HEIGHT = 50;
constexpr std::size_t FIELD_DIGITS = 3;
// Starts at 555, where the pickers end: PICKER_TOP 30 plus PICKER_HEIGHT 525. Change them
// together.
constexpr engine::Rect WIN_LIST{0, 555, 900, 150};

void styleField(toolkit::TextInputStyle& style) {
    constexpr double BACKGROUND_ALPHA = 0.3;
    constexpr double FONT_SIZE = 35;
    constexpr double MARGIN = 3;
    style = {.skin = {.textures = {engine::Texture::solid(1, 1, engine::BLACK, BACKGROUND_ALPHA)}},
             .text = {.font = "Helvetica", .size = FONT_SIZE, .color = engine::WHITE, .hAlign = engine::HAlign::Left},
             .padding = {MARGIN, MARGIN}};
}

/// The lobby's rows are made for a few friends, and would show one win at a time here.
void styleWinRow(toolkit::ItemStyle& style) {
    constexpr double BACKGROUND_ALPHA = 0.85;
    constexpr double FONT_SIZE = 20;
    constexpr double MARGIN = 3;
    style = {.skin = {.textures = {engine::Texture::solid(1, 1, engine::BLACK, BACKGROUND_ALPHA)}},
             .label = {engine::TextFormat{.size = FONT_SIZE, .color = engine::WHITE, .hAlign = engine::HAlign::Left}},
             .padding = {MARGIN, MARGIN}};
}

void fitInto(engine::DisplayObject& control, const engine::Rect& area) {
    control.setPosition(area.x, area.y);
    control.setSize(area.width, area.height);
}

} // namespace

// The range is checked while the stop is still a double, as converting one that does not fit an
// int is undefined. On a strip of 32 symbols 31 is kept, whereas 32 and -1 both select 0; an empty
// strip gives 0 as well.
void GameDebugWindow::Column::select(double stop) const {
    const bool onStrip = stop >= 0 && stop < static_cast<double>(picker->items().size());
    picker->setSelectedIndex(onStrip ? static_cast<int>(stop) : 0);
    // Writes the index back, so a number that was refused does not stay in the field: 999 typed
    // for a strip of 32 turns into 0.
    showSelection();
}

void GameDebugWindow::Column::showSelection() const {
    field->editor().setText(std::to_string(picker->selectedIndex()));
}

GameDebugWindow::GameDebugWindow(engine::Engine& engine, SymbolPoolPtr pool, ReelStripsVO strips)
    : _pool(std::move(pool)), _strips(std::move(strips)), _exit(add<DebugSquare>(engine, MAGENTA, "EXIT")),
      _add(add<DebugSquare>(engine, GREEN, "ADD")), _repair(add<DebugSquare>(engine, YELLOW, "REPAIR")),
      _wins(add<toolkit::List>(engine)) {
    name = "gameDebugWindow";
    // EXIT stays at the top, with ADD at 100 and REPAIR at 200 below it.
    _add->setY(BUTTON_PITCH);
    _repair->setY(2 * BUTTON_PITCH);

    for (int number = 0; number < COLUMNS; ++number)
        addColumn(engine, number);

    _wins->selectable = false;
    _wins->customizeItems(styleWinRow);
    fitInto(*_wins, WIN_LIST);
}

void GameDebugWindow::addColumn(engine::Engine& engine, int number) {
    const Column column{.picker = add<toolkit::SpinnerList>(engine), .field = add<toolkit::TextInput>(engine)};
    _columns.push_back(column);
    column.picker->name = column.field->name = std::to_string(number);

    // The columns stand side by side to the right of the buttons: number 2 starts 350 beyond
    // DebugSquare::SIZE.
    const double left = DebugSquare::SIZE + COLUMN_WIDTH * number;
    fitInto(*column.picker, {left, PICKER_TOP, COLUMN_WIDTH, PICKER_HEIGHT});
    fitInto(*column.field, {left, 0, COLUMN_WIDTH, FIELD_HEIGHT});
    column.field->customize(styleField);
    column.showSelection();

    engine::NativeTextField& editor = column.field->editor();
    editor.limits = {.digitsOnly = true, .maxChars = FIELD_DIGITS};
    // The handlers keep the column's number, not a reference to the Column, because _columns still
    // grows as further columns are added and may move its elements. The editor belongs to the
    // field, which _columns keeps alive. Text that is no number, such as an empty field, counts as
    // 0.
    const auto takeTyped = [this, number, &editor] {
        _columns[number].select(core::parseNumber(editor.text()).value_or(0));
    };
    editor.enterPressed.add(scope(), takeTyped);
    editor.focusLost.add(scope(), takeTyped);
    column.picker->changed.add(scope(), [this, number] { _columns[number].showSelection(); });
}

// These reactions sit in _reacting, which unInitialize clears, while those of the columns belong
// to the window's own scope and outlast it. ADD is left to the mediator.
void GameDebugWindow::initialize() {
    _exit->triggered().add(_reacting, [this] { removeFromParent(); });
    _repair->triggered().add(_reacting, [this] { fillPickers(); });
}

void GameDebugWindow::updateReels(bool freeSpins) {
    // _freeSpins starts empty, and an empty optional differs from both true and false, so the
    // first call fills the pickers in either mode. Later calls do so only when the mode changes.
    if (std::exchange(_freeSpins, freeSpins) != freeSpins)
        fillPickers();
}

void GameDebugWindow::fillPickers() {
    // Until updateReels has named a mode, REPAIR shows the normal strips.
    const std::vector<Symbols>& strips = _freeSpins.value_or(false) ? _strips.free : _strips.normal;
    for (std::size_t i = 0; i < _columns.size() && i < strips.size(); ++i) {
        std::vector<toolkit::SpinnerItem> items;
        for (const std::string& id : strips[i])
            items.push_back({.thumbnail = _pool->getTexture(id)});
        _columns[i].picker->setItems(std::move(items));
    }
}

// Columns beyond the given stops keep their selection: with three stops, the last two columns are
// left alone.
void GameDebugWindow::startingRandoms(const std::vector<int>& stops) {
    for (std::size_t i = 0; i < _columns.size() && i < stops.size(); ++i)
        _columns[i].select(stops[i]);
}

// Takes the text as it stands in each field, not the picker's index.
std::vector<std::string> GameDebugWindow::selectedRandoms() const {
    std::vector<std::string> texts;
    for (const Column& column : _columns)
        texts.push_back(column.field->editor().text());
    return texts;
}

void GameDebugWindow::setPayLineResult(const std::vector<PayLineVO>& wins) {
    std::vector<toolkit::ListItem> rows;
    double total = 0;
    for (const PayLineVO& line : wins) {
        total += static_cast<double>(line.win);
        rows.push_back(
            {.label = fmt::format("{} {} | win: {} | line: {}", line.symbolsWon(), _pool->getNameFromId(line.symbol),
                                  line.win, fmt::join(line.positions, ""))});
    }
    // The heading goes in last because the total is known only after the loop. Wins of 50 and 120
    // put "totalWin = 170  2 paylines" above their two rows; without wins the list is emptied and
    // has no heading.
    if (!wins.empty())
        rows.insert(rows.begin(), {.label = fmt::format("totalWin = {:.0f}  {} paylines", total, wins.size())});
    _wins->setItems(std::move(rows));
}

} // namespace korvane::game
