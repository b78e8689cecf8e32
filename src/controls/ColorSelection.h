// The paint colour: the current colour group and swatch, and the colour index they give.
#pragma once

extern int idCurrentGroup;  // 2000..2007
extern int nGroupBase;      // 28 x the current group
extern int idCurrentSwatch; // 2008..2035
extern int nCurrentColor;   // 1..224: the colour the fill paints with

// Group g, swatch s gives colour 28g + s + 1: never the outline (0) nor the paper (225).
// Choosing a group keeps the swatch position, so the colour at the same place in it is taken.
void ChooseGroup(int id);
void ChooseSwatch(int id);
