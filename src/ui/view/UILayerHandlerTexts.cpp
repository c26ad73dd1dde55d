/*
 * Builds the text fields and the displays that hold them. `requiredTextField` gets the record,
 * `formatOf` turns it into a text format with scaled sizes, and `createTextField` makes a field
 * that belongs to no container yet. The handlers then add that field themselves or hand it to a
 * display. The native field goes its own way: it is placed in stage coordinates on the overlay.
 */
#include "core/Logger.hpp"
#include "core/Number.hpp"
#include "engine/Engine.hpp"
#include "engine/controls/NativeTextField.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "ui/model/vo/Vocabulary.hpp"
#include "ui/view/UILayerHandler.hpp"
#include "ui/view/display/DisplayLayers.hpp"
#include "ui/view/widget/TextFieldBetPerLine.hpp"

#include <fmt/format.h>

namespace korvane::ui {

// Under Lenient a layer without a record gets a default one, so callers can go on and build a
// field from it.
TextFieldVO UILayerHandler::requiredTextField(const UILayerVO& layer) const {
    if (!layer.textField)
        lacks(fmt::format("The layer \"{}\" has no textField", layer.name));
    return layer.textField.value_or(TextFieldVO());
}

/// `format` holds what applies where the record gives nothing.
engine::TextFormat UILayerHandler::formatOf(const TextFieldVO& record, engine::TextFormat format) const {
    if (!record.fontName.empty())
        format.font = record.fontName;
    // Font sizes scale like lengths: 12 at a scale factor of 2 becomes 24. Zero keeps the size of
    // the format passed in.
    if (record.fontSize != 0)
        format.size = static_cast<float>(record.fontSize * _scaleFactor);
    // Colour and bold are taken from the record every time; unlike the font, size and alignments,
    // they do not fall back on the format passed in.
    format.color = core::parseColor(record.color);
    format.bold = record.bold;
    format.hAlign = engine::parseHAlign(record.hAlign).value_or(format.hAlign);
    format.vAlign = engine::parseVAlign(record.vAlign).value_or(format.vAlign);
    return format;
}

// Any kind other than `BET_PER_LINE` gives a plain field. An alignment in the record is measured
// against the builder's root, not against the display that may later hold the field.
std::shared_ptr<engine::TextField> UILayerHandler::createTextField(const TextFieldVO& record,
                                                                   std::string_view kind) const {
    const double width = record.width * _scaleFactor;
    const double height = record.height * _scaleFactor;
    const engine::TextFormat format = formatOf(record, {});
    auto field = kind == TextFieldType::BET_PER_LINE
                     ? std::make_shared<TextFieldBetPerLine>(_engine, width, height, record.text, format)
                     : std::make_shared<engine::TextField>(_engine, width, height, record.text, format);
    field->name = record.name;
    applyPositionPropertiesToDisplayObject(*field, record.position);
    field->setBorder(record.border);
    field->setAutoScale(record.autoScale);
    return field;
}

// Offsets from the record and the layer add up. Without alignments and at a scale factor of 1, a
// record x of 5 and a layer x of 10 end at 25: 5 from `createTextField`, then 10 twice. The field
// joins its container before the layer's properties are applied, the reverse of `place`.
std::shared_ptr<engine::TextField> UILayerHandler::handleTextLayer(const UILayerVO& layer,
                                                                   engine::Container* container) {
    auto field = createTextField(requiredTextField(layer));
    if (!layer.name.empty())
        field->name = layer.name;
    checkForContainer(container, field);
    applyDisplayPropertiesToLayer(*field, layer);
    applyPositionPropertiesToDisplayObject(*field, layer.position); // a second time: stored layouts count on it
    return field;
}

// Background and field go in before the display properties, so that an alignment measures the
// display with its contents. With `Add::No` the caller must add the display itself.
std::shared_ptr<DisplayLayer> UILayerHandler::handleDisplayLayer(const UILayerVO& layer, engine::Container* container,
                                                                 std::shared_ptr<DisplayLayer> display, Add add) {
    if (!display)
        display = std::make_shared<DisplayLayer>();
    if (!layer.texture.empty())
        display->setBackground(std::make_shared<engine::Image>(texture(layer.texture, layer)));
    if (layer.textField)
        display->setTextField(createTextField(*layer.textField));
    applyDisplayPropertiesToLayer(*display, layer);
    if (layer.text && !layer.text->empty())
        display->setText(*layer.text);
    if (add == Add::Yes)
        checkForContainer(container, display);
    return display;
}

std::shared_ptr<DisplayLocale> UILayerHandler::handleDisplayLocaleLayer(const UILayerVO& layer,
                                                                        engine::Container& slide) {
    auto display = std::make_shared<DisplayLocale>();
    display->setTextField(createTextField(requiredTextField(layer)));
    return place(display, layer, &slide);
}

// The shared property steps are bypassed: only name, visibility and the position's x and y are
// read from the layer, so alignment, pivot, scale and alpha have no effect here.
std::shared_ptr<engine::NativeTextField> UILayerHandler::handleNativeTextLayer(const UILayerVO& layer) const {
    const TextFieldVO record = requiredTextField(layer);
    auto field = std::make_shared<engine::NativeTextField>(_engine);
    field->name = layer.name;
    field->setVisible(layer.visible != "false");
    // Starts from the field's own format, so its font, size and alignments remain where the record
    // gives none.
    field->setFormat(formatOf(record, field->format()));
    field->setText(record.text);
    field->setEditable(record.type == "input");
    field->setPassword(record.password);

    const PositionVO position = layer.position.value_or(PositionVO());
    // A missing position counts as a default one, and a width or height of 0 keeps the field's
    // own. An x of 10 at a scale factor of 2 puts the field at 20 on the stage.
    field->setStageArea({position.x * _scaleFactor, position.y * _scaleFactor,
                         record.width != 0 ? record.width * _scaleFactor : field->width(),
                         record.height != 0 ? record.height * _scaleFactor : field->height()});
    _engine.nativeOverlay().addChild(field);
    return field;
}

} // namespace korvane::ui
