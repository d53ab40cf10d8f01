/*
 * Filters attachments by whether their paths survive the file's comma-separated list; a path
 * holding a comma does not. adxuntosperdidos reports such paths except when publishing, and
 * tomaradxuntos removes them.
 */
#include "bookfile/adxuntos_gardados.h"

#include <vector>

namespace tovaru {

bool adxuntogardable(const std::string& camino) {
  return camino.find(',') == std::string::npos;
}

std::vector<std::string> adxuntosperdidos(const Config& config, FormaLibro forma) {
  std::vector<std::string> perdidos;
  if (forma == FormaLibro::publicar) return perdidos;
  for (const std::string& adxunto : config.adxuntos)
    if (!adxuntogardable(adxunto)) perdidos.push_back(adxunto);
  return perdidos;
}

void tomaradxuntos(Config& config) {
  std::erase_if(config.adxuntos, [](const std::string& a) { return !adxuntogardable(a); });
}

}  // namespace tovaru
