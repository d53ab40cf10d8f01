// Which page elements belong to which page type: those its writers write.
// A page element of another type would be read into columns that mean
// something else for this one (a question's text taken for a gallery
// picture), so a reading leaves it out.
#pragma once

#include <string_view>

namespace tovaru {

// False only when some page type writes elements named elemento and type
// tipo never does, in the saved or the published book file. An element no
// type writes, and any element of a page whose type is unknown, is not
// judged here.
bool elementodotipo(std::string_view elemento, int tipo);

}  // namespace tovaru
