// The font files that text is shaped and drawn from are read through the system's file mappings, and every page read
// stays counted in the game's memory until the game gives it back. A large one (the CJK faces, some 12 MB once a
// few of their names have been shown) is needed only while text in its script is laid out or its glyphs drawn.
#pragma once

namespace vr {

// Gives back the pages read so far of every font file mapped into the game, to be read again from the file as text
// next needs them; the fonts stay open and give the same glyphs. For the moments when the text that needed a font
// has gone (a scene, a window of other scripts' words): it reads the process's mappings, a millisecond or so.
// Returns how many mappings it let go of.
int LetGoOfFontFilePages();

}  // namespace vr
