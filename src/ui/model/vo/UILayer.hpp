#pragma once

#include "lobby/model/vo/UISettings.hpp"
#include "ui/model/vo/Effects.hpp"
#include "ui/model/vo/Position.hpp"

/// The records that screens are built from. Lengths are in design units. A number that is 0 and a text that is empty
/// count as not given.
namespace korvane::ui {

struct UILayerVO;

/// One look of a button.
struct ButtonStateVO {
    std::string texture;
    double alpha = 0;
    double scale = 0;
    std::string label;
};
BOOST_DESCRIBE_STRUCT(ButtonStateVO, (), (texture, alpha, scale, label))

struct TextFieldVO {
    std::optional<PositionVO> position;
    double width = 0;
    double height = 0;
    std::string text;
    std::string fontName;
    int fontSize = 0;
    std::string color; // "0x…" or decimal
    bool bold = false;
    bool border = false;
    std::string hAlign;
    std::string vAlign;
    std::string name;
    std::string type; // "input" makes a native field editable
    bool autoScale = false;
    bool password = false;
    std::string prompt;
    bool editable = false;
};
BOOST_DESCRIBE_STRUCT(TextFieldVO, (),
                      (position, width, height, text, fontName, fontSize, color, bold, border, hAlign, vAlign, name,
                       type, autoScale, password, prompt, editable))

/// The settings of a pay-line holder.
struct SelectorVO {
    std::vector<int> payLines; // numbered from 0
    std::string type;          // "betPerLine" or "lineNumber"
    std::vector<TextFieldVO> textFields;
};
BOOST_DESCRIBE_STRUCT(SelectorVO, (), (payLines, type, textFields))

/// One cell of a pay-table page: a text field for each number of symbols, named after that number.
struct InfoSymbolVO {
    std::string name;
    std::vector<TextFieldVO> textFields;
    std::optional<PositionVO> position;
};
BOOST_DESCRIBE_STRUCT(InfoSymbolVO, (), (name, textFields, position))

/// One page of a pay table.
struct SlideVO {
    std::string name;
    std::string texture;
    std::vector<InfoSymbolVO> symbols;
    std::vector<UILayerVO> textFields; // localised by their names
    std::vector<UILayerVO> children;
};
BOOST_DESCRIBE_STRUCT(SlideVO, (), (name, texture, symbols, textFields, children))

struct GestureVO {
    std::string target;          // a lobby::GestureTarget
    std::string type;            // a lobby::GestureType
    std::string direction;       // a lobby::GestureDirection
    std::string displayObjectID; // the name of an earlier layer that set `addToCollection`
    unsigned duration = 0;       // of a long press, in milliseconds
};
BOOST_DESCRIBE_STRUCT(GestureVO, (), (target, type, direction, displayObjectID, duration))

/// One layer of a screen; docs/game-packs.md says what each kind reads.
struct UILayerVO {
    std::string name;
    std::string id; // a UILayerID
    std::optional<PositionVO> position;
    std::optional<RectangleVO> clipRect;
    double scale = 1;
    double alpha = 1;
    std::optional<ButtonStateVO> upState;
    /// JSON null, unlike an empty text, makes a selector show its value.
    std::optional<std::string> text = "";
    std::string alternateText;
    ButtonStateVO downState;
    ButtonStateVO overState;
    ButtonStateVO disabledState;
    std::string texture;
    double fps = 0;
    bool loop = false;
    std::optional<TextFieldVO> textField;
    std::optional<SelectorVO> selector;
    std::optional<SlideVO> slideVO;
    std::vector<SlideVO> slides;
    std::vector<UILayerVO> children;
    std::string type;
    std::string enabled = "true"; // a text, as are `touchable` and `visible`: only "true" and "false" act
    std::uint32_t color = 0;
    double width = 0;
    double height = 0;
    std::optional<GestureVO> gesture;
    std::string label;
    std::string styleName;
    std::string touchable;
    double delay = 0;
    std::vector<std::string> extraData;
    bool addToCollection = false;
    std::string visible;
    /// Filled by `readLayerEffects`, from the key "components".
    std::vector<IAnimableItemComponentVO> effectComponents;
    bool freeSpinEffect = false;
    bool socialGame = false;
};
BOOST_DESCRIBE_STRUCT(UILayerVO, (),
                      (name, id, position, clipRect, scale, alpha, upState, text, alternateText, downState, overState,
                       disabledState, texture, fps, loop, textField, selector, slideVO, slides, children, type, enabled,
                       color, width, height, gesture, label, styleName, touchable, delay, extraData, addToCollection,
                       visible, freeSpinEffect, socialGame))

/// The "ui" block of a game's configuration.
struct UIConfigVO {
    std::vector<UILayerVO> layers;
    std::optional<lobby::UISettingsVO> ui;
};
BOOST_DESCRIBE_STRUCT(UIConfigVO, (), (layers, ui))

/// Gives top-level layers their effects, from the JSON list that they were mapped from. Children get none. Given the
/// list's path in its file, the effects are mapped strictly.
void readLayerEffects(std::vector<UILayerVO>& layers, const core::Json& entries, EffectHost host, core::Logger& logger,
                      std::optional<std::string_view> strictlyAt = std::nullopt);

} // namespace korvane::ui
