/*
 * Fills the strip with twelve drag-capable snapshot buttons labelled 1 to 12, all joined in one
 * row. The layout centres them side by side inside a one-pixel margin.
 */
#include "gui/main/SnapshotButton.h"
#include "gui/kit/KwCLAF_TextButtons.h"

SnapshotButton::SnapshotButton()
    : KwSelectorStrip ("Snapshot", Follow::onPoll)
{
    useButtonLook<KwCLAF_SeqDirButton>();

    for (int i = 0; i < numSnapshots; ++i)
        addButton (std::make_unique<SnapButtonBase> (i), juce::String (i + 1),
                   "Select the snapshot, drag & drop one of snap button to other button for copy and paste",
                   selectorColours (KwColourPalette::panelFill));

    connectButtonsInOneRow();
}

void SnapshotButton::updateLayout()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    // Each button is 8.2% of the inner width. With w = 1000, buttons are 82 wide, the row is 984,
    // and x0 = 1 + 8 = 9.
    const int b = (int) (0.082f * (float) w);
    const int x0 = 1 + (w - numSnapshots * b) / 2;

    for (int i = 0; i < numSnapshots; ++i)
        getButton (i).setBounds (x0 + i * b, 1, b, h);
}
