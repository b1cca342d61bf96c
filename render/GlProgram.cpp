/*
 * Builds a GL program from two shader sources, logging compile and link errors under the caller's
 * label; a GL context must be current.
 */
#include "render/GlProgram.h"

#include <epoxy/gl.h>

#include "engine/platform/Log.h"

namespace render {

namespace {
unsigned Compile(unsigned type, const char* src, const char* what) {
  unsigned s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  int ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    engine::Log::Error("{} shader compile failed: {}", what, log);
  }
  // Returned even when compilation failed; the link then fails and is logged too.
  return s;
}
}  // namespace

unsigned LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
  unsigned program = glCreateProgram();
  unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource, what);
  unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, what);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only flagged for deletion, and GL frees them once the program is gone.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    engine::Log::Error("{} shader link failed: {}", what, log);
  }
  return program;
}

}  // namespace render
