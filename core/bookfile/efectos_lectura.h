// The effects of the reader's rules that are more than "this value goes
// there" (regras_lectura.cpp names them in its table): the resource folder,
// attachments, skins, help, menu links and colour ticks of the settings, and
// the presets, texts and special columns of the page elements.
#pragma once

#include "bookfile/estado_lectura.h"

namespace tovaru {

void lerrecursos(EstadoLectura& estado, const TXMLNode& elemento);
void leradxuntos(EstadoLectura& estado, const TXMLNode& elemento);
void leraspectosup(EstadoLectura& estado, const TXMLNode& elemento);
void leraspectoinf(EstadoLectura& estado, const TXMLNode& elemento);
void leraxuda(EstadoLectura& estado, const TXMLNode& elemento);
void lermodomenu(EstadoLectura& estado, const TXMLNode& elemento);
void lerligamenu(EstadoLectura& estado, const TXMLNode& elemento);
void marcarbanda(EstadoLectura& estado, const TXMLNode& elemento);
void marcarbarra(EstadoLectura& estado, const TXMLNode& elemento);
void predefinirfondo(EstadoLectura& estado, const TXMLNode& elemento);
void predefinirvolume(EstadoLectura& estado, const TXMLNode& elemento);
void predefinirimaxe(EstadoLectura& estado, const TXMLNode& elemento);
// After a page of type 2 or 30 is read: a page image that another element
// stored takes the presets an image element gives, which the writers write.
void completarimaxe(EstadoLectura& estado);
void predefinirimfondo(EstadoLectura& estado, const TXMLNode& elemento);
void predefinircaixa1(EstadoLectura& estado, const TXMLNode& elemento);
void predefinircaixa2(EstadoLectura& estado, const TXMLNode& elemento);
void corpropia(EstadoLectura& estado, const TXMLNode& elemento);
void lerreloxo(EstadoLectura& estado, const TXMLNode& elemento);
void lertexto(EstadoLectura& estado, const TXMLNode& elemento);
void leresquema(EstadoLectura& estado, const TXMLNode& elemento);
void lermenu(EstadoLectura& estado, const TXMLNode& elemento);
void lerexterna(EstadoLectura& estado, const TXMLNode& elemento);
void lervalorexterna(EstadoLectura& estado, const TXMLNode& elemento);

}  // namespace tovaru
