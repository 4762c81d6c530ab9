// Plugs the text elements (text, textArea) and SVG fonts into the element renderer, and the installed
// font names into the font-family reader.
#pragma once

// fromInkscape: the document's mark that the outside SVG editor wrote it.
void registerTextElements(bool fromInkscape);
