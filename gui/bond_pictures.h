#pragma once

// The explanation picture of a bond: the line families the bond writes with
// the start values of the brick tab, drawn black on white, so that each
// picture always shows what its bond writes.

#include <QImage>

namespace quiltmark {

inline constexpr int kBondPictureWidth = 320;
inline constexpr int kBondPictureHeight = 200;

// A white picture with the bond's lines; plain white for an index outside
// 0..9 or when the lines cannot be drawn.
QImage RenderBondPicture(int bondIndex, int width = kBondPictureWidth,
                         int height = kBondPictureHeight);

}  // namespace quiltmark
