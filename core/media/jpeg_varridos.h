// The coded data of a JPEG's scans, followed only as far as telling whether
// the file holds its whole picture without its end marker: the decoders
// take the end of the file for the end marker, so that such a file shows
// whole exactly when its scans hold every block of its picture.
#pragma once

#include <string_view>

namespace tovaru {

// True when the JPEG bytes, Huffman-coded (baseline, extended or
// progressive), hold scans that bring every coefficient of every block of
// each component in whole: a sequential scan of each component, or
// progressive ones down to each coefficient's last bit. False as soon as a
// scan's data run out before its last block, and for a kind of JPEG not
// followed here.
bool varridoscompletos(std::string_view bytes);

}  // namespace tovaru
