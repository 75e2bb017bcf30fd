#include "engine/framebuffer_copy.h"

#include <SDL_opengl.h>

#include <string_view>

namespace fern {

struct FramebufferCopy::Functions {
  void(APIENTRY* GetIntegerv)(GLenum, GLint*);
  GLboolean(APIENTRY* IsEnabled)(GLenum);
  void(APIENTRY* Enable)(GLenum);
  void(APIENTRY* Disable)(GLenum);
  void(APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
  void(APIENTRY* GenFramebuffers)(GLsizei, GLuint*);
  void(APIENTRY* DeleteFramebuffers)(GLsizei, const GLuint*);
  void(APIENTRY* BindFramebuffer)(GLenum, GLuint);
  void(APIENTRY* FramebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint);
  GLenum(APIENTRY* CheckFramebufferStatus)(GLenum);
  GLenum(APIENTRY* GetError)();
  void(APIENTRY* BlitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
};

namespace {

// Errors are kept one of each kind, so there are only so many to clear.
constexpr int MOST_ERRORS = 8;

template <class F>
bool Find(F& function, const char* name) {
  function = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

// Binds the framebuffers for a while, and binds back what the renderer had bound.
class Bound {
 public:
  explicit Bound(const FramebufferCopy::Functions& gl) : gl_(gl) {
    gl_.GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
    gl_.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
  }
  ~Bound() {
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
  }
  Bound(const Bound&) = delete;
  Bound& operator=(const Bound&) = delete;

 private:
  const FramebufferCopy::Functions& gl_;
  GLint read_ = 0;
  GLint draw_ = 0;
};

}  // namespace

std::unique_ptr<FramebufferCopy> FramebufferCopy::For(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
  // The renderer's context is the current one once it has drawn.
  SDL_RenderFlush(renderer);
  if (!SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return nullptr;
  auto gl = std::make_unique<Functions>();
  const bool found =
      Find(gl->GetIntegerv, "glGetIntegerv") && Find(gl->IsEnabled, "glIsEnabled") && Find(gl->Enable, "glEnable") &&
      Find(gl->Disable, "glDisable") && Find(gl->TexImage2D, "glTexImage2D") &&
      Find(gl->GenFramebuffers, "glGenFramebuffers") && Find(gl->DeleteFramebuffers, "glDeleteFramebuffers") &&
      Find(gl->BindFramebuffer, "glBindFramebuffer") && Find(gl->FramebufferTexture2D, "glFramebufferTexture2D") &&
      Find(gl->CheckFramebufferStatus, "glCheckFramebufferStatus") && Find(gl->BlitFramebuffer, "glBlitFramebuffer") &&
      Find(gl->GetError, "glGetError");
  if (!found) return nullptr;
  return std::unique_ptr<FramebufferCopy>(new FramebufferCopy(renderer, std::move(gl)));
}

FramebufferCopy::FramebufferCopy(SDL_Renderer* renderer, std::unique_ptr<Functions> gl)
    : renderer_(renderer), gl_(std::move(gl)) {}

FramebufferCopy::~FramebufferCopy() { Drop(); }

unsigned FramebufferCopy::Lay(SDL_Texture* target, SDL_Point size) {
  // The renderer keeps a texture of its own for it; binding it tells which.
  if (SDL_GL_BindTexture(target, nullptr, nullptr) != 0) return 0;
  GLint texture = 0;
  gl_->GetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  // A texture of another kind (as where sizes must be powers of two) is left as it is.
  if (texture != 0) {
    // Four bytes a pixel in the order of the window's own, with no conversion between them.
    gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  }
  SDL_GL_UnbindTexture(target);
  return static_cast<unsigned>(texture);
}

bool FramebufferCopy::Take(SDL_Texture* canvas, SDL_Point size) {
  Drop();
  const GLuint texture = Lay(canvas, size);
  if (texture == 0) return false;
  const Bound bound(*gl_);
  GLuint framebuffer = 0;
  gl_->GenFramebuffers(1, &framebuffer);
  gl_->BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl_->FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  framebuffer_ = framebuffer;
  size_ = size;
  if (gl_->CheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  Drop();
  return false;
}

void FramebufferCopy::Drop() {
  if (framebuffer_ == 0) return;
  SDL_RenderFlush(renderer_);
  gl_->DeleteFramebuffers(1, &framebuffer_);
  framebuffer_ = 0;
}

bool FramebufferCopy::CopyToWindow(SDL_Point output) {
  if (framebuffer_ == 0) return false;
  SDL_RenderFlush(renderer_);
  const Bound bound(*gl_);
  // A copy is cut by the scissor, which the renderer may have left on for its clip.
  const bool scissor = gl_->IsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (scissor) gl_->Disable(GL_SCISSOR_TEST);
  gl_->BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_->BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // What the renderer left unread is not this copy's.
  for (int left = 0; left < MOST_ERRORS && gl_->GetError() != GL_NO_ERROR; ++left) {
  }
  // The renderer keeps a target's rows from the top down, the window's from the bottom up.
  gl_->BlitFramebuffer(0, 0, size_.x, size_.y, 0, output.y, output.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // A window whose buffer cannot take the copy (one of several samples a pixel, say) gets the canvas drawn instead.
  const bool copied = gl_->GetError() == GL_NO_ERROR;
  if (scissor) gl_->Enable(GL_SCISSOR_TEST);
  if (!copied) Drop();
  return copied;
}

}  // namespace fern
