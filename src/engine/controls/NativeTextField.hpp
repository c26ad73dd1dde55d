#pragma once

#include "engine/controls/EditBuffer.hpp"
#include "engine/controls/Focus.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/text/TextBlock.hpp"

#include <vector>

namespace korvane::engine {

class Engine;

/// One line of text that the player can select and edit, meant for `Engine::nativeOverlay`. It has no background.
class NativeTextField final : public DisplayObject, public IFocusable {
public:
    /// Left-aligned, read-only and selectable at first.
    explicit NativeTextField(Engine& engine);

    /// The player changed the text.
    core::Signal<> changed;
    core::Signal<> enterPressed;
    core::Signal<> focusLost;

    InputLimits limits;
    bool selectable = true;

    std::string text() const;
    void setText(std::string_view text);
    /// Shown faintly while there is no text.
    void setPrompt(std::string prompt);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);

    bool editable() const { return _editable; }
    void setEditable(bool editable);
    /// A password shows as dots and cannot be copied.
    bool password() const { return _password; }
    void setPassword(bool password);

    /// Takes the keys and brings up the soft keyboard, if the field is editable or selectable.
    void focus();
    bool focused() const { return _focused; }

    /// Positions, sizes and scales a field of the native overlay so that it lies over an area of the stage, and its
    /// font size counts in stage units.
    void setStageArea(const Rect& area);
    /// What the field covers of the stage.
    Rect stageArea() const;

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect localBounds() const override { return _box; }
    void draw(Painter& painter) override;

    bool acceptsFocus() const override { return _editable || selectable; }
    void onFocusChanged(bool focused) override;
    void consumeKey(const platform::KeyInput& key) override;
    void consumeText(const std::string& text) override;

private:
    static constexpr Rect DEFAULT_BOX{0, 0, 100, 100};

    void onTouch(TouchEvent& touch) override;
    void onRemovedFromStage() override;

    void moveCaret(const platform::KeyInput& key);
    void useClipboard(int keyCode);
    template <typename Edit>
    void edit(Edit apply);
    void layOut();
    void scrollToCaret();
    void restartBlinking();
    void blink(bool caretShown);

    Engine& _engine;
    EditBuffer _buffer;
    TextFormat _format{.hAlign = HAlign::Left};
    TextBlock _line;
    TextBlock _prompt;
    Rect _box = DEFAULT_BOX;
    /// The x of each position of the caret, from the start of the line.
    std::vector<double> _stops{0};
    /// The x at which the line starts.
    double _origin = 0;
    bool _editable = false;
    bool _password = false;
    bool _focused = false;
    bool _caretShown = false;
    core::Scope _blinking;
};

} // namespace korvane::engine
