#pragma once

namespace render {

// Compiles and links a vertex and a fragment shader; errors go to the log. Returns the program.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace render
