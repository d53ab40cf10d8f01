// A formatted paste read in parts (partirhtml) made one text again.
#pragma once

#include <vector>

#include "richtext/documento_rico.h"

namespace tovaru {

// The parts' paragraphs one after another. A paragraph that ends with the
// mark of a cut and the one after it that starts with it are one
// paragraph, with one blank between them where each side had one, as the
// reader would have read them; the marks go, and a paragraph that held
// nothing but marks (a cut between paragraphs) goes with them. Runs of one
// format that meet are one run.
DocumentoRico xuntarpartes(const std::vector<DocumentoRico>& partes);

}  // namespace tovaru
