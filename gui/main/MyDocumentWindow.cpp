/*
 * Builds the window with an empty title and gives it its component ID.
 */
#include "gui/main/MyDocumentWindow.h"

MyDocumentWindow::MyDocumentWindow()
    : KwEditorChildWindow ({})
{
    setComponentID (componentId);
}
