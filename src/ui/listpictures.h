// The decoration picture table shared by the screens that draw rows of three pictures.
// Row 0 starts with picture 1; every other number lies in 11211..11485.
#pragma once
#include <cstdint>

enum : int { LIST_PICTURE_ROWS = 93, LIST_PICTURE_FIRST = 11211, LIST_PICTURE_LAST = 11485 };

extern const int16_t gListPictureTriples[LIST_PICTURE_ROWS][3];
// The picture number at row 0..92, column 0..2; -1 for an index outside the table.
int ListPictureNumber(int row, int column);
