// Which attachments a book file gives back. The file keeps them as one list
// parted at ",": a saved attachment whose path holds one would come back as
// other files, that are not there or are not it.
#pragma once

#include <string>
#include <vector>

#include "book/libro.h"
#include "bookfile/escritura.h"

namespace tovaru {

// Whether a saved book file gives the attachment at camino back as itself.
bool adxuntogardable(const std::string& camino);

// The attachments of the book a file of form forma would leave out, in the
// book's order. A publication names each by the name of its copy, which
// holds no ",".
std::vector<std::string> adxuntosperdidos(const Config& config, FormaLibro forma);

// The attachments of the book as a saved file holds them.
void tomaradxuntos(Config& config);

}  // namespace tovaru
