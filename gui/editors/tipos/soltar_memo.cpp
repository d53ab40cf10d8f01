/*
 * Lets a memo take a text file dragged from the current selection. The drag is accepted when
 * sobretexto approves the selection. On a drop, a selection of kind 4 is read with lerlinas, and
 * the memo's text becomes those lines joined by newlines. A failed read shows the path and the
 * error instead.
 */
#include "editors/tipos/soltar_memo.h"

#include <QStringList>

#include "editors/contexto.h"
#include "editors/editor_tipo.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "media/seleccion.h"
#include "media/texto_arrastrado.h"
#include "platform/dialogos.h"
#include "platform/memo.h"

void aceptarTextoEnMemo(EditorTipo& editor, Memo* memo) {
  const auto& seleccion = editor.contexto().ranuras.seleccion();
  auto& dialogos = editor.contexto().dialogos;
  // Drags reach a memo through its viewport.
  aceptarSoltar(
      memo->viewport(), [&seleccion] { return tovaru::sobretexto(seleccion); },
      [memo, &seleccion, &dialogos] {
        // Any other kind of selection, or an empty path, leaves the memo untouched.
        if (seleccion.tiporecursosel != 4 || seleccion.recursosel.empty()) return;
        std::string erro;
        const auto linas = tovaru::lerlinas(seleccion.recursosel, erro);
        if (!linas) {
          dialogos.aviso(QString::fromStdString(seleccion.recursosel) + "\n" +
                         QString::fromStdString(erro));
          return;
        }
        QStringList texto;
        for (const auto& lina : *linas) texto << QString::fromStdString(lina);
        memo->setPlainText(texto.join('\n'));
      });
}
