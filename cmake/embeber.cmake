# Writes a C++ source that holds files as byte arrays, so the program carries
# them inside its binary. Run with -DSAIDA=<file.cpp> -DFONTES=<name=path;...>
# -DCABECEIRA=<header to include>.
set(codigo "// Generated at build time from ${FONTES}; do not edit.\n#include \"${CABECEIRA}\"\n\nnamespace tovaru {\n")
foreach(par IN LISTS FONTES)
  string(REPLACE "=" ";" partes "${par}")
  list(GET partes 0 nome)
  list(GET partes 1 camino)
  file(READ "${camino}" hex HEX)
  string(LENGTH "${hex}" lonxitude)
  math(EXPR bytes "${lonxitude} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hex "${hex}")
  string(APPEND codigo "\nstd::string_view ${nome}() {\n  static const char datos[] = {${hex} 0};\n  return std::string_view(datos, ${bytes});\n}\n")
endforeach()
string(APPEND codigo "\n}  // namespace tovaru\n")
file(WRITE "${SAIDA}.tmp" "${codigo}")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
