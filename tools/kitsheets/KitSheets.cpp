/*
 * Builds the kit's widget sheets: palette swatches, resolved typefaces, text, step, icon, lamp and
 * tick buttons, icon paths, wave shapes, and a set of windows, menus, tabs, scroll bars and a
 * bubble. Each sheet function creates its looks and palette locally. It fills a SheetCanvas row by
 * row, either through the KitSheetTools helpers or by painting straight into images, and returns
 * the rendered picture with a short name. drawAll installs a KwCLAF_Base as the default
 * look-and-feel, collects the sheets in a fixed order, appends the control sheets from
 * drawControls, and then clears the default again.
 */
#include "tools/kitsheets/KitSheets.h"
#include "tools/kitsheets/KitSheetTools.h"
#include <juce_gui_extra/juce_gui_extra.h>
#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/kit/KwCLAF_TabbedComp.h"
#include "gui/kit/KwCLAF_TextButtons.h"
#include "gui/kit/KwCLAF_TickButton.h"
#include "gui/kit/KwButtonIcons.h"
#include "gui/kit/KwColourPalette.h"
#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwMessageWindow.h"
#include "gui/kit/KwOverWritePresetWndw.h"
#include "gui/kit/KwWaveShapePaths.h"
#include "gui/kit/TooltipComponent.h"

namespace
{
    using namespace KitSheetTools;

    //==============================================================================
    KitSheets::Sheet paletteSheet()
    {
        // Entries are read by index, from 0 up to numEntries - 1.
        KwColourPalette palette;
        SheetCanvas sheet ("Colour palette (entry: colour)");

        // Each row holds eight swatches, and jmin stops the last row at numEntries, so that row
        // can be shorter. Example: start = 16 covers entries 16 to 23 unless the palette ends
        // earlier.
        for (int start = 0; start < KwColourPalette::numEntries; start += 8)
        {
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;

            for (int i = start; i < juce::jmin (start + 8, KwColourPalette::numEntries); ++i)
            {
                juce::Image swatch (juce::Image::ARGB, 56, 28, true);
                juce::Graphics g (swatch);
                g.fillAll (palette[i]);
                cells.push_back (swatch);
                // The caption pairs the index with the colour as hex without alpha, since
                // toDisplayString is given false.
                captions.push_back (juce::String (i) + ": " + palette[i].toDisplayString (false));
            }

            sheet.addRow ("entries " + juce::String (start) + " to " + juce::String (juce::jmin (start + 7, 121)),
                          std::move (cells), std::move (captions));
        }

        return { "palette", sheet.render() };
    }

    KitSheets::Sheet typefaceSheet()
    {
        SheetCanvas sheet ("Typefaces by name");

        // Only the text before the first space names the font. The last entry therefore asks for
        // "numb" while its row keeps the full label.
        for (auto* name : { "Regular", "Medium", "SemiBold", "Bold", "Black", "Logo", "Numb", "numb (falls back)" })
        {
            juce::Image image (juce::Image::ARGB, 560, 34, true);
            juce::Graphics g (image);
            const juce::Font font (juce::String (name).upToFirstOccurrenceOf (" ", false, false), 26.0f, juce::Font::plain);
            g.setColour (labelColour);
            g.setFont (font);
            // The drawn name and style come from the typeface the font actually resolved to, so a
            // request that lands on another face shows which face was picked.
            g.drawText ("Varnolt 0123456789  " + font.getTypefacePtr()->getName() + " " + font.getTypefacePtr()->getStyle(),
                        0, 0, 560, 34, juce::Justification::centredLeft);
            sheet.addRow (name, { image });
        }

        return { "typefaces", sheet.render() };
    }

    KitSheets::Sheet textButtonSheet()
    {
        SheetCanvas sheet ("Text buttons");
        // The looks are locals declared before any row, so they outlive every button drawn through
        // them, and one look can serve several rows.
        KwCLAF_PageButton page;
        KwCLAF_FlatButton flat;
        KwCLAF_RootShiftButton rootShift;
        KwCLAF_SeqModeButton2 seqMode;
        KwCLAF_PitchRelativeButton pitch;
        KwCLAF_MulDivButton mulDiv;
        KwCLAF_MidiMapButton midiMap;
        KwCLAF_PresetButton2 preset;
        KwCLAF_SeqDirButton seqDir;

        addButtonRows (sheet, "KwCLAF_PageButton", page, { "Page 1" }, 70, 24);
        // This row uses the same look as the row above, with the button's left edge marked as
        // connected.
        addButtonRows (sheet, "KwCLAF_PageButton (joined left)", page, { "Page 2" }, 70, 24,
                       [] (juce::Button& b) { b.setConnectedEdges (juce::Button::ConnectedOnLeft); });
        // These colours replace the defaults from setButtonColours, because prepare runs after
        // that call.
        addButtonRows (sheet, "KwCLAF_FlatButton", flat, { "Overwrite" }, 90, 28,
                       [] (juce::Button& b)
                       {
                           b.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff8c3d24));
                           b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffdd8165));
                           b.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffdddddd));
                           b.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffdddddd));
                       });
        // The newline gives the button two lines of text.
        addButtonRows (sheet, "KwCLAF_RootShiftButton", rootShift, { "C#\nroot" }, 44, 40);
        addButtonRows (sheet, "KwCLAF_SeqModeButton2", seqMode, { "Acid" }, 80, 32);
        addButtonRows (sheet, "KwCLAF_PitchRelativeButton", pitch, { "any text" }, 80, 22);
        // An empty text leaves the row labelled with the class name alone.
        addButtonRows (sheet, "KwCLAF_MulDivButton", mulDiv, { "" }, 80, 22);
        addButtonRows (sheet, "KwCLAF_MidiMapButton", midiMap, { "C3" }, 60, 26);
        addButtonRows (sheet, "KwCLAF_PresetButton2", preset, { "Init preset", "<", ">", "Menu", "Bottom", "Undo", "Redo" }, 80, 24);
        addButtonRows (sheet, "KwCLAF_SeqDirButton", seqDir, { ">", "<", "1/16" }, 44, 26);

        return { "text_buttons", sheet.render() };
    }

    KitSheets::Sheet stepButtonSheet()
    {
        SheetCanvas sheet ("Step buttons");
        KwCLAF_StepButton step;
        KwCLAF_StepButton2 step2;
        KwCLAF_Step16StepActButton stepAct16;
        KwCLAF_StepActButton stepAct;
        KwCLAF_NoteEchoOnOffButton echo;

        addButtonRows (sheet, "KwCLAF_StepButton", step, { "OnOff", "Acc", "Slide", "Skip", "Lock", "Other" }, 40, 40);
        addButtonRows (sheet, "KwCLAF_StepButton2", step2, { "7" }, 34, 30);
        addButtonRows (sheet, "KwCLAF_Step16StepActButton", stepAct16, { "x1", "<", "S<", "M<", "R<", "Rev" }, 48, 30);
        addButtonRows (sheet, "KwCLAF_StepActButton", stepAct, { "onoff", "link" }, 40, 28);
        addButtonRows (sheet, "KwCLAF_NoteEchoOnOffButton", echo, { "" }, 22, 22);

        return { "step_buttons", sheet.render() };
    }

    KitSheets::Sheet iconButtonSheet()
    {
        SheetCanvas sheet ("Icon buttons");
        KwCLAF_PowerButton2 power;
        KwCLAF_SyncButton sync;
        KwCLAF_FxArrowButton fxArrow;
        KwCLAF_RcButton2 rc;
        KwCLAF_SvgIconButton svg;
        KwCLAF_MenuButton menu;
        KwCLAF_LockButton2 lock;
        KwCLAF_MidiCtrlButton midiCtrl;
        KwCLAF_EuclidPowerButton euclidPower;
        KwCLAF_ModPanelPopupButton popup;
        KwCLAF_UpDownButton upDown;
        KwCLAF_ShowHideArrowButton showHide;
        KwCLAF_CloseButton close;
        KwCLAF_ArrowButton arrow;

        addButtonRows (sheet, "KwCLAF_PowerButton2", power, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_SyncButton", sync, { "Sync" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_FxArrowButton", fxArrow, { "<", ">" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_RcButton2", rc, { "R", "E" }, 30, 30);

        // Index -1 leaves the iconindex property unset, to show the look without it. Indices 0 to
        // 3 each store the index on the button, and the lambda captures it by value.
        for (int index = -1; index < 4; ++index)
            addButtonRows (sheet, index < 0 ? juce::String ("KwCLAF_SvgIconButton (no index)")
                                            : "KwCLAF_SvgIconButton iconindex " + juce::String (index),
                           svg, { "" }, 40, 30,
                           [index] (juce::Button& b) { if (index >= 0) b.getProperties().set ("iconindex", index); });

        addButtonRows (sheet, "KwCLAF_MenuButton", menu, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_LockButton2", lock, { "" }, 30, 30);
        // This row uses the same lock look again, now with a reduce property of 0.2 stored on the
        // button.
        addButtonRows (sheet, "KwCLAF_LockButton2 reduce 0.2", lock, { "" }, 30, 30,
                       [] (juce::Button& b) { b.getProperties().set ("reduce", 0.2); });
        addButtonRows (sheet, "KwCLAF_MidiCtrlButton", midiCtrl, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_EuclidPowerButton", euclidPower, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_ModPanelPopupButton", popup, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_UpDownButton", upDown, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_ShowHideArrowButton", showHide, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_CloseButton", close, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_ArrowButton", arrow, { "<", ">" }, 30, 30);

        return { "icon_buttons", sheet.render() };
    }

    KitSheets::Sheet lampAndTickSheet()
    {
        SheetCanvas sheet ("Lamp, modulator and tick buttons");
        KwCLAF_MacroButton macro;
        KwCLAF_RecButton rec;
        KwCLAF_LfoButton lfo;
        KwCLAF_WaveformButton wave;
        KwCLAF_TickButton tick;

        addButtonRows (sheet, "KwCLAF_MacroButton", macro, { "" }, 30, 30);
        addButtonRows (sheet, "KwCLAF_RecButton", rec, { "" }, 40, 40);
        addButtonRows (sheet, "KwCLAF_LfoButton", lfo, { "Sync", "Phi", "Exp", "Sat", "SC", "----" }, 40, 26);
        addButtonRows (sheet, "KwCLAF_WaveformButton", wave, { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd", "other" }, 40, 26);
        // The same look is drawn taller and wider, with only one text.
        addButtonRows (sheet, "KwCLAF_WaveformButton (51 high)", wave, { "Sin" }, 70, 51);

        // The tick look draws a ToggleButton, so addStateRow is called directly instead of
        // addButtonRows. A new toggle for each height keeps the two rows' states apart.
        for (int h : { 20, 30 })
        {
            juce::ToggleButton toggle ("Host sync start");
            toggle.setButtonText ("Host sync start");
            toggle.setSize (150, h);
            setButtonColours (toggle);
            addStateRow (sheet, "KwCLAF_TickButton " + juce::String (h) + " high", toggle, tick);
        }

        return { "lamp_and_tick_buttons", sheet.render() };
    }

    KitSheets::Sheet buttonIconSheet()
    {
        SheetCanvas sheet ("Button icons");
        // The list holds 34 names, and names[i] is read for every i below numIcons. It therefore
        // needs one entry per icon, in the order of the Icon values.
        const char* names[] = { "chevronLeft", "chevronRight", "roundChevronLeft", "roundChevronRight", "power",
                                "plugJoined", "plugApart", "metronome", "tick", "pianoKeys", "skipForward",
                                "speakerMuted", "circleCross", "lockClosed", "lockOpen", "popOut", "curvedArrow",
                                "diceFive", "eraser", "hamburger", "layoutGrid", "undo", "redo", "moveArrows",
                                "triangleRight", "triangleDown", "camera", "stopwatch", "pulseLine", "exclamation",
                                "circularArrow", "phaseSign", "squareSign", "fuelPump" };

        // Each row holds seven icons, and the last row stops at numIcons.
        for (int start = 0; start < KwButtonIcons::numIcons; start += 7)
        {
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;

            for (int i = start; i < juce::jmin (start + 7, KwButtonIcons::numIcons); ++i)
            {
                juce::Image image (juce::Image::ARGB, 64, 48, true);
                juce::Graphics g (image);
                g.fillAll (juce::Colour (0xff1e2123));
                // Because the variable is declared with auto, path is a local object, so scaling
                // it below changes only this copy.
                auto path = KwButtonIcons::get ((KwButtonIcons::Icon) i);
                // The path is fitted into a 52 by 40 box at an inset of 6 and 4, centred in the 64
                // by 48 cell, keeping its proportions.
                path.scaleToFit (6.0f, 4.0f, 52.0f, 40.0f, true);
                g.setColour (juce::Colour (0xffdddddd));
                g.fillPath (path);
                cells.push_back (image);
                captions.push_back (names[i]);
            }

            sheet.addRow ("icons " + juce::String (start) + "..", std::move (cells), std::move (captions));
        }

        return { "button_icons", sheet.render() };
    }

    KitSheets::Sheet waveSheet()
    {
        SheetCanvas sheet ("Waveform icons and level shapes");
        KwWaveShapePaths paths;

        // The lambda takes the path by value, so the scaling here leaves the caller's path alone.
        // Every icon is stroked into the same 60 by 40 cell.
        auto strokeIcon = [] (juce::Path p)
        {
            juce::Image image (juce::Image::ARGB, 60, 40, true);
            juce::Graphics g (image);
            g.fillAll (juce::Colour (0xff1e2123));
            p.scaleToFit (6.0f, 6.0f, 48.0f, 28.0f, true);
            g.setColour (juce::Colour (0xffdddddd));
            g.strokePath (p, juce::PathStrokeType (1.5f));
            return image;
        };

        std::vector<juce::Image> lfo;

        for (int i = 0; i < KwWaveShapePaths::numLfoIcons; ++i)
            lfo.push_back (strokeIcon (paths.getLfoIcon (i)));

        sheet.addRow ("lfoIcons 0..7", std::move (lfo));

        std::vector<juce::Image> step;

        for (int i = 0; i < KwWaveShapePaths::numStepIcons; ++i)
            step.push_back (strokeIcon (paths.getStepIcon (i)));

        sheet.addRow ("stepIcons 0..12", std::move (step));

        // The caption names are indexed by shape number, with 13 names for the indices below
        // numStepIcons.
        const char* names[] = { "Sin", "SinRev", "Tri", "TriRev", "Up", "Down", "UpC1", "DownC1",
                                "UpC2", "DownC2", "RectUp", "RectDown", "Bias" };

        // There is one row per level, and each row shows every level shape at that level.
        for (float level : { 0.0f, 0.3f, 0.7f, 1.0f })
        {
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;

            for (int i = 0; i < KwWaveShapePaths::numStepIcons; ++i)
            {
                juce::Image image (juce::Image::ARGB, 30, 60, true);
                juce::Graphics g (image);
                g.fillAll (juce::Colour (0xff1e2123));
                juce::Path shape;
                // getLevelShape (i) returns a callable that is invoked at once. It fills shape for
                // this level inside bounds that match the 30 by 60 image.
                paths.getLevelShape (i) (shape, level, { 0.0f, 0.0f, 30.0f, 60.0f });
                g.setColour (juce::Colour (0xff0073a8));
                // The shape is filled first and outlined second, so the outline stays visible on
                // top.
                g.fillPath (shape);
                g.setColour (juce::Colour (0xffdddddd));
                g.strokePath (shape, juce::PathStrokeType (1.0f));
                cells.push_back (image);
                captions.push_back (names[i]);
            }

            // The level is shown to one decimal, so 0.3 reads "0.3" and 1.0 reads "1.0".
            sheet.addRow ("levelShapes at " + juce::String (level, 1), std::move (cells), std::move (captions));
        }

        return { "wave_icons", sheet.render() };
    }

    KitSheets::Sheet windowSheet()
    {
        SheetCanvas sheet ("Windows, tooltip display, combo boxes, tabs, scroll bars, bubbles");
        KwColourPalette palette;

        {
            // Each window lives in its own block, so it is destroyed as soon as its cell is drawn.
            const juce::Colour black (0xff000000);
            KwMessageWindow message ("Preset folder not found", palette[120], palette[121], black, black, black, black);
            message.setSize (780, 227);
            sheet.addRow ("KwMessageWindow", { renderComponent (message) });
        }

        {
            KwOverWritePresetWndw prompt (nullptr, "Overwrite existing file?", juce::Colour (0xffd35c37), juce::Colour (0xffdddddd),
                                          juce::Colour (0xff8c3d24), juce::Colour (0xffdd8165),
                                          juce::Colour (0xffdddddd), juce::Colour (0xffdddddd));
            prompt.setSize (216, 114);
            sheet.addRow ("KwOverWritePresetWndw", { renderComponent (prompt) });
        }

        {
            // The prompt in its call-out box, pointing up at a button, as a panel opens it.
            KwOverWritePresetWndw prompt (nullptr, "Overwrite existing file?", juce::Colour (0xffd35c37), juce::Colour (0xffdddddd),
                                          juce::Colour (0xff8c3d24), juce::Colour (0xffdd8165),
                                          juce::Colour (0xffdddddd), juce::Colour (0xffdddddd));
            prompt.setSize (216, 114);
            // host never goes on screen. It only gives the call-out box a parent, so painting host
            // draws the box with the prompt inside it.
            juce::Component host;
            host.setOpaque (true);
            host.setSize (420, 200);
            juce::CallOutBox box (prompt, { 180, 10, 60, 20 }, &host);
            box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xffd35c37));
            box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffdddddd));
            // The image is filled with palette entry 5 before host is painted, so the area around
            // the bubble is not transparent.
            juce::Image image (juce::Image::ARGB, 420, 200, true);
            {
                // The Graphics lives in an inner block, so it is done with the image before the
                // image is copied into the row.
                juce::Graphics g (image);
                g.fillAll (palette[5]);
                host.paintEntireComponent (g, true);
            }
            sheet.addRow ("KwOverWritePresetWndw in its call-out box", { image });
        }

        {
            TooltipComponent tooltip;
            tooltip.setJustificationType (juce::Justification::centredLeft);
            tooltip.setOpaque (true);
            tooltip.setColour (juce::Label::backgroundColourId, juce::Colour (0xff1e2123));
            tooltip.setText ("Changes the running direction", juce::dontSendNotification);
            tooltip.setSize (320, 22);
            sheet.addRow ("TooltipComponent", { renderComponent (tooltip) });
        }

        KwCLAF_CcMenu ccMenu;
        KwCLAF_SeqStepMenu seqMenu;

        // Both combo looks are drawn the same way, and the pointer comparison below picks the row
        // label.
        for (auto* laf : std::initializer_list<KwCLAF_ComboMenuBase*> { &ccMenu, &seqMenu })
        {
            std::vector<juce::Image> cells;

            for (bool enabled : { true, false })
            {
                // A new box is made for each state. The look is detached after rendering, so the
                // box drops its pointer to laf before it is destroyed.
                KwComboBox box ("menu");
                box.setLookAndFeel (laf);
                box.addItem ("1/16", 1);
                box.addItem ("1/8", 2);
                // Selecting id 1 makes the box show "1/16" as its text.
                box.setSelectedId (1, juce::dontSendNotification);
                box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff1e2123));
                box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));
                box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff929292));
                box.setEnabled (enabled);
                box.setSize (90, 20);
                cells.push_back (renderComponent (box));
                box.setLookAndFeel (nullptr);
            }

            sheet.addRow (laf == &ccMenu ? "KwCLAF_CcMenu (on, off)" : "KwCLAF_SeqStepMenu (on, off)", std::move (cells));
        }

        KwCLAF_TabbedComp tabLook;

        for (auto orientation : { juce::TabbedButtonBar::TabsAtTop, juce::TabbedButtonBar::TabsAtBottom })
        {
            // One tabbed component is built for each orientation, and the same look draws both.
            juce::TabbedComponent tabs (orientation);
            tabs.setLookAndFeel (&tabLook);
            tabs.setTabBarDepth (30);
            tabs.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff4b4b4b));
            tabs.getTabbedButtonBar().setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colour (0xff202020));
            tabs.getTabbedButtonBar().setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (0xff1e2123));
            tabs.getTabbedButtonBar().setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (0xffdddddd));

            // The tabs get no content component, so only the tab bar is drawn, and each tab is
            // coloured by palette.forMode (9, 0).
            for (auto* name : { "Acid", "Dark", "M5816", "Step16", "Hexa", "Euclid" })
                tabs.addTab (name, palette.forMode (9, 0), nullptr, false);

            // Index 2 makes "M5816" the current tab, so one front tab appears among the others.
            // The false argument means no change message is sent.
            tabs.setCurrentTabIndex (2, false);
            tabs.setSize (620, 60);
            sheet.addRow (orientation == juce::TabbedButtonBar::TabsAtTop ? "KwCLAF_TabbedComp (top)" : "KwCLAF_TabbedComp (bottom)",
                          { renderComponent (tabs) });
            tabs.setLookAndFeel (nullptr);
        }

        {
            // Here the base's draw methods are called directly on images, not through components.
            KwCLAF_Base base;
            juce::ScrollBar bar (true);
            bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0xff1e2123));
            bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff616263));
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;

            for (int state = 0; state < 2; ++state)
            {
                juce::Image image (juce::Image::ARGB, 16, 100, true);
                juce::Graphics g (image);
                // The bar is vertical, with the thumb starting at 20 and 40 long. The mouse is
                // over it only in state 1, and it is never pressed.
                base.drawScrollbar (g, bar, 0, 0, 16, 100, true, 20, 40, state == 1, false);
                cells.push_back (image);
                captions.push_back (state == 1 ? "hover" : "idle");
            }

            juce::Image bubble (juce::Image::ARGB, 120, 60, true);
            {
                juce::Graphics g (bubble);
                // drawBubble takes a BubbleComponent, and this default one only fills that
                // argument.
                juce::BubbleMessageComponent dummy;
                // The tip at (60, 55) lies below the body, which ends at y = 40, so the bubble
                // points down.
                base.drawBubble (g, dummy, { 60.0f, 55.0f }, { 10.0f, 5.0f, 100.0f, 35.0f });
                g.setColour (juce::Colour (0xff202020));
                g.setFont (juce::Font ("SemiBold", 18.0f, juce::Font::plain));
                // The value text is drawn over the bubble body, in the same rectangle.
                g.drawText ("0.42", 10, 5, 100, 35, juce::Justification::centred);
            }
            cells.push_back (bubble);
            captions.push_back ("bubble");
            sheet.addRow ("KwCLAF_Base scroll bar, bubble", std::move (cells), std::move (captions));
        }

        return { "windows_and_menus", sheet.render() };
    }
}

std::vector<KitSheets::Sheet> KitSheets::drawAll()
{
    // Fonts without their own typeface resolve through the kit's base, as in the editor.
    KwCLAF_Base base;
    juce::LookAndFeel::setDefaultLookAndFeel (&base);

    // The order of the pushes here is the order of the returned sheets.
    std::vector<Sheet> sheets;
    sheets.push_back (paletteSheet());
    sheets.push_back (typefaceSheet());
    sheets.push_back (textButtonSheet());
    sheets.push_back (stepButtonSheet());
    sheets.push_back (iconButtonSheet());
    sheets.push_back (lampAndTickSheet());
    sheets.push_back (buttonIconSheet());
    sheets.push_back (waveSheet());
    sheets.push_back (windowSheet());

    // The control sheets come after the nine drawn above, still under the default look set above.
    for (auto& sheet : drawControls())
        sheets.push_back (std::move (sheet));

    // The default is cleared before base goes out of scope at the end of this function, so the
    // default never points at a destroyed object.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return sheets;
}
