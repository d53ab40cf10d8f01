#!/usr/bin/env python3
"""Writes referencias_html.inc, the named character references of HTML,
from Python's copy of HTML's table (html.entities.html5). Run it from any
folder when that table changes; the program never runs it."""

import html.entities
import pathlib

CABECEIRA = """\
// Made by referencias_html.py from HTML's named character references
// (Python's html.entities.html5): run the script again, do not edit by hand.
// Each entry: the name without its ";", the one or two code points it stands
// for (0 when one), and whether HTML also reads the name without ";".
// Sorted by name, byte by byte.
"""


def main():
    taboa = html.entities.html5
    linas = []
    for nome in sorted(n[:-1] for n in taboa if n.endswith(";")):
        valor = [ord(c) for c in taboa[nome + ";"]] + [0]
        sen = nome in taboa
        if sen:
            assert taboa[nome] == taboa[nome + ";"], nome
        linas.append(
            '{"%s", 0x%04X, 0x%04X, %s},' % (nome, valor[0], valor[1], "true" if sen else "false")
        )
    saida = pathlib.Path(__file__).with_suffix(".inc")
    saida.write_text(CABECEIRA + "\n".join(linas) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
