# Writes a C++ source that holds a text file as the character array NAME, ended by a zero.
# cmake -DIN=FILE -DOUT=FILE.cpp -DNAME=kName -DHEADER=path/to/Header.h -P embed_script.cmake
file(READ "${IN}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
# Sixteen bytes a line keeps the generated source readable.
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}" "// Generated from ${IN} by embed_script.cmake. Do not edit.\n#include \"${HEADER}\"\n\n"
  "const char ${NAME}[] = {\n${bytes}0};\n")
