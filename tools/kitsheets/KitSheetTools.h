/*
 * SheetCanvas collects labelled rows of images, each with optional captions, and render lays them
 * out under a title in one ARGB image, measuring every row first and drawing second.
 * renderComponent paints a component of any size into an off-screen image without putting it on
 * screen. The button helpers chain addButtonRows to addStateRow to renderButtonState to
 * renderComponent. A new TextButton for each text is coloured, optionally adjusted, then forced
 * through each entry of buttonStates, and its images become one row. All rows must be added before
 * render is called; render leaves the canvas unchanged and can be repeated.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Drawing helpers shared by the widget sheets: a canvas of labelled rows, components
// rendered headless, and rows of buttons in all their states.
namespace KitSheetTools
{
    inline const juce::Colour sheetBackground (0xff2b2e33);
    inline const juce::Colour labelColour (0xffdddddd);
    constexpr int labelWidth = 190;
    constexpr int margin = 10;

    // Rows of labelled cells, grown as rows are added and drawn into one image at the end.
    class SheetCanvas
    {
    public:
        explicit SheetCanvas (juce::String sheetTitle) : title (std::move (sheetTitle)) {}

        // Captions pair with cells by index. Missing captions leave cells bare, extra ones are
        // never drawn, and any non-empty caption list adds a 16-pixel caption line under the row.
        void addRow (const juce::String& label, std::vector<juce::Image> cells, std::vector<juce::String> captions = {})
        {
            rows.push_back ({ label, std::move (cells), std::move (captions) });
        }

        // Width is the widest row and height is the sum of the rows, so the measuring pass and the
        // drawing pass must use the same rule for each row. Example: a captioned row of three
        // 30-pixel cells measures 190 + 20 + 3 × (64 + 10) = 432 wide.
        juce::Image render() const
        {
            int width = labelWidth + 2 * margin, height = 40;

            for (const auto& row : rows)
            {
                int rowWidth = labelWidth + 2 * margin, rowHeight = 0;

                for (const auto& cell : row.cells)
                {
                    // Each cell takes at least captionWidth, so a narrow cell still leaves room
                    // for its caption.
                    rowWidth += juce::jmax (cell.getWidth(), captionWidth) + margin;
                    rowHeight = juce::jmax (rowHeight, cell.getHeight());
                }

                width = juce::jmax (width, rowWidth);
                height += rowHeight + (row.captions.empty() ? 0 : 16) + margin;
            }

            // The 40 pixels that height started with are the title band, and the extra margin pads
            // the bottom below the last row.
            juce::Image image (juce::Image::ARGB, width, height + margin, true);
            juce::Graphics g (image);
            g.fillAll (sheetBackground);
            g.setColour (labelColour);
            g.setFont (juce::Font ("SemiBold", 20.0f, juce::Font::plain));
            g.drawText (title, margin, 8, width - 2 * margin, 24, juce::Justification::centredLeft);

            int y = 40;

            for (const auto& row : rows)
            {
                int rowHeight = 0;

                for (const auto& cell : row.cells)
                    rowHeight = juce::jmax (rowHeight, cell.getHeight());

                g.setColour (labelColour);
                g.setFont (juce::Font ("Medium", 14.0f, juce::Font::plain));
                // The label box is at least 16 high, so a row of tiny cells still shows its label.
                // The label wraps to two lines and squeezes its text down to 0.6 of its width if
                // needed.
                g.drawFittedText (row.label, margin, y, labelWidth - margin, juce::jmax (16, rowHeight),
                                  juce::Justification::centredLeft, 2, 0.6f);

                int x = labelWidth + margin;

                for (size_t i = 0; i < row.cells.size(); ++i)
                {
                    const auto& cell = row.cells[i];
                    const int cellWidth = juce::jmax (cell.getWidth(), captionWidth);
                    g.drawImageAt (cell, x, y);

                    if (i < row.captions.size())
                    {
                        g.setColour (labelColour.withAlpha ((juce::uint8) 0xb0));
                        g.setFont (juce::Font ("Regular", 11.0f, juce::Font::plain));
                        // Captions sit 2 pixels under the tallest cell of the row, not under their
                        // own cell, so they line up across the row.
                        g.drawFittedText (row.captions[i], x, y + rowHeight + 2, cellWidth, 13,
                                          juce::Justification::centredLeft, 1, 0.5f);
                    }

                    x += cellWidth + margin;
                }

                // This must advance by the same amount as the measuring pass, or the last rows
                // would be cut off at the bottom of the image.
                y += rowHeight + (row.captions.empty() ? 0 : 16) + margin;
            }

            return image;
        }

    private:
        static constexpr int captionWidth = 64;

        struct Row
        {
            juce::String label;
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;
        };

        juce::String title;
        std::vector<Row> rows;
    };

    // Width and height are clamped to at least 1 so that a component that was never sized still
    // gives a valid image. The component is painted with its children, and its own alpha level is
    // ignored.
    inline juce::Image renderComponent (juce::Component& c)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
        juce::Graphics g (image);
        c.paintEntireComponent (g, true);
        return image;
    }

    //==============================================================================
    struct ButtonState
    {
        const char* caption;
        bool toggled, over, down, enabled;
    };

    inline const ButtonState buttonStates[] = {
        { "normal", false, false, false, true },  { "hover", false, true, false, true },
        { "pressed", false, true, true, true },   { "on", true, false, false, true },
        { "on, hover", true, true, false, true }, { "disabled", false, false, false, false },
        { "disabled, on", true, false, false, false },
    };

    // Both the TextButton and the ToggleButton colour ids are set, so one call serves either kind
    // of button. Prepare callbacks and later setColour calls run after this one and override it.
    inline void setButtonColours (juce::Button& b)
    {
        b.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff1e2123));
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff0073a8));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffb4b4b4));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffffffff));
        b.setColour (juce::ToggleButton::textColourId, juce::Colour (0xffdddddd));
        b.setColour (juce::ToggleButton::tickColourId, juce::Colour (0xff72bff3));
        b.setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (0xffb4b4b4));
    }

    inline juce::Image renderButtonState (juce::Button& b, const ButtonState& s)
    {
        b.setEnabled (s.enabled);
        b.setToggleState (s.toggled, juce::dontSendNotification);
        // Down wins over over, so "pressed" is drawn as buttonDown. The toggle state changes
        // without a notification, so no listener fires.
        b.setState (s.down ? juce::Button::buttonDown : (s.over ? juce::Button::buttonOver : juce::Button::buttonNormal));
        return renderComponent (b);
    }

    // One row: the button drawn through the look-and-feel in each of the states.
    inline void addStateRow (SheetCanvas& sheet, const juce::String& label, juce::Button& button, juce::LookAndFeel& laf)
    {
        // The look is attached only while drawing and is removed afterwards, so the button keeps
        // no pointer to laf. The button is left in the last state, disabled and on.
        button.setLookAndFeel (&laf);
        std::vector<juce::Image> cells;
        std::vector<juce::String> captions;

        for (const auto& s : buttonStates)
        {
            cells.push_back (renderButtonState (button, s));
            captions.push_back (s.caption);
        }

        button.setLookAndFeel (nullptr);
        sheet.addRow (label, std::move (cells), std::move (captions));
    }

    // One row per (look-and-feel, text): the button drawn in every state.
    inline void addButtonRows (SheetCanvas& sheet, const juce::String& className, juce::LookAndFeel& laf,
                        std::initializer_list<const char*> texts, int w, int h,
                        std::function<void (juce::Button&)> prepare = {})
    {
        // A new button is made for each text, so no state, colour or property carries over from
        // one row to the next.
        for (auto* text : texts)
        {
            juce::TextButton button (text);
            button.setButtonText (text);
            button.setSize (w, h);
            setButtonColours (button);

            // prepare runs after the default colours, so it can replace them or set properties
            // that the look-and-feel reads.
            if (prepare)
                prepare (button);

            // An empty text labels the row with the class name alone. Otherwise two spaces and the
            // quoted text follow, as in KwCLAF_PageButton  "Page 1".
            addStateRow (sheet, className + (juce::String (text).isEmpty() ? "" : "  \"" + juce::String (text) + "\""),
                         button, laf);
        }
    }

}
