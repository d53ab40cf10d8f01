// A text file of the text gallery dropped on a memo: the memo takes the
// file's lines. The file is read whole first, so one that cannot be read
// leaves the memo as it was and the author is told why.
#pragma once

class EditorTipo;
class Memo;

void aceptarTextoEnMemo(EditorTipo& editor, Memo* memo);
